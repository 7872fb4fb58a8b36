/*
 * Checks the han an evaluated hand records for its ordinary yaku. Table rows run through one
 * parameterised test: Prepare applies the option bits and calls, riichi is added when a row lists
 * no calls, Win evaluates by ron or self-draw, and the one slot under test is compared in
 * bestYaku. Yaku that hang on the round, the player's flags or an option get tests of their own,
 * which evaluate one Player several times and change flags, wall tiles or option words in between.
 * Those changes carry over to the later evaluations, so the order of steps matters there.
 */
#include <gtest/gtest.h>

#include "mahjong/win_evaluation.h"
#include "mahjong/yaku_slots.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

// WinTest already brings googletest's Test base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class YakuSlotTest : public WinTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(YakuSlotTest, ScoresTheSlot) {
  const WinCase& c = GetParam();
  Player& p = Prepare(c);
  // A concealed hand in riichi always wins, so a near miss is still a scored hand.
  const bool concealed = c.melds[0] == '\0';
  // Set after Prepare and before Win, because the evaluation has to see it. A row with only a
  // concealed kan lists a call too, so it gets no riichi and must win on its own yaku.
  p.riichi = concealed;
  const int result = Win(p, c);
  if (concealed) {
    EXPECT_GT(result, 0) << c.name;
  }
  // Compared whether or not the hand won. Rows with calls have no check on the result, so a 0
  // there can also come from a hand without any yaku, as with the lone pon of 333z in "dora alone
  // is no yaku".
  EXPECT_EQ(p.bestYaku[static_cast<size_t>(c.slot)], c.value) << c.name;
}

