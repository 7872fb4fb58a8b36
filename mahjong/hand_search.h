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
// A hand's kinds counted once for the wait questions: the counts, each number suit's key in base
// 5 (face 1 the lowest digit) as the suits' table reads it, and the tiles of each group (the
// three suits, then the honours). Keys and group sizes are packed, so that a tile adds to them
// in one step: 21 bits a key, 8 bits a size, exact while no count is above four.
struct CountedKinds {
  KindCounts counts{};
  uint64_t keys = 0;
  uint32_t groupTiles = 0;

  // Empty slots and non-tiles are skipped.
  void Add(TileCode tile) {
    const int i = KindOrderIndex(tile);
    if (i < 0) return;
    ++counts[static_cast<size_t>(i)];
    keys += KeysStep(i);
    groupTiles += GroupTilesStep(i);
  }
  // What one tile of kTileKindOrder index `i` (0..33) adds to the keys and the group sizes.
  static uint64_t KeysStep(int i) { return kKeyStep[static_cast<size_t>(i)]; }
  static uint32_t GroupTilesStep(int i) { return kGroupTileStep[static_cast<size_t>(i)]; }
  // Taking one tile of kTileKindOrder index `i` out changes its suit's key by this much.
  static int32_t KeyStep(int i) {
    return static_cast<int32_t>(kKeyStep[static_cast<size_t>(i)] >> (21 * (i / 9)));
  }
  int32_t SuitKey(int suit) const { return static_cast<int32_t>(keys >> (21 * suit) & 0x1FFFFF); }
  int32_t GroupTiles(int group) const { return static_cast<int32_t>(groupTiles >> (8 * group) & 0xFF); }
  int32_t Kinds() const {
    int32_t n = 0;
    for (const uint8_t c : counts) n += c != 0;
    return n;
  }
  bool OverFour() const {
    uint8_t most = 0;
    for (const uint8_t c : counts) most = c > most ? c : most;
    return most > 4;
  }

 private:
  static constexpr std::array<uint64_t, kTileKindCount> kKeyStep = [] {
    std::array<uint64_t, kTileKindCount> step{};
    for (int i = 0; i < 27; ++i) {
      uint64_t s = 1;
      for (int f = 0; f < i % 9; ++f) s *= 5;
      step[static_cast<size_t>(i)] = s << (21 * (i / 9));
    }
    return step;
  }();
  static constexpr std::array<uint32_t, kTileKindCount> kGroupTileStep = [] {
    std::array<uint32_t, kTileKindCount> step{};
    for (int i = 0; i < kTileKindCount; ++i) step[static_cast<size_t>(i)] = 1u << (8 * (i < 27 ? i / 9 : 3));
    return step;
  }();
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
  // ListPairReadings writes every field it hands out: a list of them is left uninitialised, as
  // zeroing it would cost more than the search.
  PairReadings() {}
  uint8_t pair;
  bool runsFirst, tripletsFirst;
  // Written and read only where its flag is set.
  union {
    SetReading runs;
  };
  union {
    SetReading triplets;
  };
  int count;
  // Only the first `count` are written and read.
  union {
    std::array<SetReading, kMaxReadings> all;
  };
};
// The pairs written, at most `capacity`; 0 when the counts are no pair and sets. Each suit's
// splits are looked up by its key in a table built on first use; a suit with a face held more
// than four times is worked out once and remembered (the rules run on one thread).
int ListPairReadings(const CountedKinds& hand, PairReadings* out, int capacity);

}  // namespace zeq
