/*
 * Tests the confirm dialog through the global input state: a mouse position and click go in, and
 * an answer, the dialog's new state and the cursor kind come out. A second test checks how dark
 * the screen is while the bar slides.
 */
#include "table/confirm_dialog.h"

#include <gtest/gtest.h>

#include "engine/input_state.h"

namespace zeq {
namespace {

TEST(ConfirmDialogTest, HitBandsAreStrict) {
  struct Case {
    int x, y;
    bool click;
    int result;
  };
  const Case cases[] = {
      {300, 300, true, kConfirmYes},
      {265, 300, true, kConfirmYes},
      {391, 300, true, kConfirmYes},
      {264, 300, true, kConfirmNone},
      {392, 300, true, kConfirmNone},
      {400, 300, true, kConfirmNone},
      {470, 300, true, kConfirmNo},
      {409, 289, true, kConfirmNo},
      {535, 311, true, kConfirmNo},
      {408, 300, true, kConfirmNone},
      {536, 300, true, kConfirmNone},
      {300, 288, true, kConfirmNone},
      {300, 312, true, kConfirmNone},
      {470, 288, true, kConfirmNone},
      {470, 312, true, kConfirmNone},
      // The lit buttons reach y 286..318, the hit band only 288..312.
      {300, 287, true, kConfirmNone},
      {300, 316, true, kConfirmNone},
      {300, 300, false, kConfirmNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << (c.click ? " click" : ""));
    *GetInputState() = InputState{};
    GetInputState()->x = c.x;
    GetInputState()->y = c.y;
    GetInputState()->leftClicked = c.click ? 1 : 0;
    // A hit on either button hides the dialog, so each case has to show it again first.
    GetConfirmDialog()->state = kConfirmDialogShown;
    EXPECT_EQ(GetConfirmDialog()->HitTest(), c.result);
    EXPECT_EQ(GetConfirmDialog()->state,
              c.result == kConfirmNone ? kConfirmDialogShown : kConfirmDialogHidden);
    EXPECT_EQ(GetInputState()->cursorKind, kCursorPointer);
  }
  DeleteConfirmDialog();
  DeleteInputState();
}

TEST(ConfirmDialogTest, TheScreenDarkensAsTheBarSlidesAway) {
  struct Case {
    float slide;
    int percent;
  };
  // The expected values follow 50 * (1 - slide / 20.5) with fractions rounded up: slide 3 gives
  // 42.7 and so 43, and 17.5 gives 7.3 and so 8.
  const Case cases[] = {{0, 50}, {3, 43}, {17.5f, 8}, {20.5f, 0}};
  for (const Case& c : cases) EXPECT_EQ(ConfirmDialogDarkness(c.slide), c.percent) << c.slide;
}

}  // namespace
}  // namespace zeq