// Scoring rows stand beside near misses that differ in a tile, a call or an option. The numbers
// after the slot are value, option word, bits to set and bits to clear: "1, 4, 0x200" expects 1
// han once bit 0x200 of word 4 is set, while "0, 4, 0, 0x1" expects none once bit 0x1 is cleared.
// Some rows pin which reading wins: 112233m445566p77s is seven pairs and also two double runs, and
// must score 3 in the latter slot and 0 in the former. With a null discard the last tile written
// is the drawn one, hence the 1m at the end of 23m456m789p234s55s1m.
const WinCase kYakuCases[] = {
    {"self-draw", "", "123m456m789p234s55s", nullptr, kYakuFullyConcealedSelfDraw, 1},
    {"self-draw with a concealed kan", "a5555z", "123m456m789p55s", nullptr, kYakuFullyConcealedSelfDraw, 1},
    {"self-draw open", "c123m", "456m789p234s55s", nullptr, kYakuFullyConcealedSelfDraw, 0},
    {"all runs two-sided", "", "23m456m789p234s55s", "1m", kYakuAllRuns, 1},
    {"all runs edge wait", "", "12m456m789p234s55s", "3m", kYakuAllRuns, 0},
    {"all runs round-wind pair", "", "23m456m789p234s11z", "1m", kYakuAllRuns, 0},
    {"all runs dragon pair", "", "23m456m789p234s55z", "1m", kYakuAllRuns, 0},
    {"all runs self-drawn, option off", "", "23m456m789p234s55s1m", nullptr, kYakuAllRuns, 1},
    {"all runs self-drawn, no-pinfu option", "", "23m456m789p234s55s1m", nullptr, kYakuAllRuns, 0, 3, 0x2},
    {"all runs with a concealed kan", "a5555z", "23m789p234s55s", "1m", kYakuAllRuns, 0},
    {"all simples", "", "234m456m678p234s5s", "5s", kYakuAllSimples, 1},
    {"all simples open", "c234m", "456m678p234s5s", "5s", kYakuAllSimples, 1},
    {"all simples open, option off", "c234m", "456m678p234s5s", "5s", kYakuAllSimples, 0, 4, 0, 0x1},
    {"all simples with a terminal", "", "123m456m678p234s5s", "5s", kYakuAllSimples, 0},
    {"pure double run", "", "112233m456p789s5s", "5s", kYakuPureDoubleRun, 1},
    {"pure double run open", "c789s", "112233m456p5s", "5s", kYakuPureDoubleRun, 0},
    {"value honours dragon pon", "p777z", "123m456p789s5s", "5s", kYakuValueHonours, 1},
    {"value honours seat wind", "p222z", "123m456p789s5s", "5s", kYakuValueHonours, 1},
    {"value honours other wind", "p333z", "123m456p789s5s", "5s", kYakuValueHonours, 0},
    {"dora alone is no yaku", "p333z", "123m456p789s5s", "5s", kYakuDora, 0},
    {"all triplets", "p111m", "222p333s444z5z", "5z", kYakuAllTriplets, 2},
    {"all triplets with a chi", "c123m", "222p333s444z5z", "5z", kYakuAllTriplets, 0},
    {"outside hand", "", "123m789m123p999s1z", "1z", kYakuOutsideHand, 2},
    {"outside hand open", "c123m", "789m123p999s1z", "1z", kYakuOutsideHand, 1},
    {"outside hand with a simple run", "", "234m789m123p999s1z", "1z", kYakuOutsideHand, 0},
    {"three-colour runs", "", "123m123p123s456s5m", "5m", kYakuThreeColourRuns, 2},
    {"three-colour runs open", "c123m", "123p123s456s5m", "5m", kYakuThreeColourRuns, 1},
    {"three-colour runs shifted", "", "123m234p123s456s5m", "5m", kYakuThreeColourRuns, 0},
    {"straight", "", "123456789m123p5s", "5s", kYakuStraight, 2},
    {"straight open", "c789m", "123456m123p5s", "5s", kYakuStraight, 1},
    {"straight split over suits", "", "123456m789p123p5s", "5s", kYakuStraight, 0},
    {"three-colour triplets", "", "222m222p222s456s5m", "5m", kYakuThreeColourTriplets, 2},
    {"three-colour triplets open", "p222m", "222p222s456s5m", "5m", kYakuThreeColourTriplets, 2},
    {"three-colour triplets two suits", "", "222m222p333s456s5m", "5m", kYakuThreeColourTriplets, 0},
    {"all terminals and honours", "p111m", "999m111p999s1z", "1z", kYakuAllTerminalsAndHonours, 2},
    {"all terminals and honours clears outside", "p111m", "999m111p999s1z", "1z", kYakuOutsideHand, 0},
    {"three concealed triplets by self-draw", "", "111m222p333s456s55m", nullptr, kYakuThreeConcealedTriplets,
     2},
    {"three concealed triplets, one completed by the discard", "c456s", "111m222p33s55m", "3s",
     kYakuThreeConcealedTriplets, 0},
    {"three concealed triplets, a concealed kan counts", "a1111z", "222p333s456s5m", "5m",
     kYakuThreeConcealedTriplets, 2},
    {"three kans", "k1111m k2222p a3333s", "456s5m", "5m", kYakuThreeKans, 2},
    {"two kans", "k1111m k2222p p333s", "456s5m", "5m", kYakuThreeKans, 0},
    {"little three dragons", "", "555z666z123m456p7z", "7z", kYakuLittleThreeDragons, 2},
    {"little three dragons, pair not a dragon", "", "555z666z123m456p1s", "1s", kYakuLittleThreeDragons, 0},
    {"seven pairs", "", "1122m3344p5566s7z", "7z", kYakuSevenPairs, 1},
    {"three consecutive triplets, option off", "", "222m333m444m567p7s", "7s", kYakuThreeConsecutiveTriplets,
     0},
    {"three consecutive triplets", "", "222m333m444m567p7s", "7s", kYakuThreeConsecutiveTriplets, 2, 4,
     0x100},
    {"three identical runs, option off", "", "222333444m567p7s", "7s", kYakuThreeIdenticalRuns, 0},
    {"three identical runs", "c234m", "223344m567p7s", "7s", kYakuThreeIdenticalRuns, 1, 4, 0x200},
    {"three identical runs after the odd one", "c123m c456m c456m", "456m7s", "7s", kYakuThreeIdenticalRuns,
     1, 4, 0x200},
    {"two double runs", "", "112233m445566p7s", "7s", kYakuTwoDoubleRuns, 3},
    {"two double runs clear seven pairs", "", "112233m445566p7s", "7s", kYakuSevenPairs, 0},
    {"half flush", "", "123m456m999m111z2z", "2z", kYakuHalfFlush, 3},
    {"half flush open", "p111z", "123m456m999m2z", "2z", kYakuHalfFlush, 2},
    {"half flush in two suits", "", "123m456p999m111z2z", "2z", kYakuHalfFlush, 0},
    {"pure outside hand", "", "123m789m123p999s1s", "1s", kYakuPureOutsideHand, 3},
    {"pure outside hand clears outside", "", "123m789m123p999s1s", "1s", kYakuOutsideHand, 0},
    {"pure outside hand with an honour", "", "123m789m123p111z1s", "1s", kYakuPureOutsideHand, 0},
    {"full flush", "", "123m456m789m111m2m", "2m", kYakuFullFlush, 6},
    {"full flush open", "c123m", "456m789m111m2m", "2m", kYakuFullFlush, 5},
    {"full flush with an honour", "", "123m456m789m111z2m", "2m", kYakuFullFlush, 0},
};

// ValuesIn makes one test per row; a failure shows the row's name through WinCase's PrintTo.
INSTANTIATE_TEST_SUITE_P(Slots, YakuSlotTest, ::testing::ValuesIn(kYakuCases));

