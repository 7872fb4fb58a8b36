/*
 * Checks which yakuman a winning hand is credited with, and whether as a single (1) or a double
 * (2). Each table row is prepared and evaluated through the fixture, then its slot in yakumanTable
 * is compared; a row that expects a yakuman also needs the han word of bestYaku to reach 0x101.
 * Three further tests evaluate one Player repeatedly while an option bit, a call or the suit
 * changes. Option bits do not share one sense: some yakuman are switched on by clearing a bit,
 * others are switched off by setting one.
 */
#include <gtest/gtest.h>

#include "mahjong/win_evaluation.h"
#include "mahjong/yaku_slots.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

// Takes its rows from WinCase as the yaku tests do, but without adding riichi, so a hand has only
// what its tiles, calls and turn give it.
class YakumanSlotTest : public WinTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(YakumanSlotTest, FillsTheSlot) {
  const WinCase& c = GetParam();
  Player& p = Prepare(c);
  // The result is ignored because a row expecting 0 need not be a win: 147m258p369s12344z is no
  // complete hand while its option is off.
  Win(p, c);
  EXPECT_EQ(p.yakumanTable[static_cast<size_t>(c.slot)], c.value) << c.name;
  // Rows that expect 0 say nothing about the han. In "pair wait clears the single" the slot is 0
  // although the hand is still a yakuman, recorded in the double's slot.
  if (c.value != 0) {
    EXPECT_GE(p.bestYaku[kYakuWordHan], 0x101) << c.name;
  }
}

// Doubles usually take two rows, one for the double's slot and one showing that the single's slot
// is emptied. What counts is often the winning tile and not the final hand: 1112345678999m won on
// 5m and 1112345567899m won on 9m end as the same fourteen tiles, yet only the first is pure, as
// its thirteen tiles already held the whole pattern. Likewise a ron that completes 444z spoils
// four concealed triplets, while a ron on the pair 55z does not. The last two flags pick first
// turn and dealer: a self-draw with both is the heavenly hand, with the first alone the earthly
// hand.
const WinCase kYakumanCases[] = {
    {"thirteen orphans", "", "119m19p19s123456z", "7z", kYakumanThirteenOrphans, 1},
    {"thirteen-sided orphans", "", "19m19p19s1234567z", "1m", kYakumanThirteenSidedOrphans, 2, 4, 0,
     0x100000},
    {"thirteen-sided orphans clears the single", "", "19m19p19s1234567z", "1m", kYakumanThirteenOrphans, 0, 4,
     0, 0x100000},
    {"thirteen-sided orphans off", "", "19m19p19s1234567z", "1m", kYakumanThirteenOrphans, 1},
    {"four concealed triplets by self-draw", "", "111m222p333s55z444z", nullptr,
     kYakumanFourConcealedTriplets, 1},
    {"four concealed triplets, ron on a triplet", "", "111m222p333s55z44z", "4z",
     kYakumanFourConcealedTriplets, 0},
    {"four concealed triplets, ron on the pair", "", "111m222p333s444z5z", "5z",
     kYakumanFourConcealedTriplets, 1},
    {"four concealed triplets with a concealed kan", "a1111m", "222p333s444z5z", "5z",
     kYakumanFourConcealedTriplets, 1},
    {"pair wait, option off", "", "111m222p333s444z5z", "5z", kYakumanFourConcealedPairWait, 0},
    {"pair wait", "", "111m222p333s444z5z", "5z", kYakumanFourConcealedPairWait, 2, 4, 0, 0x200000},
    {"pair wait clears the single", "", "111m222p333s444z5z", "5z", kYakumanFourConcealedTriplets, 0, 4, 0,
     0x200000},
    {"big three dragons", "p555z", "666z777z123m4m", "4m", kYakumanBigThreeDragons, 1},
    {"little three dragons only", "p555z", "666z123m456m77z", "7z", kYakumanBigThreeDragons, 0},
    {"little four winds", "p111z", "222z333z123m4z", "4z", kYakumanLittleFourWinds, 1},
    {"big four winds", "p111z", "222z333z444z5m", "5m", kYakumanBigFourWinds, 1},
    {"big four winds is not little", "p111z", "222z333z444z5m", "5m", kYakumanLittleFourWinds, 0},
    {"big four winds double", "p111z", "222z333z444z5m", "5m", kYakumanBigFourWinds, 2, 4, 0, 0x800000},
    {"all honours", "p111z", "222z555z666z7z", "7z", kYakumanAllHonours, 1},
    {"seven pairs of honours are no all honours", "", "11223344556677z", nullptr, kYakumanAllHonours, 0},
    {"all honours with a terminal", "p111z", "222z555z111m7z", "7z", kYakumanAllHonours, 0},
    {"all terminals", "p111m", "999m111p999s1s", "1s", kYakumanAllTerminals, 1},
    {"all terminals with an honour", "p111m", "999m111p111z1s", "1s", kYakumanAllTerminals, 0},
    {"all green", "p666z", "234s234s666s8s", "8s", kYakumanAllGreen, 1},
    {"all green with a red dragon", "p777z", "234s234s666s8s", "8s", kYakumanAllGreen, 0},
    {"four kans", "k1111m k2222p d3333s a4444z", "5z", "5z", kYakumanFourKans, 1},
    {"three kans and a pon", "k1111m k2222p p333s a4444z", "5z", "5z", kYakumanFourKans, 0},
    {"nine gates", "", "1112345678999m", "5m", kYakumanNineGates, 1},
    {"nine gates in bamboo", "", "1112345678999s", "5s", kYakumanNineGates, 1},
    {"pure nine gates", "", "1112345678999m", "5m", kYakumanPureNineGates, 2, 4, 0, 0x80000},
    {"pure nine gates on the 1", "", "1112345678999m", "1m", kYakumanPureNineGates, 2, 4, 0, 0x80000},
    {"pure nine gates on the 9", "", "1112345678999m", "9m", kYakumanPureNineGates, 2, 4, 0, 0x80000},
    {"pure nine gates clears nine gates", "", "1112345678999m", "5m", kYakumanNineGates, 0, 4, 0, 0x80000},
    {"nine gates, not pure", "", "1112345567899m", "9m", kYakumanPureNineGates, 0, 4, 0, 0x80000},
    {"earthly hand", "", "123m456m789p234s55s", nullptr, kYakumanEarthlyHand, 1, 4, 0, 0, true},
    {"human hand", "", "23m456m789p234s55s", "1m", kYakumanHumanHand, 1, 4, 0, 0, true},
    {"human hand off", "", "23m456m789p234s55s", "1m", kYakumanHumanHand, 0, 4, 0x800, 0, true},
    {"heavenly hand", "", "123m456m789p234s55s", nullptr, kYakumanHeavenlyHand, 1, 4, 0, 0, true, true},
    {"heavenly hand double", "", "123m456m789p234s55s", nullptr, kYakumanHeavenlyHand, 2, 4, 0, 0x1000000,
     true, true},
    {"thirteen unconnected, option off", "", "147m258p369s12344z", nullptr, kYakumanThirteenUnconnected, 0, 4,
     0, 0, true},
    {"thirteen unconnected", "", "147m258p369s12344z", nullptr, kYakumanThirteenUnconnected, 1, 4, 0, 0x2000,
     true},
    {"thirteen unconnected, two close tiles", "", "147m258p368s12344z", nullptr, kYakumanThirteenUnconnected,
     0, 4, 0, 0x2000, true},
    {"circles wheel", "", "22334455667788p", nullptr, kYakumanCirclesWheel, 1, 4, 0, 0x4000},
    {"circles wheel, option off", "", "22334455667788p", nullptr, kYakumanCirclesWheel, 0},
    {"circles wheel of bamboo", "", "22334455667788s", nullptr, kYakumanCirclesWheel, 0, 4, 0, 0x4000},
    {"circles wheel shifted", "", "11223344556677p", nullptr, kYakumanCirclesWheelShifted, 1, 4, 0, 0x8000},
    {"four consecutive triplets", "", "222333444m11p55m", "5m", kYakumanFourConsecutiveTriplets, 1},
    {"four consecutive triplets off", "", "222333444m11p55m", "5m", kYakumanFourConsecutiveTriplets, 0, 4,
     0x10000},
    {"four consecutive triplets and pair", "", "222333444m11m55m", "5m",
     kYakumanFourConsecutiveTripletsAndPair, 2, 4, 0, 0x400000},
    {"four consecutive triplets and pair, option off", "", "222333444m11m55m", "5m",
     kYakumanFourConsecutiveTripletsAndPair, 0},
    {"four identical concealed runs", "", "222233334444m5p", "5p", kYakumanFourIdenticalConcealedRuns, 1},
    {"four identical runs open", "c234m", "222333444m5p", "5p", kYakumanFourIdenticalConcealedRuns, 0},
    {"hundred in characters", "p666m", "777888999m5p", "5p", kYakumanHundredInCharacters, 1, 4, 0, 0x40000},
    {"hundred in characters, option off", "p666m", "777888999m5p", "5p", kYakumanHundredInCharacters, 0},
    {"ninety in characters", "p555m", "777888999m5p", "5p", kYakumanHundredInCharacters, 0, 4, 0, 0x40000},
};

