// The demo set's .pa8 animations and the one picture sheet their cels cut from: the two
// software cursors, the message window's click prompts, the button-mash gauge prompt and the
// countdown.
#pragma once

#include "engine/pa8_file.h"
#include "tools/demo_content.h"

namespace zeq::tools {

inline constexpr char kAnimationSheet[] = "zeq_pa8sheet.png";

// Where each shape sits on the sheet.
inline constexpr Pa8Rect kSheetArrow = {0, 0, 32, 32};
inline constexpr Pa8Rect kSheetTriangle = {32, 0, 48, 16};
inline constexpr Pa8Rect kSheetSpark = {48, 0, 64, 16};
inline constexpr Pa8Rect kSheetMouse = {64, 0, 96, 48};
inline constexpr Pa8Rect kSheetMouseLit = {96, 0, 128, 48};
inline constexpr Pa8Rect kSheetRing = {144, 48, 176, 80};
// The digits 3, 2 and 1 of the countdown, 48 x 80 each.
inline constexpr Pa8Rect kSheetDigits[3] = {{0, 48, 48, 128}, {48, 48, 96, 128}, {96, 48, 144, 128}};

inline constexpr int kCursorFrames = 180;

// The sheet as a PNG (256 x 128, transparent where no shape is).
Bytes MakeAnimationSheet();

Pa8File MakePointerCursor();            // "zeq_cursor01.pa8"
Pa8File MakeClickToContinueCursor();    // "zeq_cursor02.pa8"
Pa8File MakeClickPrompt(bool topBand);  // "zeq_hitanykey_u.pa8" / "zeq_hitanykey_d.pa8"
Pa8File MakeChargePrompt();             // "zeq_charge.pa8"
Pa8File MakeCountdown();                // "zeq_countdown.pa8"

// The sheet and the six animations, into the base archive.
void AddDemoAnimations(DemoDataSet& data);

}  // namespace zeq::tools
