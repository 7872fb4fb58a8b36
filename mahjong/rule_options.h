// The rules of a match, as chosen in option words 1 to 4. Each constant is an OptionId (the
// word's selector nibble in bits 28-31, the mask below it); a field's value comes back
// unshifted, so it compares with the value constants as they stand. Every test reads the
// working words at the moment it runs, so a change on an options screen applies at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/game_options.h"

namespace zeq {

// Word AND mask of the working copy (unshifted): GameOptions::IsSet, inline, as the rules ask
// it many times per evaluated hand.
inline uint32_t RuleValue(OptionId id) {
  const int word = OptionWordIndex(id);
  return word < 0 ? 0 : GetGameOptions()->working[static_cast<size_t>(word)] & id & 0x0FFFFFFFu;
}
inline bool IsRuleOn(OptionId id) { return RuleValue(id) != 0; }

// ---- Word 1: the match and its flow.
constexpr OptionId kRuleMatchLength = 0x1000000F;
constexpr uint32_t kMatchLengthEast = 0x1;
constexpr uint32_t kMatchLengthEastSouth = 0x2;
constexpr uint32_t kMatchLengthEastNorth = 0x4;  // two wind rounds, the second one North
constexpr uint32_t kMatchLengthFourWinds = 0x8;

constexpr OptionId kRuleStartingPoints = 0x100000F0;
constexpr uint32_t kStartingPoints25000 = 0x00;
constexpr uint32_t kStartingPoints26000 = 0x10;
constexpr uint32_t kStartingPoints28000 = 0x20;
constexpr uint32_t kStartingPoints29000 = 0x40;
constexpr uint32_t kStartingPoints30000 = 0x80;

constexpr OptionId kRuleBusting = 0x10000100;          // points below 0 end the match
constexpr OptionId kRuleSwapCallAllowed = 0x10000200;  // may discard the kind just called with
constexpr OptionId kRuleKanOnEmptyWall = 0x10000400;
constexpr OptionId kRuleTenpaiPayments = 0x10000800;

constexpr OptionId kRuleNineTerminals = 0x1000F000;
constexpr uint32_t kNineTerminalsAbort = 0x1000;  // the hand ends at once, whoever holds them
constexpr uint32_t kNineTerminalsOffer = 0x2000;  // the human is offered it; computers never
constexpr uint32_t kNineTerminalsOff = 0x4000;

constexpr OptionId kRuleAllTerminalDiscards = 0x10070000;
constexpr uint32_t kAllTerminalDiscardsOn = 0x10000;
constexpr uint32_t kAllTerminalDiscardsOnToo = 0x20000;  // same effect as kAllTerminalDiscardsOn
constexpr uint32_t kAllTerminalDiscardsOff = 0x40000;

// Wind rounds that may follow the match length while nobody has 30000 points.
constexpr OptionId kRuleOvertime = 0x10F00000;
constexpr uint32_t kOvertimeUnlimited = 0x000000;
constexpr uint32_t kOvertimeFour = 0x100000;
constexpr uint32_t kOvertimeThree = 0x200000;
constexpr uint32_t kOvertimeTwo = 0x400000;
constexpr uint32_t kOvertimeNone = 0x800000;

constexpr OptionId kRuleFalseWinPenalty = 0x17000000;
constexpr uint32_t kFalseWinDealer12000Others8000 = 0x1000000;
constexpr uint32_t kFalseWinAll12000 = 0x2000000;
constexpr uint32_t kFalseWinNone = 0x4000000;

constexpr OptionId kRuleTwoHanFromFifthHonba = 0x18000000;

// ---- Word 2: tiles, dora and payments.
constexpr OptionId kRuleRedFivesCharacters = 0x20000001;
constexpr OptionId kRuleRedFivesCircles = 0x20000002;
constexpr OptionId kRuleRedFivesBamboo = 0x20000004;

constexpr OptionId kRulePlacementBonus = 0x200000F0;
constexpr uint32_t kPlacementBonusFirstTakes30000 = 0x10;
constexpr uint32_t kPlacementBonusBelow30000Pays = 0x20;
constexpr uint32_t kPlacementBonusNone = 0x40;

constexpr OptionId kRuleDoubledPaymentSeat = 0x20000F00;  // all four bits set or clear together
constexpr OptionId kRuleEastRoundWinSettlement = 0x20002000;
constexpr OptionId kRuleExtraDoraSevenCirclesOneBamboo = 0x20004000;
constexpr OptionId kRuleExtraDoraSevenCirclesNineCharacters = 0x20008000;
constexpr OptionId kRuleExtraDoraIndicator = 0x20010000;  // no trigger: has no effect
constexpr OptionId kRuleWord2Unused20000 = 0x20020000;    // offered, tested by no rule
constexpr OptionId kRuleRiichiAfterOnePon = 0x20040000;

constexpr OptionId kRuleMarkedWhites = 0x20F00000;
constexpr uint32_t kMarkedWhitesNone = 0x000000;
constexpr uint32_t kMarkedWhitesOne = 0x200000;
constexpr uint32_t kMarkedWhitesTwo = 0x300000;
constexpr uint32_t kMarkedWhitesThree = 0x400000;
constexpr uint32_t kMarkedWhitesFour = 0x800000;

constexpr OptionId kRuleMatchWinSettlement = 0x27000000;
constexpr uint32_t kMatchWinSettlementOn = 0x1000000;
constexpr uint32_t kMatchWinSettlementOnToo = 0x2000000;  // same effect as kMatchWinSettlementOn
constexpr uint32_t kMatchWinSettlementOff = 0x4000000;

// ---- Word 3: rule variants and the characters' special yaku.
constexpr OptionId kRuleYakuOnEveryWaitLifted = 0x40000001;
constexpr OptionId kRuleNoPinfuOnSelfDraw = 0x40000002;
constexpr OptionId kRuleUraDora = 0x40000004;
constexpr OptionId kRuleKanDoraForWinningTile = 0x40000008;
constexpr OptionId kRuleFirstUraIndicatorOnly = 0x40000010;
constexpr OptionId kRuleFourIdenticalRunsAsTwoDoubleRuns = 0x40000020;
// Thirteen-sided orphans wait: furiten only for the discard's own kind in the river.
constexpr OptionId kRuleThirteenSidedFuritenOwnKind = 0x40000040;
constexpr OptionId kRuleAllGreenConcealedGreenDragon = 0x40000080;
constexpr OptionId kRuleNineGatesAnySuit = 0x40000100;
constexpr OptionId kRuleWord3Unused200 = 0x40000200;  // offered, tested by no rule
constexpr OptionId kRuleYakumanAddUp = 0x40000400;
constexpr OptionId kRuleSpecialYaku = 0x40000800;

// ---- Word 4: optional yaku and yakuman (slot numbers of YakuRecord and YakumanTable).
constexpr OptionId kRuleOpenAllSimples = 0x80000001;
constexpr OptionId kRuleOneShot = 0x80000002;
constexpr OptionId kRuleReplacementTileWin = 0x80000004;
constexpr OptionId kRuleRobbingKan = 0x80000008;
constexpr OptionId kRuleWord4Unused10 = 0x80000010;  // offered, tested by no rule
constexpr OptionId kRuleLastTileSelfDraw = 0x80000020;
constexpr OptionId kRuleLastDiscardWin = 0x80000040;
constexpr OptionId kRuleDoubleRiichiAsSingle = 0x80000080;
constexpr OptionId kRuleThreeConsecutiveTriplets = 0x80000100;          // yaku slot 27
constexpr OptionId kRuleThreeIdenticalRuns = 0x80000200;                // yaku slot 28
constexpr OptionId kRuleFirstTurnRon = 0x80000400;                      // yaku slot 32
constexpr OptionId kRuleNoHumanHand = 0x80000800;                       // yakuman slot 10
constexpr OptionId kRuleEighthHonba = 0x80001000;                       // yakuman slot 11
constexpr OptionId kRuleNoThirteenUnconnected = 0x80002000;             // yakuman slot 12
constexpr OptionId kRuleNoCirclesWheel = 0x80004000;                    // yakuman slot 13
constexpr OptionId kRuleNoCirclesWheelShifted = 0x80008000;             // yakuman slot 14
constexpr OptionId kRuleNoFourConsecutiveTriplets = 0x80010000;         // yakuman slots 15 and 23
constexpr OptionId kRuleNoFourIdenticalRuns = 0x80020000;               // yakuman slot 16
constexpr OptionId kRuleNoHundredInCharacters = 0x80040000;             // yakuman slot 17
constexpr OptionId kRuleNoPureNineGates = 0x80080000;                   // yakuman slot 20
constexpr OptionId kRuleNoThirteenSidedOrphans = 0x80100000;            // yakuman slot 21
constexpr OptionId kRuleNoFourConcealedPairWait = 0x80200000;           // double yakuman slot 22
constexpr OptionId kRuleNoFourConsecutiveTripletsAndPair = 0x80400000;  // yakuman slot 23
constexpr OptionId kRuleBigFourWindsSingle = 0x80800000;                // yakuman slot 18
constexpr OptionId kRuleHeavenlyHandSingle = 0x81000000;                // yakuman slot 19

// ---- Readings of the fields that take more than a comparison.

// Starting points of a match, or -1 for a field value that names none (the points stay).
int StartingPointsFromOptions();
// Wind rounds that may be played past the match length while nobody has 30000 points.
int OvertimeWindRounds();
// Wind rounds of the match length, or -1 for a field value that names none.
int MatchLengthWindRounds();
// Marked white dragons in the wall (0..4).
int MarkedWhiteCount();

}  // namespace zeq
