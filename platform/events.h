// The window system's event queue, turned into the few events the game looks at: the mouse in
// 800x600 client pixels, leaving the client area, buttons, the wheel's direction, closing the
// window, the application being activated or deactivated, and Alt+Enter. Everything else is
// dropped. Tests and scripted play push device input into the same queue with the Push
// functions, so it goes through the same translation as real input.
#pragma once

namespace zeq::platform {

enum class EventType {
  kMouseMove,         // x, y: the pointer over the client area (negative or beyond 800x600 while a
                      // button holds the pointer captured outside it)
  kMouseLeave,        // the pointer left the client area
  kButtonDown,        // button
  kButtonUp,          // button
  kWheel,             // wheel: +1 turned away from the user, -1 towards, 0 no turn
  kClose,             // the window is being closed (or the program was asked to quit)
  kActivate,          // active: the application gained (true) or lost (false) the input focus
  kToggleWindowMode,  // Alt+Enter
};

enum class MouseButton { kLeft, kRight, kMiddle };

struct Event {
  EventType type = EventType::kClose;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::kLeft;
  int wheel = 0;
  bool active = false;
};

class Window;

// Starts the event queue (the window's creation starts it too). False when it cannot start.
bool InitEvents();
void ShutdownEvents();

// Takes the next event of interest from the queue; false when none waits.
bool PollEvent(Event* event);
// Blocks until an event of interest arrives (for an inactive application); false on failure.
bool WaitEvent(Event* event);
// Drops everything that waits in the queue.
void FlushEvents();

// The buttons down now and the pointer's position in the window's client pixels (outside
// 0..799 x 0..599 when the pointer is elsewhere on the screen); all zero without a window.
struct MouseSnapshot {
  int x = 0;
  int y = 0;
  bool left = false;
  bool right = false;
  bool middle = false;
};
MouseSnapshot ReadMouse(const Window* window);

// Device input as the window system reports it, at client pixels (scripted input aims at the
// 800x600 picture, whatever the window's size). `buttonHeld`: a button keeps the pointer
// captured, so a position outside the client area is still a move.
void PushMouseMotion(int x, int y, bool buttonHeld = false);
void PushMouseButton(MouseButton button, bool down, int x, int y);
// `delta` in notches: positive turns away from the user.
void PushMouseWheel(int delta);
void PushMouseLeave();
void PushFocus(bool gained);
void PushClose();
void PushAltEnter();

}  // namespace zeq::platform
