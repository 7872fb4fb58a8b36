#include "mahjong/hand_search.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <vector>

namespace zeq {
namespace {

// Index ranges of kTileKindOrder: three number suits of nine, then seven honours.
constexpr int kNumberSuitCount = 3;
constexpr int kFirstHonourIndex = 27;

using SuitCounts = std::array<int, 9>;

SuitCounts SuitOfCounts(const KindCounts& counts, int suit) {
  SuitCounts c{};
  for (int f = 0; f < 9; ++f) c[f] = counts[9 * suit + f];
  return c;
}

bool HonoursSplit(const KindCounts& counts) {
  for (int i = kFirstHonourIndex; i < kTileKindCount; ++i) {
    if (counts[i] % 3) return false;
  }
  return true;
}

// Taking as many triplets as possible at the lowest face is never worse: three runs from a
// face use the same tiles as three triplets. So the leftover of each face, mod 3, must start
// runs.
bool SuitSplits(SuitCounts c) {
  for (int f = 0; f < 9; ++f) {
    const int r = c[f] % 3;
    if (r == 0) continue;
    if (f > 6 || c[f + 1] < r || c[f + 2] < r) return false;
    c[f + 1] -= r;
    c[f + 2] -= r;
  }
  return true;
}

void TakeRuns(SuitCounts& c, int suit, SetReading* reading) {
  for (int f = 0; f <= 6; ++f) {
    const int m = std::min({c[f], c[f + 1], c[f + 2]});
    c[f] -= m;
    c[f + 1] -= m;
    c[f + 2] -= m;
    for (int k = 0; k < m && reading; ++k) {
      if (reading->count < 4) reading->sets[reading->count++] = {static_cast<uint8_t>(9 * suit + f), false};
    }
  }
}

void TakeTriplets(SuitCounts& c, int suit, SetReading* reading) {
  for (int f = 0; f < 9; ++f) {
    for (; c[f] >= 3; c[f] -= 3) {
      if (reading && reading->count < 4)
        reading->sets[reading->count++] = {static_cast<uint8_t>(9 * suit + f), true};
    }
  }
}

bool IsEmpty(const SuitCounts& c) {
  return std::all_of(c.begin(), c.end(), [](int n) { return n == 0; });
}

void AddHonourTriplets(const KindCounts& counts, SetReading& reading) {
  for (int i = kFirstHonourIndex; i < kTileKindCount; ++i) {
    for (int n = counts[i]; n >= 3 && reading.count < 4; n -= 3) {
      reading.sets[reading.count++] = {static_cast<uint8_t>(i), true};
    }
  }
}

int Key(const CountedSet& s) { return (s.triplet ? 64 : 0) + s.first; }

// At most four sets: an insertion sort (stable, like the order it replaces for distinct keys).
void Canonicalise(SetReading& r) {
  for (int i = 1; i < r.count; ++i) {
    const CountedSet s = r.sets[static_cast<size_t>(i)];
    int j = i;
    for (; j > 0 && Key(s) < Key(r.sets[static_cast<size_t>(j - 1)]); --j)
      r.sets[static_cast<size_t>(j)] = r.sets[static_cast<size_t>(j - 1)];
    r.sets[static_cast<size_t>(j)] = s;
  }
}

// Greedy extraction over the whole hand, suit by suit (sets never cross suits, so the
// extraction of one suit does not depend on another).
bool GreedyReading(const KindCounts& counts, bool runsFirst, SetReading* out) {
  if (!HonoursSplit(counts)) return false;
  SetReading reading;
  for (int s = 0; s < kNumberSuitCount; ++s) {
    SuitCounts c = SuitOfCounts(counts, s);
    if (runsFirst) {
      TakeRuns(c, s, &reading);
      TakeTriplets(c, s, &reading);
    } else {
      TakeTriplets(c, s, &reading);
      TakeRuns(c, s, &reading);
    }
    if (!IsEmpty(c)) return false;
  }
  if (out) {
    AddHonourTriplets(counts, reading);
    Canonicalise(reading);
    *out = reading;
  }
  return true;
}

// The splits of one suit, as lists of sets in the order found. Only the first `count` are ever
// written or read: the list is left uninitialised, as zeroing it would cost more than the search.
struct SuitSplitList {
  SuitSplitList() {}
  int count = 0;
  union {
    std::array<SetReading, kMaxReadings> splits;
  };
};

void ListSuitSplits(SuitCounts& c, int face, int suit, SetReading& partial, SuitSplitList& out) {
  while (face < 9 && c[face] == 0) ++face;
  if (face == 9) {
    if (out.count < kMaxReadings) out.splits[out.count++] = partial;
    return;
  }
  const int n = c[face];
  // More runs first: t triplets at this face, the rest of its tiles start runs.
  for (int t = 0; 3 * t <= n; ++t) {
    const int r = n - 3 * t;
    if (r > 0 && (face > 6 || c[face + 1] < r || c[face + 2] < r)) continue;
    if (partial.count + t + r > 4) continue;
    const int before = partial.count;
    for (int k = 0; k < r; ++k)
      partial.sets[partial.count++] = {static_cast<uint8_t>(9 * suit + face), false};
    for (int k = 0; k < t; ++k) partial.sets[partial.count++] = {static_cast<uint8_t>(9 * suit + face), true};
    c[face] = 0;
    if (r > 0) {
      c[face + 1] -= r;
      c[face + 2] -= r;
    }
    ListSuitSplits(c, face + 1, suit, partial, out);
    c[face] = n;
    if (r > 0) {
      c[face + 1] += r;
      c[face + 2] += r;
    }
    partial.count = before;
  }
}

int FirstIndexOfGroup(int group) { return group < 3 ? 9 * group : kFirstHonourIndex; }

// One group of a hand (a number suit or the honours): its tile count, whether it is whole on its
// own (sets alone, or a pair and sets, by its count), whether each greedy extraction (runs
// first, triplets first) empties it, and the kinds of the group (bit i for the group's i-th
// kind) whose one more tile would leave it whole.
struct GroupView {
  int tiles = 0;
  bool ok = false;
  bool runsFirstEmpties = false, tripletsFirstEmpties = false;
  uint16_t wholeWithOneMore = 0;
};

// Whether the greedy extraction empties one suit.
bool SuitEmptiesGreedily(SuitCounts c, bool runsFirst) {
  if (runsFirst) {
    TakeRuns(c, 0, nullptr);
    TakeTriplets(c, 0, nullptr);
  } else {
    TakeTriplets(c, 0, nullptr);
    TakeRuns(c, 0, nullptr);
  }
  return IsEmpty(c);
}

// Whether a count is 1 mod 3 and whether it is 2 mod 3, by lookup; the kinds among seven
// that a mask holds.
template <int kResidue>
constexpr std::array<uint8_t, 256> kIsResidue = [] {
  std::array<uint8_t, 256> t{};
  for (size_t n = 0; n < t.size(); ++n) t[n] = n % 3 == kResidue;
  return t;
}();
constexpr std::array<uint8_t, 128> kBitsOf = [] {
  std::array<uint8_t, 128> t{};
  for (size_t m = 0; m < t.size(); ++m) t[m] = static_cast<uint8_t>(std::popcount(m));
  return t;
}();

// Honours make triplets and one pair only: the group is whole when no count is 1 mod 3 and the
// counts of 2 mod 3 are the one pair its size asks for.
bool AreHonoursWhole(int tiles, int ones, int pairs) {
  return ones == 0 && pairs == (tiles % 3 == 2 ? 1 : 0);
}

GroupView HonourGroupView(const KindCounts& counts, bool withOneMore) {
  // The kinds (bit i for the i-th honour) held 1 and 2 mod 3 times.
  unsigned ones = 0, twos = 0;
  GroupView v;
  for (int i = 0; i < kTileKindCount - kFirstHonourIndex; ++i) {
    const uint8_t n = counts[kFirstHonourIndex + i];
    v.tiles += n;
    ones |= unsigned{kIsResidue<1>[n]} << i;
    twos |= unsigned{kIsResidue<2>[n]} << i;
  }
  const int oneKinds = kBitsOf[ones], twoKinds = kBitsOf[twos];
  v.ok = AreHonoursWhole(v.tiles, oneKinds, twoKinds);
  // Either extraction empties them when they split into sets.
  v.runsFirstEmpties = v.tripletsFirstEmpties = v.ok && v.tiles % 3 == 0;
  if (!withOneMore) return v;
  // One more of a kind held 1 mod 3 times makes it 2 mod 3; of one held 2 mod 3 times, 0 mod 3;
  // of one held 0 mod 3 times, 1 mod 3, never whole.
  const int grown = v.tiles + 1;
  if (AreHonoursWhole(grown, oneKinds - 1, twoKinds + 1)) v.wholeWithOneMore |= static_cast<uint16_t>(ones);
  if (AreHonoursWhole(grown, oneKinds, twoKinds - 1)) v.wholeWithOneMore |= static_cast<uint16_t>(twos);
  return v;
}

// Every suit of a real hand (at most four of a face, at most fourteen tiles) is named by its
// counts in base 5; anything else is worked out directly.
constexpr int kSuitKeys = 1953125;  // 5^9
constexpr int kMaxTableTiles = 14;
constexpr std::array<int, 9> kBase5 = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};

// Calls `visit` with the counts of every non-decreasing choice of up to four sets of one suit
// (the same suit may come up more than once, and with a face above four).
template <typename Visit>
void ForEachLayoutOfSets(Visit visit) {
  // Sets 0..6 are the runs from faces 1..7, 7..15 the triplets of faces 1..9.
  const auto addSet = [](SuitCounts& c, int set, int delta) {
    if (set < 7) {
      c[set] += delta, c[set + 1] += delta, c[set + 2] += delta;
    } else {
      c[set - 7] += 3 * delta;
    }
  };
  SuitCounts c{};
  const auto walk = [&](auto& self, int from, int left) -> void {
    visit(static_cast<const SuitCounts&>(c));
    if (left == 0) return;
    for (int s = from; s < 16; ++s) {
      addSet(c, s, 1);
      self(self, s, left - 1);
      addSet(c, s, -1);
    }
  };
  walk(walk, 0, 4);
}

// What the shape questions ask of a suit of a real hand, a bit per key each: whether it is whole
// (sets alone for 3n tiles, a pair and sets for 3n + 2), and whether the runs-first and the
// triplets-first extraction empty it. Built once from the few thousand ways to lay out four
// sets. Some 700 KB, the three words of 64 keys side by side, so that a suit's view is one cache
// line: their scattered lookups stay in the near caches and pages, where a table of two bytes a
// key (some 4 MB) would not.
class SuitBits {
 public:
  SuitBits() {
    ForEachLayoutOfSets([this](const SuitCounts& counts) {
      int key = 0;
      for (int f = 0; f < 9; ++f) {
        if (counts[f] > 4) return;
        key += counts[f] * kBase5[f];
      }
      Set(kWhole, key);
      if (SuitEmptiesGreedily(counts, true)) Set(kRunsFirstEmpties, key);
      if (SuitEmptiesGreedily(counts, false)) Set(kTripletsFirstEmpties, key);
      for (int f = 0; f < 9; ++f) {
        if (counts[f] <= 2) Set(kWhole, key + 2 * kBase5[f]);
      }
    });
  }
  bool Whole(int key) const { return Of(kWhole, key); }
  bool RunsFirstEmpties(int key) const { return Of(kRunsFirstEmpties, key); }
  bool TripletsFirstEmpties(int key) const { return Of(kTripletsFirstEmpties, key); }

