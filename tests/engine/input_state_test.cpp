#include "engine/input_state.h"

#include <gtest/gtest.h>

#include "platform/events.h"

namespace zeq {
namespace {

using platform::MouseButton;

// Input goes the whole way: pushed into the window system's queue, taken out as the program's
// events, handed to the input state.
class InputStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::InitEvents());
    platform::FlushEvents();
  }
  void TearDown() override {
    platform::FlushEvents();
    platform::ShutdownEvents();
  }

  void Dispatch() {
    platform::Event event;
    while (platform::PollEvent(&event)) input_.Receive(event);
  }

  InputState input_;
};

TEST_F(InputStateTest, StartsWithoutACursor) {
  EXPECT_EQ(input_.cursorKind, kCursorNone);
  EXPECT_EQ(input_.hidden, 1);
  input_.cursorKind = kCursorClickToContinue;
  input_.wheel = -1;
  input_.leftClicked = 1;
  input_.Init(nullptr);
  EXPECT_EQ(input_.leftClicked, 0);
  // Init leaves what the screens and the wheel set.
  EXPECT_EQ(input_.cursorKind, kCursorClickToContinue);
  EXPECT_EQ(input_.wheel, -1);
}

TEST_F(InputStateTest, AClickIsVisibleToExactlyOneStep) {
  platform::PushMouseButton(MouseButton::kLeft, true, 10, 10);
  Dispatch();
  EXPECT_EQ(input_.leftHeld, 1);
  EXPECT_EQ(input_.leftClicked, 0);
  input_.EndStep();  // holding across steps is no click
  EXPECT_EQ(input_.leftHeld, 1);
  EXPECT_EQ(input_.leftClicked, 0);

  platform::PushMouseButton(MouseButton::kLeft, false, 10, 10);
  Dispatch();
  EXPECT_EQ(input_.leftClicked, 1);  // the next step reads it
  EXPECT_EQ(input_.leftHeld, 0);
  input_.EndStep();
  EXPECT_EQ(input_.leftClicked, 0);  // and the one after does not
}

TEST_F(InputStateTest, ButtonsAreKeptApartAndOnlyTheLeftReleaseSetsThePointer) {
  input_.cursorKind = kCursorClickToContinue;
  platform::PushMouseButton(MouseButton::kRight, true, 0, 0);
  platform::PushMouseButton(MouseButton::kMiddle, true, 0, 0);
  Dispatch();
  EXPECT_EQ(input_.rightHeld, 1);
  EXPECT_EQ(input_.middleHeld, 1);
  EXPECT_EQ(input_.leftHeld, 0);
  platform::PushMouseButton(MouseButton::kRight, false, 0, 0);
  platform::PushMouseButton(MouseButton::kMiddle, false, 0, 0);
  Dispatch();
  EXPECT_EQ(input_.rightClicked, 1);
  EXPECT_EQ(input_.middleClicked, 1);
  EXPECT_EQ(input_.leftClicked, 0);
  EXPECT_EQ(input_.cursorKind, kCursorClickToContinue);
  platform::PushMouseButton(MouseButton::kLeft, true, 0, 0);
  platform::PushMouseButton(MouseButton::kLeft, false, 0, 0);
  Dispatch();
  EXPECT_EQ(input_.cursorKind, kCursorPointer);
  input_.EndStep();
  EXPECT_EQ(input_.rightClicked + input_.middleClicked + input_.leftClicked, 0);
}

TEST_F(InputStateTest, PointerPositionAndHiddenFlag) {
  platform::PushMouseMotion(412, 37);
  Dispatch();
  EXPECT_EQ(input_.hidden, 0);
  EXPECT_EQ(input_.x, 412);
  EXPECT_EQ(input_.y, 37);
  // Captured by a held button, the pointer may be left of or above the client area.
  platform::PushMouseMotion(-15, -40, true);
  Dispatch();
  EXPECT_EQ(input_.x, -15);
  EXPECT_EQ(input_.y, -40);
  EXPECT_EQ(input_.hidden, 0);
  platform::PushMouseLeave();
  Dispatch();
  EXPECT_EQ(input_.hidden, 1);
  EXPECT_EQ(input_.x, -15);  // the last position stays
  platform::PushMouseMotion(5, 6);
  Dispatch();
  EXPECT_EQ(input_.hidden, 0);
}

TEST_F(InputStateTest, WheelKeepsOnlyTheLastDirectionOfTheStep) {
  struct Case {
    std::vector<int> deltas;
    int wheel;
  };
  const Case cases[] = {{{1}, 1}, {{3}, 1}, {{-2}, -1}, {{1, 1, 1}, 1}, {{1, -1}, -1}, {{-1, 0}, 0}};
  for (const Case& c : cases) {
    for (int delta : c.deltas) platform::PushMouseWheel(delta);
    Dispatch();
    EXPECT_EQ(input_.wheel, c.wheel) << c.deltas.size() << " turns ending in " << c.deltas.back();
    input_.EndStep();
    EXPECT_EQ(input_.wheel, 0);
  }
}

}  // namespace
}  // namespace zeq
