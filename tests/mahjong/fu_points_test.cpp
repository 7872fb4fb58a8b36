#include "mahjong/fu_points.h"

#include <gtest/gtest.h>

#include "mahjong/win_evaluation.h"
#include "mahjong/yaku_slots.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

class PointsTest : public WinTest {
 protected:
  int Points(int han, int fu, bool dealer) {
    Player& p = dealer ? players[0] : south();
    p.liveYaku = {};
    p.liveYaku[kYakuWordHan] = han;
    return PointsForHanAndFu(p, fu);
  }
};

TEST_F(PointsTest, TheTablesOfOneAndTwoHan) {
  const int fus[] = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  const int dealer1[] = {1000, 1500, 2000, 2400, 2900, 3400, 3900, 4400, 4800, 5300};
  const int other1[] = {700, 1000, 1300, 1600, 2000, 2300, 2600, 2900, 3200, 3600};
  const int dealer2[] = {2000, 2900, 3900, 4800, 5800, 6800, 7700, 8700, 9600, 10600};
  const int other2[] = {1300, 2000, 2600, 3200, 3900, 4500, 5200, 5800, 6400, 7100};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Points(1, fus[i], true), dealer1[i]) << fus[i];
    EXPECT_EQ(Points(1, fus[i], false), other1[i]) << fus[i];
    EXPECT_EQ(Points(2, fus[i], true), dealer2[i]) << fus[i];
    EXPECT_EQ(Points(2, fus[i], false), other2[i]) << fus[i];
  }
}

TEST_F(PointsTest, ThreeAndFourHanUpToMangan) {
  const int fus[] = {20, 30, 40, 50, 60};
  const int dealer3[] = {3900, 5800, 7700, 9600, 11600};
  const int other3[] = {2600, 3900, 5200, 6400, 7700};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Points(3, fus[i], true), dealer3[i]);
    EXPECT_EQ(Points(3, fus[i], false), other3[i]);
  }
  EXPECT_EQ(Points(4, 20, true), 7700);
  EXPECT_EQ(Points(4, 30, false), 7700);
  EXPECT_EQ(Points(4, 30, true), 11600);
  EXPECT_EQ(Points(3, 70, false), 8000);
  EXPECT_EQ(Points(4, 40, true), 12000);
  // Fu that no hand produces: nothing for one or two han, mangan for three or four.
  EXPECT_EQ(Points(2, 25, false), 0);
  EXPECT_EQ(Points(3, 25, false), 8000);
}

TEST_F(PointsTest, OneAndTwoHanBeyondTheTableByTheFormula) {
  EXPECT_EQ(Points(1, 120, false), 3900);
  EXPECT_EQ(Points(1, 120, true), 5800);
  EXPECT_EQ(Points(2, 120, false), 7700);
  EXPECT_EQ(Points(2, 130, false), 8000);  // capped at mangan
  EXPECT_EQ(Points(2, 130, true), 12000);
}

TEST_F(PointsTest, LimitsAndYakuman) {
  const int han[] = {5, 6, 7, 8, 9, 10, 12, 13, 20};
  const int other[] = {8000, 12000, 12000, 16000, 16000, 24000, 24000, 32000, 32000};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Points(han[i], 40, false), other[i]);
    EXPECT_EQ(Points(han[i], 40, true), other[i] * 3 / 2);
  }
  EXPECT_EQ(Points(0x101, 0, true), 48000);
  EXPECT_EQ(Points(0x102, 0, true), 96000);
  EXPECT_EQ(Points(0x107, 0, false), 224000);
  EXPECT_EQ(Points(0x110, 0, true), 480000);
  EXPECT_EQ(Points(0x110, 0, false), 320000);
}

TEST_F(PointsTest, FalseWinPenaltyByItsOption) {
  EXPECT_EQ(Points(0, 0, true), -12000);
  EXPECT_EQ(Points(-1, 0, false), -8000);
  Word(1) = (Word(1) & ~0x7000000u) | 0x2000000;
  EXPECT_EQ(Points(0, 0, false), -12000);
  Word(1) = (Word(1) & ~0x7000000u) | 0x4000000;
  EXPECT_EQ(Points(0, 0, true), 0);
}

TEST_F(PointsTest, LimitLabels) {
  struct Case {
    int points;
    bool dealer;
    int label;
  } cases[] = {{12000, true, kLimitMangan},   {8000, false, kLimitMangan},     {12000, false, kLimitHaneman},
               {24000, true, kLimitBaiman},   {24000, false, kLimitSanbaiman}, {48000, true, kLimitYakuman},
               {32000, false, kLimitYakuman}, {96000, true, kLimitNone},       {7700, false, kLimitNone},
               {-12000, true, kLimitPenalty}, {-8000, false, kLimitPenalty},   {-8000, true, kLimitNone}};
  for (const Case& c : cases) {
    Player& p = c.dealer ? players[0] : south();
    p.bestYaku = {};
    p.bestYaku[kYakuWordPoints] = c.points;
    ClassifyLimitHand(p);
    EXPECT_EQ(p.bestYaku[kYakuWordCode], c.label) << c.points;
  }
}