 private:
  static constexpr size_t kWhole = 0, kRunsFirstEmpties = 1, kTripletsFirstEmpties = 2;
  bool Of(size_t which, int key) const {
    const auto k = static_cast<uint32_t>(key);
    return (words_[k >> 6][which] >> (k & 63) & 1) != 0;
  }
  void Set(size_t which, int key) {
    const auto k = static_cast<uint32_t>(key);
    words_[k >> 6][which] |= uint64_t{1} << (k & 63);
  }
  std::array<std::array<uint64_t, 3>, (kSuitKeys + 63) / 64> words_{};
};

const SuitBits& Suits() {
  static const SuitBits suits;
  return suits;
}

bool SuitSplitsWithPair(SuitCounts& c) {
  for (int f = 0; f < 9; ++f) {
    if (c[f] < 2) continue;
    c[f] -= 2;
    const bool ok = SuitSplits(c);
    c[f] += 2;
    if (ok) return true;
  }
  return false;
}

// Worked out from the counts, for suits the table does not cover.
bool IsSuitWholeDirectly(SuitCounts& c, int tiles) {
  if (tiles % 3 == 0) return SuitSplits(c);
  return tiles % 3 == 2 && SuitSplitsWithPair(c);
}

// GroupView::wholeWithOneMore of every suit of at most thirteen tiles and four of a face that one
// more tile makes whole (some 67 thousand), by key, in a hash table of some 512 KB: one load where
// the faces looked up one by one would read several lines. A suit that is not in it has none.
// Built from the whole suits, each less one of its tiles.
class OneMoreMasks {
 public:
  OneMoreMasks() {
    const auto addLessOne = [this](const SuitCounts& whole) {
      for (int f = 0; f < 9; ++f) {
        if (whole[f] == 0) continue;
        int key = 0;
        bool inTable = true;
        for (int g = 0; g < 9; ++g) {
          const int n = whole[g] - (g == f ? 1 : 0);
          inTable = inTable && n <= 4;
          key += n * kBase5[g];
        }
        if (inTable) Add(key, f);
      }
    };
    ForEachLayoutOfSets([&](const SuitCounts& sets) {
      addLessOne(sets);
      for (int f = 0; f < 9; ++f) {
        SuitCounts withPair = sets;
        withPair[f] += 2;
        addLessOne(withPair);
      }
    });
  }

