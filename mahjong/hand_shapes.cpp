/*
 * Decides whether a hand forms a pair plus runs and triplets, seven pairs or thirteen orphans, and
 * for the first two can leave the tiles found in p.sets and p.pair. The standard tests take the
 * pair at slot j out of a sorted, kind-only copy in p.workHand and extract sets greedily, runs
 * first and then triplets first. The count-based search supplies the readings both orders miss.
 * The tests share these scratch fields of the Player, so a result must be read before the next
 * test overwrites it.
 */
#include "mahjong/hand_shapes.h"

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_search.h"

namespace zeq {
namespace {

using Slots = std::array<TileCode, kHandSlots>;

// The order matters: IsThirteenSidedOrphans compares the hand with this table slot by slot.
constexpr std::array<TileKind, 13> kThirteenOrphanKinds = {
    0x1000, 0x1008, 0x800,  0x808,        0x400,        0x408,     kEast,
    kSouth, kWest,  kNorth, kWhiteDragon, kGreenDragon, kRedDragon};

// The extraction covers the occupied hand slots plus the one after them (the extra tile).
int ExtractionLength(const Player& p) {
  // The length comes from p.hand even when the work copy was filled from elsewhere, such as
  // workHand2.
  int last = kHandSlots - 1;
  while (last >= 0 && !p.hand[last]) --last;
  // Ten tiles give last = 9 and a length of 11; an empty hand gives 1, too short for the
  // extraction loops to run.
  return last + 2 < kHandSlots ? last + 2 : kHandSlots;
}

// Equality and the "+ 1" steps of a run compare whole codes, so they work only on bare kinds.
void ClearUpperBits(Slots& slots) {
  for (TileCode& t : slots) t = KindOf(t);
}

bool IsWorkHandEmpty(const Player& p) {
  for (const TileCode t : p.workHand) {
    if (t) return false;
  }
  return true;
}

// Looks at neighbours only, so the slots must be sorted. The KindOrderIndex check lets
// SetCountsWithPairAt use the kind as an index.
bool HasPairAt(const Slots& w, int j) {
  return j >= 0 && j + 1 < kHandSlots && w[j] && w[j] == w[j + 1] && KindOrderIndex(w[j]) >= 0;
}

// One greedy attempt on the work copy: the pair at j, then the sets in the given order.
bool TryGreedy(Player& p, int j, bool runsFirst) {
  // Clears what a failed attempt left; a failure here leaves workHand partly consumed, and
  // StandardAttempts puts it back.
  p.sets.fill(0);
  if (!HasPairAt(p.workHand, j)) return false;
  p.pair = {p.workHand[j], p.workHand[j]};
  p.workHand[j] = p.workHand[j + 1] = 0;
  if (runsFirst) {
    ExtractTriplets(p, ExtractRuns(p, 0));
  } else {
    ExtractRuns(p, ExtractTriplets(p, 0));
  }
  return IsWorkHandEmpty(p);
}

// The counts of the sets of a work copy once the pair at j is taken out.
KindCounts SetCountsWithPairAt(const Slots& w, int j) {
  KindCounts counts = CountKinds(w.data(), kHandSlots);
  counts[KindOrderIndex(w[j])] -= 2;
  return counts;
}

// Set k occupies sets[k], sets[4 + k] and sets[8 + k], as in the extractions. The work hand is
// emptied too, so the Player ends up as after a successful greedy attempt.
void LayOutReading(Player& p, TileKind pairKind, const SetReading& reading) {
  p.pair = {pairKind, pairKind};
  p.sets.fill(0);
  for (int k = 0; k < reading.count; ++k) {
    const TileKind first = kTileKindOrder[reading.sets[k].first];
    const TileKind step = reading.sets[k].triplet ? 0 : 1;
    p.sets[k] = first;
    p.sets[4 + k] = first + step;
    p.sets[8 + k] = first + 2 * step;
  }
  p.workHand.fill(0);
}

// The standard readings with the pair at j that neither greedy attempt finds, in canonical
// order.
int ListMissedReadings(const Slots& w, int j, std::array<SetReading, kMaxReadings>& missed) {
  if (!HasPairAt(w, j)) return 0;
  const KindCounts counts = SetCountsWithPairAt(w, j);
  if (!SplitsIntoSets(counts)) return 0;
  std::array<SetReading, kMaxReadings> all;
  const int n = ListSetReadings(counts, all.data(), kMaxReadings);
  SetReading runsFirst, tripletsFirst;
  const bool hasRunsFirst = RunsFirstReading(counts, runsFirst);
  const bool hasTripletsFirst = TripletsFirstReading(counts, tripletsFirst);
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (hasRunsFirst && all[i] == runsFirst) continue;
    if (hasTripletsFirst && all[i] == tripletsFirst) continue;
    missed[m++] = all[i];
  }
  // When both greedy attempts fail, the first missed reading is the one the complete test
  // itself lays out; the extra readings start after it.
  if (!hasRunsFirst && !hasTripletsFirst && m > 0) {
    for (int i = 1; i < m; ++i) missed[i - 1] = missed[i];
    --m;
  }
  return m;
}

// Tiles 1 1 1 2 3 3 4 4 4 5 5 6 of one suit, beside the pair, need this: runs first takes 123 and
// strands two 1s, triplets first takes 111 and 444 and strands the rest, yet 111 234 345 456
// works.
bool LayOutFirstMissedReading(Player& p, const Slots& w, int j) {
  if (!HasPairAt(w, j)) return false;
  const KindCounts counts = SetCountsWithPairAt(w, j);
  if (!SplitsIntoSets(counts) || RunsFirstEmpties(counts) || TripletsFirstEmpties(counts)) return false;
  std::array<SetReading, kMaxReadings> all;
  // Neither greedy order empties the counts here, so the first listed reading is already a missed
  // one and a capacity of 1 is enough.
  if (ListSetReadings(counts, all.data(), 1) == 0) return false;
  LayOutReading(p, w[j], all[0]);
  return true;
}

void BuildWorkCopyWithExtra(Player& p, TileCode extra) {
  p.workHand = p.hand;
  if (extra) {
    // The tile count serves as the index of the next free slot; if it reaches kHandSlots, the
    // extra tile is left out.
    const int k = CountHandTiles(p);
    if (k < kHandSlots) p.workHand[k] = extra;
  }
  ClearUpperBits(p.workHand);
  // A full sort costs no more than the one-tile insertion on a sorted hand, and stays right
  // when the drawn tile still sits in the last slot.
  SortWorkHand(p);
}

// Needs sorted slots, all filled. Four of a kind fails on the second check: in 1 1 1 1 the second
// and third tiles are equal.
bool IsSevenDistinctPairs(const Slots& w) {
  for (int i = 0; i < kHandSlots; i += 2) {
    if (!w[i] || w[i] != w[i + 1]) return false;
    if (i + 2 < kHandSlots && w[i + 1] == w[i + 2]) return false;
  }
  return true;
}

int StandardAttempts(Player& p, int j, bool withTripletsFirstOnly) {
  const Slots kept = p.workHand;
  if (!withTripletsFirstOnly) {
    // When both orders work, runs first wins: 1 1 1 2 2 2 3 3 3 is laid out as three 123 runs, and
    // only the triplets-first entry points give 111 222 333.
    if (TryGreedy(p, j, true)) return 1;
    p.workHand = kept;
  }
  if (TryGreedy(p, j, false)) return 1;
  p.workHand = kept;
  return 0;
}

}  // namespace

