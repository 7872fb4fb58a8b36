// A called or declared set, and the call options offered on a discard.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/tile.h"

namespace zeq {

enum class MeldKind : int32_t {
  kNone = 0,
  kPon = 1,
  kChi = 2,
  kOpenKan = 3,
  kConcealedKan = 9,
  kAddedKan = 10
};

// Five words: the kind and four tiles (the fourth is 0 for a pon or chi). Tiles keep their
// flags: shown on open melds, sideways on the called tile, face down on two tiles of a
// concealed kan. A Player's melds are in calling order; the first of kind None ends the list.
struct Meld {
  MeldKind kind = MeldKind::kNone;
  std::array<TileCode, 4> tiles{};
};

// An added or concealed kan the player may declare (an open kan is recorded as kind OpenKan
// in the first entry).
struct KanOption {
  MeldKind kind = MeldKind::kNone;
  TileCode tile = 0;
};

// One way to chi the current discard: which end of the run it completes and the two partner
// tiles in the hand.
struct ChiOption {
  int32_t kind = 0;  // 0 none; 1 the discard is the run's highest tile, 2 its middle, 3 its lowest
  int32_t slotA = 0;
  int32_t slotB = 0;
  TileKind tileA = 0;
  TileKind tileB = 0;
};

constexpr int kMaxMelds = 4;
constexpr int kMaxKanOptions = 4;
constexpr int kMaxChiOptions = 15;

}  // namespace zeq