  uint16_t Of(int key) const {
    const uint32_t tag = static_cast<uint32_t>(key) + 1;
    for (size_t slot = Hash(key);; slot = (slot + 1) & (kSlots - 1)) {
      const uint32_t e = slots_[slot];
      if ((e & kTagBits) == tag) return static_cast<uint16_t>(e >> kMaskShift);
      if (e == 0) return 0;
    }
  }

 private:
  static constexpr size_t kSlots = size_t{1} << 17;     // about half full
  static constexpr uint32_t kTagBits = (1u << 21) - 1;  // the key plus one: 0 marks an empty slot
  static constexpr int kMaskShift = 21;
  static size_t Hash(int key) {
    return (static_cast<uint32_t>(key) * 0x9E3779B1u) >> (32 - std::countr_zero(kSlots));
  }
  void Add(int key, int face) {
    const uint32_t tag = static_cast<uint32_t>(key) + 1;
    size_t slot = Hash(key);
    while (slots_[slot] != 0 && (slots_[slot] & kTagBits) != tag) slot = (slot + 1) & (kSlots - 1);
    slots_[slot] |= tag | (1u << face) << kMaskShift;
  }
  std::array<uint32_t, kSlots> slots_{};
};

const OneMoreMasks& OneMore() {
  static const OneMoreMasks masks;
  return masks;
}

// GroupView::wholeWithOneMore of a suit of `tiles` tiles; `key` is its key when `inTable` (no
// count above four).
uint16_t SuitWholeWithOneMore(const KindCounts& counts, int suit, int key, int tiles, bool inTable) {
  // With one more tile the count mod 3 decides what the suit must split into; a count of 1
  // mod 3 is never whole.
  const int grown = tiles + 1;
  if (grown % 3 == 1) return 0;
  if (inTable && grown <= kMaxTableTiles) return OneMore().Of(key);
  SuitCounts c = SuitOfCounts(counts, suit);
  uint16_t mask = 0;
  for (int f = 0; f < 9; ++f) {
    ++c[f];
    if (IsSuitWholeDirectly(c, grown)) mask |= static_cast<uint16_t>(1u << f);
    --c[f];
  }
  return mask;
}

GroupView SuitGroupView(const KindCounts& counts, int suit, bool withOneMore) {
  const SuitBits& suits = Suits();
  const uint8_t* faces = counts.data() + 9 * suit;
  GroupView v;
  // The key in base 5, highest face first (Horner's rule); it names the suit only while no
  // count is above four, else the suit leaves the table.
  int key = 0;
  bool over = false;
  for (int f = 8; f >= 0; --f) {
    const int n = faces[f];
    v.tiles += n;
    over |= n > 4;
    key = 5 * key + n;
  }
  const bool inTable = !over;
  if (inTable && v.tiles <= kMaxTableTiles) {
    v.ok = suits.Whole(key);
    v.runsFirstEmpties = suits.RunsFirstEmpties(key);
    v.tripletsFirstEmpties = suits.TripletsFirstEmpties(key);
  } else {
    SuitCounts c = SuitOfCounts(counts, suit);
    v.ok = IsSuitWholeDirectly(c, v.tiles);
    v.runsFirstEmpties = SuitEmptiesGreedily(c, true);
    v.tripletsFirstEmpties = SuitEmptiesGreedily(c, false);
  }
  if (withOneMore) v.wholeWithOneMore = SuitWholeWithOneMore(counts, suit, key, v.tiles, inTable);
  return v;
}

// `withOneMore`: also work out GroupView::wholeWithOneMore (else left 0).
GroupView ViewOfGroup(const KindCounts& counts, int group, bool withOneMore) {
  return group == 3 ? HonourGroupView(counts, withOneMore) : SuitGroupView(counts, group, withOneMore);
}

using GroupViews = std::array<GroupView, 4>;

GroupViews ViewsOf(const KindCounts& counts) {
  GroupViews v;
  for (int g = 0; g < 4; ++g) v[g] = ViewOfGroup(counts, g, false);
  return v;
}

// The groups (bit g) that can take a winning tile: every other group must already be whole, and
// the pair lie in exactly one group once the tile has joined this one.
unsigned GroupsThatCanWait(const GroupViews& views) {
  int notOk = 0, pairGroups = 0;
  for (const GroupView& v : views) {
    notOk += !v.ok;
    pairGroups += v.tiles % 3 == 2;
  }
  unsigned groups = 0;
  for (int g = 0; g < 4; ++g) {
    const GroupView& v = views[g];
    if (notOk - !v.ok > 0) continue;
    if (pairGroups - (v.tiles % 3 == 2) + ((v.tiles + 1) % 3 == 2) != 1) continue;
    groups |= 1u << g;
  }
  return groups;
}

// The kinds whose one more tile makes the hand a pair and sets; `wholeWithOneMore(g)` gives
// GroupView::wholeWithOneMore of group g, asked only of the groups that can wait (most hands
// have none).
template <typename MaskOf>
uint64_t WaitsOfGroups(const GroupViews& views, MaskOf wholeWithOneMore) {
  const unsigned groups = GroupsThatCanWait(views);
  uint64_t waits = 0;
  for (int g = 0; g < 4; ++g) {
    if (groups >> g & 1) waits |= uint64_t{wholeWithOneMore(g)} << FirstIndexOfGroup(g);
  }
  return waits;
}

int GroupOf(int index) { return index < kFirstHonourIndex ? index / 9 : 3; }

}  // namespace

