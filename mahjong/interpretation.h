// Reading the interpretation under test: the called sets (Player::meldKinds), the concealed
// sets and pair of the decomposition, and where the winning tile sits in it. Every yaku and
// yakuman test reads the hand through these helpers.
#pragma once

#include <array>
#include <cstddef>

#include "mahjong/meld.h"
#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

// Player::winningSet: the concealed set (0..3) that the winning tile completed, or the pair.
constexpr int kWinningInPair = 4;
constexpr int kWinningPlaceUnknown = -1;

// How the interpretation is laid out in Player::pair and Player::sets.
enum class HandShape : int {
  kSets,        // a pair and four sets (some of them called)
  kSevenPairs,  // six pairs in the twelve set words, the seventh in the pair
  kNoSets,      // a special shape (thirteen orphans, the characters' shapes): all cleared
};

// One set of the hand: a called set (tiles as in Player::meldKinds, ascending) or a concealed
// set of the decomposition (first, middle, last; d is 0).
struct SetView {
  TileKind a = 0, b = 0, c = 0, d = 0;
  MeldKind meld = MeldKind::kNone;  // None for a concealed set
  int concealedIndex = -1;          // k of Player::sets for a concealed set

  bool IsCalled() const { return meld != MeldKind::kNone; }
  bool IsChi() const { return meld == MeldKind::kChi; }
  bool IsKan() const {
    return meld == MeldKind::kOpenKan || meld == MeldKind::kConcealedKan || meld == MeldKind::kAddedKan;
  }
  // A triplet, pon or kan (a concealed set whose first and last tiles are equal).
  bool IsTriplet() const { return a != 0 && a == c; }
  bool IsRun() const { return a != 0 && a != c; }
};

struct HandSets {
  std::array<SetView, 4> set{};
  int count = 0;
  int melds = 0;
};

// Concealed set k of the decomposition.
inline TileKind SetTile(const Player& p, int k, int i) { return p.sets[static_cast<std::size_t>(i * 4 + k)]; }

// A called set as the tests read it.
SetView CalledSetView(const Meld& m);
// The melds in calling order, then the concealed sets k = 0 .. 3 - melds that hold a tile.
HandSets GatherSets(const Player& p);
// While the interpretation search visits a reading of `p` (nothing may change its decomposition
// or melds until EndVisit), GatherSets and ShapeOf answer from what is worked out here, or from
// `reading` when the search works it out itself (mahjong/hand_facts.h): the copy returned, which
// the search completes before anything reads it.
void BeginVisit(const Player& p);
struct ReadingFacts;
ReadingFacts& BeginVisit(const Player& p, const ReadingFacts& reading);
void EndVisit();
HandShape ShapeOf(const Player& p);
// The kind that completed the hand: the winning tile's kind, or, while a marked white dragon
// stands for another kind, the kind in the hand slot it was drawn into.
TileKind WinningKind(const Player& p);
inline bool IsSelfDrawn(const Player& p) { return p.canTsumo != 0; }
inline bool IsRonWin(const Player& p) { return p.canRon != 0; }

// The runs of the hand in four places: place i < melds holds meld i when it is a chi, the other
// places the concealed sets in order; a place without a run holds 0, a run its first tile.
std::array<TileKind, 4> RunPlaces(const Player& p);

// Sum over the hand's tiles of (face + 1): three per concealed set, two for the pair, the tiles
// actually present in each called set (four for a kan).
int SumOfNumbers(const Player& p);

}  // namespace zeq
