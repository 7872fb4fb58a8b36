// The mouse as every screen reads it: the buttons clicked during the last fixed step (set on
// release, cleared by the tick after each step), the buttons held, the pointer in client
// pixels, the wheel's direction in this step, and which software cursor to draw. The window's
// event handling writes it through Receive, the tick clears the per-step values with EndStep,
// and the software cursor (a .pa8 animation) is drawn by DrawCursor at the end of every frame.
#pragma once

#include "platform/events.h"

namespace zeq {

namespace platform {
class Window;
}

// Cursor kinds.
constexpr int kCursorNone = 0;
constexpr int kCursorPointer = 1;
constexpr int kCursorClickToContinue = 2;

constexpr char kPointerCursorAnimation[] = "zeq_cursor01.pa8";
constexpr char kClickToContinueCursorAnimation[] = "zeq_cursor02.pa8";

struct InputState {
  // Stores the window and reads which buttons are down and where the pointer is now. Cursor
  // kind, hidden and wheel are left as they are. From then on the graphics device draws the
  // singleton's cursor at the end of every frame.
  void Init(platform::Window* mainWindow);
  // One event of the window: buttons, pointer, wheel and the hidden flag.
  void Receive(const platform::Event& event);
  // The end of every fixed step that ran: the clicks and the wheel are cleared.
  void EndStep();
  // Nothing while hidden; kind 1 the pointer animation, kind 2 the click-to-continue one, one
  // frame per call, its origin 10 pixels up and left of the screen centre put on the pointer.
  void DrawCursor();

  platform::Window* window = nullptr;
  int leftClicked = 0;
  int rightClicked = 0;
  int middleClicked = 0;
  int leftHeld = 0;
  int rightHeld = 0;
  int middleHeld = 0;
  int x = 0;
  int y = 0;
  int cursorKind = kCursorNone;
  int hidden = 1;
  int wheel = 0;
};

InputState* GetInputState();
void DeleteInputState();

}  // namespace zeq
