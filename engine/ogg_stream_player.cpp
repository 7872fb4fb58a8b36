/*
 * Turns a Vorbis file image into queued 16-bit wave buffers, with the volume worked into the
 * samples. OpenImage reads the headers, opens the stream and starts the worker, which repeats
 * RunPass; each pass takes a free buffer, lets DecodeBuffer fill it through TakeSound and writes
 * it to the stream. stateMutex_ guards play state, volume and fade, passMutex_ the decoding side.
 * Where both are held, passMutex_ is taken first; the opposite order could deadlock with a running
 * pass.
 */
#include "engine/ogg_stream_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/archive.h"
#include "platform/clock.h"

namespace zeq {
namespace {

// 0x20000 bytes are 65536 samples: 32768 stereo frames, or about 0.74 seconds at 44100 Hz.
constexpr size_t kBufferSamples = kMusicBufferBytes / sizeof(int16_t);

bool IsLevel(float level) { return level >= 0.0f && level <= 1.0f; }  // false for NaN

// Clamps before the volume is applied and cuts fractions towards zero: 0.5 gives 16383, which at
// volume 0.4 becomes 6553. NaN is caught first because clamp lets it through and converting it to
// int is undefined.
int16_t ScaleSample(float sample, float volume) {
  const float scaled = sample * 32767.0f;
  const int value = std::isnan(scaled) ? 0 : static_cast<int>(std::clamp(scaled, -32768.0f, 32767.0f));
  return static_cast<int16_t>(static_cast<int>(static_cast<float>(value) * volume));
}

}  // namespace

OggStreamPlayer::OggStreamPlayer(Worker worker)
    : worker_(worker), devicePresent_(platform::WaveStreamsAvailable()) {}

// A std::thread destroyed while joinable ends the program, so the worker is joined here at the
// latest.
OggStreamPlayer::~OggStreamPlayer() { Close(); }

bool OggStreamPlayer::Open(std::string_view name) {
  if (!devicePresent_ || playState() == PlayState::kPlaying) return false;
  auto image = GetArchive()->LoadFile(name);
  if (!image) {
    // The player exists and waits, as one whose file was read would; it never sounds.
    if (playState() == PlayState::kStopped) SetPlayState(PlayState::kIdle);
    return false;
  }
  return OpenImage(std::move(*image));
}

bool OggStreamPlayer::OpenImage(std::vector<uint8_t> image) {
  if (!devicePresent_) return false;
  {
    std::lock_guard lock(stateMutex_);
    if (playState_ == PlayState::kPlaying) return false;
    // Going idle first keeps a worker from decoding more of the old track; taking passMutex_ next
    // waits for a pass already under way. The state lock is released in between to keep the lock
    // order.
    playState_ = PlayState::kIdle;
  }
  std::lock_guard pass(passMutex_);
  // freeBuffers_ outlives the stream, so the buffers still queued must be handed back before the
  // new stream counts on them.
  if (stream_ != nullptr) stream_->Reset();
  stream_.reset();
  open_ = false;
  decoder_.reset();

  image_ = std::move(image);
  readAt_ = 0;
  loopCount_ = kMusicLoopCount;
  auto decoder = std::make_unique<platform::VorbisDecoder>();
  // A file shorter than one chunk is refused at once; after that chunks go in until the three
  // headers are read, and the end of the file without them fails (the rewind at the end must
  // not start the search again from the top).
  const auto fail = [this] {
    image_ = {};
    return false;
  };
  std::span<const uint8_t> chunk;
  bool more = ReadChunk(&chunk);
  if (!more) return fail();
  decoder->Feed(chunk);
  // The last, short chunk is still fed and tested before giving up: a 6000-byte file goes in as
  // 4096 and then 1904 bytes, and fails only if the headers are incomplete after both.
  for (;;) {
    const auto headers = decoder->ReadHeaders();
    if (headers == platform::VorbisDecoder::Headers::kComplete) break;
    if (headers == platform::VorbisDecoder::Headers::kBroken || !more) return fail();
    more = ReadChunk(&chunk);
    decoder->Feed(chunk);
  }
  channels_ = decoder->channels();
  rate_ = decoder->rate();
  stream_ = platform::OpenWaveStream(rate_, channels_, [this] { freeBuffers_.release(); });
  if (stream_ == nullptr) return fail();
  open_ = true;
  decoder_ = std::move(decoder);
  fill_.reserve(kBufferSamples);
  // Opening another file on a live player keeps the thread it has; after Close the joined thread
  // is replaced by a new one.
  if (worker_ == Worker::kThread && !thread_.joinable()) thread_ = std::thread([this] { ThreadMain(); });
  return true;
}

// The span points into image_ and is good only until that is replaced. A file of exactly 8192
// bytes gives two full chunks and then an empty one with false, so callers must accept an empty
// chunk.
bool OggStreamPlayer::ReadChunk(std::span<const uint8_t>* chunk) {
  const size_t left = image_.size() - readAt_;
  if (left >= kMusicChunkBytes) {
    *chunk = std::span<const uint8_t>(image_).subspan(readAt_, kMusicChunkBytes);
    readAt_ += kMusicChunkBytes;
    return true;
  }
  *chunk = std::span<const uint8_t>(image_).subspan(readAt_, left);
  Rewind();
  --loopCount_;
  return false;
}

void OggStreamPlayer::Rewind() { readAt_ = 0; }

bool OggStreamPlayer::FadeTo(int durationMs, float from, float to, FadeEnd end) {
  if (!IsLevel(from) || !IsLevel(to) || durationMs < 0) return false;
  std::lock_guard lock(stateMutex_);
  // A new fade replaces a running one together with its end action, which is how Play saves a
  // track that was fading out to idle.
  fade_ = Fade{true, from, to, platform::NowMs(), durationMs, end};
  volume_ = from;
  if (durationMs == 0) EndFadeLocked();
  return true;
}

void OggStreamPlayer::FinishFade() {
  std::lock_guard lock(stateMutex_);
  if (fade_.active) EndFadeLocked();
}

// The caller holds stateMutex_. Only a playing track goes idle, so a fade ending late cannot bring
// a stopped player back.
void OggStreamPlayer::EndFadeLocked() {
  fade_.active = false;
  volume_ = fade_.to;
  if (fade_.end == FadeEnd::kIdle && playState_ == PlayState::kPlaying) playState_ = PlayState::kIdle;
}

bool OggStreamPlayer::Close() {
  if (!devicePresent_) return false;
  {
    std::lock_guard lock(stateMutex_);
    // The order matters: the stopped state makes the worker's loop end, the notify cuts its pause
    // short, and the join comes before passMutex_ is taken, since the worker may need that mutex
    // to finish its pass.
    playState_ = PlayState::kStopped;
    fade_.active = false;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  std::lock_guard pass(passMutex_);
  // Every queued buffer is reported done here, so the free count is whole again.
  if (stream_ != nullptr) stream_->Reset();
  stream_.reset();
  open_ = false;
  decoder_.reset();
  loopCount_ = 0;
  return true;
}

bool OggStreamPlayer::RunPass(std::chrono::milliseconds bufferWait) {
  if (playState() == PlayState::kStopped) return false;
  std::lock_guard pass(passMutex_);
  // Asked again under passMutex_, as the track may have changed while this pass waited for it. An
  // idle player returns true, so its worker stays ready for the next Start.
  if (playState() != PlayState::kPlaying || stream_ == nullptr) return true;
  const bool gotBuffer =
      bufferWait.count() > 0 ? freeBuffers_.try_acquire_for(bufferWait) : freeBuffers_.try_acquire();
  if (gotBuffer) {
    // The wait may have outlasted the track: a track gone idle or stopped meanwhile queues nothing.
    const int result = playState() == PlayState::kPlaying ? DecodeBuffer() : -1;
    if (result == 0) --loopCount_;
    // Nothing was queued, so the stream will never report this buffer as played and the pass must
    // give it back itself.
    if (result < 0) freeBuffers_.release();
  }
  std::lock_guard lock(stateMutex_);
  // The fade ends by the clock, while TakeSound ramps by samples decoded ahead of it; a 1000 ms
  // fade ends on the first pass that sees more than 1000 ms gone.
  if (fade_.active && platform::NowMs() - fade_.startMs > static_cast<uint32_t>(fade_.durationMs))
    EndFadeLocked();
  return playState_ != PlayState::kStopped;
}

int OggStreamPlayer::DecodeBuffer() {
  if (stream_ == nullptr || decoder_ == nullptr || loopCount_ < 0) return -1;
  fill_.clear();
  // At 44100 Hz in stereo this is 11025 frames, or 22050 samples.
  const size_t enoughSamples =
      static_cast<size_t>(rate_) * kMusicPassMinMs / 1000 * static_cast<size_t>(channels_);
  const auto sink = [this](const float* const* pcm, int frames) { return TakeSound(pcm, frames); };
  int result = 1;
  size_t fed = 0;
  for (;;) {
    const auto step = decoder_->Decode(sink);
    if (step == platform::VorbisDecoder::Step::kSinkFull) break;
    if (step == platform::VorbisDecoder::Step::kEndOfStream) {
      // Straight on with the start of the file: the buffers still queued play on meanwhile.
      decoder_->Restart();
      Rewind();
      result = 0;
      break;
    }
    // The limit on bytes fed stops the loop for a file that yields no sound.
    if (fill_.size() >= enoughSamples || fed >= image_.size()) break;
    std::span<const uint8_t> chunk;
    ReadChunk(&chunk);
    decoder_->Feed(chunk);
    fed += chunk.size();
  }
  if (fill_.empty() || !stream_->Write(fill_)) return -1;
  return result;
}

int OggStreamPlayer::TakeSound(const float* const* pcm, int frames) {
  const int channels = channels_;
  // Whole frames only: with 65000 samples filled, 536 are free, which is room for 268 stereo
  // frames.
  const int room = static_cast<int>((kBufferSamples - fill_.size()) / static_cast<size_t>(channels));
  const int take = std::min(frames, room);
  const int blockFrames = std::max(1, kMusicBlockSamples / channels);
  for (int at = 0; at < take;) {
    const int count = std::min(blockFrames, take - at);
    const size_t base = fill_.size();
    fill_.resize(base + static_cast<size_t>(count) * channels);
    int16_t* out = fill_.data() + base;
    // Held for the whole block, because a SetVolume between reading volume_ and writing it back
    // would be lost. Between blocks the main thread gets its turn.
    std::lock_guard lock(stateMutex_);
    const Fade fade = fade_;
    // The ramp is worked out from the block's start rather than summed step by step, so a long
    // fade does not drift by the float rounding of 44100 additions a second.
    const double step = fade.active ? (fade.to - fade.from) / (fade.durationMs * 0.001) / rate_ : 0;
    const double start = volume_;
    // Stops at the target even if the fade is still active. From 0 to 0.4 over one second at 44100
    // Hz, a stereo block of 2048 frames ends at about 0.0186.
    const auto volumeAfter = [&](int samples) {
      const double volume = start + step * samples;
      if ((step > 0 && volume > fade.to) || (step < 0 && volume < fade.to)) return fade.to;
      return static_cast<float>(volume);
    };
    for (int c = 0; c < channels; ++c) {
      const float* in = pcm[c] + at;
      for (int i = 0; i < count; ++i) {
        // The decoder's separate channels are interleaved: in stereo, frame 3 goes to places 6 and
        // 7.
        out[static_cast<size_t>(i) * channels + c] = ScaleSample(in[i], volumeAfter(i));
      }
    }
    volume_ = volumeAfter(count);
    at += count;
  }
  return take;
}

void OggStreamPlayer::ThreadMain() {
  const auto wait = std::chrono::milliseconds(kMusicPassIntervalMs);
  while (RunPass(wait)) {
    std::unique_lock lock(stateMutex_);
    // The predicate lets only a stop end the pause early, not a stray wake-up.
    wake_.wait_for(lock, wait, [this] { return playState_ == PlayState::kStopped; });
  }
}

PlayState OggStreamPlayer::playState() const {
  std::lock_guard lock(stateMutex_);
  return playState_;
}

void OggStreamPlayer::Start() {
  std::lock_guard lock(stateMutex_);
  if (playState_ == PlayState::kIdle) playState_ = PlayState::kPlaying;
}

void OggStreamPlayer::SetPlayState(PlayState state) {
  std::lock_guard lock(stateMutex_);
  playState_ = state;
}

float OggStreamPlayer::volume() const {
  std::lock_guard lock(stateMutex_);
  return volume_;
}

void OggStreamPlayer::SetVolume(float volume) {
  std::lock_guard lock(stateMutex_);
  volume_ = volume;
}

bool OggStreamPlayer::fading() const {
  std::lock_guard lock(stateMutex_);
  return fade_.active;
}

int OggStreamPlayer::loopCount() const { return loopCount_; }

bool OggStreamPlayer::isOpen() const { return open_; }

}  // namespace zeq
