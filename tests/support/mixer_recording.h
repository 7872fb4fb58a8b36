// What the device's mixer plays, pulled by hand and kept, so a test can measure it and a person
// can listen to it (a cross-fade, a loop join) from a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zeq::testing {

class MixerRecording {
 public:
  // Pulls `frames` stereo frames from the mixer, appends them and returns them.
  std::span<const int16_t> Pull(size_t frames);
  const std::vector<int16_t>& samples() const { return samples_; }
  size_t FrameCount() const { return samples_.size() / 2; }
  // Writes everything pulled so far as a 44.1 kHz stereo WAV file; fails the test on error.
  void WriteWav(const std::filesystem::path& path) const;

 private:
  std::vector<int16_t> samples_;
};

}  // namespace zeq::testing
