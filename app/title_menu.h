// The title menu: a scrolling two-layer background, the title picture, and four buttons (Play,
// Gallery, Options, Exit). It waits for a click, raises the title picture, then reports the
// button clicked to the screen machine, which changes the screen. It is also drawn, fading,
// behind the character select, the gallery and the options screen.
#pragma once

namespace zeq {

// What the player chose on the title menu.
enum TitleChoice : int {
  kTitleNone = 0,
  kTitlePlay = 1,
  kTitleGallery = 2,
  kTitleOptions = 3,
  kTitleExit = 4,
};

// Title menu states.
constexpr int kTitlePressToStart = 1;
constexpr int kTitleMenuAppearing = 2;
constexpr int kTitleInput = 3;
constexpr int kTitleChosen = 4;

struct TitleMenu {
  // The TitleChoice clicked in this update, else 0.
  int Update();
  // The input of state 3: hover and click on the buttons.
  int HandleInput();
  // Nothing at alpha 0 or less.
  void Draw(float alpha);
  // The background scroll's step, wrapped at a common multiple of both layers' heights so that
  // it never overflows and the layers go on without a jump.
  void AdvanceScroll();

  int state = kTitlePressToStart;
  float fade = 0;
  int menuProgress = 0;
  int backgroundScroll = 0;
  int pulseAngle = 0;
  int hoveredChoice = kTitleNone;
};

// The button under a client point (strict rectangles), 0 for none.
int TitleButtonAt(int x, int y);

TitleMenu* GetTitleMenu();
void DeleteTitleMenu();

}  // namespace zeq
