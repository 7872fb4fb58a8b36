// The count-based search behind the shape tests: a hand as counts per kind, split suit by
// suit. It answers the questions the rule checks ask many times (is this complete at all?
// would the runs-first or triplets-first extraction empty it?) without touching a Player,
// and lists every distinct standard reading of a hand.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/tile.h"

namespace zeq {

// Tiles per kind, indexed by kTileKindOrder. A count may exceed four: a hand can wait on a
// kind it holds all of.
using KindCounts = std::array<uint8_t, kTileKindCount>;

// Counts of the tiles' kinds; empty slots and non-tiles are skipped.
KindCounts CountKinds(const TileCode* tiles, int count);

// The counts split into runs and triplets only (no pair).
bool SplitsIntoSets(const KindCounts& counts);
// The group of kTileKindOrder index `index` (its number suit, or the honours) splits into runs
// and triplets on its own; sets never cross groups, so SplitsIntoSets is this for every group.
bool GroupSplitsIntoSets(const KindCounts& counts, int index);
// The index range [first, end) of kTileKindOrder that makes up group 0..3 (the three number
// suits, then the honours).
struct KindRange {
  int first = 0, end = 0;
};
KindRange KindsOfGroup(int group);
// What the greedy extractions (lowest runs first, then triplets; or triplets first, then
// runs) would leave: true when they empty the counts.
bool RunsFirstEmpties(const KindCounts& counts);
bool TripletsFirstEmpties(const KindCounts& counts);
// A pair plus runs and triplets.
bool HasStandardReading(const KindCounts& counts);
// For each kind the counts hold twice or more (kTileKindOrder index), with that pair taken out:
// whether the rest splits into sets, and whether the triplets-first extraction empties it.
struct PairRest {
  bool splits = false;
  bool tripletsFirstEmpties = false;
};
std::array<PairRest, kTileKindCount> RestsAfterEachPair(const KindCounts& counts);
// The kinds (bit i for kTileKindOrder index i) that complete the counts into a pair plus runs
// and triplets; for thirteen tiles, the standard waits.
uint64_t StandardWaits(const KindCounts& counts);
// For each kind the counts hold (kTileKindOrder index), StandardWaits of the counts with one
// tile of that kind taken out; 0 for kinds not held. The waits after each possible discard.
std::array<uint64_t, kTileKindCount> StandardWaitsAfterEachDiscard(const KindCounts& counts);
// Each kind's number suit (3 for the honours), and the step its one tile adds to its suit's key
// in base 5 (face 1 the lowest digit; 0 for the honours); by kTileKindOrder index.
inline constexpr std::array<uint8_t, kTileKindCount> kGroupOfKindIndex = [] {
  std::array<uint8_t, kTileKindCount> g{};
  for (int i = 0; i < kTileKindCount; ++i)
    g[static_cast<size_t>(i)] = static_cast<uint8_t>(i < 27 ? i / 9 : 3);
  return g;
}();
inline constexpr std::array<int32_t, kTileKindCount> kSuitKeyStep = [] {
  std::array<int32_t, kTileKindCount> step{};
  for (int i = 0; i < 27; ++i) {
    step[static_cast<size_t>(i)] = 1;
    for (int f = 0; f < i % 9; ++f) step[static_cast<size_t>(i)] *= 5;
  }
  return step;
}();

// A hand's kinds counted once for the wait questions: the counts, and each number suit's key
// as the suits' table reads it.
struct CountedKinds {
  KindCounts counts{};
  std::array<int32_t, 3> suitKeys{};
  std::array<int32_t, 4> groupTiles{};  // the three number suits, then the honours
  int32_t kinds = 0;                    // kinds held
  bool overFour = false;                // a kind counted five times or more: no key names its suit
  // Empty slots and non-tiles are skipped.
  void Add(TileCode tile) {
    const int i = KindOrderIndex(tile);
    if (i < 0) return;
    const uint8_t n = ++counts[static_cast<size_t>(i)];
    kinds += n == 1;
    overFour |= n > 4;
    const int group = kGroupOfKindIndex[static_cast<size_t>(i)];
    ++groupTiles[static_cast<size_t>(group)];
    if (group < 3) suitKeys[static_cast<size_t>(group)] += kSuitKeyStep[static_cast<size_t>(i)];
  }
};
// StandardWaits and StandardWaitsAfterEachDiscard of the counts, faster.
uint64_t StandardWaits(const CountedKinds& hand);
std::array<uint64_t, kTileKindCount> StandardWaitsAfterEachDiscard(const CountedKinds& hand);

// The kinds that make the counts seven distinct pairs, or thirteen orphans.
uint64_t SevenPairsWaits(const KindCounts& counts);
uint64_t ThirteenOrphansWaits(const KindCounts& counts);
// Seven pairs of seven different kinds.
bool IsSevenPairsCounts(const KindCounts& counts);
// One of each terminal and honour kind plus one more of them, and nothing else.
bool IsThirteenOrphansCounts(const KindCounts& counts);

// One set of a reading: a run starting at, or a triplet of, the kind of kTileKindOrder index
// `first`.
struct CountedSet {
  uint8_t first = 0;
  bool triplet = false;
};
// A reading of the sets of a hand, in canonical order: runs before triplets, each in hand
// order.
struct SetReading {
  int count = 0;
  std::array<CountedSet, 4> sets{};
};
bool operator==(const SetReading& a, const SetReading& b);

constexpr int kMaxReadings = 64;
// Every distinct way (as a multiset of sets) to split the counts into runs and triplets, more
// runs first, at most `capacity`; the number written.
int ListSetReadings(const KindCounts& counts, SetReading* out, int capacity);
// The reading that a greedy extraction leaves, when it empties the counts.
bool RunsFirstReading(const KindCounts& counts, SetReading& out);
bool TripletsFirstReading(const KindCounts& counts, SetReading& out);

// The standard readings of a hand of a pair and sets, pair by pair: each kind that can be the
// pair (kTileKindOrder index, ascending) with every reading of the rest as ListSetReadings lists
// it and, where the rest has more than one, the readings the greedy extractions leave.
struct PairReadings {
  PairReadings() {}
  uint8_t pair = 0;
  bool runsFirst = false, tripletsFirst = false;
  SetReading runs, triplets;
  int count = 0;
  // Only the first `count` are written and read: left uninitialised, as zeroing them would cost
  // more than the search.
  union {
    std::array<SetReading, kMaxReadings> all;
  };
};
// The pairs written, at most `capacity`; 0 when the counts are no pair and sets. The suits'
// splits are remembered by their counts (the rules run on one thread).
int ListPairReadings(const KindCounts& counts, PairReadings* out, int capacity);

}  // namespace zeq
