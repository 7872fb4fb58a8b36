// Whole hands scored by hand from the rules: the yaku, the han, the fu (its parts written out in
// the row's comment), the points, the limit label and what each seat pays or receives.
// Each row is worked out on paper, not by running the evaluation, so a wrong han, fu, rounding,
// limit or share shows up as a mismatch here.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "mahjong/payments.h"
#include "mahjong/round_state.h"
#include "mahjong/win_evaluation.h"
#include "mahjong/yaku_slots.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

using Slots = std::vector<std::pair<int, int>>;  // (slot, value)

struct WorkedHand {
  const char* name;
  const char* melds;      // as WinTest::CallAll spells them
  const char* concealed;  // for a self-draw the drawn tile is the last one
  const char* ron;        // the discard, or null for a self-draw
  int record;             // 0 the dealer (East), 1 South, 2 West, 3 North
  int roundWind;          // 1 East .. 4 North
  int han;                // word 0 of the best record: the han, a yakuman code, -1 a penalty
  int fu;
  int points;
  int label;                // word 1: the limit label, or the yakuman code
  std::array<int, 4> paid;  // change of each record's points after the settlement
  Slots yaku;               // every yaku slot that is not 0
  Slots yakuman = {};       // every yakuman slot that is not 0
  bool riichi = false;
  const char* dora = nullptr;  // indicator in the first dora slot
  const char* ura = nullptr;   // indicator under it
  int honba = 0;
  int sticks = 0;
  bool oneShot = false;
  bool furiten = false;
  uint32_t matchLength = 0;       // word 1 field 0xF, 0 the default
  const char* kanDora = nullptr;  // with one kan made: the indicator turned after it
  uint32_t word2 = 0;             // option word 2 bits set (the red fives)
  bool firstTurn = false;         // the winner has not discarded yet

  friend void PrintTo(const WorkedHand& h, std::ostream* os) { *os << h.name; }
};

class ScoringWorkedExampleTest : public WinTest, public ::testing::WithParamInterface<WorkedHand> {};

TEST_P(ScoringWorkedExampleTest, ScoresAndPaysAsWorkedOut) {
  const WorkedHand& h = GetParam();
  RoundState& round = GetRoundState();
  round.roundWind = h.roundWind;
  round.honba = h.honba;
  round.riichiSticks = h.sticks;
  if (h.dora) round.wall[kFirstDoraIndicatorSlot] = Tile(h.dora);
  if (h.ura) round.wall[kFirstDoraIndicatorSlot + 1] = Tile(h.ura);
  if (h.kanDora) {
    round.kanCount = 1;
    round.wall[kFirstDoraIndicatorSlot - 2] = Tile(h.kanDora);
  }
  if (h.matchLength) Word(1) = (Word(1) & ~0xFu) | h.matchLength;
  Word(2) |= h.word2;
  Player& p = players[static_cast<size_t>(h.record)];
  if (h.firstTurn) p.river = {};
  p.riichi = h.riichi;
  p.oneShot = h.oneShot;
  p.furiten = h.furiten;
  CallAll(p, h.melds);
  const int result = h.ron ? Ron(p, h.concealed, h.ron) : Tsumo(p, h.concealed);

  EXPECT_EQ(result, h.han);
  const YakuRecord& best = p.bestYaku;
  EXPECT_EQ(best[kYakuWordHan], h.han);
  EXPECT_EQ(best[kYakuWordFu], h.fu);
  EXPECT_EQ(best[kYakuWordPoints], h.points);
  EXPECT_EQ(best[kYakuWordCode], h.label);
  YakuRecord yaku{};
  for (const auto& [slot, value] : h.yaku) yaku[static_cast<size_t>(slot)] = value;
  for (int w = kYakuFullyConcealedSelfDraw; w <= kYakuLastSpecial; ++w) {
    if (w == kYakuWordFu || w == kYakuWordPoints) continue;
    EXPECT_EQ(best[static_cast<size_t>(w)], yaku[static_cast<size_t>(w)]) << "yaku slot " << w;
  }
  YakumanTable yakuman{};
  for (const auto& [slot, value] : h.yakuman) yakuman[static_cast<size_t>(slot)] = value;
  EXPECT_EQ(p.yakumanTable, yakuman);

  SettleWin(p);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(players[i].handChange, h.paid[i]) << "record " << i;
    EXPECT_EQ(players[i].pendingChange, h.paid[i]) << "record " << i;
  }
  // The sticks go to the winner of a paid hand and stay on the table after a penalty.
  EXPECT_EQ(round.riichiSticks, h.points > 0 ? 0 : h.sticks);
}