// Situational yaku of one tsumo or ron hand: the flag set in the Player or the round.
class SituationalYakuTest : public WinTest {};

TEST_F(SituationalYakuTest, RiichiOneShotAndDoubleRiichi) {
  Player& p = south();
  p.riichi = 1;
  p.oneShot = 1;
  // Marks the first discard as the riichi one, which is what makes it a double riichi. The flag is
  // ORed in so that the tile already in the river stays.
  p.river[0] |= kTileRiichiDiscard;
  Tsumo(p, "123m456m789p234s55s");
  EXPECT_EQ(p.bestYaku[kYakuRiichi], 1);  // double riichi counts single by default
  EXPECT_EQ(p.bestYaku[kYakuOneShot], 1);
  // Both bits change before the next evaluation, so only their joint effect is pinned: riichi goes
  // from 1 to 2 and one-shot from 1 to 0 for the same hand.
  Word(4) &= ~0x80u;
  Word(4) &= ~0x2u;
  Tsumo(p, "123m456m789p234s55s");
  EXPECT_EQ(p.bestYaku[kYakuRiichi], 2);
  EXPECT_EQ(p.bestYaku[kYakuOneShot], 0);
}

TEST_F(SituationalYakuTest, ReplacementTilesAndTheLastTile) {
  Player& p = south();
  // Stays 0 to the end of the test, so the later checks show which yaku displaces the last-tile
  // one.
  GetRoundState().liveTilesLeft = 0;
  Tsumo(p, "123m456m789p234s55s");
  EXPECT_EQ(p.bestYaku[kYakuLastTileSelfDraw], 1);
  p.replacementDraws = 1;
  Tsumo(p, "123m456m789p234s55s");
  EXPECT_EQ(p.bestYaku[kYakuReplacementTileWin], 1);
  EXPECT_EQ(p.bestYaku[kYakuLastTileSelfDraw], 0);
  // Several replacement draws in a row move the win to another slot: three draws give 3 there and
  // 0 in the single-draw slot.
  p.replacementDraws = 3;
  Tsumo(p, "123m456m789p234s55s");
  EXPECT_EQ(p.bestYaku[kYakuReplacementTileWin], 0);
  EXPECT_EQ(p.bestYaku[kYakuConsecutiveReplacementTiles], 3);
  EXPECT_EQ(p.bestYaku[kYakuLastTileSelfDraw], 0);
  // Reset before the rons, which are about the discard and not about a drawn replacement tile.
  p.replacementDraws = 0;
  Ron(p, "123m456m789p23s55s", "4s");
  EXPECT_EQ(p.bestYaku[kYakuLastDiscardWin], 1);
  GetRoundState().robbingKanWindow = 1;
  Ron(p, "123m456m789p23s55s", "4s");
  EXPECT_EQ(p.bestYaku[kYakuRobbingKan], 1);
}

TEST_F(SituationalYakuTest, FirstTurnRonByItsOption) {
  Player& p = south();
  // An empty river is what makes this the first turn; the fixture starts with one discard for each
  // player.
  p.river = {};
  Word(4) |= 0x800;  // no human-hand yakuman, so the yaku shows
  Ron(p, "123m456m789p23s55s", "4s");
  EXPECT_EQ(p.bestYaku[kYakuFirstTurnRon], 0);
  Word(4) |= 0x400;
  Ron(p, "123m456m789p23s55s", "4s");
  EXPECT_EQ(p.bestYaku[kYakuFirstTurnRon], 4);
}

// Counts add up in one slot, and riichi stays on until the open hand at the end, both to give the
// hand a yaku and to let the ura dora count.
TEST_F(SituationalYakuTest, DoraRedFivesUraAndExtraDora) {
  Player& p = south();
  RoundState& round = GetRoundState();
  round.wall[130] = Tile("4m");  // dora 5m
  p.riichi = 1;
  Ron(p, "345m555p789p23s55z", "4s");
  EXPECT_EQ(p.bestYaku[kYakuDora], 1);
  Word(2) |= 0x2;  // red fives of circles
  Deal(p, "345m505p789p23s55z");
  // The 5m is one dora and the red five written 0p another, which makes 2.
  SetRon(p, "4s");
  EvaluateWin(p);
  EXPECT_EQ(p.bestYaku[kYakuDora], 2);
  round.wall[131] = Tile("4z");  // ura: North points at East
  Ron(p, "345m555p789p23s11z", "4s");
  // 1 for the 5m and 2 for the pair of East. The fives of circles are plain ones here, so the
  // red-five option adds nothing.
  EXPECT_EQ(p.bestYaku[kYakuDora], 3);
  Word(3) &= ~0x4u;  // no ura dora
  Ron(p, "345m555p789p23s11z", "4s");
  EXPECT_EQ(p.bestYaku[kYakuDora], 1);
  Word(2) |= 0x4000;  // seven of circles with one of bamboo
  Ron(p, "345m777p789p11s11z", "1s");
  // Extra dora come in pairs of one 7p and one 1s, so the smaller count decides: four 7p (777p and
  // the one in 789p) and three 1s give 3.
  EXPECT_EQ(p.bestYaku[kYakuDora], 1 + 3);  // the dora 5m, and three 1s against four 7p
  p.riichi = 0;
  CallAll(p, "c345m");  // open: no extra dora, no ura dora
  Ron(p, "777p789p11s11z", "1s");
  // The 4 from the win before must not linger in the slot.
  EXPECT_EQ(p.bestYaku[kYakuDora], 0);  // dora alone: the hand is no win
}

