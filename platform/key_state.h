// Whether a key is held down right now, for the few keys the game reads by polling rather than
// by events (the table camera's zoom and turn keys). Tests replace the keyboard with a function
// of their own.
#pragma once

#include <functional>

namespace zeq::platform {

enum class Key { kZ, kX, kLeft, kRight, kUp, kDown };

// True while the key is held; false without a keyboard (no video system).
bool IsKeyHeld(Key key);

// Tests: every IsKeyHeld answers what `source` answers; an empty function restores the keyboard.
void OverrideKeyState(std::function<bool(Key)> source);

}  // namespace zeq::platform
