// The fixed slots of YakuRecord and YakumanTable. A slot number is a yaku's identity: the win
// display names a yaku by it, so the numbers never move.
#pragma once

namespace zeq {

// ---- YakuRecord yaku slots (words 4..34, 37..108).
constexpr int kYakuFullyConcealedSelfDraw = 4;
constexpr int kYakuAllRuns = 5;
constexpr int kYakuAllSimples = 6;
constexpr int kYakuPureDoubleRun = 7;
constexpr int kYakuValueHonours = 8;
constexpr int kYakuRiichi = 9;
constexpr int kYakuOneShot = 10;
constexpr int kYakuReplacementTileWin = 11;
constexpr int kYakuRobbingKan = 12;
constexpr int kYakuLastTileSelfDraw = 14;
constexpr int kYakuLastDiscardWin = 15;
constexpr int kYakuDora = 16;
constexpr int kYakuAllTriplets = 17;
constexpr int kYakuOutsideHand = 18;
constexpr int kYakuThreeColourRuns = 19;
constexpr int kYakuStraight = 20;
constexpr int kYakuThreeColourTriplets = 21;
constexpr int kYakuAllTerminalsAndHonours = 22;
constexpr int kYakuThreeConcealedTriplets = 23;
constexpr int kYakuThreeKans = 24;
constexpr int kYakuLittleThreeDragons = 25;
constexpr int kYakuSevenPairs = 26;
constexpr int kYakuThreeConsecutiveTriplets = 27;
constexpr int kYakuThreeIdenticalRuns = 28;
constexpr int kYakuTwoDoubleRuns = 29;
constexpr int kYakuHalfFlush = 30;
constexpr int kYakuPureOutsideHand = 31;
constexpr int kYakuFirstTurnRon = 32;
constexpr int kYakuFullFlush = 34;
// The characters' special yaku fill 37..108, except this one, which every player scores.
constexpr int kYakuFirstSpecial = 37;
constexpr int kYakuConsecutiveReplacementTiles = 100;
constexpr int kYakuLastSpecial = 108;

// ---- YakumanTable slots.
constexpr int kYakumanThirteenOrphans = 0;
constexpr int kYakumanFourConcealedTriplets = 1;
constexpr int kYakumanBigThreeDragons = 2;
constexpr int kYakumanLittleFourWinds = 3;
constexpr int kYakumanAllHonours = 4;
constexpr int kYakumanAllTerminals = 5;
constexpr int kYakumanAllGreen = 6;
constexpr int kYakumanFourKans = 7;
constexpr int kYakumanNineGates = 8;
constexpr int kYakumanEarthlyHand = 9;
constexpr int kYakumanHumanHand = 10;
constexpr int kYakumanEighthHonba = 11;
constexpr int kYakumanThirteenUnconnected = 12;
constexpr int kYakumanCirclesWheel = 13;
constexpr int kYakumanCirclesWheelShifted = 14;
constexpr int kYakumanFourConsecutiveTriplets = 15;
constexpr int kYakumanFourIdenticalConcealedRuns = 16;
constexpr int kYakumanHundredInCharacters = 17;
constexpr int kYakumanBigFourWinds = 18;
constexpr int kYakumanHeavenlyHand = 19;
constexpr int kYakumanPureNineGates = 20;
constexpr int kYakumanThirteenSidedOrphans = 21;
constexpr int kYakumanFourConcealedPairWait = 22;
constexpr int kYakumanFourConsecutiveTripletsAndPair = 23;
// The characters' special yakuman: 24..36 and 57..64 (37..56 and 65 stay 0).
constexpr int kYakumanFirstSpecial = 24;
constexpr int kYakumanLastSpecialLow = 36;
constexpr int kYakumanFirstSpecialHigh = 57;
constexpr int kYakumanLastSpecial = 64;

// A yakuman code is 0x100 + the number of yakuman, 0x110 for ten or more.
constexpr int kYakumanCodeBase = 0x100;
constexpr int kYakumanCodeTenOrMore = 0x110;
constexpr bool IsYakumanCode(int word0) { return word0 > kYakumanCodeBase && word0 <= kYakumanCodeTenOrMore; }

}  // namespace zeq
