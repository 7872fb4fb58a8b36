/*
 * Decodes WAV images into clips in the device format and sums playing sources into the output.
 * DecodeWav checks the chunk lengths, lets SDL load the samples, bounds rate and duration, then
 * converts. PlayOnDevice wraps a clip in a voice; while a device is open and not paused, SDL pulls
 * blocks through FeedDevice and AudioMixer::Mix, which drops a source once it reports its end.
 * Device id, open count and mixer live in one static object, and the mixer's mutex guards the
 * source list shared by callers and the audio thread.
 */
#include "platform/audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <limits>

#include "platform/audio_conversion.h"
#include "platform/byte_reader.h"

namespace zeq::platform {
namespace {

// A clip playing from its start to its end, once.
class ClipVoice final : public AudioSource {
 public:
  explicit ClipVoice(std::shared_ptr<const SoundClip> clip) : clip_(std::move(clip)) {}

  // The call that adds the last sample already returns false. A clip of 1000 frames (2000 samples)
  // pulled 512 frames at a time adds 1024 samples and returns true, then adds 976 and returns
  // false.
  bool MixInto(int32_t* accumulator, size_t frames) override {
    const size_t total = clip_->samples.size();
    const size_t count = std::min(frames * kAudioChannels, total - position_);
    const int16_t* samples = clip_->samples.data() + position_;
    for (size_t i = 0; i < count; ++i) accumulator[i] += samples[i];
    position_ += count;
    return position_ < total;
  }

 private:
  // Shared ownership keeps the samples alive while the voice plays, even if the caller lets go of
  // the clip.
  std::shared_ptr<const SoundClip> clip_;
  size_t position_ = 0;  // in samples
};

struct AudioDevice {
  SDL_AudioDeviceID id = 0;
  int openCount = 0;
  AudioMixer mixer;
};

// Built on first use and never moved, so the mixer pointer handed to SDL as callback data stays
// valid.
AudioDevice& Device() {
  static AudioDevice device;
  return device;
}

bool ConvertToDeviceFormat(const SDL_AudioSpec& wavFormat, const Uint8* pcm, Uint32 length,
                           std::vector<int16_t>* out) {
  SDL_AudioStream* stream = SDL_NewAudioStream(wavFormat.format, wavFormat.channels, wavFormat.freq,
                                               AUDIO_S16SYS, kAudioChannels, kAudioRate);
  if (stream == nullptr) return false;
  // Fed in small pieces; what comes out is taken as it comes.
  const Uint32 frameBytes = std::max<Uint32>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels, 1);
  // At 22050 Hz a piece is 128 frames, so 16-bit mono goes in 256 bytes at a time.
  const Uint32 pieceFrames = static_cast<Uint32>(ConversionPieceFrames(wavFormat.freq));
  const Uint32 pieceBytes = frameBytes * pieceFrames;
  bool ok = true;
  for (Uint32 at = 0; ok && at < length; at += pieceBytes) {
    ok = SDL_AudioStreamPut(stream, pcm + at, static_cast<int>(std::min(pieceBytes, length - at))) == 0 &&
         DrainConverter(stream, out);
  }
  // The converter holds back some input for resampling; without the flush and a last drain the end
  // of the sound would be missing.
  ok = ok && SDL_AudioStreamFlush(stream) == 0 && DrainConverter(stream, out);
  SDL_FreeAudioStream(stream);
  return ok;
}

// SDL allocates each chunk's declared length before it reads the chunk, and then takes a data
// chunk cut short as a shorter sound: a 54-byte file that claims 4 GB of samples asks for 4 GB.
// So every chunk up to and including the samples must lie within the file. Chunks are padded
// to an even length.
bool ChunksFitInFile(std::span<const uint8_t> image) {
  ByteReader in(image);
  in.Skip(12);  // "RIFF", the RIFF length, "WAVE"
  while (in.Ok()) {
    const auto id = in.FixedStringView(4);
    const uint32_t length = in.U32();
    // Also the way out when the chunks end without a "data" one: the failed header read leaves
    // length 0, but Has is false on a failed reader.
    if (!in.Has(length)) return false;
    if (id == "data") return true;
    // The odd bit adds the padding byte: a chunk of 5 bytes is skipped as 6.
    in.Skip(uint64_t{length} + (length & 1));
  }
  return false;
}

// Turns SDL's byte count into frames of 4 bytes: a 4096-byte buffer is 1024 frames.
void FeedDevice(void* userdata, Uint8* stream, int length) {
  auto* mixer = static_cast<AudioMixer*>(userdata);
  mixer->Mix(reinterpret_cast<int16_t*>(stream),
             static_cast<size_t>(length) / (sizeof(int16_t) * kAudioChannels));
}

}  // namespace