// Expects a sorted work hand with honours last, since the scan stops at the first honour and looks
// for higher tiles only to the right. `a` is the next free set column, passed on between the two
// extractions; the limit of 4 keeps 8 + a within the last column group.
int ExtractRuns(Player& p, int a) {
  Slots& w = p.workHand;
  const int n = ExtractionLength(p);
  for (int k = 0; k <= n - 3 && a < 4; ++k) {
    if (IsHonour(w[k])) break;
    if (!w[k]) continue;
    int j = k + 1;
    while (j <= n - 2 && w[j] != w[k] + 1) ++j;
    if (j > n - 2) continue;
    int m = j + 1;
    while (m <= n - 1 && w[m] != w[k] + 2) ++m;
    if (m > n - 1) continue;
    p.sets[a] = w[k];
    p.sets[4 + a] = w[j];
    p.sets[8 + a] = w[m];
    w[k] = w[j] = w[m] = 0;
    ++a;
  }
  return a;
}

int ExtractTriplets(Player& p, int a) {
  Slots& w = p.workHand;
  const int n = ExtractionLength(p);
  for (int k = 0; k <= n - 3 && a < 4; ++k) {
    if (!w[k]) continue;
    int j = k + 1;
    while (j <= n - 2 && w[j] != w[k]) ++j;
    if (j > n - 2) continue;
    int m = j + 1;
    while (m <= n - 1 && w[m] != w[k]) ++m;
    if (m > n - 1) continue;
    p.sets[a] = p.sets[4 + a] = p.sets[8 + a] = w[k];
    w[k] = w[j] = w[m] = 0;
    ++a;
  }
  return a;
}

// On failure workHand is as it was given, though sets and pair may hold remains of an attempt. On
// success it is empty and must be refilled before another test.
int IsWorkHandCompleteWithPairAt(Player& p, int j) {
  const Slots kept = p.workHand;
  if (StandardAttempts(p, j, false)) return 1;
  return LayOutFirstMissedReading(p, kept, j) ? 1 : 0;
}

int IsWorkHandCompleteWithPairAtTripletsFirst(Player& p, int j) { return StandardAttempts(p, j, true); }

// Indexes start at 0 and return 0 once past the last extra reading, so a caller can count up until
// that happens.
int IsWorkHandCompleteWithPairAtExtraReading(Player& p, int j, int index) {
  std::array<SetReading, kMaxReadings> missed;
  const int m = ListMissedReadings(p.workHand, j, missed);
  if (index < 0 || index >= m) return 0;
  LayOutReading(p, p.workHand[j], missed[index]);
  return 1;
}

