/*
 * Checks how mouse events become the held, clicked, wheel and position values that a game step
 * reads, and how the cursor is drawn from them. Events are pushed into the platform queue, polled
 * out and given to Receive; EndStep closes a step and clears the clicks and the wheel, while held
 * buttons stay. The second group skips the queue, sets the fields directly and reads the drawn
 * cursor's colour from the frame.
 */
#include "engine/input_state.h"

#include <gtest/gtest.h>

#include "engine/graphics_device.h"
#include "engine/sprite_animation.h"
#include "platform/events.h"
#include "tests/support/sprite_fixture.h"

namespace zeq {
namespace {

using platform::MouseButton;

// Input goes the whole way: pushed into the window system's queue, taken out as the program's
// events, handed to the input state.
class InputStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::InitEvents());
    // Starts each test with an empty queue, since Dispatch takes everything that waits in it.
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
  // The cursor stays hidden until a motion event clears this.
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

  // The click comes from the release; pressing only sets leftHeld.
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
  // Right and middle clicks left the prompt cursor alone; a left click turns it into the pointer.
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
  // The value is the sign of the last delta, not a sum: 3 gives 1, and 1 then -1 gives -1 where a
  // sum would give 0. A last delta of 0 gives 0.
  const Case cases[] = {{{1}, 1}, {{3}, 1}, {{-2}, -1}, {{1, 1, 1}, 1}, {{1, -1}, -1}, {{-1, 0}, 0}};
  for (const Case& c : cases) {
    for (int delta : c.deltas) platform::PushMouseWheel(delta);
    Dispatch();
    EXPECT_EQ(input_.wheel, c.wheel) << c.deltas.size() << " turns ending in " << c.deltas.back();
    input_.EndStep();
    EXPECT_EQ(input_.wheel, 0);
  }
}

// Draws real animations from files written for the test, so both have to be written and loaded
// before DrawCursor can use them.
class CursorTest : public testing::SpriteFixture {
 protected:
  void SetUp() override {
    SpriteFixture::SetUp();
    WriteSolidPicture("pointer.png", kPointerColour);
    WriteSolidPicture("prompt.png", kPromptColour);
    // Each cursor: two frames of a 4x4 cel whose corner is the animation's origin, 10 pixels
    // up and left of the screen centre, so it starts on the pointer.
    WriteAnimation(kPointerCursorAnimation, Cursor("pointer.png"));
    WriteAnimation(kClickToContinueCursorAnimation, Cursor("prompt.png"));
    GetSpriteAnimationManager()->Load(kPointerCursorAnimation);
    GetSpriteAnimationManager()->Load(kClickToContinueCursorAnimation);
    input_.Init(nullptr);
  }
  void TearDown() override {
    DeleteInputState();
    SpriteFixture::TearDown();
  }

  static Pa8File Cursor(const std::string& picture) {
    Pa8File file;
    file.frames.resize(2);
    // Both frames hold the same cel, so the colour read back does not depend on which one is
    // current.
    for (Pa8Frame& frame : file.frames) frame.cels[0] = CelAt(picture, 390, 290);
    return file;
  }

  uint32_t CursorColourAfterDraw() {
    // The cleared frame reads as 0, so 0 means that nothing was drawn.
    ClearFrame();
    input_.DrawCursor();
    // The cel made at (390, 290) has to follow the pointer: with the pointer at (200, 150) it is
    // read there, moved by (-190, -140).
    return ColourOfCelAt(ReadFrame(), input_.x, input_.y);
  }
  uint32_t PointerFrame() const {
    // Find's result is used unchecked, which relies on SetUp having loaded the animation.
    return GetSpriteAnimationManager()->Find(kPointerCursorAnimation)->currentFrame;
  }

  static constexpr uint32_t kPointerColour = 0x20FF20;
  static constexpr uint32_t kPromptColour = 0xFF20FF;
  InputState input_;
};

TEST_F(CursorTest, KindSelectsTheAnimationDrawnAtThePointer) {
  input_.hidden = 0;
  struct Case {
    int kind;
    int x, y;
    uint32_t colour;
  };
  // The kind changes back and forth, so a cursor kept from the case before would show the wrong
  // colour; kind 7 has no animation and draws nothing.
  const Case cases[] = {{kCursorPointer, 200, 150, kPointerColour},
                        {kCursorClickToContinue, 640, 480, kPromptColour},
                        {kCursorPointer, 0, 0, kPointerColour},
                        {kCursorNone, 300, 300, 0},
                        {7, 300, 300, 0}};
  for (const Case& c : cases) {
    input_.cursorKind = c.kind;
    input_.x = c.x;
    input_.y = c.y;
    EXPECT_EQ(CursorColourAfterDraw(), c.colour) << "kind " << c.kind << " at " << c.x << "," << c.y;
  }
}

TEST_F(CursorTest, HiddenOrKindZeroDrawsNothingAndLeavesTheAnimationAlone) {
  input_.cursorKind = kCursorPointer;
  input_.hidden = 0;
  input_.x = 100;
  input_.y = 100;
  EXPECT_EQ(CursorColourAfterDraw(), kPointerColour);
  // Taken after a visible draw; the two suppressed draws below must not move the animation on.
  const uint32_t frame = PointerFrame();
  input_.hidden = 1;
  EXPECT_EQ(CursorColourAfterDraw(), 0u);
  input_.hidden = 0;
  input_.cursorKind = kCursorNone;
  EXPECT_EQ(CursorColourAfterDraw(), 0u);
  EXPECT_EQ(PointerFrame(), frame);
}

TEST_F(CursorTest, InitHandsTheCursorToTheDevicesFrame) {
  ASSERT_NE(GetDeviceResourceHooks().drawCursor, nullptr);
  // The hook draws the shared input state, not input_, which is still hidden here, so the fields
  // are set through GetInputState.
  InputState* input = GetInputState();
  input->hidden = 0;
  input->cursorKind = kCursorPointer;
  input->x = 50;
  input->y = 60;
  ClearFrame();
  GetDeviceResourceHooks().drawCursor();
  EXPECT_EQ(ColourOfCelAt(ReadFrame(), 50, 60), kPointerColour);
}

}  // namespace
}  // namespace zeq
