// The game's one audio output: an SDL device at 44.1 kHz, stereo, signed 16-bit, fed by a
// mixer that sums any number of sources. Sound effects are decoded once into SoundClips and
// each play starts its own voice, so the same sound can overlap itself. Other kinds of source
// (streams that are fed buffer by buffer) plug into the same mixer through AudioSource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace zeq::platform {

constexpr int kAudioRate = 44100;
constexpr int kAudioChannels = 2;

// PCM in the device format: interleaved stereo int16 at kAudioRate.
struct SoundClip {
  std::vector<int16_t> samples;
  size_t FrameCount() const { return samples.size() / kAudioChannels; }
};

// The longest sound and the lowest and highest sample rates DecodeWav accepts. Converting a tiny
// file of a very low rate would otherwise ask for gigabytes, and SDL's resampler sizes its
// buffers in int arithmetic that overflows for rates of a few MHz; no sound effect comes near
// any of these bounds.
constexpr int kMaxClipSeconds = 180;
constexpr int kMinWavRate = 1000;
constexpr int kMaxWavRate = 384000;

// Decodes a WAV file image (any format SDL reads) and converts it to the device format.
// nullptr when the image is not a WAV that SDL can read, or lies outside those bounds.
std::shared_ptr<const SoundClip> DecodeWav(std::span<const uint8_t> image);

// Something the mixer plays. MixInto runs on the audio thread with the mixer's lock held, so it
// must not call back into the mixer; it adds `frames` stereo frames into `accumulator` and
// returns false once it has nothing more to play (the mixer then drops it).
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual bool MixInto(int32_t* accumulator, size_t frames) = 0;
};

// Sums its sources into interleaved stereo int16, clipping at the int16 range.
class AudioMixer {
 public:
  void AddSource(std::shared_ptr<AudioSource> source);
  // Takes a source out; once this returns, its MixInto is not running and never runs again.
  void RemoveSource(const AudioSource* source);
  // Starts a new voice of the clip from its first frame.
  void PlayClip(std::shared_ptr<const SoundClip> clip);
  // Ends every clip voice; other sources (streams) go on.
  void StopClips();
  void StopAll();
  size_t SourceCount() const;
  // Fills `frames` stereo frames of `out` (2 * frames samples); silence when nothing plays.
  void Mix(int16_t* out, size_t frames);

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<AudioSource>> sources_;
  std::vector<int32_t> accumulator_;
};

// The output device. Opening is reference-counted, so each user opens and closes it once;
// while no device is open the mixer is not fed by anything and plays are dropped.
bool OpenAudioDevice();
void CloseAudioDevice();
bool IsAudioDeviceOpen();
// A paused device stops pulling from the mixer (tests pull by hand with GetAudioMixer().Mix).
void PauseAudioDevice(bool paused);

// The mixer behind the device.
AudioMixer& GetAudioMixer();

// Starts a voice on the device's mixer; false (and nothing started) when no device is open.
bool PlayOnDevice(std::shared_ptr<const SoundClip> clip);

}  // namespace zeq::platform
