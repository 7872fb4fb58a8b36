/*
 * Runs the title menu's input as a small state machine, stepped once per Update call. A click
 * leads from the opening fade to the rising title, then to the buttons, where HandleInput reports
 * a choice once and parks the menu in kTitleChosen. The fade, progress and hover values set here
 * are what Draw reads.
 */
#include "app/title_menu.h"

#include <memory>

#include "engine/input_state.h"
#include "engine/sound_player.h"

namespace zeq {
namespace {

std::unique_ptr<TitleMenu> gTitleMenu;

constexpr int kButtonLeft = 352;
constexpr int kButtonRight = 448;
constexpr int kButtonTop = 400;
constexpr int kButtonPitch = 48;

// A left click in this step; polling it also shows the normal pointer.
bool LeftClicked() {
  InputState* input = GetInputState();
  input->cursorKind = kCursorPointer;
  return input->leftClicked != 0;
}

}  // namespace

// Edges belong to no button: the first covers y 401 to 447, the second starts at 449, and 448 hits
// neither.
int TitleButtonAt(int x, int y) {
  for (int choice = kTitlePlay; choice <= kTitleExit; ++choice) {
    const int top = kButtonTop + kButtonPitch * (choice - 1);
    if (x > kButtonLeft && x < kButtonRight && y > top && y < top + kButtonPitch) return choice;
  }
  return kTitleNone;
}

int TitleMenu::Update() {
  AdvanceScroll();
  switch (state) {
    case kTitlePressToStart: {
      const bool clicked = LeftClicked();
      // The fade filling up does not leave this state by itself. A click sets it to 1 so that the
      // step below passes the limit and changes state in the same update.
      if (clicked) {
        fade = 1.0f;
        menuProgress = 0;
      }
      fade += 0.01f;
      if (fade > 1.0f) {
        fade = 1.0f;
        if (clicked) state = kTitleMenuAppearing;
      }
      return kTitleNone;
    }
    case kTitleMenuAppearing:
      if (++menuProgress > 100) {
        menuProgress = 100;
        state = kTitleInput;
      } else if (LeftClicked()) {
        fade = 1.0f;
        menuProgress = 100;
        state = kTitleInput;
      }
      return kTitleNone;
    case kTitleInput:
      // Filling the fade here lets a click made during it reach HandleInput in this same update.
      if (LeftClicked()) fade = 1.0f;
      fade += 0.01f;
      if (fade > 1.0f) {
        fade = 1.0f;
        return HandleInput();
      }
      return kTitleNone;
    case kTitleChosen: hoveredChoice = kTitleNone; return kTitleNone;
    default: return kTitleNone;
  }
}

int TitleMenu::HandleInput() {
  InputState* input = GetInputState();
  const int previous = hoveredChoice;
  hoveredChoice = TitleButtonAt(input->x, input->y);
  // Comparing with the previous hover plays the sound once on entering a button, not on every
  // update.
  if (hoveredChoice != kTitleNone && hoveredChoice != previous) GetSoundPlayer()->Play("zeq_wav21.wav");
  if (hoveredChoice != kTitleNone && LeftClicked()) {
    GetSoundPlayer()->Play("zeq_wav22.wav");
    state = kTitleChosen;
    return hoveredChoice;
  }
  return kTitleNone;
}

TitleMenu* GetTitleMenu() {
  if (gTitleMenu == nullptr) gTitleMenu = std::make_unique<TitleMenu>();
  return gTitleMenu.get();
}

void DeleteTitleMenu() { gTitleMenu.reset(); }

}  // namespace zeq