TEST_F(PointsTest, SumHanClearsAHandOfDoraAlone) {
  YakuRecord r{};
  r[kYakuDora] = 3;
  r[kYakuWordFu] = 40;
  SumHanOfRecord(r);
  EXPECT_EQ(r, YakuRecord{});
  r[kYakuDora] = 3;
  r[kYakuRiichi] = 1;
  r[kYakuFirstSpecial] = 2;
  SumHanOfRecord(r);
  EXPECT_EQ(r[kYakuWordHan], 6);
}

// Fu of whole hands as the evaluation counts them.
struct FuCase {
  const char* name;
  const char* melds;
  const char* concealed;
  const char* discard;  // null: self-drawn
  int fu;
  int han;
  int seat = 1;  // record: 1 South, 0 the dealer
  bool riichi = false;

  friend void PrintTo(const FuCase& c, std::ostream* os) { *os << c.name; }
};

class FuTest : public WinTest, public ::testing::WithParamInterface<FuCase> {};

TEST_P(FuTest, CountsTheFu) {
  const FuCase& c = GetParam();
  Player& p = players[static_cast<size_t>(c.seat)];
  p.riichi = c.riichi;
  CallAll(p, c.melds);
  if (c.discard)
    Ron(p, c.concealed, c.discard);
  else
    Tsumo(p, c.concealed);
  EXPECT_EQ(p.bestYaku[kYakuWordFu], c.fu) << c.name;
  EXPECT_EQ(p.bestYaku[kYakuWordHan], c.han) << c.name;
}

const FuCase kFuCases[] = {
    {"pinfu by ron", "", "23m456m789p234s55s", "1m", 30, 1},
    {"pinfu by self-draw", "", "23m456m789p234s55s1m", nullptr, 20, 2},
    {"seven pairs by ron", "", "1122m3344p5566s7z", "7z", 50, 1},
    {"seven pairs by self-draw", "", "1122m3344p5566s7z7z", nullptr, 50, 2},
    // 20 + 2 (tsumo) + 2 (edge wait) = 24 -> 30.
    {"edge wait by self-draw", "", "12m456m789p234s55s3m", nullptr, 30, 1},
    // An open hand of runs by ron has no fu of its own and still counts 30.
    {"open runs by ron", "c234m", "456m678p23s55s", "4s", 30, 1},
    // 20 + dragon pon 4 + dragon pair 2 + single wait 2 = 28 -> 30.
    {"dragon pair", "p777z", "123m456p789s5z", "5z", 30, 1},
    // The dealer's East pair in the East round is a double wind: 20 + 2 + 4 (777s) + 4 + 2 (single
    // wait) = 32 -> 40.
    {"double wind pair", "", "123m456p777s234s1z1z", nullptr, 40, 1, 0},
    // 4m read into the run 234m keeps 444m a concealed triplet: 30 + 4 + 4 + 8 = 46 -> 50.
    {"discard completing a run", "", "23444m777p999s55s", "4m", 50, 2},
    // 222m completed by the discard is open (2), 555z concealed (8): 30 + 2 + 8 = 40.
    {"discard completing a triplet", "", "22m555z456s789s77s", "2m", 40, 1},
    // Concealed kan of honours 32 + 20 (tsumo 22) -> 60: self-draw 1 han, value honours 1.
    {"concealed kan of dragons", "a5555z", "123m456p789s11s", nullptr, 60, 2},
    // A self-drawn tile completes a concealed triplet: 20 + 2 + 8 (111m) + 4 (444p) = 34 -> 40.
    {"triplet completed by self-draw", "", "11m444p456s789s77s1m", nullptr, 40, 1},
    // Riichi ron: 30 + the wait's 2 = 32 -> 40 on an edge or closed wait. The two-sided waits
    // sit in hands kept from pinfu at exactly 40 (999s 8, the dragon pair 2), so that a wait
    // wrongly counted as an edge lifts them to 50.
    {"edge wait on the 3", "", "12m456m789p234s55s", "3m", 40, 1, 1, true},
    {"edge wait on the 7", "", "89m456m789p234s55s", "7m", 40, 1, 1, true},
    {"closed wait", "", "13m456m789p234s55s", "2m", 40, 1, 1, true},
    {"two-sided wait on the 4", "", "23m456m789p999s55z", "4m", 40, 1, 1, true},
    {"two-sided wait on the 6", "", "78m456m789p999s55z", "6m", 40, 1, 1, true},
    {"two-sided wait on the 1", "", "23m456m789p999s55z", "1m", 40, 1, 1, true},
    {"two-sided wait on the 9", "", "78m456m789p999s55z", "9m", 40, 1, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Hands, FuTest, ::testing::ValuesIn(kFuCases));

}  // namespace
}  // namespace zeq::test