uint64_t StandardWaits(const KindCounts& counts) {
  // Only the one group that is not whole can take the winning tile: a second one ends the
  // question (the honours first, as they are most often the broken group). What one more tile
  // makes of a group is asked only of the groups that can wait.
  GroupViews views;
  int notWhole = 0;
  for (int g = 3; g >= 0; --g) {
    views[g] = ViewOfGroup(counts, g, false);
    if (!views[g].ok && ++notWhole > 1) return 0;
  }
  return WaitsOfGroups(views, [&counts](int g) { return ViewOfGroup(counts, g, true).wholeWithOneMore; });
}

// Whether the suits of a counted hand are all in the suits' bits, so that their keys name them.
bool KeysNameSuits(const CountedKinds& hand) {
  return hand.GroupTiles(0) <= kMaxTableTiles && hand.GroupTiles(1) <= kMaxTableTiles &&
         hand.GroupTiles(2) <= kMaxTableTiles && !hand.OverFour();
}

// The view of a suit in the bits by its key (the greedy extractions left out: the waits never
// ask them). A suit of no tiles is whole and one of 3n + 1 never is: the bits are read only for
// the others.
GroupView SuitViewOfKey(const SuitBits& suits, int key, int tiles) {
  GroupView v;
  v.tiles = tiles;
  v.ok = tiles == 0 || (tiles % 3 != 1 && suits.Whole(key));
  return v;
}

// HonourGroupView without GroupView::wholeWithOneMore for counts of at most four, all seven
// honours at once: the counts as the bytes of one word, each count's residue from its bits.
GroupView SmallHonourGroupView(const KindCounts& counts) {
  uint64_t bytes = 0;
  std::memcpy(&bytes, counts.data() + kFirstHonourIndex, kTileKindCount - kFirstHonourIndex);
  constexpr uint64_t kLow = 0x0101010101010101;
  constexpr int kSumShift = 56;
  const uint64_t b0 = bytes & kLow, b1 = bytes >> 1 & kLow, b2 = bytes >> 2 & kLow;
  // 1 mod 3: one or four; 2 mod 3: two.
  const uint64_t ones = (b0 & ~b1) | b2, twos = b1 & ~b0;
  GroupView v;
  v.tiles = static_cast<int>(bytes * kLow >> kSumShift);
  v.ok = AreHonoursWhole(v.tiles, static_cast<int>(ones * kLow >> kSumShift),
                         static_cast<int>(twos * kLow >> kSumShift));
  v.runsFirstEmpties = v.tripletsFirstEmpties = v.ok && v.tiles % 3 == 0;
  return v;
}

// GroupView::wholeWithOneMore of group g of a counted hand.
uint16_t GroupWholeWithOneMore(const KindCounts& counts, int g, int key, int tiles) {
  return g == 3 ? HonourGroupView(counts, true).wholeWithOneMore
                : SuitWholeWithOneMore(counts, g, key, tiles, true);
}

uint64_t StandardWaits(const CountedKinds& hand) {
  if (!KeysNameSuits(hand)) return StandardWaits(hand.counts);
  // As StandardWaits of the counts, the suits looked up by the keys counted with them.
  const SuitBits& suits = Suits();
  GroupViews views;
  // Most hands hold no honour at all, which is whole.
  if (hand.GroupTiles(3) == 0) {
    views[3].ok = views[3].runsFirstEmpties = views[3].tripletsFirstEmpties = true;
  } else {
    views[3] = SmallHonourGroupView(hand.counts);
  }
  int notWhole = !views[3].ok;
  for (int s = 0; s < kNumberSuitCount; ++s) {
    views[s] = SuitViewOfKey(suits, hand.SuitKey(s), hand.GroupTiles(s));
    if (!views[s].ok && ++notWhole > 1) return 0;
  }
  return WaitsOfGroups(views, [&](int g) {
    return GroupWholeWithOneMore(hand.counts, g, g < 3 ? hand.SuitKey(g) : 0, views[g].tiles);
  });
}

