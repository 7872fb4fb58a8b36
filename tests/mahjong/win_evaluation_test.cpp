#include "mahjong/win_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "mahjong/fu_points.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/interpretation.h"
#include "mahjong/rule_checks.h"
#include "mahjong/yaku_slots.h"
#include "mahjong/yaku_tests.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

using WinEvaluationTest = WinTest;

TEST_F(WinEvaluationTest, AYakumanDoesNotEndTheSearch) {
  Player& p = south();
  // The runs reading is all green alone; the triplets reading adds four concealed triplets.
  EXPECT_EQ(Tsumo(p, "222333444666s88s"), 0x102);
  EXPECT_EQ(p.yakumanTable[kYakumanAllGreen], 1);
  EXPECT_EQ(p.yakumanTable[kYakumanFourConcealedTriplets], 1);
  EXPECT_EQ(p.bestYaku[kYakuWordPoints], 64000);
  EXPECT_EQ(p.pair[0], Tile("8s"));
  EXPECT_EQ(SetTile(p, 0, 0), SetTile(p, 0, 2));  // laid out as the triplets reading
  Word(3) &= ~0x400u;                             // yakuman do not add up
  EXPECT_EQ(Tsumo(p, "222333444666s88s"), 0x101);
}

TEST_F(WinEvaluationTest, TheBestOfAllReadingsIsKept) {
  Player& p = south();
  // 111222333m read as runs has a pure double run (twice); as triplets three concealed triplets.
  p.riichi = 1;
  Ron(p, "111222333m456p7s", "7s");
  EXPECT_EQ(p.bestYaku[kYakuThreeConcealedTriplets], 2);
  EXPECT_EQ(p.bestYaku[kYakuPureDoubleRun], 0);
  // A seven-pairs hand that is also two double runs scores as the double runs.
  Ron(p, "112233m445566p7s", "7s");
  EXPECT_EQ(p.bestYaku[kYakuTwoDoubleRuns], 3);
  EXPECT_EQ(p.bestYaku[kYakuSevenPairs], 0);
}

TEST_F(WinEvaluationTest, TheDiscardCompletesARunWhereThatScoresBest) {
  Player& p = south();
  EXPECT_EQ(Ron(p, "23444m777p999s55s", "4m"), 2);
  EXPECT_EQ(p.bestYaku[kYakuThreeConcealedTriplets], 2);
  EXPECT_EQ(p.bestYaku[kYakuWordFu], 50);
  EXPECT_EQ(p.bestYaku[kYakuWordPoints], 3200);
  EXPECT_EQ(p.winningSet, 0);  // the run 234m
}

TEST_F(WinEvaluationTest, FuritenRefusesARonAsAPenaltyAlsoForAYakuman) {
  Player& p = south();
  CallAll(p, "p555z");
  p.river[1] = Tile("4m");
  EXPECT_EQ(Ron(p, "666z777z123m4m", "4m"), -1);
  EXPECT_EQ(p.bestYaku[kYakuWordHan], -1);
  EXPECT_EQ(p.bestYaku[kYakuWordFuritenPenalty], 1);
  EXPECT_EQ(p.bestYaku[kYakuWordCode], kLimitFuritenRonPenalty);
  EXPECT_EQ(p.bestYaku[kYakuWordPoints], -8000);
  EXPECT_EQ(p.yakumanTable[kYakumanBigThreeDragons], 0);
  EXPECT_EQ(p.furiten, 1);
  // A self-drawn win is never furiten.
  Deal(p, "666z777z123m4m4m");
  SetTsumo(p);
  EXPECT_EQ(EvaluateWin(p), 0x101);
}

TEST_F(WinEvaluationTest, TheFuritenRecordAndTheTwoHanMinimum) {
  Player& p = south();
  p.furiten = 1;  // kept from an earlier passed ron
  EXPECT_EQ(Ron(p, "123m456m789p23s55s", "4s"), -1);
  p.furiten = 0;
  EXPECT_EQ(Ron(p, "123m456m789p23s55s", "4s"), 1);
  Word(1) |= 0x8000000;
  GetRoundState().honba = 5;
  EXPECT_EQ(Ron(p, "123m456m789p23s55s", "4s"), 0);
  EXPECT_EQ(p.bestYaku[kYakuWordHan], 1);  // the record stays as found
  EXPECT_EQ(Ron(p, "234m456m678p23s55s", "4s"), 2);
  GetRoundState().honba = 4;
  EXPECT_EQ(Ron(p, "123m456m789p23s55s", "4s"), 1);
}

TEST_F(WinEvaluationTest, NoInterpretationIsNoWin) {
  Player& p = south();
  EXPECT_EQ(Ron(p, "123m456m789p23s55s", "7s"), 0);
  EXPECT_EQ(p.bestYaku, YakuRecord{});
  EXPECT_EQ(Ron(p, "123m456m789p234s5s", "5s"), 0);  // complete, but no yaku
}

