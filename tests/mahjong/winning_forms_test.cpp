#include "mahjong/winning_forms.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "mahjong/hand_helpers.h"
#include "mahjong/interpretation_search.h"
#include "mahjong/rule_checks.h"
#include "mahjong/win_evaluation.h"
#include "mahjong/yaku_slots.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

class YakuOnEveryWaitTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    Word(3) &= ~0x1u;  // the rule is on
  }
  int RonAndCheck(Player& p, std::string_view concealed, std::string_view discard) {
    if (Ron(p, concealed, discard) <= 0) return -1;
    return HasYakuOnEveryWait(p);
  }
};

TEST_F(YakuOnEveryWaitTest, LiftedByItsOptionAndByRiichi) {
  Player& p = south();
  // 23m waits on 1m (no yaku) and 4m (all simples): a yaku on one wait only.
  EXPECT_EQ(RonAndCheck(p, "23m456p678p555s88s", "4m"), 0);
  Word(3) |= 0x1;
  EXPECT_EQ(RonAndCheck(p, "23m456p678p555s88s", "4m"), 1);
  Word(3) &= ~0x1u;
  p.riichi = 1;
  EXPECT_EQ(RonAndCheck(p, "23m456p678p555s88s", "4m"), 1);
}

TEST_F(YakuOnEveryWaitTest, AYakuOnEveryWaitPasses) {
  Player& p = south();
  // 34m waits on 2m and 5m: all simples either way.
  EXPECT_EQ(RonAndCheck(p, "34m456p678p345s55s", "5m"), 1);
  EXPECT_EQ(p.bestYaku[kYakuAllSimples], 1);
  // The evaluation's best reading is restored afterwards.
  EXPECT_EQ(p.winningSet, 0);
  EXPECT_EQ(p.pair[0], Tile("5s"));
}

TEST_F(YakuOnEveryWaitTest, SituationalYakuNeverMeetTheRule) {
  Player& p = south();
  GetRoundState().liveTilesLeft = 0;
  GetRoundState().wall[130] = Tile("3m");  // dora 4m
  EXPECT_EQ(RonAndCheck(p, "23m456p678p555s88s", "1m"), 0);
}

TEST_F(YakuOnEveryWaitTest, YakumanForms) {
  Player& p = south();
  // A single wait of thirteen orphans: one form, a yakuman.
  EXPECT_EQ(RonAndCheck(p, "119m19p19s123456z", "7z"), 1);
  // Waiting on two pairs, by ron on either kind three concealed triplets and all triplets.
  EXPECT_EQ(RonAndCheck(p, "111m222p333s44z55z", "4z"), 1);
}

TEST_F(YakuOnEveryWaitTest, EveryCallMustMatter) {
  Player& p = south();
  // A value-honour pon and a chi the yaku do not depend on.
  CallAll(p, "p777z c234m");
  EXPECT_EQ(RonAndCheck(p, "567p11s99s", "9s"), 0);
  // Both calls matter to a half flush of characters.
  p = Player{};
  p.seatWind = 2;
  p.river[0] = Tile("9p");
  CallAll(p, "p777z c234m");
  EXPECT_EQ(RonAndCheck(p, "567m11m99m", "9m"), 1);
  // Four calls always pass.
  p = Player{};
  p.seatWind = 2;
  p.river[0] = Tile("9p");
  CallAll(p, "p777z c234m c567p c345s");
  EXPECT_EQ(RonAndCheck(p, "9s", "9s"), 1);
}

TEST_F(YakuOnEveryWaitTest, FormTestsAddTheWaitKindToTheBaseHand) {
  Player& p = south();
  Deal(p, "23m456p678p555s88s");
  SetRon(p, "4m");
  // Work copy 2 3 4m 4 5 6p 6 7 8p 5 5 5s 8 8s: the pair 88s sits at position 12.
  EXPECT_EQ(IsFormCompleteWithPairAt(p, 12, Tile("1m")), 1);
  EXPECT_EQ(IsFormCompleteWithPairAt(p, 12, Tile("5m")), 0);
  EXPECT_EQ(IsFormCompleteWithPairAtTripletsFirst(p, 12, Tile("4m")), 1);
  // On a self-draw the wait kind replaces the drawn tile.
  Deal(p, "23m456p678p555s88s7z");
  SetTsumo(p);
  EXPECT_EQ(IsFormCompleteWithPairAt(p, 12, Tile("4m")), 1);
}

