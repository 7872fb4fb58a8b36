// What must hold at every step of a hand, as checks any driver of the rules can call after a
// draw, discard, call, kan or settlement (the soak table does after each one). Each answers an
// empty string when the rule holds, else what is wrong.
#pragma once

#include <cstdint>
#include <string>

#include "mahjong/player.h"
#include "mahjong/round_state.h"

namespace zeq::test {

// Red fives in the wall as dealt: the tile checks compare against it all hand long.
int CountRedFivesInWall(const RoundState& rs);

// All 136 tiles are accounted for, four of every kind with `redFives` red fives among them:
// the wall from the next live tile on, the seats' hands, melds and rivers (a called river tile
// counts in the caller's meld). Seats are RoundState::players; a null seat is skipped.
std::string CheckTileAccounting(const RoundState& rs, int redFives);

// Every seat holds 13 tiles counting three per meld, `toMove` 14, and the hand slots hold no
// gaps.
std::string CheckHandSizes(const RoundState& rs, const Player* toMove);

// The live wall's count matches its position and the kans' replacement draws.
std::string CheckLiveWall(const RoundState& rs);

// Points plus pending changes of the seats plus 1000 per riichi stick on the table.
int64_t PointTotal(const RoundState& rs);
// PointTotal is still `expected` and the stick count is not negative.
std::string CheckPointTotal(const RoundState& rs, int64_t expected);

}  // namespace zeq::test