std::array<uint64_t, kTileKindCount> StandardWaitsAfterEachDiscard(const CountedKinds& hand) {
  if (!KeysNameSuits(hand)) return StandardWaitsAfterEachDiscard(hand.counts);
  // As for the counts: a discard changes its own group only, and its suit's key by its step.
  const SuitBits& suits = Suits();
  GroupViews views;
  for (int s = 0; s < kNumberSuitCount; ++s)
    views[s] = SuitViewOfKey(suits, hand.SuitKey(s), hand.GroupTiles(s));
  views[3] = SmallHonourGroupView(hand.counts);
  int notWhole = 0;
  for (const GroupView& v : views) notWhole += !v.ok;
  std::array<int, 4> sharedMasks;
  sharedMasks.fill(-1);
  std::array<uint64_t, kTileKindCount> waits{};
  KindCounts rest = hand.counts;
  for (int d = 0; d < kTileKindCount; ++d) {
    if (!hand.counts[d]) continue;
    const int g = GroupOf(d);
    // Two other groups that are not whole leave no wait whatever the discard.
    if (notWhole - !views[g].ok > 1) continue;
    --rest[d];
    GroupViews after = views;
    const int key = g < 3 ? hand.SuitKey(g) - CountedKinds::KeyStep(d) : 0;
    after[g] = g < 3 ? SuitViewOfKey(suits, key, hand.GroupTiles(g) - 1) : SmallHonourGroupView(rest);
    waits[d] = WaitsOfGroups(after, [&](int h) -> uint16_t {
      if (h == g) return GroupWholeWithOneMore(rest, g, key, after[g].tiles);
      if (sharedMasks[h] < 0)
        sharedMasks[h] = GroupWholeWithOneMore(hand.counts, h, h < 3 ? hand.SuitKey(h) : 0, views[h].tiles);
      return static_cast<uint16_t>(sharedMasks[h]);
    });
    ++rest[d];
  }
  return waits;
}

std::array<uint64_t, kTileKindCount> StandardWaitsAfterEachDiscard(const KindCounts& counts) {
  // Taking a tile out changes its own group only: the views of the other groups are shared by
  // every discard.
  const GroupViews views = ViewsOf(counts);
  std::array<int, 4> sharedMasks;
  sharedMasks.fill(-1);
  std::array<uint64_t, kTileKindCount> waits{};
  KindCounts rest = counts;
  for (int d = 0; d < kTileKindCount; ++d) {
    if (!counts[d]) continue;
    const int g = GroupOf(d);
    --rest[d];
    GroupViews after = views;
    after[g] = ViewOfGroup(rest, g, false);
    waits[d] = WaitsOfGroups(after, [&](int h) -> uint16_t {
      if (h == g) return ViewOfGroup(rest, g, true).wholeWithOneMore;
      if (sharedMasks[h] < 0) sharedMasks[h] = ViewOfGroup(counts, h, true).wholeWithOneMore;
      return static_cast<uint16_t>(sharedMasks[h]);
    });
    ++rest[d];
  }
  return waits;
}

uint64_t SevenPairsWaits(const KindCounts& counts) {
  int pairs = 0, single = -1;
  for (int i = 0; i < kTileKindCount; ++i) {
    if (counts[i] == 2) {
      ++pairs;
    } else if (counts[i] == 1 && single < 0) {
      single = i;
    } else if (counts[i] != 0) {
      return 0;
    }
  }
  return pairs == 6 && single >= 0 ? uint64_t{1} << single : 0;
}

uint64_t ThirteenOrphansWaits(const KindCounts& counts) {
  uint64_t orphans = 0, missing = 0;
  int tiles = 0, pairs = 0;
  for (int i = 0; i < kTileKindCount; ++i) {
    const bool orphan = IsTerminalOrHonour(kTileKindOrder[i]);
    if (!orphan) {
      if (counts[i]) return 0;
      continue;
    }
    orphans |= uint64_t{1} << i;
    if (counts[i] == 0) missing |= uint64_t{1} << i;
    if (counts[i] > 2) return 0;
    pairs += counts[i] == 2;
    tiles += counts[i];
  }
  if (tiles != 13) return 0;
  if (pairs == 0 && missing == 0) return orphans;  // one of each: any of the thirteen
  if (pairs == 1 && (missing & (missing - 1)) == 0) return missing;
  return 0;
}

KindCounts CountKinds(const TileCode* tiles, int count) {
  KindCounts counts{};
  for (int i = 0; i < count; ++i) {
    const int index = KindOrderIndex(tiles[i]);
    if (index >= 0) ++counts[index];
  }
  return counts;
}

bool SplitsIntoSets(const KindCounts& counts) {
  if (!HonoursSplit(counts)) return false;
  for (int s = 0; s < kNumberSuitCount; ++s) {
    const GroupView v = ViewOfGroup(counts, s, false);
    if (v.tiles % 3 || !v.ok) return false;
  }
  return true;
}

bool GroupSplitsIntoSets(const KindCounts& counts, int index) {
  const int g = GroupOf(index);
  if (g < kNumberSuitCount) {
    const GroupView v = ViewOfGroup(counts, g, false);
    return v.tiles % 3 == 0 && v.ok;
  }
  return HonoursSplit(counts);
}

