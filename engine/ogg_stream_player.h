// One music track: the whole Ogg Vorbis file held in memory, fed to the decoder in 4096-byte
// chunks and decoded on a worker thread of its own into wave buffers of 128 KB, at most four
// queued at once. Volume and fade are applied sample by sample while decoding, so a change is
// heard once the buffers already queued have played. A track loops without a gap: at the end
// of the stream decoding goes straight on with the start of the file.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <semaphore>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/vorbis_decoder.h"
#include "platform/wave_stream.h"

namespace zeq {

constexpr size_t kMusicChunkBytes = 4096;
constexpr size_t kMusicBufferBytes = 0x20000;
constexpr int kMusicBufferCount = 4;
constexpr int kMusicLoopCount = 65535;
// Samples converted per block; each block's channels start from the same volume.
constexpr int kMusicBlockSamples = 4096;
// A pass goes on feeding chunks until its buffer holds this much sound (or the stream ends, or
// the whole file went in once): one chunk per pass would fall behind real time for files above
// about 320 kbps.
constexpr int kMusicPassMinMs = 250;
constexpr int kMusicPassIntervalMs = 100;

enum class PlayState : int { kPlaying = 0, kIdle = 1, kStopped = 2 };

// What a track does when its fade ends: a fade out ends idle, every other fade plays on (also
// a fade from 0 to 0 while music is off, so turning music on makes that track heard).
enum class FadeEnd { kPlayOn, kIdle };

class OggStreamPlayer {
 public:
  // kManual: no worker thread; the owner runs RunPass itself (tests and fuzzing).
  enum class Worker { kThread, kManual };

  explicit OggStreamPlayer(Worker worker = Worker::kThread);
  ~OggStreamPlayer();
  OggStreamPlayer(const OggStreamPlayer&) = delete;
  OggStreamPlayer& operator=(const OggStreamPlayer&) = delete;

  // Loads the track from the archives, reads its headers and opens a stream at its rate and
  // channel count; false when it is found nowhere, shorter than one chunk, its headers are
  // broken or never complete, the stream refuses its format, or it is already playing.
  bool Open(std::string_view name);
  // The same for a file image in hand.
  bool OpenImage(std::vector<uint8_t> image);

  // A linear ramp from `from` to `to` over `durationMs`; false (and nothing changed) when a
  // level lies outside 0..1 or the duration is negative. A duration of 0 sets the level at once.
  bool FadeTo(int durationMs, float from, float to, FadeEnd end = FadeEnd::kPlayOn);
  // Ends a running fade at once, as if its time were up.
  void FinishFade();

  // Stops the worker, drops every queued buffer and closes the stream and the decoder; false
  // when there was never a device to play on.
  bool Close();

  // One pass of the worker: takes a free buffer (waiting up to `bufferWait` for one), decodes
  // into it and queues it, then ends a fade whose time is up. False once the player stopped.
  bool RunPass(std::chrono::milliseconds bufferWait = std::chrono::milliseconds(0));

  PlayState playState() const;
  // Idle to playing (a stopped player stays stopped).
  void Start();
  void SetPlayState(PlayState state);
  float volume() const;
  void SetVolume(float volume);
  bool fading() const;
  int loopCount() const;
  bool isOpen() const;
  int channels() const { return channels_; }
  int rate() const { return rate_; }

 private:
  struct Fade {
    bool active = false;
    float from = 0;
    float to = 0;
    uint32_t startMs = 0;
    int durationMs = 0;
    FadeEnd end = FadeEnd::kPlayOn;
  };

  // The next chunk of the file; false when it reached the end of the file, which rewinds.
  bool ReadChunk(std::span<const uint8_t>* chunk);
  void Rewind();
  // Fills one buffer and queues it: 1 queued, 0 queued and the stream ended, -1 nothing queued.
  int DecodeBuffer();
  // Converts as much of the decoder's sound as the buffer holds, with volume and fade.
  int TakeSound(const float* const* pcm, int frames);
  void ThreadMain();
  void EndFadeLocked();

  const Worker worker_;
  const bool devicePresent_;

  // Shared with the main thread: the play state, the volume and the fade.
  mutable std::mutex stateMutex_;
  std::condition_variable wake_;
  PlayState playState_ = PlayState::kStopped;
  float volume_ = 1.0f;
  Fade fade_;

  // The worker's side (Open and Close take passMutex_ too).
  std::mutex passMutex_;
  std::vector<uint8_t> image_;
  size_t readAt_ = 0;
  // Counted down by the worker and read by the main thread, which may not wait for a pass (one
  // waits up to a pass interval for a free buffer): atomic, as is whether a stream is open.
  std::atomic<int> loopCount_ = 0;
  std::atomic<bool> open_ = false;
  int channels_ = 0;
  int rate_ = 0;
  std::unique_ptr<platform::VorbisDecoder> decoder_;
  std::vector<int16_t> fill_;  // the buffer being filled
  // Free buffers: taken by a pass that queues one, given back by the stream when one has played.
  std::counting_semaphore<kMusicBufferCount> freeBuffers_{kMusicBufferCount};
  std::unique_ptr<platform::WaveStream> stream_;
  std::thread thread_;
};

}  // namespace zeq
