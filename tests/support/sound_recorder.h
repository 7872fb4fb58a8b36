// Records the names of the sounds the game asks to play, in order, while it lives; removes its
// observer again when it goes.
#pragma once

#include <string>
#include <vector>

#include "engine/sound_player.h"

namespace zeq::testing {

class SoundRecorder {
 public:
  SoundRecorder() {
    SetSoundPlayObserver([this](std::string_view name) { played_.emplace_back(name); });
  }
  ~SoundRecorder() { SetSoundPlayObserver(nullptr); }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  const std::vector<std::string>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

}  // namespace zeq::testing
