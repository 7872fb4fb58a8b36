#include "mahjong/hand_shapes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_search.h"
#include "tests/mahjong/one_suit_hands.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

// A reading as the reference sees it: the pair kind and the sorted list of sets, each set
// written as its three kinds.
using Set3 = std::array<TileKind, 3>;
struct Reading {
  TileKind pair = 0;
  std::vector<Set3> sets;
  auto operator<=>(const Reading&) const = default;
};

// Every set a hand can hold: 34 triplets and 21 runs.
std::vector<Set3> AllSets() {
  std::vector<Set3> sets;
  for (const TileKind k : kTileKindOrder) sets.push_back({k, k, k});
  for (const TileKind k : kTileKindOrder) {
    if (IsNumberTile(k) && FaceOf(k) <= 6) sets.push_back({k, k + 1, k + 2});
  }
  return sets;
}

// Brute force: try every set (in non-decreasing list order, so each multiset once) that the
// remaining tiles can give, with no notion of which tile must start a set.
void Decompose(const std::vector<Set3>& kSets, std::array<int, kTileKindCount>& counts, int remaining,
               size_t from, std::vector<Set3>& chosen, TileKind pair, std::set<Reading>& out) {
  if (remaining == 0) {
    Reading r{pair, chosen};
    std::sort(r.sets.begin(), r.sets.end());
    out.insert(r);
    return;
  }
  for (size_t s = from; s < kSets.size(); ++s) {
    const Set3& set = kSets[s];
    for (const TileKind k : set) --counts[KindOrderIndex(k)];
    bool fits = true;
    for (const TileKind k : set) fits = fits && counts[KindOrderIndex(k)] >= 0;
    if (fits) {
      chosen.push_back(set);
      Decompose(kSets, counts, remaining - 3, s, chosen, pair, out);
      chosen.pop_back();
    }
    for (const TileKind k : set) ++counts[KindOrderIndex(k)];
  }
}

std::set<Reading> ReferenceReadings(const std::vector<TileKind>& tiles) {
  static const std::vector<Set3> kAllSets = AllSets();
  std::array<int, kTileKindCount> counts{};
  for (const TileKind t : tiles) ++counts[KindOrderIndex(t)];
  // Only sets the hand could hold at all.
  std::vector<Set3> sets;
  for (const Set3& s : kAllSets) {
    if (counts[KindOrderIndex(s[0])] && counts[KindOrderIndex(s[1])] && counts[KindOrderIndex(s[2])])
      sets.push_back(s);
  }
  std::set<Reading> out;
  if (tiles.size() % 3 != 2) return out;
  for (int p = 0; p < kTileKindCount; ++p) {
    if (counts[p] < 2) continue;
    counts[p] -= 2;
    std::vector<Set3> chosen;
    Decompose(sets, counts, static_cast<int>(tiles.size()) - 2, 0, chosen, kTileKindOrder[p], out);
    counts[p] += 2;
  }
  return out;
}

// The reading a shape test left in the Player.
Reading LeftReading(const Player& p, int setCount) {
  Reading r{p.pair[0], {}};
  for (int k = 0; k < setCount; ++k) r.sets.push_back({p.sets[k], p.sets[4 + k], p.sets[8 + k]});
  std::sort(r.sets.begin(), r.sets.end());
  return r;
}

