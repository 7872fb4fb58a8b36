// The bar of command buttons that slides up from the bottom edge whenever the human may call,
// win, declare riichi, open the rules view or quit. The Table opens it and copies the call
// prompt's flags into it, reads its command on every update and waits while it slides back in;
// the table scene draws it and tilts the camera with its slide and wheel values.
#pragma once

#include "engine/quad_drawer.h"
#include "mahjong/calls.h"

namespace zeq {

enum class MenuCommand : int {
  kNone = 0,
  kPon = 1,
  kChi = 2,
  kKan = 3,
  kRiichi = 4,
  kTsumo = 5,
  kRon = 6,
  kRules = 7,
  kCancel = 8,  // also any right click while the bar is fully open
  kQuit = 11,
  kAcceptNineTerminals = 12,
  kDeclineNineTerminals = 13,
};

// Mode 0: the nine command buttons; mode 1: the two buttons of the nine-terminals question.
constexpr int kActionMenuModes = 2;
constexpr int kActionMenuPositions = 10;
constexpr int kActionMenuCommandMode = 0;
constexpr int kActionMenuNineTerminalsMode = 1;

constexpr float kActionMenuFullSlide = 20.5f;
constexpr float kActionMenuSlideStep = 3.0f;
constexpr float kActionMenuWheelStep = 3.0f;
constexpr float kActionMenuLowestWheel = -57.5f;

// Buttons are 80 x 40, button i covering x 80i..80i+80 and y 560..600 once the bar is out.
constexpr int kActionMenuButtonWidth = 80;
constexpr int kActionMenuButtonHeight = 40;
constexpr int kActionMenuButtonTop = 560;
constexpr int kActionMenuButtonBottom = 600;

// メニューパネル.png, as the CP932 bytes the archives hold it under.
constexpr char kActionMenuPicture[] = "\x83\x81\x83j\x83\x85\x81[\x83p\x83l\x83\x8b.png";
constexpr char kActionMenuOpenSound[] = "zeq_wav10.wav";

// The command of the button at `position` in `mode`; kNone where that mode has no button.
MenuCommand ActionMenuButtonCommand(int mode, int position);
// The button position strictly inside whose rectangle (x, y) lies, or -1 (edges are outside).
int ActionMenuButtonAt(int x, int y);

struct ActionMenu {
  // Chimes when the bar was closed; from now on the bar slides out (or reacts again at once
  // when a Rules command left it out).
  void Open();
  // One update: slides the bar, turns the wheel and reads the pointer. Returns the command
  // chosen in this update, kNone while nothing is chosen; while closed or closing, the command
  // last chosen.
  MenuCommand Update();
  // The wheel's notch of this step moves the wheel value by 3 within 0 .. -57.5.
  void ScrollWheel();
  // The band and the ten cells at the current slide (nothing shows at slide 0).
  void Draw() const;
  // The twelve call-prompt flags: ten for mode 0, then positions 0 and 1 of mode 1.
  void SetEnableFlags(const CallPrompt& prompt);

  // 1 while the bar is open or opening; cleared when a command or a right click closes it.
  int openRequest = 0;
  int enableFlags[kActionMenuModes][kActionMenuPositions] = {};
  // The enabled button under the pointer while fully open; the last command once closed.
  MenuCommand command = MenuCommand::kNone;
  float slide = 0.0f;  // 0 hidden .. 20.5 fully out
  float wheel = 0.0f;  // 0 .. -57.5, read by the table camera
  int mode = kActionMenuCommandMode;
  int fullyOpen = 0;  // buttons react only once the slide has reached 20.5
};

// The band the bar covers at `slide`: (0, y0)-(800, y1) with t = slide - 15.5,
// y0 = 600 - 8t and y1 = 640 - (80 / 11)t, in single precision.
RectF ActionMenuBand(float slide);

ActionMenu* GetActionMenu();
void DeleteActionMenu();

}  // namespace zeq
