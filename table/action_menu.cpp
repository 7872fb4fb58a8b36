/*
 * Slides a button bar in, turns a click into a command and slides the bar out. Open() sets
 * openRequest; Update(), called repeatedly, moves the bar, reads the pointer once it is fully out,
 * and clears openRequest when a command is picked. The pick then stays in `command` and is
 * returned by each later Update() until one runs after the next Open().
 */
#include "table/action_menu.h"

#include <algorithm>
#include <memory>

#include "engine/input_state.h"
#include "engine/sound_player.h"

namespace zeq {
namespace {

std::unique_ptr<ActionMenu> gActionMenu;

// The second row names two buttons; the rest are zero-initialised, and SetEnableFlags keeps their
// flags at 0.
constexpr MenuCommand kButtonCommands[kActionMenuModes][kActionMenuPositions] = {
    {MenuCommand::kQuit, MenuCommand::kRules, MenuCommand::kNone, MenuCommand::kPon, MenuCommand::kChi,
     MenuCommand::kKan, MenuCommand::kRiichi, MenuCommand::kTsumo, MenuCommand::kRon, MenuCommand::kCancel},
    {MenuCommand::kAcceptNineTerminals, MenuCommand::kDeclineNineTerminals},
};

}  // namespace

MenuCommand ActionMenuButtonCommand(int mode, int position) {
  if (mode < 0 || mode >= kActionMenuModes || position < 0 || position >= kActionMenuPositions) {
    return MenuCommand::kNone;
  }
  return kButtonCommands[mode][position];
}

// The outer edges and the seams at multiples of the button width belong to no button.
int ActionMenuButtonAt(int x, int y) {
  if (y <= kActionMenuButtonTop || y >= kActionMenuButtonBottom) return -1;
  if (x <= 0 || x % kActionMenuButtonWidth == 0) return -1;
  const int position = x / kActionMenuButtonWidth;
  return position < kActionMenuPositions ? position : -1;
}

void ActionMenu::Open() {
  // Sounds only when the bar was not already requested, so repeated calls are silent.
  if (openRequest == 0) GetSoundPlayer()->Play(kActionMenuOpenSound);
  openRequest = 1;
}

MenuCommand ActionMenu::Update() {
  if (openRequest == 0) {
    const MenuCommand last = command;
    // After Rules the bar stays out while the options view runs over the table.
    if (command != MenuCommand::kRules) {
      fullyOpen = 0;
      slide -= kActionMenuSlideStep;
      if (slide <= 0.0f) {
        wheel = 0.0f;
        slide = 0.0f;
      }
    }
    return last;
  }

  command = MenuCommand::kNone;
  if (fullyOpen == 0) {
    // The update that brings the bar fully out still ignores the pointer.
    slide += kActionMenuSlideStep;
    if (slide > kActionMenuFullSlide) {
      slide = kActionMenuFullSlide;
      fullyOpen = 1;
    }
    return MenuCommand::kNone;
  }

  ScrollWheel();
  InputState& input = *GetInputState();
  const int position = ActionMenuButtonAt(input.x, input.y);
  const MenuCommand pointed = ActionMenuButtonCommand(mode, position);
  // The order matters: a position of -1 gives kNone, so enableFlags is never indexed with it.
  if (pointed != MenuCommand::kNone && enableFlags[mode][position] != 0) command = pointed;
  input.cursorKind = kCursorPointer;

  if (input.leftClicked != 0 && command != MenuCommand::kNone) {
    openRequest = 0;
    return command;
  }
  if (input.rightClicked != 0) {
    openRequest = 0;
    command = MenuCommand::kCancel;
    return command;
  }
  return MenuCommand::kNone;
}

void ActionMenu::ScrollWheel() {
  if (fullyOpen == 0) return;
  const int notch = GetInputState()->wheel;
  if (notch < 0) wheel = std::min(wheel + kActionMenuWheelStep, 0.0f);
  if (notch > 0) wheel = std::max(wheel - kActionMenuWheelStep, kActionMenuLowestWheel);
}

// prompt.flags holds one flag per command position, then the accept and decline flags of the
// nine-terminals mode.
void ActionMenu::SetEnableFlags(const CallPrompt& prompt) {
  std::copy_n(prompt.flags.begin(), kActionMenuPositions, enableFlags[kActionMenuCommandMode]);
  int* nineTerminals = enableFlags[kActionMenuNineTerminalsMode];
  std::fill_n(nineTerminals, kActionMenuPositions, 0);
  nineTerminals[0] = prompt.flags[kActionMenuPositions];
  nineTerminals[1] = prompt.flags[kActionMenuPositions + 1];
}

ActionMenu* GetActionMenu() {
  if (gActionMenu == nullptr) gActionMenu = std::make_unique<ActionMenu>();
  return gActionMenu.get();
}

// Pointers from GetActionMenu() dangle after this; the next call there makes a fresh menu.
void DeleteActionMenu() { gActionMenu.reset(); }

}  // namespace zeq
