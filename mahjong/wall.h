// The tile set and each hand's wall.
#pragma once

namespace zeq {

// Fills RoundState::orderedTileSet (four of each kind, grouped in kTileKindOrder) and clears
// the wall.
void BuildTileSet();
// A new wall for the next hand: counters back, reseeded from the clock, red fives and marked
// whites by option word 2, shuffled, seat-draw winds shuffled, dead wall face down with the
// first dora indicator turned up, the hand's counts cleared.
void ShuffleWallForNewHand();
// Turns up the dora indicator that belongs to the latest replacement draw (or extra dora).
void RevealNextDoraIndicator();

}  // namespace zeq
