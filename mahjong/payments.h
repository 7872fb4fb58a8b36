// Every movement of points at a win, a draw and the match end.
#pragma once

namespace zeq {

// The settlement by wins when the East wind round ends.
void SettleEastRoundWins();
// The match-end settlement: wins, placings and placement bonus.
void FinishMatch();

}  // namespace zeq
