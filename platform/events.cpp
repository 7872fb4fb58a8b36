/*
 * Translates between SDL's event queue and the game's small Event type, in both directions.
 * PollEvent and WaitEvent take raw events and run them through Translate, which fills an Event or
 * rejects the raw one, and rejected events are consumed without the caller seeing them. The Push
 * functions build raw SDL events and queue them, so they come back through the same Translate.
 * ReadMouse bypasses the queue and asks for the mouse's present state.
 */
#include "platform/events.h"

#include <SDL2/SDL.h>

#include "platform/window.h"

namespace zeq::platform {
namespace {

// False for buttons beyond these three; Translate then drops the whole event.
bool ToButton(Uint8 sdlButton, MouseButton* button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: *button = MouseButton::kLeft; return true;
    case SDL_BUTTON_RIGHT: *button = MouseButton::kRight; return true;
    case SDL_BUTTON_MIDDLE: *button = MouseButton::kMiddle; return true;
    default: return false;
  }
}

Uint8 ToSdlButton(MouseButton button) {
  switch (button) {
    case MouseButton::kRight: return SDL_BUTTON_RIGHT;
    case MouseButton::kMiddle: return SDL_BUTTON_MIDDLE;
    case MouseButton::kLeft: break;
  }
  return SDL_BUTTON_LEFT;
}

// Mouse positions come in the pixels of the window they happened in; pushed input names no
// window and is taken as client pixels already.
void MapWindowToClient(Uint32 windowId, int windowX, int windowY, int* x, int* y) {
  // A size of zero stands for "no window": pushed events carry window id 0, and an id SDL no
  // longer knows gives a null window. Both leave the position as it came, without letterbox
  // mapping.
  int width = 0;
  int height = 0;
  if (SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr) {
    SDL_GetWindowSize(window, &width, &height);
  }
  const ClientPoint point = width > 0 && height > 0
                                ? WindowToClient(ComputeLetterbox(width, height), windowX, windowY)
                                : ClientPoint{windowX, windowY};
  *x = point.x;
  *y = point.y;
}

bool InsideClient(int x, int y) { return x >= 0 && y >= 0 && x < kClientWidth && y < kClientHeight; }

bool Translate(const SDL_Event& in, Event* out) {
  *out = Event{};
  switch (in.type) {
    case SDL_QUIT: out->type = EventType::kClose; return true;
    case SDL_WINDOWEVENT:
      switch (in.window.event) {
        case SDL_WINDOWEVENT_LEAVE: out->type = EventType::kMouseLeave; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out->type = EventType::kActivate;
          // One case serves both focus events; `active` tells gain from loss.
          out->active = in.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          return true;
        default: return false;
      }
    case SDL_MOUSEMOTION: {
      // The position has to be mapped first, since the choice of event type below tests the client
      // coordinates.
      MapWindowToClient(in.motion.windowID, in.motion.x, in.motion.y, &out->x, &out->y);
      // Outside the picture (the letterbox bars of full screen) is like the window's border:
      // unless a held button keeps the pointer captured, the pointer has left the client area.
      out->type = InsideClient(out->x, out->y) || in.motion.state != 0 ? EventType::kMouseMove
                                                                       : EventType::kMouseLeave;
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!ToButton(in.button.button, &out->button)) return false;
      out->type = in.type == SDL_MOUSEBUTTONDOWN ? EventType::kButtonDown : EventType::kButtonUp;
      MapWindowToClient(in.button.windowID, in.button.x, in.button.y, &out->x, &out->y);
      return true;
    case SDL_MOUSEWHEEL: {
      int delta = in.wheel.y;
      // SDL reports a flipped wheel with its sign reversed, so negating it restores the physical
      // direction.
      if (in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      out->type = EventType::kWheel;
      // Only the sign is kept: a delta of 3 gives 1, and a purely horizontal turn, with y at 0,
      // gives 0.
      out->wheel = delta > 0 ? 1 : delta < 0 ? -1 : 0;
      return true;
    }
    case SDL_KEYDOWN:
      // Ignoring key repeats makes a held Alt+Enter toggle once rather than over and over.
      if (in.key.repeat == 0 && (in.key.keysym.mod & KMOD_ALT) != 0 &&
          (in.key.keysym.sym == SDLK_RETURN || in.key.keysym.sym == SDLK_KP_ENTER)) {
        out->type = EventType::kToggleWindowMode;
        return true;
      }
      return false;
    default: return false;
  }
}

// SDL_PushEvent copies the event into the queue, so callers can pass a local variable.
void Push(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 which) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = which;
  Push(event);
}

}  // namespace

// SDL counts subsystem starts, so each successful InitEvents needs its own ShutdownEvents before
// the queue really stops.
bool InitEvents() { return SDL_InitSubSystem(SDL_INIT_EVENTS) == 0; }

void ShutdownEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

bool PollEvent(Event* event) {
  SDL_Event raw;
  // Translate resets *event before it decides, so after a false return the caller's Event may hold
  // defaults instead of its earlier content.
  while (SDL_PollEvent(&raw) != 0) {
    if (Translate(raw, event)) return true;
  }
  return false;
}

bool WaitEvent(Event* event) {
  SDL_Event raw;
  // SDL_WaitEvent gives 0 only on an error, so unwanted events just lead to another wait.
  while (SDL_WaitEvent(&raw) != 0) {
    if (Translate(raw, event)) return true;
  }
  return false;
}

void FlushEvents() {
  // Pumping first brings input still held by the window system into the queue, so that the flush
  // removes it too.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

MouseSnapshot ReadMouse(const Window* window) {
  MouseSnapshot mouse;
  if (window == nullptr || window->Native() == nullptr) return mouse;
  int screenX = 0;
  int screenY = 0;
  // This position is relative to the desktop, so the window's own position is subtracted before
  // mapping: a pointer at 500 with the window at 200 gives 300.
  const Uint32 buttons = SDL_GetGlobalMouseState(&screenX, &screenY);
  int windowX = 0;
  int windowY = 0;
  SDL_GetWindowPosition(window->Native(), &windowX, &windowY);
  const ClientPoint point = window->MapToClient(screenX - windowX, screenY - windowY);
  mouse.x = point.x;
  mouse.y = point.y;
  mouse.left = (buttons & SDL_BUTTON_LMASK) != 0;
  mouse.right = (buttons & SDL_BUTTON_RMASK) != 0;
  mouse.middle = (buttons & SDL_BUTTON_MMASK) != 0;
  return mouse;
}

void PushMouseMotion(int x, int y, bool buttonHeld) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  // Translate only tests whether the state is nonzero, so the left button stands in for whichever
  // one is held.
  event.motion.state = buttonHeld ? SDL_BUTTON_LMASK : 0;
  Push(event);
}

void PushMouseButton(MouseButton button, bool down, int x, int y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = ToSdlButton(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  Push(event);
}

void PushMouseWheel(int delta) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = delta;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Push(event);
}

void PushMouseLeave() { PushWindowEvent(SDL_WINDOWEVENT_LEAVE); }

void PushFocus(bool gained) {
  PushWindowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void PushClose() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  Push(event);
}

void PushAltEnter() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = SDL_SCANCODE_RETURN;
  event.key.keysym.sym = SDLK_RETURN;
  // Left Alt is one of the bits in KMOD_ALT, and key.repeat stays 0 from the zeroed event, so this
  // passes Translate's Alt+Enter test.
  event.key.keysym.mod = KMOD_LALT;
  Push(event);
}

}  // namespace zeq::platform
