// The 3D table of a running match: the table model, every seat's hand, melds, river and riichi
// stick in its seat's frame, then the centre panel, the action bar, the dead wall and the score
// panels. Drawn inside the caller's scene; the camera is updated first.
#pragma once

#include "mahjong/player.h"
#include "table/hud_state.h"

namespace zeq {

// Where a seat's melds begin along its row: further out for each open kan, whose four tiles
// take more room (0, 1, 2, 6 or 10 for 0..4 open kans; other kans do not count).
float MeldRowStart(const Player& player);

// The seat's hand, face up or standing, with the highlight of each slot.
void DrawHand(Player& player);
// The seat's melds from right to left along their row.
void DrawMelds(const Player& player);
// The seat's river in rows of 11.
void DrawRiver(const Player& player);

// The whole scene: players from the round's records in record order, the dead wall at
// `hud.deadWallLift`.
void DrawTableScene(const TableHudState& hud);

}  // namespace zeq
