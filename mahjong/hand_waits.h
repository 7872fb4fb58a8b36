// The kinds that complete a seat's hand. Every discard is offered to three seats whose hands
// have not changed since their own last discard, and a seat's draw is judged against the same
// thirteen tiles: each seat's last answer is remembered by the kinds of its tiles, so a hand is
// worked out once however often it is asked.
#pragma once

#include <cstdint>

#include "mahjong/player.h"

namespace zeq {

// The kinds (bit i for kTileKindOrder index i) that complete the concealed tiles of `player`,
// less the one in hand slot `without` (-1: none), into a pair and sets, or in a concealed hand
// into seven pairs or thirteen orphans. For a hand of at most thirteen tiles once `without` is
// taken out.
uint64_t HandWaits(const Player& player, int without = -1);

}  // namespace zeq