// Each interpretation the search visits: the decomposition and the winning tile's place.
using Visits = std::vector<std::array<TileCode, 15>>;
Visits VisitsOf(Player& p, TileCode extra, StandardWaitsHint* hint) {
  Visits out;
  ForEachInterpretation(
      p, extra, false,
      [&out](Player& q) {
        std::array<TileCode, 15> v{q.pair[0], q.pair[1]};
        for (size_t i = 0; i < 12; ++i) v[2 + i] = q.sets[i];
        v[14] = static_cast<TileCode>(q.winningSet);
        out.push_back(v);
      },
      hint);
  return out;
}

TEST_F(YakuOnEveryWaitTest, SharedWaitsFindTheSameFormsAsEachKindAlone) {
  // Waiting hands (sets and a pair less a tile, some with a tile changed; none, one or two
  // calls; seven pairs), each kind offered by ron and by self-draw as the rule's form search
  // does, once through a hint shared over the kinds and once without.
  Player& p = south();
  std::mt19937 rng(31);
  int forms = 0;
  for (int round = 0; round < 400; ++round) {
    const int melds = round % 4 == 3 ? 1 + static_cast<int>(rng() % 2) : 0;
    std::array<int, kTileKindCount> counts{};
    std::vector<TileCode> tiles;
    const auto take = [&](int k, int n) {
      for (int i = 0; i < n; ++i)
        ++counts[static_cast<size_t>(k)], tiles.push_back(kTileKindOrder[static_cast<size_t>(k)]);
    };
    const bool sevenPairs = round % 10 == 5;
    while (static_cast<int>(tiles.size()) < (sevenPairs ? 14 : 14 - 3 * melds)) {
      const int k = static_cast<int>(rng() % kTileKindCount);
      if (sevenPairs || tiles.empty()) {
        if (counts[static_cast<size_t>(k)] == 0) take(k, 2);
      } else if (k < 27 && k % 9 <= 6 && rng() % 2) {
        if (counts[k] < 4 && counts[k + 1] < 4 && counts[k + 2] < 4)
          take(k, 1), take(k + 1, 1), take(k + 2, 1);
      } else if (counts[static_cast<size_t>(k)] <= 1) {
        take(k, 3);
      }
    }
    if (rng() % 3 == 0) tiles[rng() % tiles.size()] = kTileKindOrder[rng() % kTileKindCount];
    std::shuffle(tiles.begin(), tiles.end(), rng);
    tiles.pop_back();
    const bool ron = round % 2 == 0;
    p = Player{};
    p.seatWind = 2;
    for (size_t i = 0; i < tiles.size(); ++i) p.hand[i] = tiles[i];
    for (int m = 0; m < melds; ++m)
      p.melds[static_cast<size_t>(m)] = {MeldKind::kPon, {0x200, 0x200, 0x200, 0}};
    SortHand(p);
    const int last = CountHandTiles(p);
    StandardWaitsHint hint;
    for (const TileKind k : kTileKindOrder) {
      if (ron) {
        SetRon(p, "1m");
        GetRoundState().currentDiscard = k;
      } else {
        p.hand[static_cast<size_t>(last)] = k;
        SetTsumo(p);
      }
      p.winningTile = k;
      const TileCode extra = ron ? k : 0;
      const Visits expected = VisitsOf(p, extra, nullptr);
      ASSERT_EQ(VisitsOf(p, extra, &hint), expected) << round << " kind " << k;
      forms += static_cast<int>(expected.size());
    }
  }
  EXPECT_GT(forms, 300);
}

TEST(HasCommonYakuTest, SharedSlotsAndYakumanForms) {
  YakuRecord simples{}, simplesAndRiichi{}, yakuman{}, none{};
  simples[kYakuAllSimples] = 1;
  simplesAndRiichi[kYakuAllSimples] = 1;
  simplesAndRiichi[kYakuRiichi] = 1;
  yakuman[kYakuWordHan] = 0x101;
  none[kYakuRiichi] = 0;
  EXPECT_EQ(HasCommonYaku(std::vector<YakuRecord>{}), 0);
  EXPECT_EQ(HasCommonYaku(std::vector<YakuRecord>{simples, simplesAndRiichi}), 1);
  EXPECT_EQ(HasCommonYaku(std::vector<YakuRecord>{simples, none}), 0);
  EXPECT_EQ(HasCommonYaku(std::vector<YakuRecord>{yakuman, yakuman}), 1);
  // A one-han form beside a yakuman form shares nothing, though 0x101 | 1 is 0x101.
  YakuRecord oneHan = simples;
  oneHan[kYakuWordHan] = 1;
  EXPECT_EQ(HasCommonYaku(std::vector<YakuRecord>{yakuman, oneHan}), 0);
}

}  // namespace
}  // namespace zeq::test
