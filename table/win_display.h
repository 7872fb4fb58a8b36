// What the player sees over the dimmed table after a win: the winner's han and fu, the limit
// label, the yaku (or yakuman) with their han, the points, and the winning hand laid out in 3D
// under a view from above, with the dora and ura-dora rows.
#pragma once

#include <cstdint>

#include "mahjong/player.h"

namespace zeq {

inline constexpr char kWinDigitsPicture[] = "zeqres26.png";

// The win display of the Table's winner at `alphaPercent`; nothing without a winner. Clears the
// winner's hand flags and leaves the placement matrix at the dora row's; the view transform is
// put back and the device's `viewMatrix` (the camera's, for the hand-tile pick) is left alone.
void DrawWinDisplay(int alphaPercent);
void DrawWinDisplayOf(Player& winner, int alphaPercent);

// One line of the list at the row `counter` names, which then moves on; nothing for a value of
// 0. Rows fill two columns, left then right. A name with a han value shows it up to 99.
void DrawYakuLine(int& counter, int code, int value);

// The places of the points digits, right to left from the first cell at x 712: the digit of
// each place drawn (-1 for a place passed but left blank), and the left edge where the unit
// label's cell begins. Magnitudes above 999,999 show 999,999.
struct PointsLayout {
  int digits[6] = {};
  int count = 0;
  float labelLeft = 0;
};
PointsLayout LayOutWinPoints(int64_t points);

}  // namespace zeq