// Everything the win evaluation would see: both passes over all pair positions, then the
// extra readings. Returns the standard readings found; checks that each one is laid out
// whole and that extra readings repeat no reading of their own position.
std::set<Reading> SearchAllReadings(Player& p, int setCount, bool* complete) {
  std::set<Reading> found;
  *complete = false;
  for (int j = 0; j < kHandSlots; ++j) {
    // A standard reading needs a pair at its position; the others answer only for special
    // shapes, which the reference does not hold.
    if (j + 1 >= kHandSlots || !p.hand[j] || KindOf(p.hand[j]) != KindOf(p.hand[j + 1])) continue;
    std::set<Reading> atPosition;
    if (IsCompleteWithPairAt(p, j, 0)) {
      *complete = true;
      // Thirteen orphans leave no decomposition; seven pairs are dropped by the caller.
      if (p.pair[0]) atPosition.insert(LeftReading(p, setCount));
    }
    if (IsCompleteWithPairAtTripletsFirst(p, j, 0)) atPosition.insert(LeftReading(p, setCount));
    for (int e = 0; IsCompleteWithPairAtExtraReading(p, j, 0, e); ++e) {
      const Reading r = LeftReading(p, setCount);
      EXPECT_FALSE(atPosition.count(r)) << "extra reading repeats one of its position";
      atPosition.insert(r);
      if (e > 64) {
        ADD_FAILURE() << "runaway extra readings";
        break;
      }
    }
    found.insert(atPosition.begin(), atPosition.end());
  }
  return found;
}

bool IsValidSet(const Set3& s) {
  if (s[0] == s[1] && s[1] == s[2]) return true;
  return IsNumberTile(s[0]) && s[1] == s[0] + 1 && s[2] == s[0] + 2;
}

class HandShapesTest : public RulesTest {
 protected:
  Player& p = players[0];

  void SetTiles(const std::vector<TileKind>& tiles) {
    p.hand.fill(0);
    for (size_t i = 0; i < tiles.size(); ++i) p.hand[i] = tiles[i];
    SortHand(p);
  }

  // Drops readings that are not standard (seven pairs reuse the layout).
  static std::set<Reading> StandardOnly(const std::set<Reading>& readings) {
    std::set<Reading> out;
    for (const Reading& r : readings) {
      if (std::all_of(r.sets.begin(), r.sets.end(), IsValidSet)) out.insert(r);
    }
    return out;
  }

  void ExpectSearchMatchesReference(const std::vector<TileKind>& tiles) {
    SetTiles(tiles);
    const std::set<Reading> expected = ReferenceReadings(tiles);
    bool complete = false;
    const std::set<Reading> found =
        StandardOnly(SearchAllReadings(p, (int(tiles.size()) - 2) / 3, &complete));
    EXPECT_EQ(found, expected) << HandText(tiles);
    if (!expected.empty()) {
      EXPECT_TRUE(complete) << HandText(tiles);
    }
  }

  static std::string HandText(const std::vector<TileKind>& tiles) {
    std::string s;
    for (const TileKind t : tiles) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%x ", t);
      s += buf;
    }
    return s;
  }
};

TEST_F(HandShapesTest, ReadingsTheGreedyExtractionMissesAreFound) {
  struct Case {
    const char* hand;
    Reading reading;
  };
  const Case cases[] = {
      {"333456567678p66s",
       {0x405, {{0x802, 0x802, 0x802}, {0x803, 0x804, 0x805}, {0x804, 0x805, 0x806}, {0x805, 0x806, 0x807}}}},
      {"111234345456m99p",
       {0x808,
        {{0x1000, 0x1000, 0x1000},
         {0x1001, 0x1002, 0x1003},
         {0x1002, 0x1003, 0x1004},
         {0x1003, 0x1004, 0x1005}}}},
  };
  for (const Case& c : cases) {
    SetHand(p, c.hand);
    int positions = 0;
    for (int j = 0; j < kHandSlots; ++j) {
      if (!IsCompleteWithPairAt(p, j, 0)) continue;
      ++positions;
      EXPECT_EQ(LeftReading(p, 4), c.reading) << c.hand;
      // The fallback reading is laid out in canonical order: runs first, in hand order.
      EXPECT_EQ(p.sets[0], c.reading.sets[1][0]) << c.hand;
      EXPECT_EQ(p.sets[3], c.reading.sets[0][0]) << c.hand;
      EXPECT_FALSE(IsCompleteWithPairAtTripletsFirst(p, j, 0));
      EXPECT_FALSE(IsCompleteWithPairAtExtraReading(p, j, 0, 0));
    }
    EXPECT_EQ(positions, 1) << c.hand;
  }
  // The same hand minus its pair tile waits on it, through an extra tile.
  SetHand(p, "333456567678p6s");
  bool any = false;
  for (int j = 0; j < kHandSlots; ++j) any = any || IsCompleteWithPairAt(p, j, 0x405);
  EXPECT_TRUE(any);
}