// Each row becomes a test of its own, so one wrong slot does not hide the rows after it.
INSTANTIATE_TEST_SUITE_P(Slots, YakumanSlotTest, ::testing::ValuesIn(kYakumanCases));

// The concealed self-draw already wins by itself; the honba count turns that win into a yakuman
// while bit 0x1000 of word 4 is set. The count stays at 8 for the second evaluation, so only the
// option can explain the change to 0.
TEST_F(WinTest, EighthHonbaMakesAnyWinAYakumanByItsOption) {
  Player& p = south();
  GetRoundState().honba = 8;
  Tsumo(p, "123m456m789p234s55s");
  EXPECT_EQ(p.yakumanTable[kYakumanEighthHonba], 1);
  Word(4) &= ~0x1000u;
  Tsumo(p, "123m456m789p234s55s");
  EXPECT_EQ(p.yakumanTable[kYakumanEighthHonba], 0);
}

TEST_F(WinTest, AllGreenConcealedGreenDragonByOption) {
  Player& p = south();
  // With this bit clear, a green dragon triplet must be called for all green to count.
  Word(3) &= ~0x80u;
  Ron(p, "234s234s666z666s8s", "8s");
  EXPECT_EQ(p.yakumanTable[kYakumanAllGreen], 0);
  // The call moves 666z out of the concealed part, so the next hand is written without it: ten
  // tiles and the discard beside one pon.
  CallAll(p, "p666z");
  Ron(p, "234s234s666s8s", "8s");
  EXPECT_EQ(p.yakumanTable[kYakumanAllGreen], 1);
}

TEST_F(WinTest, NineGatesInOtherSuitsByOption) {
  Player& p = south();
  // With this bit clear only characters make nine gates. The same shape is tried in bamboo and
  // then in characters, so the suit is the sole difference between 0 and 1; by default the bamboo
  // hand scores too, as its table row shows.
  Word(3) &= ~0x100u;
  Ron(p, "1112345678999s", "5s");
  EXPECT_EQ(p.yakumanTable[kYakumanNineGates], 0);
  Ron(p, "1112345678999m", "5m");
  EXPECT_EQ(p.yakumanTable[kYakumanNineGates], 1);
}

}  // namespace
}  // namespace zeq::test