TEST_F(SituationalYakuTest, DoraOfTheDiscardAndOfEveryKan) {
  Player& p = south();
  RoundState& round = GetRoundState();
  Word(2) |= 0x2;
  p.riichi = 1;
  // The discard's red five counts through the winning tile.
  Ron(p, "345m46p789p111z55s", "0p");
  EXPECT_EQ(p.bestYaku[kYakuDora], 1);
  // One ura indicator by default, one per kan and one more with the option clear.
  round.kanCount = 1;
  // Both indicators are 2m and point at 3m, of which the hand holds one. Reading only wall[131]
  // gives 1; reading wall[129] as well counts the same 3m twice and gives 2.
  round.wall[131] = Tile("2m");
  round.wall[129] = Tile("2m");
  Ron(p, "345m55p789p23s111z", "4s");
  EXPECT_EQ(p.bestYaku[kYakuDora], 1);
  Word(3) &= ~0x10u;
  Ron(p, "345m55p789p23s111z", "4s");
  EXPECT_EQ(p.bestYaku[kYakuDora], 2);
}

TEST_F(SituationalYakuTest, FourIdenticalRunsAsTwoDoubleRunsByOption) {
  Player& p = south();
  // With the yakuman left on, it would stand in the way of the ordinary yaku tested here.
  Word(4) |= 0x20000;  // no four-identical-runs yakuman
  Ron(p, "111122223333m7s", "7s");
  EXPECT_EQ(p.bestYaku[kYakuTwoDoubleRuns], 0);
  // Four each of 1m, 2m and 3m are four runs 123m, or three triplets and one run. With the bit set
  // the reading by runs has to come out best, at 3 han.
  Word(3) |= 0x20;
  Ron(p, "111122223333m7s", "7s");
  EXPECT_EQ(p.bestYaku[kYakuTwoDoubleRuns], 3);
}

TEST_F(SituationalYakuTest, RoundWindOfTheSecondRoundInAnEastNorthMatch) {
  Player& p = south();
  // The low four bits hold one number, so they are cleared before 4 goes in; ORing alone would mix
  // it with the old value.
  Word(1) = (Word(1) & ~0xFu) | 0x4;
  GetRoundState().roundWind = 2;
  // The winner's seat wind is South, so a pon of North can score only as the round wind.
  CallAll(p, "p444z");
  Ron(p, "123m456p789s5s", "5s");
  EXPECT_EQ(p.bestYaku[kYakuValueHonours], 1);
  // The open hand has no other yaku, so a positive han shows that this one alone carries the win.
  EXPECT_GT(p.bestYaku[kYakuWordHan], 0);
}

// Yaku judged tile by tile combine with seven pairs, while those that need sets, such as the
// outside hands, must stay at 0.
TEST_F(SituationalYakuTest, SevenPairsAreReadOnlyByThePairYaku) {
  Player& p = south();
  Ron(p, "11m55m99m11p99p11s9s", "9s");
  EXPECT_EQ(p.bestYaku[kYakuSevenPairs], 1);
  EXPECT_EQ(p.bestYaku[kYakuPureOutsideHand], 0);
  EXPECT_EQ(p.bestYaku[kYakuOutsideHand], 0);
  // Seven pairs alone come to 1 han at 50 fu, so nothing else may have been added.
  EXPECT_EQ(p.bestYaku[kYakuWordHan], 1);
  EXPECT_EQ(p.bestYaku[kYakuWordFu], 50);
  Ron(p, "22m55m88m22p66p33s4s", "4s");
  EXPECT_EQ(p.bestYaku[kYakuAllSimples], 1);
  Ron(p, "11m99m11p99p11s22z6z", "6z");
  EXPECT_EQ(p.bestYaku[kYakuAllTerminalsAndHonours], 2);
  // 11m 33m 55m 99m with 22z 44z 66z: one suit and honours, scored at the concealed value of 3.
  Ron(p, "1155m3399m22z446z", "6z");
  EXPECT_EQ(p.bestYaku[kYakuHalfFlush], 3);
}

}  // namespace
}  // namespace zeq::test