TEST_F(HandShapesTest, GreedyReadingsKeepTheirPassesAndSetOrder) {
  // 111222333m 456p 77s: runs first gives three identical runs, triplets first three triplets.
  SetHand(p, "111222333m456p77s");
  ASSERT_TRUE(IsCompleteWithPairAt(p, 12, 0));
  EXPECT_EQ(p.pair, (std::array<TileCode, 2>{0x406, 0x406}));
  const std::array<TileCode, 12> runs = {0x1000, 0x1000, 0x1000, 0x803,  0x1001, 0x1001,
                                         0x1001, 0x804,  0x1002, 0x1002, 0x1002, 0x805};
  EXPECT_EQ(p.sets, runs);
  ASSERT_TRUE(IsCompleteWithPairAtTripletsFirst(p, 12, 0));
  const std::array<TileCode, 12> triplets = {0x1000, 0x1001, 0x1002, 0x803,  0x1000, 0x1001,
                                             0x1002, 0x804,  0x1000, 0x1001, 0x1002, 0x805};
  EXPECT_EQ(p.sets, triplets);
  EXPECT_FALSE(IsCompleteWithPairAtExtraReading(p, 12, 0, 0));
  // No pair at that position: only the special shapes could answer, and none holds.
  EXPECT_FALSE(IsCompleteWithPairAt(p, 11, 0));
  EXPECT_FALSE(IsCompleteWithPairAt(p, 13, 0));
  // The hand itself is never changed.
  EXPECT_EQ(p.hand, ParseHand("111222333m456p77s"));
}

// The readings of every complete hand of circles: every pair with every choice of four sets.
std::map<std::array<int, 9>, std::set<Reading>> OneSuitReadings() {
  std::vector<Set3> sets;
  for (const Set3& s : AllSets()) {
    if (SuitOf(s[0]) == kSuitCircles) sets.push_back(s);
  }
  std::map<std::array<int, 9>, std::set<Reading>> table;
  const size_t n = sets.size();
  for (size_t a = 0; a < n; ++a) {
    for (size_t b = a; b < n; ++b) {
      for (size_t c = b; c < n; ++c) {
        for (size_t d = c; d < n; ++d) {
          for (int pair = 0; pair < 9; ++pair) {
            std::array<int, 9> counts{};
            counts[pair] = 2;
            Reading r{static_cast<TileKind>(0x800 | pair), {sets[a], sets[b], sets[c], sets[d]}};
            for (const Set3& s : r.sets) {
              for (const TileKind k : s) ++counts[FaceOf(k)];
            }
            if (*std::max_element(counts.begin(), counts.end()) > 4) continue;
            std::sort(r.sets.begin(), r.sets.end());
            table[counts].insert(r);
          }
        }
      }
    }
  }
  return table;
}

TEST_F(HandShapesTest, EveryOneSuitHandMatchesTheReferenceDecomposer) {
  const auto reference = OneSuitReadings();
  int hands = 0;
  ForEachOneSuitHand(14, [&](const std::array<int, 9>& c) {
    std::vector<TileKind> tiles;
    for (int f = 0; f < 9; ++f) tiles.insert(tiles.end(), c[f], 0x800 | f);
    const auto it = reference.find(c);
    const std::set<Reading> expected = it == reference.end() ? std::set<Reading>{} : it->second;
    // The count-based test the rule checks use, on every hand; the whole position search on
    // every complete hand and on a share of the others.
    const KindCounts counts = CountKinds(tiles.data(), static_cast<int>(tiles.size()));
    ASSERT_EQ(HasStandardReading(counts), !expected.empty()) << HandText(tiles);
    ++hands;
    if (expected.empty() && hands % 8) return;
    SetTiles(tiles);
    bool complete = false;
    const std::set<Reading> found = StandardOnly(SearchAllReadings(p, 4, &complete));
    ASSERT_EQ(found, expected) << HandText(tiles);
    if (!expected.empty()) {
      ASSERT_TRUE(complete);
    }
  });
  EXPECT_EQ(hands, 118800);
}

