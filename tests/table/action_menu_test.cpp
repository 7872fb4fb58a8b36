/*
 * Drives the action menu one fixed step at a time and checks the command it answers, its public
 * fields and the sounds it plays. A step writes pointer, clicks and wheel into the shared input
 * state, runs Update on the menu and then ends the input step. Tests that need the bar out go
 * through OpenFully, which sets flags and mode, opens the menu and steps until it has slid out.
 * Menu and input state are shared objects, so both are deleted after each test and the next begins
 * from zero.
 */
#include "table/action_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input_state.h"
#include "platform/cp932.h"
#include "tests/support/sound_recorder.h"

namespace zeq {
namespace {

constexpr int kMiddleY = 580;
// Buttons are 80 wide, so position 3 starts at 240 and its centre is 280.
int Centre(int position) { return position * kActionMenuButtonWidth + kActionMenuButtonWidth / 2; }

// Every button enabled but the empty position 2, both nine-terminals buttons enabled.
CallPrompt FullPrompt() {
  CallPrompt prompt;
  prompt.flags.fill(1);
  prompt.flags[2] = 0;
  return prompt;
}

class ActionMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { *GetInputState() = InputState{}; }
  void TearDown() override {
    DeleteActionMenu();
    DeleteInputState();
  }

  // One fixed step with the pointer at (x, y) and this step's clicks; the tick's clearing of
  // the clicks and the wheel follows.
  MenuCommand Step(int x, int y, bool left = false, bool right = false, int wheel = 0) {
    InputState& input = *GetInputState();
    input.x = x;
    input.y = y;
    input.leftClicked = left ? 1 : 0;
    input.rightClicked = right ? 1 : 0;
    input.wheel = wheel;
    // Update must come before EndStep, which would otherwise wipe the click before the menu saw
    // it.
    const MenuCommand result = menu_->Update();
    input.EndStep();
    return result;
  }
  void OpenFully(int mode = kActionMenuCommandMode, const CallPrompt& prompt = FullPrompt()) {
    menu_->SetEnableFlags(prompt);
    menu_->mode = mode;
    menu_->Open();
    // The slide grows by 3 a step and stops at 20.5, so six steps reach 18 and the seventh opens
    // the bar fully. The pointer at (0, 0) is above the bar and chooses nothing.
    for (int i = 0; i < 7; ++i) Step(0, 0);
    ASSERT_EQ(menu_->fullyOpen, 1);
  }