KindRange KindsOfGroup(int group) {
  return group < kNumberSuitCount ? KindRange{9 * group, 9 * group + 9}
                                  : KindRange{kFirstHonourIndex, kTileKindCount};
}

bool RunsFirstEmpties(const KindCounts& counts) {
  for (int g = 0; g < 4; ++g) {
    if (!ViewOfGroup(counts, g, false).runsFirstEmpties) return false;
  }
  return true;
}

bool TripletsFirstEmpties(const KindCounts& counts) {
  for (int g = 0; g < 4; ++g) {
    if (!ViewOfGroup(counts, g, false).tripletsFirstEmpties) return false;
  }
  return true;
}

std::array<PairRest, kTileKindCount> RestsAfterEachPair(const KindCounts& counts) {
  // Taking the pair out changes its own group only.
  GroupViews views;
  for (int g = 0; g < 4; ++g) views[g] = ViewOfGroup(counts, g, false);
  std::array<PairRest, kTileKindCount> rests{};
  KindCounts rest = counts;
  for (int p = 0; p < kTileKindCount; ++p) {
    if (counts[p] < 2) continue;
    const int g = GroupOf(p);
    rest[p] -= 2;
    const GroupView pairGroup = ViewOfGroup(rest, g, false);
    rest[p] += 2;
    PairRest& r = rests[p];
    r.splits = r.tripletsFirstEmpties = true;
    for (int h = 0; h < 4; ++h) {
      const GroupView& v = h == g ? pairGroup : views[h];
      r.splits = r.splits && v.tiles % 3 == 0 && v.ok;
      r.tripletsFirstEmpties = r.tripletsFirstEmpties && v.tripletsFirstEmpties;
    }
  }
  return rests;
}

bool RunsFirstReading(const KindCounts& counts, SetReading& out) { return GreedyReading(counts, true, &out); }

bool TripletsFirstReading(const KindCounts& counts, SetReading& out) {
  return GreedyReading(counts, false, &out);
}

bool HasStandardReading(const KindCounts& counts) {
  // Sets never cross groups: every group must be whole on its own, and exactly one hold the pair.
  int pairGroups = 0;
  for (int g = 0; g < 4; ++g) {
    const GroupView v = ViewOfGroup(counts, g, false);
    if (!v.ok) return false;
    pairGroups += v.tiles % 3 == 2;
  }
  return pairGroups == 1;
}

bool IsSevenPairsCounts(const KindCounts& counts) {
  int pairs = 0;
  for (const uint8_t n : counts) {
    if (n != 0 && n != 2) return false;
    pairs += n == 2;
  }
  return pairs == 7;
}

bool IsThirteenOrphansCounts(const KindCounts& counts) {
  int total = 0;
  for (int i = 0; i < kTileKindCount; ++i) {
    const bool orphan = IsTerminalOrHonour(kTileKindOrder[i]);
    if (!orphan && counts[i]) return false;
    if (orphan && counts[i] == 0) return false;
    total += counts[i];
  }
  return total == 14;
}

bool operator==(const SetReading& a, const SetReading& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i) {
    if (a.sets[i].first != b.sets[i].first || a.sets[i].triplet != b.sets[i].triplet) return false;
  }
  return true;
}

namespace {

// What one suit of a reading splits into: every split as ListSuitSplits finds them (its sets
// numbered as those of the first suit) and, where a greedy extraction empties the suit, the
// split it takes (kNoSplit where it does not).
constexpr uint8_t kNoSplit = 0xF;
struct SuitSplitView {
  const SetReading* splits = nullptr;
  uint8_t count = 0;
  uint8_t runs = kNoSplit, triplets = kNoSplit;
};

// The sets a greedy extraction takes from one suit; false when it does not empty the suit.
bool SuitGreedyReading(SuitCounts c, bool runsFirst, SetReading& out) {
  if (runsFirst) {
    TakeRuns(c, 0, &out);
    TakeTriplets(c, 0, &out);
  } else {
    TakeTriplets(c, 0, &out);
    TakeRuns(c, 0, &out);
  }
  return IsEmpty(c);
}

// The split of `list` that holds the same sets as `reading`; -1 when none does.
int IndexOfSplit(const SuitSplitList& list, SetReading reading) {
  Canonicalise(reading);
  for (int i = 0; i < list.count; ++i) {
    SetReading split = list.splits[static_cast<size_t>(i)];
    Canonicalise(split);
    if (split == reading) return i;
  }
  return -1;
}

// The kinds among `kN` counts (bit i for the i-th) held twice or more, eight at a time: a count is
// two or more when a bit above its lowest is set, which sets the top bit of its byte once 0x7F is
// added to the rest; the multiplication gathers the eight top bits into the top byte.
template <int kN>
unsigned KindsHeldTwice(const uint8_t* counts) {
  static_assert(kN <= 9 && std::endian::native == std::endian::little);
  constexpr size_t kInWord = kN < 8 ? kN : 8;
  uint64_t w = 0;
  std::memcpy(&w, counts, kInWord);
  const uint64_t x = w & 0xFEFEFEFEFEFEFEFEull;
  const uint64_t top = (((x & 0x7F7F7F7F7F7F7F7Full) + 0x7F7F7F7F7F7F7F7Full) | x) & 0x8080808080808080ull;
  unsigned kinds = static_cast<unsigned>(((top >> 7) * 0x0102040810204080ull) >> 56);
  if constexpr (kN > 8) kinds |= unsigned{counts[8] >= 2} << 8;
  return kinds;
}

// n % 3 for every group size a hand can count.
constexpr std::array<uint8_t, 256> kResidueOf = [] {
  std::array<uint8_t, 256> t{};
  for (size_t n = 0; n < t.size(); ++n) t[n] = static_cast<uint8_t>(n % 3);
  return t;
}();

// Every suit of at most four sets and at most four of a face (under three thousand) by its key
// in base 5, with its splits and the split each greedy extraction takes. Built once and only
// read after: about 100 KB, so that the lookups of a search stay in the near caches where the
// base-5 table of every suit (some 4 MB) would not. A suit that is not in it does not split
// into sets.
class SuitSplitTable {
 public:
  SuitSplitTable() {
    ForEachLayoutOfSets([this](const SuitCounts& c) { Add(c); });
  }