TEST_F(HandShapesTest, RandomMultiSuitHandsMatchTheReferenceDecomposer) {
  std::mt19937 rng(7);
  const std::vector<Set3> sets = AllSets();
  for (int round = 0; round < 3000; ++round) {
    // Half are built complete from random sets (with or without melds), half are random.
    std::array<int, kTileKindCount> counts{};
    std::vector<TileKind> tiles;
    const int setCount = 4 - static_cast<int>(rng() % 2) * static_cast<int>(rng() % 4);
    auto take = [&](TileKind k) {
      if (counts[KindOrderIndex(k)] >= 4) return false;
      ++counts[KindOrderIndex(k)];
      tiles.push_back(k);
      return true;
    };
    if (round % 2 == 0) {
      while (static_cast<int>(tiles.size()) < 3 * setCount) {
        const Set3& s = sets[rng() % sets.size()];
        std::array<int, kTileKindCount> saved = counts;
        const size_t size = tiles.size();
        if (!(take(s[0]) && take(s[1]) && take(s[2]))) {
          counts = saved;
          tiles.resize(size);
        }
      }
      for (;;) {
        const TileKind k = kTileKindOrder[rng() % kTileKindCount];
        if (counts[KindOrderIndex(k)] <= 2) {
          take(k);
          take(k);
          break;
        }
      }
    } else {
      while (static_cast<int>(tiles.size()) < 3 * setCount + 2) take(kTileKindOrder[rng() % 18]);
    }
    ExpectSearchMatchesReference(tiles);
    if (HasFailure()) return;
  }
}

TEST_F(HandShapesTest, SevenPairsAndTheirStandardReadings) {
  // 11223344556677p: runs where the pair leaves them, seven pairs at every other position.
  SetHand(p, "11223344556677p");
  int standard = 0, sevenPairs = 0;
  for (int j = 0; j < kHandSlots; ++j) {
    ASSERT_TRUE(IsCompleteWithPairAt(p, j, 0)) << j;
    if (p.sets[0] == p.sets[4]) {
      ++sevenPairs;
      EXPECT_EQ(p.pair, (std::array<TileCode, 2>{0x806, 0x806}));
      // Six pairs laid across the set places, set by set.
      EXPECT_EQ(p.sets[0], 0x800u);
      EXPECT_EQ(p.sets[4], 0x800u);
      EXPECT_EQ(p.sets[8], 0x801u);
    } else {
      ++standard;
    }
  }
  // The pair of 1s, 4s or 7s: two positions have the pair at slots j, j + 1.
  EXPECT_EQ(standard, 3);
  EXPECT_EQ(sevenPairs, 11);

  // Four equal tiles are not two pairs.
  SetHand(p, "1111223344556m7p");
  EXPECT_FALSE(IsSevenPairs(p, 0));
  SetHand(p, "1122334455667m");
  EXPECT_TRUE(IsSevenPairs(p, Tile("7m")));
  EXPECT_FALSE(IsSevenPairs(p, Tile("6m")));

  // An open hand never holds seven pairs.
  SetHand(p, "11223344556677p");
  p.melds[0].kind = MeldKind::kPon;
  EXPECT_FALSE(IsSevenPairs(p, 0));
  p.melds[0].kind = MeldKind::kConcealedKan;
  EXPECT_TRUE(IsSevenPairs(p, 0));
}

