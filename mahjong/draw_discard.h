// The moves of tiles between the wall, the hands and the rivers. Every discard leaves the
// current discard and its discarder in RoundState for the ron tests and call offers that
// follow, counts the discarded kind as visible and ends the discarder's one-turn flags.
#pragma once

#include "mahjong/player.h"

namespace zeq {

// Draws the next live-wall tile into the slot after the last occupied one. 1 when drawn; 0
// when the live wall is exhausted or the hand has no free slot.
int DrawFromLiveWall(Player& p);
// The replacement draw after a kan, from the dead wall (slots 134, 135, 132, 133 in turn); it
// turns up the next dora indicator. 0 after four replacement draws or with no free slot.
int DrawReplacementTile(Player& p);

// A computer's discard: the drawn tile in riichi, else the tile its aim values least (the
// aim is chosen at its first discard of the hand). Always 1.
int DiscardForComputer(Player& p);
// A computer's riichi declaration discard: the kind most often among the declaration
// candidates. Always 1.
int DiscardForRiichi(Player& p);
// The human's riichi declaration discard of the clicked tile: 0 when the click picked no tile
// or a tile that would not keep the hand waiting.
int DiscardForHumanRiichi(Player& p);
// The human's discard of the clicked tile (in riichi, the drawn tile whatever the click): 0
// when the click picked no tile or the swap-call rule refuses the tile.
int DiscardForHuman(Player& p);

// The human's hand slot under the cursor (0..13), or -1 when the pick found none.
int PickedHandSlot();

}  // namespace zeq
