// Positions for tests, set up inside a real deal: tiles change places between a hand and the
// wall (or the other hands), so all 136 tiles stay accounted for and the round's counters stay
// as the deal left them.
#pragma once

#include <vector>

#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq::test {

constexpr TileKind Man(int n) { return kSuitCharacters | static_cast<TileKind>(n - 1); }
constexpr TileKind Pin(int n) { return kSuitCircles | static_cast<TileKind>(n - 1); }
constexpr TileKind Sou(int n) { return kSuitBamboo | static_cast<TileKind>(n - 1); }

// Moves tile identities between two places; each place keeps how its tile lies.
void SwapTiles(TileCode& a, TileCode& b);

// Makes `p`'s hand hold `kinds` (as many as it has tiles; every hand is sorted afterwards):
// each comes from the hand itself, the wall from the next draw on, or the hands of the
// records (RoundState::players) whose bits are set in `sourceRecords`. False when a kind
// could not be found (the hand is then partly changed).
bool BuildHand(Player& p, const std::vector<TileKind>& kinds, unsigned sourceRecords = 0);

// Swaps every tile of `kind` out of `p`'s hand for live-wall tiles of other kinds.
bool ClearKind(Player& p, TileKind kind);

// Puts a tile of `kind` at wall slot `slot`, taken from the live wall past the next draw.
bool PlaceInWall(TileKind kind, int slot);

}  // namespace zeq::test
