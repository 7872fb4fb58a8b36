// Small looping 2D animations from .pa8 files (the software cursors, the prompts of the picture
// scenes' message window, the gauges and the countdown), kept by file name for the whole run.
// There is no timing in the file: each draw call shows the current frame and moves on by one.
// After the last frame one call draws nothing, so an animation of F frames repeats every F + 1
// calls, and the call that drew the last frame reports the end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pa8_file.h"

namespace zeq {

struct SpriteAnimation {
  int playing = 0;
  std::string name;
  std::vector<Pa8Frame> frames;
  uint32_t currentFrame = 0;
  uint32_t imageCount = 0;
};

class SpriteAnimationManager {
 public:
  // Reads the file on first use. A file found nowhere or malformed is entered as an animation
  // without frames (it draws nothing and reports its end), so it is not searched for again on
  // every draw; the result is then 0. 1 when the name is entered with its frames.
  int Load(std::string_view name);
  // Draws the current frame and advances by 1 + skip frames. 1 when this call drew the last
  // frame, else 0. The first call for a name only loads it and draws nothing.
  int DrawStep(std::string_view name, uint32_t skip) { return DrawStepAt(name, 0, 0, skip); }
  // The same with every cel moved by (dx, dy) pixels.
  int DrawStepAt(std::string_view name, int dx, int dy, uint32_t skip);
  // The next draw shows frame 0. 1 when the name is entered, else 0.
  int Rewind(std::string_view name);

  const SpriteAnimation* Find(std::string_view name) const;

 private:
  std::map<std::string, SpriteAnimation, std::less<>> animations_;
};

SpriteAnimationManager* GetSpriteAnimationManager();
void DeleteSpriteAnimationManager();

}  // namespace zeq