  ActionMenu* menu_ = GetActionMenu();
  testing::SoundRecorder sounds_;
};

TEST_F(ActionMenuTest, StartsWithEveryFieldZero) {
  EXPECT_EQ(menu_->openRequest, 0);
  for (const auto& mode : menu_->enableFlags)
    for (int flag : mode) EXPECT_EQ(flag, 0);
  EXPECT_EQ(menu_->command, MenuCommand::kNone);
  EXPECT_EQ(menu_->slide, 0.0f);
  EXPECT_EQ(menu_->wheel, 0.0f);
  EXPECT_EQ(menu_->mode, 0);
  EXPECT_EQ(menu_->fullyOpen, 0);
  EXPECT_EQ(menu_->Update(), MenuCommand::kNone);  // closed, nothing chosen yet
  // The panel is asked for under the name the demo set files it as.
  EXPECT_EQ(platform::Utf8ToCp932("メニューパネル.png"), kActionMenuPicture);
}

TEST_F(ActionMenuTest, OutSevenUpdatesAClickChoosesOnlyOnceOutThenBackInSeven) {
  menu_->SetEnableFlags(FullPrompt());
  menu_->Open();
  EXPECT_EQ(sounds_.Played(), std::vector<std::string>{kActionMenuOpenSound});
  menu_->Open();  // already open: no second chime
  EXPECT_EQ(sounds_.Played().size(), 1u);

  // The pointer rests on Pon and clicks in every update; the wheel turns once the bar is out.
  struct Row {
    float slide;
    int fullyOpen;
    MenuCommand result;
    float wheel;
  };
  // Updates 1 to 7 slide the bar out, the last one cut from 21 to 20.5. Update 8 takes the click
  // and drops the open request, but the slide only starts back in update 9 and reaches 0 in update
  // 15.
  const Row rows[] = {
      {3, 0, MenuCommand::kNone, 0},     {6, 0, MenuCommand::kNone, 0},     {9, 0, MenuCommand::kNone, 0},
      {12, 0, MenuCommand::kNone, 0},    {15, 0, MenuCommand::kNone, 0},    {18, 0, MenuCommand::kNone, 0},
      {20.5f, 1, MenuCommand::kNone, 0},  // out, but this update still ignores the click
      {20.5f, 1, MenuCommand::kPon, -3},  // the click chooses; the wheel turned in this update
      {17.5f, 0, MenuCommand::kPon, -3}, {14.5f, 0, MenuCommand::kPon, -3}, {11.5f, 0, MenuCommand::kPon, -3},
      {8.5f, 0, MenuCommand::kPon, -3},  {5.5f, 0, MenuCommand::kPon, -3},  {2.5f, 0, MenuCommand::kPon, -3},
      {0, 0, MenuCommand::kPon, 0},  // in: the wheel goes back to 0
      {0, 0, MenuCommand::kPon, 0},  // closed, it keeps answering the last command
  };
  int update = 0;
  for (const Row& row : rows) {
    ++update;
    EXPECT_EQ(Step(Centre(3), kMiddleY, true, false, +1), row.result) << "update " << update;
    EXPECT_EQ(menu_->slide, row.slide) << "update " << update;
    EXPECT_EQ(menu_->fullyOpen, row.fullyOpen) << "update " << update;
    EXPECT_EQ(menu_->wheel, row.wheel) << "update " << update;
    EXPECT_EQ(menu_->openRequest, update < 8 ? 1 : 0) << "update " << update;
  }
  menu_->Open();  // closed again: the chime sounds again
  EXPECT_EQ(sounds_.Played().size(), 2u);
}

TEST_F(ActionMenuTest, RulesLeavesTheBarOutUntilOpenMakesItReactAtOnce) {
  OpenFully();
  // Rules drops the open request but leaves the slide alone, so the bar stays out and ignores
  // further clicks. As it is still fully out, Open needs no sliding afterwards and the very next
  // click counts.
  EXPECT_EQ(Step(Centre(1), kMiddleY, true), MenuCommand::kRules);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Step(Centre(3), kMiddleY, true), MenuCommand::kRules);
    EXPECT_EQ(menu_->slide, kActionMenuFullSlide);
    EXPECT_EQ(menu_->fullyOpen, 1);
  }
  sounds_.Clear();
  menu_->Open();  // the bar was closed as far as requests go: it chimes
  EXPECT_EQ(sounds_.Played(), std::vector<std::string>{kActionMenuOpenSound});
  EXPECT_EQ(Step(Centre(3), kMiddleY, true), MenuCommand::kPon);
}