std::shared_ptr<const SoundClip> DecodeWav(std::span<const uint8_t> image) {
  // SDL_RWFromConstMem takes the size as an int, so a larger image is refused before the cast.
  if (image.empty() || image.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    return nullptr;
  }
  if (!ChunksFitInFile(image)) return nullptr;
  SDL_RWops* input = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  if (input == nullptr) return nullptr;
  SDL_AudioSpec wavFormat{};
  Uint8* pcm = nullptr;
  Uint32 pcmLength = 0;
  // The argument 1 makes SDL close `input` on success and on failure, so it is not freed here.
  if (SDL_LoadWAV_RW(input, 1, &wavFormat, &pcm, &pcmLength) == nullptr) return nullptr;

  const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
  const uint64_t inputFrames = frameBytes > 0 ? pcmLength / frameBytes : 0;
  // The rate is tested first, so the division never sees zero. The length is compared in output
  // frames, at most 180 * 44100 = 7938000: 1600000 frames at 8000 Hz would become 8820000 and are
  // refused.
  if (wavFormat.freq < kMinWavRate || wavFormat.freq > kMaxWavRate ||
      inputFrames * kAudioRate / static_cast<uint64_t>(wavFormat.freq) >
          static_cast<uint64_t>(kMaxClipSeconds) * kAudioRate) {
    SDL_FreeWAV(pcm);
    return nullptr;
  }

  auto clip = std::make_shared<SoundClip>();
  // The expected output plus 1024 frames of slack, to avoid regrowing while converting: 22050
  // frames at 22050 Hz reserve 45124 frames, or 90248 samples.
  clip->samples.reserve(
      static_cast<size_t>(inputFrames * kAudioRate / static_cast<uint64_t>(wavFormat.freq) + 1024) *
      kAudioChannels);
  bool ok = ConvertToDeviceFormat(wavFormat, pcm, pcmLength, &clip->samples);
  SDL_FreeWAV(pcm);
  if (!ok) return nullptr;
  // A converter may leave half a frame; the mixer works in whole frames.
  clip->samples.resize(clip->FrameCount() * kAudioChannels);
  return clip;
}

void AudioMixer::AddSource(std::shared_ptr<AudioSource> source) {
  if (source == nullptr) return;
  std::lock_guard lock(mutex_);
  sources_.push_back(std::move(source));
}

void AudioMixer::RemoveSource(const AudioSource* source) {
  std::shared_ptr<AudioSource> removed;  // destroyed outside the lock
  std::lock_guard lock(mutex_);
  auto found =
      std::find_if(sources_.begin(), sources_.end(), [&](const auto& s) { return s.get() == source; });
  if (found == sources_.end()) return;
  removed = std::move(*found);
  sources_.erase(found);
}

void AudioMixer::PlayClip(std::shared_ptr<const SoundClip> clip) {
  if (clip == nullptr || clip->samples.empty()) return;
  AddSource(std::make_shared<ClipVoice>(std::move(clip)));
}

void AudioMixer::StopClips() {
  // Declared before the lock, so the voices are destroyed only after the mutex is released.
  std::vector<std::shared_ptr<AudioSource>> stopped;
  std::lock_guard lock(mutex_);
  for (auto& source : sources_) {
    // Moving the pointer out leaves a null entry, which the erase below removes.
    if (dynamic_cast<ClipVoice*>(source.get()) != nullptr) stopped.push_back(std::move(source));
  }
  std::erase(sources_, nullptr);
}

void AudioMixer::StopAll() {
  std::vector<std::shared_ptr<AudioSource>> stopped;
  {
    std::lock_guard lock(mutex_);
    stopped.swap(sources_);
  }
  // Sources are destroyed outside the lock: a stream's destructor may wait for its own thread.
}

size_t AudioMixer::SourceCount() const {
  std::lock_guard lock(mutex_);
  return sources_.size();
}

void AudioMixer::Mix(int16_t* out, size_t frames) {
  const size_t samples = frames * kAudioChannels;
  // Outlives the inner block, so finished sources are destroyed after the mutex is released.
  std::vector<std::shared_ptr<AudioSource>> finished;
  {
    std::lock_guard lock(mutex_);
    accumulator_.assign(samples, 0);
    for (size_t i = 0; i < sources_.size();) {
      // After an erase the next source has slid into slot i, so i advances only when the source
      // stays.
      if (sources_[i]->MixInto(accumulator_.data(), frames)) {
        ++i;
      } else {
        finished.push_back(std::move(sources_[i]));
        sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    // Sums are clipped only once all sources are in: 30000 + 30000 - 40000 gives 20000, while
    // 60000 alone would become 32767.
    for (size_t i = 0; i < samples; ++i) {
      out[i] = static_cast<int16_t>(std::clamp<int32_t>(accumulator_[i], -32768, 32767));
    }
  }
}

// Only the first open touches SDL; later ones just raise the count. A failed open leaves the count
// at 0 and undoes the subsystem start, so it needs no matching close.
bool OpenAudioDevice() {
  AudioDevice& device = Device();
  if (device.openCount > 0) {
    ++device.openCount;
    return true;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = kAudioChannels;
  want.samples = 1024;
  want.callback = &FeedDevice;
  want.userdata = &device.mixer;
  // No allowed changes: SDL converts behind the callback when the hardware differs.
  device.id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device.id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device.openCount = 1;
  // SDL opens a device paused; the callback starts with this call.
  SDL_PauseAudioDevice(device.id, 0);
  return true;
}

// Only the close that brings the count to 0 shuts down; a close with nothing open does nothing.
// The device goes first, so the callback has ended before the sources are dropped.
void CloseAudioDevice() {
  AudioDevice& device = Device();
  if (device.openCount == 0 || --device.openCount > 0) return;
  SDL_CloseAudioDevice(device.id);
  device.id = 0;
  device.mixer.StopAll();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsAudioDeviceOpen() { return Device().openCount > 0; }

void PauseAudioDevice(bool paused) {
  if (IsAudioDeviceOpen()) SDL_PauseAudioDevice(Device().id, paused ? 1 : 0);
}

AudioMixer& GetAudioMixer() { return Device().mixer; }

// True means only that a device was open: PlayClip still ignores a null or empty clip.
bool PlayOnDevice(std::shared_ptr<const SoundClip> clip) {
  if (!IsAudioDeviceOpen()) return false;
  Device().mixer.PlayClip(std::move(clip));
  return true;
}

}  // namespace zeq::platform
