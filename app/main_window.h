// The program's one window and the dispatch of its events: closing, activation (the loop ticks
// only while the application is active; the music is muted meanwhile), the pointer leaving and
// entering the client area (the software cursor stands in for the system one inside, when it
// can be drawn), the buttons, the wheel and Alt+Enter.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/events.h"
#include "platform/window.h"

namespace zeq {

struct InputState;

constexpr char kMainWindowTitle[] = "ZEQ（1.0.1.2）";

// Hidden, 800x600 client area, the program's title and icon; null when it cannot be made.
std::unique_ptr<platform::Window> CreateMainWindow();

// One event of the window.
void MainWndProc(const platform::Event& event);

// Whether both software cursors can be drawn: each animation read with frames and every picture
// of its first frame found. Needs the drawing device (the pictures are loaded to find out).
bool CanDrawSoftwareCursors();

// The wheel value: the sign of the delta.
void SetWheelDirection(int16_t delta, InputState& input);

}  // namespace zeq
