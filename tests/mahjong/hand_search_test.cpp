#include "mahjong/hand_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "tests/mahjong/one_suit_hands.h"

namespace zeq::test {
namespace {

// The waits straight from the completeness test: each kind added in turn.
uint64_t WaitsByAddingEachKind(KindCounts counts) {
  uint64_t waits = 0;
  for (int k = 0; k < kTileKindCount; ++k) {
    ++counts[k];
    if (HasStandardReading(counts)) waits |= uint64_t{1} << k;
    --counts[k];
  }
  return waits;
}

// The answers read from the suit table against the searches that walk the sets: the greedy
// extractions and the list of every reading.
void ExpectSplitsAsTheSearchesFind(const KindCounts& rest) {
  SetReading reading;
  std::array<SetReading, kMaxReadings> all;
  ASSERT_EQ(SplitsIntoSets(rest), ListSetReadings(rest, all.data(), kMaxReadings) > 0);
  ASSERT_EQ(RunsFirstEmpties(rest), RunsFirstReading(rest, reading));
  ASSERT_EQ(TripletsFirstEmpties(rest), TripletsFirstReading(rest, reading));
}

TEST(HandSearchTest, SplitsAgreeWithTheSearchesOnEveryOneSuitSetOfTwelve) {
  int hands = 0;
  ForEachOneSuitHand(12, [&](const std::array<int, 9>& c) {
    KindCounts counts{};
    for (int f = 0; f < 9; ++f) counts[9 + f] = static_cast<uint8_t>(c[f]);
    ExpectSplitsAsTheSearchesFind(counts);
    ++hands;
  });
  EXPECT_GT(hands, 30000);
}

// A face held five times leaves the suits' table: its splits are worked out from the counts.
TEST(HandSearchTest, ReadingsOfAFaceHeldFiveTimes) {
  // 55555 66 77 99 of the first suit and three East: 555 567 567, the East triplet, the pair.
  constexpr uint8_t kFive = 4, kSix = 5, kSeven = 6, kNine = 8;
  const uint8_t east = static_cast<uint8_t>(KindOrderIndex(kEast));
  CountedKinds hand;
  for (const auto& [index, times] : {std::pair{kFive, 5}, {kSix, 2}, {kSeven, 2}, {kNine, 2}, {east, 3}})
    for (int t = 0; t < times; ++t) hand.Add(kTileKindOrder[index]);
  SetReading expected;
  expected.count = 4;
  expected.sets = {CountedSet{kFive, false}, CountedSet{kFive, false}, CountedSet{kFive, true},
                   CountedSet{east, true}};

  std::array<PairReadings, 7> pairs;
  ASSERT_EQ(ListPairReadings(hand, pairs.data(), static_cast<int>(pairs.size())), 1);
  EXPECT_EQ(pairs[0].pair, kNine);
  ASSERT_EQ(pairs[0].count, 1);
  EXPECT_EQ(pairs[0].all[0], expected);

  KindCounts rest = hand.counts;
  rest[kNine] = 0;
  std::array<SetReading, kMaxReadings> all;
  ASSERT_EQ(ListSetReadings(rest, all.data(), kMaxReadings), 1);
  EXPECT_EQ(all[0], expected);
}

TEST(HandSearchTest, WaitsAgreeWithTheCompletenessTest) {
  // Every one-suit thirteen-tile hand: the lookups for one more tile, and a fifth copy of a
  // kind held four times, which no lookup covers.
  int hands = 0;
  ForEachOneSuitHand(13, [&](const std::array<int, 9>& c) {
    KindCounts counts{};
    for (int f = 0; f < 9; ++f) counts[18 + f] = static_cast<uint8_t>(c[f]);
    ASSERT_EQ(StandardWaits(counts), WaitsByAddingEachKind(counts)) << hands;
    ++hands;
  });
  EXPECT_GT(hands, 50000);

  // The waits after each discard, on random hands of every size a player holds before a
  // discard: mostly near complete (sets and a pair with a tile changed), some of one suit.
  std::mt19937 rng(17);
  int waiting = 0;
  for (int round = 0; round < 4000; ++round) {
    const int tiles = std::array{14, 11, 8, 5, 2}[round % 5];
    const int kinds = round % 3 == 0 ? 9 : kTileKindCount;
    KindCounts counts{};
    int n = 0;
    const auto take = [&](int k, int times) {
      for (int i = 0; i < times && n < tiles; ++i) {
        if (counts[k] < 4) ++counts[k], ++n;
      }
    };
    take(static_cast<int>(rng() % kinds), 2);
    while (n < tiles) {
      const int k = static_cast<int>(rng() % kinds);
      if (rng() % 4 == 0) {
        take(k, 1);
      } else if (k < 27 && k % 9 <= 6 && rng() % 2) {
        take(k, 1), take(k + 1, 1), take(k + 2, 1);
      } else {
        take(k, 3);
      }
    }
    const std::array<PairRest, kTileKindCount> rests = RestsAfterEachPair(counts);
    for (int pair = 0; pair < kTileKindCount; ++pair) {
      if (counts[pair] < 2) continue;
      KindCounts rest = counts;
      rest[pair] -= 2;
      ExpectSplitsAsTheSearchesFind(rest);
      ASSERT_EQ(rests[pair].splits, SplitsIntoSets(rest)) << round;
      ASSERT_EQ(rests[pair].tripletsFirstEmpties, TripletsFirstEmpties(rest)) << round;
    }
    if (HasFatalFailure()) return;
    const std::array<uint64_t, kTileKindCount> after = StandardWaitsAfterEachDiscard(counts);
    for (int d = 0; d < kTileKindCount; ++d) {
      if (!counts[d]) {
        ASSERT_EQ(after[d], 0u) << round;
        continue;
      }
      KindCounts rest = counts;
      --rest[d];
      const uint64_t expected = WaitsByAddingEachKind(rest);
      ASSERT_EQ(after[d], expected) << round << " discard " << d;
      ASSERT_EQ(StandardWaits(rest), expected) << round << " discard " << d;
      waiting += expected != 0;
    }
  }
  EXPECT_GT(waiting, 2000);
}

}  // namespace
}  // namespace zeq::test
