// A stream of PCM buffers for the music: opened at the track's own rate and channel count,
// buffers are queued and played in order on the device's mixer (converted to the device format
// on the way), and each buffer is reported done once its last frame has been mixed. The music
// player paces its decoding by these reports, as it would on a wave-out device.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/audio.h"

namespace zeq::platform {

class WaveStream {
 public:
  // Called once per queued buffer: from the audio thread when its last frame has been mixed,
  // or from the caller of Reset. It must not call into the stream or the mixer.
  using DoneCallback = std::function<void()>;

  // Closing drops what is still queued without reporting it.
  virtual ~WaveStream() = default;
  // Queues a copy of `samples` (interleaved int16 frames in the stream's format); false when
  // the stream cannot take it (no whole frame, or a closed stream), and then nothing is
  // reported for it.
  virtual bool Write(std::span<const int16_t> samples) = 0;
  // Drops every queued buffer, each reported done before Reset returns.
  virtual void Reset() = 0;
};

// Streams accept the WAV path's rates and the channel counts the converter handles.
constexpr int kMaxStreamChannels = 8;

using WaveStreamOpener =
    std::function<std::unique_ptr<WaveStream>(int rate, int channels, WaveStream::DoneCallback done)>;

// A stream on the device's mixer; nullptr when no device is open, or the format is refused.
std::unique_ptr<WaveStream> OpenWaveStream(int rate, int channels, WaveStream::DoneCallback done);
// True while OpenWaveStream can give a stream (a device is open or a test opener is set).
bool WaveStreamsAvailable();

// Tests: OpenWaveStream calls `opener` instead (after the same format checks); an empty
// function goes back to the device.
void SetWaveStreamOpener(WaveStreamOpener opener);

// True for a rate and channel count that a stream plays.
bool IsStreamFormatSupported(int rate, int channels);

}  // namespace zeq::platform