  SuitSplitView Of(uint32_t key) const {
    for (size_t slot = Hash(key);; slot = (slot + 1) & (kSlots - 1)) {
      const Slot& s = slots_[slot];
      if (s.key == key + 1) return View(s);
      if (s.key == 0) return {};
    }
  }

 private:
  static constexpr size_t kSlots = 8192;  // under half full
  struct Slot {
    uint32_t key = 0;    // the key plus one: 0 marks an empty slot
    uint16_t first = 0;  // the splits in pool_
    uint8_t count = 0;
    // The split the runs-first extraction takes (low four bits) and the triplets-first one
    // (high four bits); kNoSplit where it does not empty the suit.
    uint8_t greedy = 0;
  };
  static size_t Hash(uint32_t key) { return (key * 0x9E3779B1u) >> (32 - std::countr_zero(kSlots)); }

  SuitSplitView View(const Slot& s) const {
    return {pool_.data() + s.first, s.count, static_cast<uint8_t>(s.greedy & 0xF),
            static_cast<uint8_t>(s.greedy >> 4)};
  }

  void Add(const SuitCounts& c) {
    uint32_t key = 0;
    for (int f = 0; f < 9; ++f) {
      if (c[f] > 4) return;
      key += static_cast<uint32_t>(c[f] * kBase5[f]);
    }
    size_t slot = Hash(key);
    for (; slots_[slot].key != 0; slot = (slot + 1) & (kSlots - 1))
      if (slots_[slot].key == key + 1) return;
    SuitCounts left = c;
    SuitSplitList list;
    SetReading partial;
    ListSuitSplits(left, 0, 0, partial, list);
    const auto greedy = [&](bool runsFirst) {
      SetReading r;
      const int i = SuitGreedyReading(c, runsFirst, r) ? IndexOfSplit(list, r) : -1;
      return static_cast<uint8_t>(i < 0 ? kNoSplit : i);
    };
    Slot& s = slots_[slot];
    s.key = key + 1;
    s.first = static_cast<uint16_t>(pool_.size());
    s.count = static_cast<uint8_t>(list.count);
    s.greedy = static_cast<uint8_t>(greedy(true) | greedy(false) << 4);
    pool_.insert(pool_.end(), list.splits.begin(), list.splits.begin() + list.count);
  }

  std::array<Slot, kSlots> slots_{};
  std::vector<SetReading> pool_;
};

const SuitSplitTable& SplitTable() {
  static const SuitSplitTable table;
  return table;
}

// Suits with a face held more than four times (no real hand, but the rules accept any counts)
// leave the table: their splits are worked out once and remembered by their nine counts.
class OverFourSuits {
 public:
  SuitSplitView Of(const uint8_t* faces) {
    std::array<uint8_t, 9> key;
    std::memcpy(key.data(), faces, key.size());
    auto [at, added] = entries_.try_emplace(key);
    Entry& e = at->second;
    if (added) {
      SuitCounts c{};
      for (int f = 0; f < 9; ++f) c[f] = faces[f];
      SuitCounts left = c;
      SuitSplitList list;
      SetReading partial;
      ListSuitSplits(left, 0, 0, partial, list);
      // The greedy readings follow the splits.
      e.splits.assign(list.splits.begin(), list.splits.begin() + list.count);
      e.view.count = static_cast<uint8_t>(list.count);
      for (const bool runsFirst : {true, false}) {
        SetReading r;
        if (!SuitGreedyReading(c, runsFirst, r)) continue;
        (runsFirst ? e.view.runs : e.view.triplets) = static_cast<uint8_t>(e.splits.size());
        e.splits.push_back(r);
      }
      e.view.splits = e.splits.data();
    }
    return e.view;
  }

