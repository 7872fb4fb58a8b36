// Music tracks come from data archives: any bytes go through the track player's open and a
// bounded number of its passes into a stream that plays at once, with no crash, no hang and
// no read outside the file image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ogg_stream_player.h"
#include "platform/wave_stream.h"

namespace {

// Takes every buffer and reports it played straight away, so every pass can decode.
class NullStream final : public zeq::platform::WaveStream {
 public:
  explicit NullStream(DoneCallback done) : done_(std::move(done)) {}
  bool Write(std::span<const int16_t> samples) override {
    if (samples.empty()) return false;
    volatile int16_t sink = samples.back();
    (void)sink;
    done_();
    return true;
  }
  void Reset() override {}

 private:
  DoneCallback done_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = [] {
    zeq::platform::SetWaveStreamOpener([](int, int, zeq::platform::WaveStream::DoneCallback done) {
      return std::make_unique<NullStream>(std::move(done));
    });
    return true;
  }();
  (void)installed;
  zeq::OggStreamPlayer player(zeq::OggStreamPlayer::Worker::kManual);
  if (!player.OpenImage(std::vector<uint8_t>(data, data + size))) return 0;
  player.Start();
  player.SetVolume(0.5f);
  player.FadeTo(1000, 0, 1);
  for (int pass = 0; pass < 12; ++pass) player.RunPass();
  return 0;
}