TEST_F(WinEvaluationTest, TheMarkedWhiteDragonStandsForTheBestKind) {
  Player& p = south();
  p.riichi = 1;
  p.oneShot = 1;
  Deal(p, "123m456m789p23s55s");
  p.hand[13] = kMarkedWhiteDragon;
  SetTsumo(p);
  // 1s or 4s complete the hand: riichi, one-shot, self-draw and all runs either way.
  EXPECT_EQ(EvaluateWin(p), 4);
  EXPECT_EQ(p.hand[13], kMarkedWhiteDragon);
  EXPECT_EQ(p.bestYaku[kYakuAllRuns], 1);
  // A hand that no kind completes is a false win paid as the penalty.
  Deal(p, "139m456m789p23s55s");
  p.hand[13] = kMarkedWhiteDragon;
  SetTsumo(p);
  EXPECT_EQ(EvaluateWin(p), 0);
  EXPECT_EQ(p.bestYaku[kYakuWordFalseWin], 1);
  EXPECT_EQ(p.bestYaku[kYakuWordPoints], -8000);
  EXPECT_EQ(p.bestYaku[kYakuWordCode], kLimitPenalty);
  EXPECT_EQ(p.hand[13], kMarkedWhiteDragon);
}

TEST_F(WinEvaluationTest, LimitLabelsOfTheBestRecord) {
  Player& p = south();
  CallAll(p, "p111m");
  EXPECT_EQ(Ron(p, "234m567m999m2m", "2m"), 5);  // an open full flush
  EXPECT_EQ(p.bestYaku[kYakuWordPoints], 8000);
  EXPECT_EQ(p.bestYaku[kYakuWordCode], kLimitMangan);
}

TEST_F(WinEvaluationTest, ASpecialShapeIsScoredWithTheDecompositionCleared) {
  Player& p = south();
  Word(4) &= ~0x2000u;
  p.river = {};
  Tsumo(p, "147m258p369s12344z");
  EXPECT_EQ(p.yakumanTable[kYakumanThirteenUnconnected], 1);
  EXPECT_EQ(p.pair[0], 0u);
  EXPECT_EQ(p.bestDecomposition, (std::array<TileCode, 12>{}));
  // Without sets the dora are counted from the hand itself.
  GetRoundState().wall[130] = Tile("3z");
  p.pair = {};
  p.sets = {};
  EXPECT_EQ(ScoreDora(p), 2);
}

}  // namespace
}  // namespace zeq::test

namespace zeq::test {
namespace {

TEST_F(WinEvaluationTest, SeveralYakumanAddUpByOption) {
  Player& p = south();
  // Big three dragons, all honours and four concealed triplets.
  EXPECT_EQ(Tsumo(p, "555z666z777z111z22z"), 0x103);
  EXPECT_EQ(p.bestYaku[kYakuWordPoints], 3 * 32000);
  EXPECT_EQ(p.bestYaku[kYakuWordCode], 0x103);  // no limit label over a yakuman code
  Word(3) &= ~0x400u;
  EXPECT_EQ(Tsumo(p, "555z666z777z111z22z"), 0x101);
  EXPECT_EQ(YakumanCode(10), 0x110);
  EXPECT_EQ(YakumanCode(13), 0x110);
}

// Every concealed hand in riichi has a yaku, so the evaluation wins exactly on the hands that
// the shape tests find complete.
TEST_F(WinEvaluationTest, WinsExactlyOnCompleteHands) {
  Player& p = south();
  p.riichi = 1;
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> kind(0, kTileKindCount - 1);
  int complete = 0;
  for (int round = 0; round < 3000; ++round) {
    std::array<int, kTileKindCount> counts{};
    p.hand = {};
    // Half the hands are built from sets, the others drawn at random.
    const bool built = round % 2 == 0;
    for (int n = 0; n < kHandSlots;) {
      const int k = kind(rng);
      const int take = built ? (n == 0 ? 2 : 3) : 1;
      const bool run = built && n > 0 && k < 27 && k % 9 <= 6 && rng() % 2 == 0;
      bool fits = true;
      for (int t = 0; t < take; ++t)
        fits = fits && counts[static_cast<size_t>(run ? k + t : k)] + (run ? 1 : take) <= 4;
      if (!fits) continue;
      for (int t = 0; t < take; ++t) {
        const int i = run ? k + t : k;
        ++counts[static_cast<size_t>(i)];
        p.hand[static_cast<size_t>(n++)] = kTileKindOrder[static_cast<size_t>(i)];
      }
    }
    std::shuffle(p.hand.begin(), p.hand.end(), rng);
    SetTsumo(p);
    const int result = EvaluateWin(p);
    bool shape = false;
    for (int j = 0; j < kHandSlots && !shape; ++j) shape = IsCompleteWithPairAt(p, j, 0) != 0;
    complete += shape;
    EXPECT_EQ(result > 0, shape) << round;
    // The same hand less its last tile, offered every kind as a discard.
    if (round % 10 != 0) continue;
    const TileCode last = p.hand[13];
    p.hand[13] = 0;
    for (TileKind k : kTileKindOrder) {
      SetRon(p, "1m");
      GetRoundState().currentDiscard = k;
      p.winningTile = k;
      bool waits = false;
      for (int j = 0; j < kHandSlots && !waits; ++j) waits = IsCompleteWithPairAt(p, j, k) != 0;
      EXPECT_EQ(EvaluateWin(p) != 0, waits) << round << " " << k;
    }
    p.hand[13] = last;
  }
  EXPECT_GT(complete, 1000);
}

}  // namespace
}  // namespace zeq::test