TEST_F(ActionMenuTest, HitTests) {
  struct Case {
    const char* what;
    int mode;
    int x, y;
    bool left, right;
    int disabled;  // position whose flag is cleared first, or -1
    MenuCommand result;
    MenuCommand command;  // afterwards
    int openAfter;
  };
  using C = MenuCommand;
  // The edges themselves miss: for pon, x 240 fails while 241 and 319 hit, and rows 560 and 600
  // fail while 561 and 599 hit. Resting on a live button stores it in command, but Update still
  // answers kNone and the bar stays open.
  const Case cases[] = {
      {"quit", 0, Centre(0), kMiddleY, true, false, -1, C::kQuit, C::kQuit, 0},
      {"rules", 0, Centre(1), kMiddleY, true, false, -1, C::kRules, C::kRules, 0},
      {"position 2 has no button", 0, Centre(2), kMiddleY, true, false, -1, C::kNone, C::kNone, 1},
      {"pon", 0, Centre(3), kMiddleY, true, false, -1, C::kPon, C::kPon, 0},
      {"chi", 0, Centre(4), kMiddleY, true, false, -1, C::kChi, C::kChi, 0},
      {"kan", 0, Centre(5), kMiddleY, true, false, -1, C::kKan, C::kKan, 0},
      {"riichi", 0, Centre(6), kMiddleY, true, false, -1, C::kRiichi, C::kRiichi, 0},
      {"tsumo", 0, Centre(7), kMiddleY, true, false, -1, C::kTsumo, C::kTsumo, 0},
      {"ron", 0, Centre(8), kMiddleY, true, false, -1, C::kRon, C::kRon, 0},
      {"cancel", 0, Centre(9), kMiddleY, true, false, -1, C::kCancel, C::kCancel, 0},
      {"pon's left edge", 0, 240, kMiddleY, true, false, -1, C::kNone, C::kNone, 1},
      {"just inside the left edge", 0, 241, kMiddleY, true, false, -1, C::kPon, C::kPon, 0},
      {"just inside the right edge", 0, 319, kMiddleY, true, false, -1, C::kPon, C::kPon, 0},
      {"the screen's left edge", 0, 0, kMiddleY, true, false, -1, C::kNone, C::kNone, 1},
      {"the top edge", 0, Centre(3), 560, true, false, -1, C::kNone, C::kNone, 1},
      {"just below the top edge", 0, Centre(3), 561, true, false, -1, C::kPon, C::kPon, 0},
      {"the bottom edge", 0, Centre(3), 600, true, false, -1, C::kNone, C::kNone, 1},
      {"just above the bottom edge", 0, Centre(9), 599, true, false, -1, C::kCancel, C::kCancel, 0},
      {"past the right edge", 0, 800, kMiddleY, true, false, -1, C::kNone, C::kNone, 1},
      {"a disabled button", 0, Centre(4), kMiddleY, true, false, 4, C::kNone, C::kNone, 1},
      {"above the bar", 0, 400, 300, true, false, -1, C::kNone, C::kNone, 1},
      {"a right click anywhere", 0, 400, 300, false, true, -1, C::kCancel, C::kCancel, 0},
      {"a right click on a button", 0, Centre(3), kMiddleY, false, true, -1, C::kCancel, C::kCancel, 0},
      {"both buttons: the left one's choice", 0, Centre(3), kMiddleY, true, true, -1, C::kPon, C::kPon, 0},
      {"resting on a button", 0, Centre(3), kMiddleY, false, false, -1, C::kNone, C::kPon, 1},
      {"resting on a disabled one", 0, Centre(3), kMiddleY, false, false, 3, C::kNone, C::kNone, 1},
      {"accept nine terminals", 1, Centre(0), kMiddleY, true, false, -1, C::kAcceptNineTerminals,
       C::kAcceptNineTerminals, 0},
      {"decline nine terminals", 1, Centre(1), kMiddleY, true, false, -1, C::kDeclineNineTerminals,
       C::kDeclineNineTerminals, 0},
      {"mode 1 has no pon", 1, Centre(3), kMiddleY, true, false, -1, C::kNone, C::kNone, 1},
      {"mode 1 has no cancel button", 1, Centre(9), kMiddleY, true, false, -1, C::kNone, C::kNone, 1},
      {"mode 1, right click", 1, Centre(5), kMiddleY, false, true, -1, C::kCancel, C::kCancel, 0},
      {"mode 1, disabled accept", 1, Centre(0), kMiddleY, true, false, 0, C::kNone, C::kNone, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new menu, since a choice leaves command and openRequest changed. menu_
    // must be fetched again, as the old pointer is dead after the delete.
    DeleteActionMenu();
    menu_ = GetActionMenu();
    CallPrompt prompt = FullPrompt();
    // Position 2 and the mode-1 positions without a button stay dead even when flagged.
    prompt.flags[2] = 1;
    // In mode 1 the flag sits 10 further on, so a disabled accept (position 0) clears flag 10.
    if (c.disabled >= 0) prompt.flags[c.mode == 0 ? c.disabled : 10 + c.disabled] = 0;
    OpenFully(c.mode, prompt);
    // This has to follow OpenFully, whose SetEnableFlags zeroes positions 2 to 9 of mode 1. With
    // them set to 1, a miss there shows that the menu has no button in those places, whatever the
    // flags say.
    if (c.mode == 1) std::fill_n(menu_->enableFlags[1] + 2, 8, 1);
    // Cleared first, so the check below proves that this step set the pointer cursor, even off the
    // bar and on disabled buttons.
    GetInputState()->cursorKind = kCursorNone;
    EXPECT_EQ(Step(c.x, c.y, c.left, c.right), c.result);
    EXPECT_EQ(menu_->command, c.command);
    EXPECT_EQ(menu_->openRequest, c.openAfter);
    EXPECT_EQ(GetInputState()->cursorKind, kCursorPointer);
  }
}

TEST_F(ActionMenuTest, CopiesTheTwelveCallPromptFlags) {
  CallPrompt prompt;
  // Twelve different values expose a swapped pair, and numbers other than 1 show that flags are
  // copied as they are. Prompt flag 10 lands in position 0 of mode 1 as 110.
  for (int i = 0; i < 12; ++i) prompt.flags[static_cast<size_t>(i)] = 100 + i;
  menu_->enableFlags[1][5] = 1;  // left over from before: cleared
  menu_->SetEnableFlags(prompt);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(menu_->enableFlags[0][i], 100 + i) << i;
  EXPECT_EQ(menu_->enableFlags[1][0], 110);
  EXPECT_EQ(menu_->enableFlags[1][1], 111);
  for (int i = 2; i < 10; ++i) EXPECT_EQ(menu_->enableFlags[1][i], 0) << i;
}

TEST_F(ActionMenuTest, TheWheelStaysInItsRangeAndTurnsOnlyWhileFullyOpen) {
  menu_->SetEnableFlags(FullPrompt());
  menu_->Open();
  for (int i = 0; i < 7; ++i) Step(400, 300, false, false, +1);  // sliding out: ignored
  EXPECT_EQ(menu_->wheel, 0.0f);
  struct Turn {
    int notch;
    int times;
    float wheel;
  };
  // Each notch moves the wheel by 3 against its sign, within -57.5 to 0. Nineteen notches reach
  // -57 and the next would give -60, so it stops at -57.5. That end is no multiple of 3, so on the
  // way back nineteen notches leave -0.5 and the twentieth stops at 0.
  const Turn turns[] = {
      {+1, 1, -3},     {+1, 18, -57},   {+1, 1, -57.5f}, {+1, 40, -57.5f}, {0, 3, -57.5f},
      {-1, 1, -54.5f}, {-1, 18, -0.5f}, {-1, 1, 0},      {-1, 40, 0},
  };
  for (const Turn& turn : turns) {
    for (int i = 0; i < turn.times; ++i) Step(400, 300, false, false, turn.notch);
    EXPECT_EQ(menu_->wheel, turn.wheel) << turn.notch << " x " << turn.times;
  }
  Step(400, 300, false, false, +1);
  Step(400, 300, false, true);                                   // a right click closes the bar
  // Closing takes seven updates, and the wheel returns to 0 only once the bar is in, so three
  // steps later it still holds the -3.
  for (int i = 0; i < 3; ++i) Step(400, 300, false, false, +1);  // closing: ignored
  EXPECT_EQ(menu_->wheel, -3.0f);
}

}  // namespace
}  // namespace zeq
