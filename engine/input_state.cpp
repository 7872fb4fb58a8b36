#include "engine/input_state.h"

#include <memory>

#include "engine/graphics_device.h"
#include "engine/sprite_animation.h"

namespace zeq {
namespace {

std::unique_ptr<InputState> gInputState;

// The device draws the cursor inside its last scene of every frame. It looks for the instance
// rather than asking for it, so a frame after DeleteInputState brings no input state back.
void DrawCursorHook() {
  if (gInputState != nullptr) gInputState->DrawCursor();
}

void SetButton(InputState& input, platform::MouseButton button, bool down) {
  int* clicked = &input.leftClicked;
  int* held = &input.leftHeld;
  if (button == platform::MouseButton::kRight) {
    clicked = &input.rightClicked;
    held = &input.rightHeld;
  } else if (button == platform::MouseButton::kMiddle) {
    clicked = &input.middleClicked;
    held = &input.middleHeld;
  }
  *held = down ? 1 : 0;
  if (!down) *clicked = 1;
}

}  // namespace

void InputState::Init(platform::Window* mainWindow) {
  window = mainWindow;
  GetDeviceResourceHooks().drawCursor = DrawCursorHook;
  const platform::MouseSnapshot mouse = platform::ReadMouse(mainWindow);
  // The window system keeps no "released since the last look", so no click is carried in.
  leftClicked = rightClicked = middleClicked = 0;
  leftHeld = mouse.left ? 1 : 0;
  rightHeld = mouse.right ? 1 : 0;
  middleHeld = mouse.middle ? 1 : 0;
  x = mouse.x;
  y = mouse.y;
}

void InputState::Receive(const platform::Event& event) {
  using platform::EventType;
  switch (event.type) {
    case EventType::kMouseMove:
      hidden = 0;
      x = event.x;
      y = event.y;
      break;
    case EventType::kMouseLeave: hidden = 1; break;
    case EventType::kButtonDown:
    case EventType::kButtonUp:
      SetButton(*this, event.button, event.type == EventType::kButtonDown);
      if (event.type == EventType::kButtonUp && event.button == platform::MouseButton::kLeft) {
        cursorKind = kCursorPointer;
      }
      break;
    case EventType::kWheel: wheel = event.wheel; break;
    default: break;
  }
}

void InputState::EndStep() {
  leftClicked = rightClicked = middleClicked = 0;
  wheel = 0;
}

void InputState::DrawCursor() {
  if (hidden == 1) return;
  const char* animation = cursorKind == kCursorPointer           ? kPointerCursorAnimation
                          : cursorKind == kCursorClickToContinue ? kClickToContinueCursorAnimation
                                                                 : nullptr;
  if (animation != nullptr) GetSpriteAnimationManager()->DrawStepAt(animation, x - 390, y - 290, 0);
}

InputState* GetInputState() {
  if (gInputState == nullptr) gInputState = std::make_unique<InputState>();
  return gInputState.get();
}

void DeleteInputState() {
  if (GetDeviceResourceHooks().drawCursor == DrawCursorHook) GetDeviceResourceHooks().drawCursor = nullptr;
  gInputState.reset();
}

}  // namespace zeq