 private:
  struct Entry {
    std::vector<SetReading> splits;
    SuitSplitView view;
  };
  std::map<std::array<uint8_t, 9>, Entry> entries_;  // a map: the entries given out stay where they are
};

OverFourSuits& OverFour() {
  static OverFourSuits suits;
  return suits;
}

// Whether any of the counts is above four, eight at a time: a byte above four either has its
// top bit set or sets it once 0x7B is added.
bool AnyCountOverFour(const KindCounts& counts) {
  std::array<uint64_t, (kTileKindCount + 7) / 8> words{};
  std::memcpy(words.data(), counts.data(), counts.size());
  uint64_t any = 0;
  for (const uint64_t w : words) any |= w | (w + 0x7B7B7B7B7B7B7B7Bull);
  return (any & 0x8080808080808080ull) != 0;
}

// The splits of the suit whose nine counts start at `faces`; `key` is its key in base 5 when
// `exact` (no count of the hand above four).
inline SuitSplitView SplitsOfSuit(const SuitSplitTable& table, const uint8_t* faces, uint32_t key,
                                  bool exact) {
  return exact ? table.Of(key) : OverFour().Of(faces);
}

uint32_t SuitKeyOf(const uint8_t* faces) {
  uint32_t key = 0;
  for (int f = 8; f >= 0; --f) key = 5 * key + faces[f];
  return key;
}

// Appends the sets of `part` (numbered as those of the first suit) as sets of `suit`, four sets
// at most.
void AppendSuit(SetReading& r, const SetReading& part, int suit) {
  for (int k = 0; k < part.count && r.count < 4; ++k) {
    r.sets[r.count] = part.sets[k];
    r.sets[r.count++].first += static_cast<uint8_t>(9 * suit);
  }
}

void AppendHonours(SetReading& r, const SetReading& honours) {
  for (int k = 0; k < honours.count && r.count < 4; ++k) r.sets[r.count++] = honours.sets[k];
}

using SuitsOfHand = std::array<SuitSplitView, 3>;

// Every reading of the rest, in the order of ListSetReadings: the splits of the first suit
// outermost.
int ProductOfSuits(const SuitsOfHand& suits, const SetReading& honours, SetReading* out, int capacity) {
  int written = 0;
  for (int a = 0; a < suits[0].count; ++a)
    for (int b = 0; b < suits[1].count; ++b)
      for (int c = 0; c < suits[2].count; ++c) {
        if (written >= capacity) return written;
        SetReading r;
        AppendSuit(r, suits[0].splits[a], 0);
        AppendSuit(r, suits[1].splits[b], 1);
        AppendSuit(r, suits[2].splits[c], 2);
        AppendHonours(r, honours);
        Canonicalise(r);
        out[written++] = r;
      }
  return written;
}

// The reading a greedy extraction leaves over the whole rest, when it empties every suit.
bool GreedyOfSuits(const SuitsOfHand& suits, const SetReading& honours, bool runsFirst, SetReading& out) {
  SetReading r;
  for (int s = 0; s < kNumberSuitCount; ++s) {
    const SuitSplitView& suit = suits[static_cast<size_t>(s)];
    const uint8_t part = runsFirst ? suit.runs : suit.triplets;
    if (part == kNoSplit) return false;
    AppendSuit(r, suit.splits[part], s);
  }
  AppendHonours(r, honours);
  Canonicalise(r);
  out = r;
  return true;
}

}  // namespace

int ListPairReadings(const CountedKinds& hand, PairReadings* out, int capacity) {
  // Sets never cross groups: the pair lies in the one group whose tiles count 2 mod 3, and
  // every other group splits into sets on its own.
  int pairGroup = -1;
  for (int g = 0; g < 4; ++g) {
    const int residue = kResidueOf[static_cast<size_t>(hand.GroupTiles(g))];
    if (residue == 1 || (residue == 2 && pairGroup >= 0)) return 0;
    if (residue == 2) pairGroup = g;
  }
  if (pairGroup < 0) return 0;
  const KindCounts& counts = hand.counts;
  // The keys name the suits only while no count is above four.
  const bool exact = !AnyCountOverFour(counts);
  const SuitSplitTable& table = SplitTable();
  SuitsOfHand suits{};
  for (int s = 0; s < kNumberSuitCount; ++s) {
    if (s == pairGroup) continue;
    suits[s] = SplitsOfSuit(table, counts.data() + 9 * s, static_cast<uint32_t>(hand.SuitKey(s)), exact);
    if (suits[s].count == 0) return 0;
  }
  // With the pair in a number suit the honours' triplets are the same for every pair (most hands
  // hold no honour at all).
  SetReading honoursOfNumberPair;
  if (pairGroup != 3 && hand.GroupTiles(3) != 0) {
    if (!HonoursSplit(counts)) return 0;
    AddHonourTriplets(counts, honoursOfNumberPair);
  }
  const KindRange kinds = KindsOfGroup(pairGroup);
  // The kinds of the group that can be the pair (bit i for its i-th kind).
  const uint8_t* group = counts.data() + kinds.first;
  unsigned pairs = pairGroup < kNumberSuitCount ? KindsHeldTwice<9>(group) : KindsHeldTwice<7>(group);
  KindCounts rest = counts;
  int n = 0;
  for (; pairs != 0 && n < capacity; pairs &= pairs - 1) {
    const int i = kinds.first + std::countr_zero(pairs);
    rest[i] = static_cast<uint8_t>(counts[i] - 2);
    bool splits;
    if (pairGroup < kNumberSuitCount) {
      const uint32_t key = static_cast<uint32_t>(hand.SuitKey(pairGroup) - 2 * CountedKinds::KeyStep(i));
      suits[pairGroup] = SplitsOfSuit(table, rest.data() + 9 * pairGroup, key, exact);
      splits = suits[pairGroup].count != 0;
    } else {
      splits = HonoursSplit(rest);
    }
    if (splits) {
      SetReading honours = honoursOfNumberPair;
      if (pairGroup == 3) AddHonourTriplets(rest, honours);
      PairReadings& r = out[n++];
      r.pair = static_cast<uint8_t>(i);
      r.count = ProductOfSuits(suits, honours, r.all.data(), kMaxReadings);
      // With a single reading the greedy readings, where they exist, are that reading.
      r.runsFirst = r.count > 1 && GreedyOfSuits(suits, honours, true, r.runs);
      r.tripletsFirst = r.count > 1 && GreedyOfSuits(suits, honours, false, r.triplets);
    }
    rest[i] = counts[i];
  }
  return n;
}

int ListSetReadings(const KindCounts& counts, SetReading* out, int capacity) {
  int total = 0;
  for (const uint8_t n : counts) total += n;
  if (total > 12 || total % 3 || !HonoursSplit(counts)) return 0;
  const bool exact = !AnyCountOverFour(counts);
  const SuitSplitTable& table = SplitTable();
  SuitsOfHand suits{};
  for (int s = 0; s < kNumberSuitCount; ++s) {
    const uint8_t* faces = counts.data() + 9 * s;
    suits[s] = SplitsOfSuit(table, faces, exact ? SuitKeyOf(faces) : 0, exact);
    if (suits[s].count == 0) return 0;
  }
  SetReading honours;
  AddHonourTriplets(counts, honours);
  return ProductOfSuits(suits, honours, out, capacity);
}

}  // namespace zeq
