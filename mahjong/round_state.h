// The hand in progress: one process-wide instance, all zero at program start.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

// Wall slots: 0-51 the deal (seat s takes s, s+4, ..., s+48), 52-121 the live wall, 122-135
// the dead wall.
constexpr int kDealSlots = 52;
constexpr int kFirstLiveSlot = 52;
constexpr int kLiveWallTiles = 70;
constexpr int kFirstDeadWallSlot = 122;
constexpr int kFirstDoraIndicatorSlot = 130;

struct RoundState {
  std::array<TileCode, kWallSize> orderedTileSet{};
  // A slot becomes 0 when its tile is drawn from the dead wall.
  std::array<TileCode, kWallSize> wall{};
  int32_t liveWallPosition = 0;
  int32_t liveTilesLeft = 0;
  int32_t kanCount = 0;  // replacement draws taken in this hand, 0..4
  int32_t extraDoraCount = 0;
  TileCode currentDiscard = 0;  // masked with kDiscardMask; 0 after a draw
  Player* discarder = nullptr;
  std::array<int32_t, kTileKindCount> visibleCounts{};  // discards per kind, by kTileKindOrder
  int32_t callsThisHand = 0;
  int32_t robbingKanWindow = 0;
  int32_t roundWind = 0;        // 1 East .. 4 North
  int32_t handNumber = 0;       // 0..3 within the wind round
  int32_t windRoundNumber = 0;  // wind rounds begun in the match, from 1
  int32_t honba = 0;
  int32_t riichiSticks = 0;
  std::array<TileCode, 4> seatDrawWinds{};
  std::array<Player*, 4> players{};  // the Table's records in record order
};

// Made on first use like every singleton; a reference, since the rules read it on every test
// and there is always one.
RoundState& GetRoundState();
void DeleteRoundState();
// Back to the all-zero state of program start (tests, and a fresh Table).
void ResetRoundState();

}  // namespace zeq
