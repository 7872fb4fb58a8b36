/*
 * Pulls frames from the mixer on request and keeps them in one growing buffer, which can be saved
 * as WAV.
 */
#include "tests/support/mixer_recording.h"

#include "platform/audio.h"
#include "tests/support/temp_folder.h"
#include "tools/wav_synth.h"

namespace zeq::testing {

std::span<const int16_t> MixerRecording::Pull(size_t frames) {
  const size_t start = samples_.size();
  samples_.resize(start + frames * platform::kAudioChannels);
  platform::GetAudioMixer().Mix(samples_.data() + start, frames);
  // The span points into samples_, so the next Pull may invalidate it by reallocating.
  return std::span<const int16_t>(samples_).subspan(start);
}

void MixerRecording::WriteWav(const std::filesystem::path& path) const {
  WriteTestFile(path, tools::EncodeWav(samples_, platform::kAudioRate, platform::kAudioChannels));
}

}  // namespace zeq::testing
