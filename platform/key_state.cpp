/*
 * Answers held-key questions from SDL's live keyboard array, indexed by scancode and so by
 * physical key position rather than layout, unless a replacement function is installed, which is
 * asked first and needs no SDL.
 */
#include "platform/key_state.h"

#include <SDL2/SDL.h>

#include <utility>

namespace zeq::platform {
namespace {

std::function<bool(Key)> gOverride;

SDL_Scancode ScancodeOf(Key key) {
  switch (key) {
    case Key::kZ: return SDL_SCANCODE_Z;
    case Key::kX: return SDL_SCANCODE_X;
    case Key::kLeft: return SDL_SCANCODE_LEFT;
    case Key::kRight: return SDL_SCANCODE_RIGHT;
    case Key::kUp: return SDL_SCANCODE_UP;
    case Key::kDown: return SDL_SCANCODE_DOWN;
  }
  // A value outside the enum ends here; UNKNOWN is 0, which IsKeyHeld's code > 0 test reports as
  // not held.
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

bool IsKeyHeld(Key key) {
  if (gOverride) return gOverride(key);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  // The state array follows the events SDL has pumped, which the window's event polling does.
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  const int code = ScancodeOf(key);
  return state && code > 0 && code < count && state[code] != 0;
}

void OverrideKeyState(std::function<bool(Key)> source) { gOverride = std::move(source); }

}  // namespace zeq::platform
