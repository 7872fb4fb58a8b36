// The gallery: the characters' pictures the player has seen, replayed on request. Update
// reports 10 when the player leaves.
#pragma once

namespace zeq {

constexpr int kGalleryLeft = 10;

struct GalleryScreen {
  // Resets the screen on entry from the title.
  void Enter();
  int Update();
  // The alpha at which the screen draws (0..1); steps the transition once per drawn frame.
  float GetFade();
  void Draw(float alpha);

  int state = 1;
  float fade = 0;
};

GalleryScreen* GetGalleryScreen();
void DeleteGalleryScreen();

}  // namespace zeq
