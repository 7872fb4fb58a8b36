#include "platform/wave_stream.h"

#include <SDL2/SDL.h>

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/audio_conversion.h"

namespace zeq::platform {
namespace {

// The mixer's side of a stream. Buffers wait in `queue_`; as the mixer asks for frames they go
// through the converter (when the format differs from the device's) into `ready_`. A buffer
// whose last frame has gone into the converter is remembered with the count of device frames
// produced by then, and reported done once the mixer has taken that many.
class MixerStream final : public AudioSource {
 public:
  MixerStream(int rate, int channels, WaveStream::DoneCallback done, SDL_AudioStream* converter)
      : rate_(rate), channels_(channels), done_(std::move(done)), converter_(converter) {}
  ~MixerStream() override {
    if (converter_ != nullptr) SDL_FreeAudioStream(converter_);
  }
  MixerStream(const MixerStream&) = delete;
  MixerStream& operator=(const MixerStream&) = delete;

  bool Write(std::span<const int16_t> samples) {
    if (samples.empty() || samples.size() % static_cast<size_t>(channels_) != 0) return false;
    std::lock_guard lock(mutex_);
    queue_.push_back({std::vector<int16_t>(samples.begin(), samples.end()), 0});
    return true;
  }

  void Reset() {
    size_t dropped = 0;
    {
      std::lock_guard lock(mutex_);
      dropped = queue_.size() + converted_.size();
      queue_.clear();
      converted_.clear();
      ready_.clear();
      readyAt_ = 0;
      producedFrames_ = mixedFrames_ = 0;
      if (converter_ != nullptr) SDL_AudioStreamClear(converter_);
    }
    for (size_t i = 0; i < dropped; ++i) done_();
  }

  bool MixInto(int32_t* accumulator, size_t frames) override {
    size_t finished = 0;
    {
      std::lock_guard lock(mutex_);
      Convert(frames);
      const size_t available = (ready_.size() - readyAt_) / kAudioChannels;
      const size_t count = std::min(frames, available) * kAudioChannels;
      const int16_t* samples = ready_.data() + readyAt_;
      for (size_t i = 0; i < count; ++i) accumulator[i] += samples[i];
      readyAt_ += count;
      mixedFrames_ += count / kAudioChannels;
      while (!converted_.empty() && converted_.front() <= mixedFrames_) {
        converted_.pop_front();
        ++finished;
      }
      if (readyAt_ > 0 && readyAt_ * 2 >= ready_.size()) {
        ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(readyAt_));
        readyAt_ = 0;
      }
    }
    for (size_t i = 0; i < finished; ++i) done_();
    return true;  // a stream stays on the mixer until it is closed
  }

 private:
  struct Buffer {
    std::vector<int16_t> samples;
    size_t at = 0;  // samples already handed on
  };

  // Moves queued sound on until `frames` device frames are ready or the queue is empty.
  void Convert(size_t frames) {
    const size_t wanted = frames * kAudioChannels;
    while (ready_.size() - readyAt_ < wanted && !queue_.empty()) {
      Buffer& buffer = queue_.front();
      const size_t before = ready_.size();
      if (converter_ == nullptr) {
        const size_t count = std::min(wanted - (ready_.size() - readyAt_), buffer.samples.size() - buffer.at);
        ready_.insert(ready_.end(), buffer.samples.begin() + static_cast<std::ptrdiff_t>(buffer.at),
                      buffer.samples.begin() + static_cast<std::ptrdiff_t>(buffer.at + count));
        buffer.at += count;
      } else {
        const size_t count = std::min(static_cast<size_t>(ConversionPieceFrames(rate_)) * channels_,
                                      buffer.samples.size() - buffer.at);
        // A converter that fails drops the piece; the stream goes on with the next one.
        if (SDL_AudioStreamPut(converter_, buffer.samples.data() + buffer.at, static_cast<int>(count * 2)) ==
            0) {
          DrainConverter(converter_, &ready_);
        }
        buffer.at += count;
        // The converter may hand out half a frame; the mixer works in whole frames.
      }
      producedFrames_ += (ready_.size() - before) / kAudioChannels;
      if (buffer.at == buffer.samples.size()) {
        queue_.pop_front();
        converted_.push_back(producedFrames_);
      }
    }
  }

  const int rate_;
  const int channels_;
  const WaveStream::DoneCallback done_;
  SDL_AudioStream* const converter_;

  std::mutex mutex_;
  std::deque<Buffer> queue_;
  std::deque<uint64_t> converted_;  // per buffer: the device frames produced once it was in
  std::vector<int16_t> ready_;      // device-format samples from readyAt_ on
  size_t readyAt_ = 0;
  uint64_t producedFrames_ = 0;
  uint64_t mixedFrames_ = 0;
};

class DeviceWaveStream final : public WaveStream {
 public:
  explicit DeviceWaveStream(std::shared_ptr<MixerStream> source) : source_(std::move(source)) {
    GetAudioMixer().AddSource(source_);
  }
  ~DeviceWaveStream() override { GetAudioMixer().RemoveSource(source_.get()); }
  DeviceWaveStream(const DeviceWaveStream&) = delete;
  DeviceWaveStream& operator=(const DeviceWaveStream&) = delete;

  bool Write(std::span<const int16_t> samples) override { return source_->Write(samples); }
  void Reset() override { source_->Reset(); }

 private:
  std::shared_ptr<MixerStream> source_;
};

WaveStreamOpener& TestOpener() {
  static WaveStreamOpener opener;
  return opener;
}

}  // namespace

bool IsStreamFormatSupported(int rate, int channels) {
  if (rate < kMinWavRate || rate > kMaxWavRate || channels < 1 || channels > kMaxStreamChannels) return false;
  if (rate == kAudioRate && channels == kAudioChannels) return true;
  SDL_AudioStream* converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate,
                                                  AUDIO_S16SYS, kAudioChannels, kAudioRate);
  if (converter == nullptr) return false;
  SDL_FreeAudioStream(converter);
  return true;
}

std::unique_ptr<WaveStream> OpenWaveStream(int rate, int channels, WaveStream::DoneCallback done) {
  if (!done || !IsStreamFormatSupported(rate, channels)) return nullptr;
  if (TestOpener()) return TestOpener()(rate, channels, std::move(done));
  if (!IsAudioDeviceOpen()) return nullptr;
  SDL_AudioStream* converter = nullptr;
  if (rate != kAudioRate || channels != kAudioChannels) {
    converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                   kAudioChannels, kAudioRate);
    if (converter == nullptr) return nullptr;
  }
  return std::make_unique<DeviceWaveStream>(
      std::make_shared<MixerStream>(rate, channels, std::move(done), converter));
}

bool WaveStreamsAvailable() { return TestOpener() != nullptr || IsAudioDeviceOpen(); }

void SetWaveStreamOpener(WaveStreamOpener opener) { TestOpener() = std::move(opener); }

}  // namespace zeq::platform