int IsCompleteWithPairAt(Player& p, int j, TileCode extra) {
  BuildWorkCopyWithExtra(p, extra);
  // The special-shape tests below overwrite p.workHand, so the last step needs its own copy.
  const Slots built = p.workHand;
  // Standard readings come before seven pairs: 1 1 2 2 3 3 4 4 5 5 6 6 7 7 with the pair of 1s
  // becomes 234 234 567 567.
  if (StandardAttempts(p, j, false)) return 1;
  if (IsSevenPairs(p, extra) || IsSevenPairsAfterSwap(p, j, extra) || IsThirteenOrphans(p, j, extra))
    return 1;
  // No hand that is one of the special shapes has a standard reading the greedy attempts
  // miss, so the order against the special shapes does not matter.
  return LayOutFirstMissedReading(p, built, j) ? 1 : 0;
}

int IsCompleteWithPairAtTripletsFirst(Player& p, int j, TileCode extra) {
  BuildWorkCopyWithExtra(p, extra);
  return StandardAttempts(p, j, true);
}

int IsCompleteWithPairAtExtraReading(Player& p, int j, TileCode extra, int index) {
  BuildWorkCopyWithExtra(p, extra);
  return IsWorkHandCompleteWithPairAtExtraReading(p, j, index);
}

int IsCandidateCompleteWithPairAt(Player& p, int j, int tripletsOnly) {
  if (!HasPairAt(p.workHand2, j)) return 0;
  // Works on a copy, so workHand2 stays intact for the next j.
  p.workHand = p.workHand2;
  if (StandardAttempts(p, j, tripletsOnly != 0)) return 1;
  return !tripletsOnly && LayOutFirstMissedReading(p, p.workHand2, j) ? 1 : 0;
}

int IsSevenPairs(Player& p, TileCode extra) {
  if (!IsConcealed(p)) return 0;
  p.workHand = p.hand;
  if (extra) p.workHand[kHandSlots - 1] = extra;
  SortWorkHand(p);
  ClearUpperBits(p.workHand);
  const Slots& w = p.workHand;
  if (!IsSevenDistinctPairs(w)) return 0;
  // The columns just hold the sorted tiles in threes, w[0] to w[11], with the last two as the
  // pair; they are not runs or triplets.
  for (int k = 0; k < 4; ++k) {
    p.sets[k] = w[3 * k];
    p.sets[4 + k] = w[3 * k + 1];
    p.sets[8 + k] = w[3 * k + 2];
  }
  p.pair = {w[12], w[13]};
  return 1;
}

// Returns the tile given up, with its upper bits, and leaves p.sets and p.pair alone.
TileCode IsSevenPairsAfterSwap(Player& p, int slot, TileCode tile) {
  if (!IsConcealed(p) || !tile || slot < 0 || slot >= kHandSlots) return 0;
  p.workHand = p.hand;
  const TileCode replaced = p.hand[slot];
  p.workHand[slot] = tile;
  SortWorkHand(p);
  ClearUpperBits(p.workHand);
  return IsSevenDistinctPairs(p.workHand) ? replaced : 0;
}

TileCode IsThirteenOrphans(Player& p, int slot, TileCode tile) {
  if (!IsConcealed(p)) return 0;
  p.workHand = p.hand;
  TileCode replaced = 0;
  if (tile) {
    if (slot < 0 || slot >= kHandSlots) return 0;
    replaced = p.hand[slot];
    p.workHand[slot] = tile;
  }
  for (const TileCode t : p.workHand) {
    if (IsNumberTile(t) && FaceOf(t) >= 1 && FaceOf(t) <= 7) return 0;
  }
  SortWorkHand(p);
  ClearUpperBits(p.workHand);
  const Slots& w = p.workHand;
  TileKind q = 0;
  // Compares all thirteen neighbouring slots to find the doubled kind. Together with the check for
  // every orphan kind, this fills the fourteen slots exactly.
  for (int i = 0; i < 7; ++i) {
    if (w[2 * i] == w[2 * i + 1]) q = w[2 * i];
    if (i < 6 && w[2 * i + 1] == w[2 * i + 2]) q = w[2 * i + 1];
  }
  if (!q || !IsTerminalOrHonour(q)) return 0;
  for (const TileKind k : kThirteenOrphanKinds) {
    bool found = false;
    for (const TileCode t : w) found = found || t == k;
    if (!found) return 0;
  }
  p.pair.fill(0);
  p.sets.fill(0);
  // With no tile swapped out, a non-zero marker keeps a success distinct from the 0 of a failure.
  return replaced ? replaced : kNoTileReplaced;
}

// Needs p.hand sorted in table order, with one of each kind in the first thirteen slots; a later
// slot is not looked at.
int IsThirteenSidedOrphans(const Player& p) {
  for (int i = 0; i < 13; ++i) {
    if (KindOf(p.hand[i]) != kThirteenOrphanKinds[i]) return 0;
  }
  return 1;
}

}  // namespace zeq
