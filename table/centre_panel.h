// The strip in the middle of the table: round wind and hand number, the riichi-stick, honba and
// live-wall counters, and the two icons (score-panel opacity, action bar).
#pragma once

#include "table/hud_state.h"

namespace zeq {

// A counter as its two digit cells: the tens digit (-1: not drawn) and the units digit, for a
// value held to 0..99.
struct CounterDigits {
  int tens = -1;
  int units = 0;
  bool operator==(const CounterDigits&) const = default;
};
CounterDigits CounterDigitsOf(int value);

// The x of the round-wind cell; the East-North match length shows East for rounds 1 and 3 and
// North for 2 and 4. -1 for a round wind outside 1..4.
int RoundWindCellX(int roundWind, unsigned matchLengthField);

void DrawCentrePanel(int alphaPercent, const TableHudState& hud);

}  // namespace zeq
