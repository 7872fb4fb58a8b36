/*
 * Stands in for the platform's music streams by installing an opener that returns FakeHandle
 * objects. Each handle shares one FakeWaveStream record with the streams_ list, so a test can
 * still read the record after the game has destroyed its handle. Write queues buffers there, and
 * PlayNext, called by the test, moves them to played and calls done.
 */
#include "tests/support/fake_wave_stream.h"

#include <utility>

namespace zeq::testing {
namespace {

class FakeHandle final : public platform::WaveStream {
 public:
  explicit FakeHandle(std::shared_ptr<FakeWaveStream> record) : record_(std::move(record)) {}
  ~FakeHandle() override {
    record_->queue.clear();
    record_->closed = true;
  }
  FakeHandle(const FakeHandle&) = delete;
  FakeHandle& operator=(const FakeHandle&) = delete;

  bool Write(std::span<const int16_t> samples) override {
    if (samples.empty() || samples.size() % static_cast<size_t>(record_->channels) != 0) return false;
    record_->queue.emplace_back(samples.begin(), samples.end());
    return true;
  }
  void Reset() override {
    ++record_->resets;
    // A buffer leaves the queue before done() runs, so the callback no longer finds it there.
    while (!record_->queue.empty()) {
      record_->queue.pop_front();
      record_->done();
    }
  }

 private:
  std::shared_ptr<FakeWaveStream> record_;
};

}  // namespace

FakeWaveStream::FakeWaveStream(int rateHz, int channelCount, platform::WaveStream::DoneCallback doneCallback)
    : rate(rateHz), channels(channelCount), done(std::move(doneCallback)) {}

bool FakeWaveStream::PlayNext() {
  if (queue.empty()) return false;
  played.insert(played.end(), queue.front().begin(), queue.front().end());
  queue.pop_front();
  done();
  return true;
}

void FakeWaveStream::PlayAll() {
  // Buffers that the done callback queues are played too, so this ends only once a callback adds
  // nothing more.
  while (PlayNext()) {
  }
}

FakeWaveStreams::FakeWaveStreams() {
  platform::SetWaveStreamOpener([this](int rate, int channels, platform::WaveStream::DoneCallback done) {
    streams_.push_back(std::make_shared<FakeWaveStream>(rate, channels, std::move(done)));
    return std::make_unique<FakeHandle>(streams_.back());
  });
}

// The opener captured this object, so it must not stay installed after it.
FakeWaveStreams::~FakeWaveStreams() { platform::SetWaveStreamOpener({}); }

}  // namespace zeq::testing
