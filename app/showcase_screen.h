// The reward screen after a match: the opponents the player beat offer one picture each to
// unlock or replay. The Table runs and draws it; Update reports 10 when it has ended.
#pragma once

#include <cstdint>

namespace zeq {

constexpr int kShowcaseEnded = 10;

struct ShowcaseScreen {
  // Starts the screen with the eligible characters (at most three).
  void Enter(int count, const int32_t* characterIds);
  int Update();
  // Draws inside the caller's scene.
  void Draw(float alpha);

  int state = 1;
  int count = 0;
  int32_t characterIds[3] = {};
};

ShowcaseScreen* GetShowcaseScreen();
void DeleteShowcaseScreen();

}  // namespace zeq