// RoundState::roundWind; the second wind round of the East-North match is North.
constexpr int kEastRound = 1, kSouthRound = 2, kNorthRound = 2;

// clang-format off
const WorkedHand kWorkedHands[] = {
    // ---- Waits, pinfu and the base fu.
    // 123m 456m 678p 234s 55s, 1m on 23m is two-sided. Riichi 1, pinfu 1, dora 5s x2: 4 han.
    // Ron concealed 30, pinfu no wait fu: 30. 4 han 30 fu 7700; the dealer pays 7700 + 300, the
    // winner takes that and the stick.
    {"riichi pinfu with dora, honba and a stick", "", "23m456m678p234s55s", "1m", 1, kEastRound, 4, 30, 7700,
     0, {-8000, 9000, 0, 0}, {{kYakuAllRuns, 1}, {kYakuRiichi, 1}, {kYakuDora, 2}}, {}, true, "4s", nullptr,
     1, 1},
    // 234m 456m 678p 234s 55s drawn on 4m. Self-draw 1, pinfu 1, all simples 1; pinfu self-draw 20.
    // 3 han 20 fu 2600: the dealer 1300, the others 650 -> 700.
    {"pinfu all simples self-drawn", "", "23m456m678p234s55s4m", nullptr, 1, kEastRound, 3, 20, 2600, 0,
     {-1300, 2700, -700, -700}, {{kYakuFullyConcealedSelfDraw, 1}, {kYakuAllRuns, 1}, {kYakuAllSimples, 1}}},
    // The dealer's self-draw 2 han 20 fu = 2000: 667 -> 700 from each, and 100 per honba.
    {"dealer pinfu self-draw with two honba", "", "23m456m678p234s55s1m", nullptr, 0, kEastRound, 2, 20, 2000,
     0, {2700, -900, -900, -900}, {{kYakuFullyConcealedSelfDraw, 1}, {kYakuAllRuns, 1}}, {}, false, nullptr,
     nullptr, 2},
    // 345m 456m: 4m is the middle of 345m (closed wait, all simples alone, 40 fu: 1300) or the
    // low end of 456m with 56m waiting on 4-7 (pinfu and all simples, 30 fu: 2000). The pinfu
    // reading takes no wait fu.
    {"two-sided reading beats the closed wait", "", "35m456m678p234s55s", "4m", 1, kEastRound, 2, 30, 2000, 0,
     {-2000, 2000, 0, 0}, {{kYakuAllRuns, 1}, {kYakuAllSimples, 1}}},
    // 13m + 2m closed wait: 30 + 2 = 32 -> 40. Riichi 1 han 40 fu 1300.
    {"closed wait in riichi", "", "13m456m678p234s55s", "2m", 1, kEastRound, 1, 40, 1300, 0,
     {-1300, 1300, 0, 0}, {{kYakuRiichi, 1}}, {}, true},
    // 89m + 7m edge wait by self-draw: 20 + 2 + 2 = 24 -> 30. Riichi and self-draw: 2 han 2000,
    // the dealer 1000, the others 500.
    {"edge wait self-drawn in riichi", "", "89m456m678p234s55s7m", nullptr, 1, kEastRound, 2, 30, 2000, 0,
     {-1000, 2000, -500, -500}, {{kYakuFullyConcealedSelfDraw, 1}, {kYakuRiichi, 1}}, {}, true},
    // The white pair, 111m concealed and a closed wait: 30 + 8 + 2 (dragon pair) + 2 (46p)
    // = 42 -> 50; without the dragon pair it would stay 40. Riichi 1 han 50 fu 1600.
    {"dragon pair and a closed wait", "", "111m46p789s234s55z", "5p", 1, kEastRound, 1, 50, 1600, 0,
     {-1600, 1600, 0, 0}, {{kYakuRiichi, 1}}, {}, true},
    // 33m 345m on 3m: the 3m may have made the pair or the run (45m waiting on 3-6), so there is
    // no single-wait fu. 30 + 8 (111p) + 8 (999s) + 4 (555s) = 50. Three concealed triplets:
    // 2 han 50 fu 3200.
    {"no single wait where a run holds the winning kind", "", "345m3m111p999s555s", "3m", 1, kEastRound, 2,
     50, 3200, 0, {-3200, 3200, 0, 0}, {{kYakuThreeConcealedTriplets, 2}}},
    // The West seat's own wind as the pair gives 2 fu: 30 + 8 + 2 + 2 (closed 46p) = 42 -> 50.
    {"seat wind pair", "", "111m46p789s234s33z", "5p", 2, kEastRound, 1, 50, 1600, 0, {-1600, 0, 1600, 0},
     {{kYakuRiichi, 1}}, {}, true},
    // North is neither the round wind nor the South seat's: 30 + 8 + 2 = 40.
    {"guest wind pair", "", "111m46p789s234s44z", "5p", 1, kEastRound, 1, 40, 1300, 0, {-1300, 1300, 0, 0},
     {{kYakuRiichi, 1}}, {}, true},
    // White and green pons, red pair by a single wait: value honours 2, little three dragons 2.
    // Open ron 20 + 4 + 4 + 2 (pair) + 2 (single) = 32 -> 40. 4 han 40 fu is mangan.
    {"little three dragons on the pair", "p555z p666z", "7z123m345p", "7z", 1, kEastRound, 4, 40, 8000, 1,
     {-8000, 8000, 0, 0}, {{kYakuValueHonours, 2}, {kYakuLittleThreeDragons, 2}}},
    // South seat in the South round: 222z is a double wind, 2 han; the discard opened it:
    // 30 + 4 = 34 -> 40. 2 han 40 fu 2600.
    {"double South completed by the discard", "", "22z123m456p789s55s", "2z", 1, kSouthRound, 2, 40, 2600, 0,
     {-2600, 2600, 0, 0}, {{kYakuValueHonours, 2}}},
    // Double-wind pair 22z by a single-wait self-draw: 20 + 2 + 4 + 2 = 28 -> 30.
    {"double wind pair self-drawn", "", "123m456p789s234s2z2z", nullptr, 1, kSouthRound, 2, 30, 2000, 0,
     {-1000, 2000, -500, -500}, {{kYakuFullyConcealedSelfDraw, 1}, {kYakuRiichi, 1}}, {}, true},
    // The North round of the two-round match: 444z is the round wind for the South seat.
    // 30 + 8 (concealed honour triplet) = 38 -> 40. 1 han 1300.
    {"North round wind of the two-round match", "", "444z123m456p78s55s", "6s", 1, kNorthRound, 1, 40, 1300,
     0, {-1300, 1300, 0, 0}, {{kYakuValueHonours, 1}}, {}, false, nullptr, nullptr, 0, 0, false, false, 4},

    // ---- Open hands.
    // Chi 234m, all simples open, self-drawn 2s two-sided: 20 + 2 = 22 -> 30. 1 han 30 fu 1000:
    // the dealer 500, the others 250 -> 300.
    {"open all simples self-drawn", "c234m", "456m678p34s55s2s", nullptr, 1, kEastRound, 1, 30, 1000, 0,
     {-500, 1100, -300, -300}, {{kYakuAllSimples, 1}}},
    // The same shape by ron has 20 fu of nothing and counts 30.
    {"open pinfu shape by ron", "c234m", "456m678p34s55s", "5s", 1, kEastRound, 1, 30, 1000, 0,
     {-1000, 1000, 0, 0}, {{kYakuAllSimples, 1}}},
    // East pon (the round wind for South) and 666z opened by the discard, chi 789m: East 1,
    // green 1, half flush open 2. 20 + 4 + 4 = 28 -> 30. 4 han 30 fu 7700.
    {"open half flush with two value triplets", "p111z c789m", "123m55m66z", "6z", 1, kEastRound, 4, 30, 7700,
     0, {-7700, 7700, 0, 0}, {{kYakuValueHonours, 2}, {kYakuHalfFlush, 2}}},
    // Outside hand open: chi 789p; 111z opened by the discard (East, the round wind): 1 + 1.
    // 20 + 4 = 24 -> 30. 2 han 30 fu 2000.
    {"open outside hand", "c789p", "123m789s11z99s", "1z", 1, kEastRound, 2, 30, 2000, 0, {-2000, 2000, 0, 0},
     {{kYakuValueHonours, 1}, {kYakuOutsideHand, 1}}},
    // Pons of 2s in three suits (222s concealed), all simples open, single wait on 7s:
    // 20 + 2 + 2 + 4 + 2 = 30. Three-colour triplets 2 + all simples 1: 3 han 30 fu 3900.
    {"three-colour triplets", "p222m p222p", "222s456m7s", "7s", 1, kEastRound, 3, 30, 3900, 0,
     {-3900, 3900, 0, 0}, {{kYakuAllSimples, 1}, {kYakuThreeColourTriplets, 2}}},

    // ---- Triplets and kans.
    // 11m / 99s, the discard completes 999s: open terminal triplet 4. 30 + 4 = 34 -> 40.
    {"terminal triplet opened by the discard", "", "11m99s456p678p234s", "9s", 1, kEastRound, 1, 40, 1300, 0,
     {-1300, 1300, 0, 0}, {{kYakuRiichi, 1}}, {}, true},
    // The same wait self-drawn keeps 999s concealed: 20 + 2 + 8 = 30.
    {"terminal triplet self-drawn", "", "11m99s456p678p234s9s", nullptr, 1, kEastRound, 2, 30, 2000, 0,
     {-1000, 2000, -500, -500}, {{kYakuFullyConcealedSelfDraw, 1}, {kYakuRiichi, 1}}, {}, true},
    // 4m completes 234m, so 444m stays concealed: three concealed triplets.
    // 30 + 4 (444m) + 4 (777p) + 8 (999s) = 46 -> 50. 2 han 50 fu 3200.
    {"discard completing a run beside a triplet", "", "23444m777p999s55s", "4m", 1, kEastRound, 2, 50, 3200,
     0, {-3200, 3200, 0, 0}, {{kYakuThreeConcealedTriplets, 2}}},
    // 7s opens 777s: three concealed triplets and all triplets. 30 + 8 + 4 + 4 + 2 = 48 -> 50.
    // 4 han 50 fu is mangan.
    {"four triplets, one opened by the discard", "", "111m333p555s77s99m", "7s", 1, kEastRound, 4, 50, 8000,
     1, {-8000, 8000, 0, 0}, {{kYakuAllTriplets, 2}, {kYakuThreeConcealedTriplets, 2}}},
    // Concealed kan of 1m (32) and added kan of green (16), drawn 8s for the single wait:
    // 20 + 2 + 32 + 16 + 2 = 72 -> 80. Green 1 han (the added kan opens the hand): 1 han 80 fu
    // 2600, the dealer 1300 and the others 650 -> 700.
    {"concealed and added kans", "a1111m d6666z", "234p567s8s8s", nullptr, 1, kEastRound, 1, 80, 2600, 0,
     {-1300, 2700, -700, -700}, {{kYakuValueHonours, 1}}},
    // Open kan of 9m (16) and white pon (4), self-drawn on 67s: 20 + 2 + 16 + 4 = 42 -> 50.
    // 1 han 50 fu 1600: the dealer 800, the others 400.
    {"open kan of terminals self-drawn", "k9999m p555z", "234p67s11s8s", nullptr, 1, kEastRound, 1, 50, 1600,
     0, {-800, 1600, -400, -400}, {{kYakuValueHonours, 1}}},
    // Open kan of 3s (8) and red pon (4): 20 + 8 + 4 = 32 -> 40, 678m two-sided. 1 han 1300.
    {"open kan of simples", "k3333s p777z", "456p78m11p", "6m", 1, kEastRound, 1, 40, 1300, 0,
     {-1300, 1300, 0, 0}, {{kYakuValueHonours, 1}}},
    // The same hand with red as dora (indicator 6z) and, after the kan, 3s (indicator 2s): the
    // pon counts 3, the kan all four of its tiles. Red 1 + dora 7 = 8 han, baiman.
    {"dora of the kan's four tiles", "k3333s p777z", "456p78m11p", "6m", 1, kEastRound, 8, 40, 16000, 3,
     {-16000, 16000, 0, 0}, {{kYakuValueHonours, 1}, {kYakuDora, 7}}, {}, false, "6z", nullptr, 0, 0, false,
     false, 0, "2s"},
    // Only a concealed kan: the hand is concealed. Edge 7m, East pair (the round wind):
    // 20 + 2 + 16 + 2 + 2 = 42 -> 50. Riichi and self-draw: 2 han 50 fu 3200.
    {"concealed kan keeps the hand concealed", "a5555p", "123s678s89m11z7m", nullptr, 1, kEastRound, 2, 50,
     3200, 0, {-1600, 3200, -800, -800}, {{kYakuFullyConcealedSelfDraw, 1}, {kYakuRiichi, 1}}, {}, true},

    // ---- Seven pairs: 50 fu by ron or self-draw.
    // Riichi, self-draw, seven pairs, all simples: 4 han 50 fu is mangan, 4000 from each.
    {"dealer seven pairs self-drawn", "", "2244m3366p5577s8p8p", nullptr, 0, kEastRound, 4, 50, 12000, 1,
     {12000, -4000, -4000, -4000},
     {{kYakuFullyConcealedSelfDraw, 1}, {kYakuAllSimples, 1}, {kYakuRiichi, 1}, {kYakuSevenPairs, 1}}, {},
     true},
    // Seven pairs 1 + half flush closed 3: mangan.
    {"seven pairs half flush", "", "1133557799m11z2z", "2z", 1, kEastRound, 4, 50, 8000, 1,
     {-8000, 8000, 0, 0}, {{kYakuSevenPairs, 1}, {kYakuHalfFlush, 3}}},
    // Seven pairs 1 + all terminals and honours 2: 3 han 50 fu 6400.
    {"seven pairs of terminals and honours", "", "11m99m11p11s99s11z5z", "5z", 1, kEastRound, 3, 50, 6400, 0,
     {-6400, 6400, 0, 0}, {{kYakuAllTerminalsAndHonours, 2}, {kYakuSevenPairs, 1}}},
    // Seven pairs of the seven honours are no all-honours yakuman (that hand is a character's
    // own): seven pairs 1 + all terminals and honours 2.
    {"seven pairs of the seven honours", "", "1122334455667z", "7z", 1, kEastRound, 3, 50, 6400, 0,
     {-6400, 6400, 0, 0}, {{kYakuAllTerminalsAndHonours, 2}, {kYakuSevenPairs, 1}}},

    // ---- Several yaku and the limits.
    // Closed pure outside hand 3 + riichi 1 on a closed wait: 30 + 2 = 32 -> 40; 4 han 40 fu is
    // mangan.
    {"pure outside hand in riichi", "", "13m789m123p789s99s", "2m", 1, kEastRound, 4, 40, 8000, 1,
     {-8000, 8000, 0, 0}, {{kYakuRiichi, 1}, {kYakuPureOutsideHand, 3}}, {}, true},
    // The dealer: riichi, pinfu, all simples, dora 8p in 678p: 4 han 30 fu 11600 (no mangan).
    // The discarder pays 11600 + 900, the dealer takes that and two sticks.
    {"dealer 4 han 30 fu with honba", "", "23m456m678p234s55s", "4m", 0, kEastRound, 4, 30, 11600, 0,
     {14500, 0, -12500, 0}, {{kYakuAllRuns, 1}, {kYakuAllSimples, 1}, {kYakuRiichi, 1}, {kYakuDora, 1}}, {},
     true, "7p", nullptr, 3, 2},
    // Riichi, one-shot, self-draw, pinfu, all simples and two ura dora (5s): 7 han, haneman.
    {"one-shot with ura dora", "", "23m456m678p234s55s4m", nullptr, 1, kEastRound, 7, 20, 12000, 2,
     {-6000, 12000, -3000, -3000},
     {{kYakuFullyConcealedSelfDraw, 1}, {kYakuAllRuns, 1}, {kYakuAllSimples, 1}, {kYakuRiichi, 1},
      {kYakuOneShot, 1}, {kYakuDora, 2}},
     {}, true, nullptr, "4s", 0, 0, true},
    // Riichi, self-draw, pinfu, all simples, pure double run 234m, dora 5p: 6 han, haneman.
    {"haneman self-drawn", "", "22334m567p678s88s4m", nullptr, 1, kEastRound, 6, 20, 12000, 2,
     {-6000, 12000, -3000, -3000},
     {{kYakuFullyConcealedSelfDraw, 1}, {kYakuAllRuns, 1}, {kYakuAllSimples, 1}, {kYakuPureDoubleRun, 1},
      {kYakuRiichi, 1}, {kYakuDora, 1}},
     {}, true, "4p"},
    // The dealer's double East 2, riichi 1, half flush 3, straight 2: baiman 24000. The West
    // discarder pays 24000 + 300; the dealer takes that and two sticks.
    {"dealer baiman by ron", "", "111z123m456m789m9m", "9m", 0, kEastRound, 8, 40, 24000, 3,
     {26300, 0, -24300, 0},
     {{kYakuValueHonours, 2}, {kYakuRiichi, 1}, {kYakuStraight, 2}, {kYakuHalfFlush, 3}}, {}, true, nullptr,
     nullptr, 1, 2},
    // 123m 123m 456m 789m 55m self-drawn on 1m: riichi, self-draw, pinfu, pure double run,
    // straight 2, full flush 6: 12 han, sanbaiman, 12000 from each.
    {"dealer sanbaiman", "", "12233m456m789m55m1m", nullptr, 0, kEastRound, 12, 20, 36000, 4,
     {36000, -12000, -12000, -12000},
     {{kYakuFullyConcealedSelfDraw, 1}, {kYakuAllRuns, 1}, {kYakuPureDoubleRun, 1}, {kYakuRiichi, 1},
      {kYakuStraight, 2}, {kYakuFullFlush, 6}},
     {}, true},
    // The same with 5m as dora (indicator 4m): the pair and the 5m of 456m, 15 han: a counted
    // yakuman, 16000 from each.
    {"dealer counted yakuman", "", "12233m456m789m55m1m", nullptr, 0, kEastRound, 15, 20, 48000, 5,
     {48000, -16000, -16000, -16000},
     {{kYakuFullyConcealedSelfDraw, 1}, {kYakuAllRuns, 1}, {kYakuPureDoubleRun, 1}, {kYakuRiichi, 1},
      {kYakuDora, 3}, {kYakuStraight, 2}, {kYakuFullFlush, 6}},
     {}, true, "4m"},

    // A red 5m with red fives of characters on, and 5m the dora (indicator 4m): the red five
    // counts once as red and once as a dora. Pinfu 1 + 2: 3 han 30 fu 3900.
    {"red five that is also a dora", "", "23m406m678p234s55s", "1m", 1, kEastRound, 3, 30, 3900, 0,
     {-3900, 3900, 0, 0}, {{kYakuAllRuns, 1}, {kYakuDora, 2}}, {}, false, "4m", nullptr, 0, 0, false, false,
     0, nullptr, 0x1},

    // ---- Yakuman: the record holds the code, no yaku, no fu.
    // The dealer's win on its first draw: one yakuman by default, 16000 from each; the pinfu and
    // self-draw of the same hand do not count beside it.
    {"heavenly hand", "", "23m456m678p234s55s1m", nullptr, 0, kEastRound, 0x101, 0, 48000, 0x101,
     {48000, -16000, -16000, -16000}, {}, {{kYakumanHeavenlyHand, 1}}, false, nullptr, nullptr, 0, 0, false,
     false, 0, nullptr, 0, true},
    {"four concealed triplets self-drawn", "", "111m333p555s77s99m7s", nullptr, 1, kEastRound, 0x101, 0,
     32000, 0x101, {-16000, 32000, -8000, -8000}, {}, {{kYakumanFourConcealedTriplets, 1}}},
    // Read as 234s x3 it is all green alone; as triplets it is two yakuman, which add up.
    {"all green with four concealed triplets", "", "22233344488666s", nullptr, 1, kEastRound, 0x102, 0, 64000,
     0x102, {-32000, 64000, -16000, -16000}, {}, {{kYakumanFourConcealedTriplets, 1}, {kYakumanAllGreen, 1}}},
    {"nine gates by ron", "", "1112345678999m", "5m", 1, kEastRound, 0x101, 0, 32000, 0x101,
     {-32000, 32000, 0, 0}, {}, {{kYakumanNineGates, 1}}},

    // ---- A ron in furiten is paid as the penalty, like a self-draw the other way round; the
    // stick stays on the table.
    {"furiten ron", "", "23m456m678p234s55s", "1m", 1, kEastRound, -1, 0, -8000, -2,
     {4000, -8000, 2000, 2000}, {}, {}, false, nullptr, nullptr, 0, 1, false, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hands, ScoringWorkedExampleTest, ::testing::ValuesIn(kWorkedHands));

}  // namespace
}  // namespace zeq::test
