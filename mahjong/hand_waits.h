// The waits of a seat's concealed hand, remembered while the hand stays the same: between two
// of its own turns a seat is offered every other seat's discard, and each offer asks what the
// same thirteen tiles wait on. The answers are those of the count-based search (hand_search.h)
// on the same tiles; the memo only spares working them out again.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/hand_search.h"
#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

struct HandWaits {
  std::array<TileCode, kHandSlots> hand{};  // the key: Player::hand as it was
  KindCounts counts{};                      // CountKinds of the hand's slots
  int tiles = 0;                            // the tiles counted
  uint64_t standard = 0;                    // StandardWaits(counts)
  uint64_t sevenPairs = 0;                  // SevenPairsWaits(counts)
  uint64_t orphans = 0;                     // ThirteenOrphansWaits(counts)
};

// The waits of Player::hand (melds play no part), remembered by the hand's tiles whatever record
// holds them; valid until the next call. The rules run on one thread.
const HandWaits& WaitsOfHand(const Player& p);

}  // namespace zeq