TEST_F(HandShapesTest, SevenPairsAfterSwapAnswersTheReplacedTile) {
  SetHand(p, "11223344556m770p");
  // The answer is the replaced tile with its flags.
  EXPECT_EQ(IsSevenPairsAfterSwap(p, 13, Tile("6m")), 0x804 | kTileRedFive);
  EXPECT_EQ(IsSevenPairsAfterSwap(p, 12, Tile("6m")), 0u);
  EXPECT_EQ(IsSevenPairsAfterSwap(p, 13, 0), 0u);
  EXPECT_EQ(p.hand, ParseHand("11223344556m770p"));
}

TEST_F(HandShapesTest, ThirteenOrphansWithTheAddedTileReplacesNothing) {
  // Thirteen kinds and an added tile in the empty slot: -1 (nothing replaced).
  SetHand(p, "19m19p19s1234567z");
  EXPECT_TRUE(IsThirteenSidedOrphans(p));
  EXPECT_EQ(IsThirteenOrphans(p, 13, Tile("9p")), kNoTileReplaced);
  EXPECT_EQ(IsThirteenOrphans(p, 13, Tile("5p")), 0u);
  bool any = false;
  for (int j = 0; j < kHandSlots; ++j) any = any || IsCompleteWithPairAt(p, j, Tile("7z"));
  EXPECT_TRUE(any);
  EXPECT_EQ(p.pair, (std::array<TileCode, 2>{}));
}

TEST_F(HandShapesTest, ThirteenOrphansAfterASwapAnswersTheReplacedTile) {
  // A swap: the fourteen-tile hand with a 5 of circles gets the missing North in its place.
  SetHand(p, "19m109p19s1235677z");
  EXPECT_FALSE(IsThirteenSidedOrphans(p));
  EXPECT_EQ(IsThirteenOrphans(p, 3, Tile("4z")), (0x804u | kTileRedFive));
  EXPECT_EQ(IsThirteenOrphans(p, 4, Tile("4z")), 0u);  // swapping out the 9p leaves the 5p
}

TEST_F(HandShapesTest, TheMarkedWhiteDragonCountsAsWhiteInThirteenOrphans) {
  SetHand(p, "19m19p19s12345677z");
  p.hand[10] |= kTileMarkedWhite;
  EXPECT_EQ(IsThirteenOrphans(p, 0, 0), kNoTileReplaced);
  p.hand[10] = Tile("6z");
  EXPECT_EQ(IsThirteenOrphans(p, 0, 0), 0u);
}

TEST_F(HandShapesTest, ConcealedMeansOnlyConcealedKans) {
  EXPECT_TRUE(IsConcealed(p));
  p.melds[0].kind = MeldKind::kConcealedKan;
  p.melds[1].kind = MeldKind::kConcealedKan;
  EXPECT_TRUE(IsConcealed(p));
  for (const MeldKind k : {MeldKind::kPon, MeldKind::kChi, MeldKind::kOpenKan, MeldKind::kAddedKan}) {
    p.melds[2].kind = k;
    EXPECT_FALSE(IsConcealed(p));
  }
}

TEST_F(HandShapesTest, ExtractionTakesLowestRunsAndStopsAtHonours) {
  SetHand(p, "112233m567p111z");
  p.workHand = p.hand;
  EXPECT_EQ(ExtractRuns(p, 0), 3);
  EXPECT_EQ(p.sets[0], 0x1000u);
  EXPECT_EQ(p.sets[1], 0x1000u);
  EXPECT_EQ(p.sets[2], 0x804u);
  // East South West in a row is not a run.
  SetHand(p, "123z");
  p.workHand = p.hand;
  EXPECT_EQ(ExtractRuns(p, 0), 0);
  SetHand(p, "1111m222z");
  p.workHand = p.hand;
  EXPECT_EQ(ExtractTriplets(p, 1), 3);
  EXPECT_EQ(p.workHand[3], 0x1000u);  // four equal tiles give one triplet and leave one
}

}  // namespace
}  // namespace zeq::test
