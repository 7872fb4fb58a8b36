/*
 * Checks that rules are read correctly from the packed option words, both as raw field values and
 * as the round counts and points derived from them. Tests write fields straight into the working
 * words through Word() and then call the readers. The fixture reloads the default words around
 * each test, so edits do not leak between them.
 */
#include "mahjong/rule_options.h"

#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

class RuleOptionsTest : public RulesTest {};

TEST_F(RuleOptionsTest, DefaultsReadAsTheirNamedValues) {
  EXPECT_EQ(RuleValue(kRuleMatchLength), kMatchLengthEastSouth);
  EXPECT_EQ(RuleValue(kRuleStartingPoints), kStartingPoints25000);
  EXPECT_EQ(RuleValue(kRuleNineTerminals), kNineTerminalsOff);
  EXPECT_EQ(RuleValue(kRuleAllTerminalDiscards), kAllTerminalDiscardsOff);
  EXPECT_EQ(RuleValue(kRuleOvertime), kOvertimeNone);
  EXPECT_EQ(RuleValue(kRuleFalseWinPenalty), kFalseWinDealer12000Others8000);
  EXPECT_EQ(RuleValue(kRulePlacementBonus), kPlacementBonusNone);
  EXPECT_EQ(RuleValue(kRuleMarkedWhites), kMarkedWhitesNone);
  EXPECT_EQ(RuleValue(kRuleMatchWinSettlement), kMatchWinSettlementOff);
  EXPECT_TRUE(IsRuleOn(kRuleSwapCallAllowed));
  EXPECT_TRUE(IsRuleOn(kRuleTenpaiPayments));
  EXPECT_FALSE(IsRuleOn(kRuleBusting));
  EXPECT_TRUE(IsRuleOn(kRuleYakuOnEveryWaitLifted));
  EXPECT_TRUE(IsRuleOn(kRuleThirteenSidedFuritenOwnKind));
  EXPECT_TRUE(IsRuleOn(kRuleSpecialYaku));
  EXPECT_TRUE(IsRuleOn(kRuleOneShot));
  EXPECT_FALSE(IsRuleOn(kRuleFirstTurnRon));
  EXPECT_TRUE(IsRuleOn(kRuleHeavenlyHandSingle));
  EXPECT_EQ(StartingPointsFromOptions(), 25000);
  EXPECT_EQ(MatchLengthWindRounds(), 2);
  EXPECT_EQ(OvertimeWindRounds(), 0);
}

TEST_F(RuleOptionsTest, TheTopNibbleOfAWordChangesNoRule) {
  for (int w = 1; w <= 4; ++w) {
    const uint32_t before = Word(w);
    Word(w) = (before & 0x0FFFFFFF) | 0xF0000000;
    for (const OptionId id :
         {kRuleMatchLength, kRuleOvertime, kRuleFalseWinPenalty, kRuleTwoHanFromFifthHonba, kRuleMarkedWhites,
          kRuleMatchWinSettlement, kRuleSpecialYaku, kRuleHeavenlyHandSingle}) {
      const uint32_t set = RuleValue(id);
      // Take the same reading with the top nibble clear; both must agree, whatever the other 28
      // bits hold.
      Word(w) = before & 0x0FFFFFFF;
      EXPECT_EQ(RuleValue(id), set) << std::hex << id;
      // Set the nibble again, or the next id would be compared with itself.
      Word(w) = (before & 0x0FFFFFFF) | 0xF0000000;
    }
    Word(w) = before;
  }
}

TEST_F(RuleOptionsTest, OvertimeWindRoundsByField) {
  struct Case {
    uint32_t overtime;
    int rounds;
  };
  // A zero field gives 10000 rounds, not 0, and 0x300000 has its own result, 1, rather than
  // combining those of 0x100000 and 0x200000.
  for (const Case c : {Case{0x000000, 10000}, Case{0x100000, 4}, Case{0x200000, 3}, Case{0x400000, 2},
                       Case{0x800000, 0}, Case{0x300000, 1}}) {
    Word(1) = (Word(1) & ~0xF00000u) | c.overtime;
    EXPECT_EQ(OvertimeWindRounds(), c.rounds) << std::hex << c.overtime;
  }
}

TEST_F(RuleOptionsTest, MatchLengthWindRoundsByField) {
  for (const auto& [field, rounds] : {std::pair{0x1u, 1}, {0x2u, 2}, {0x4u, 2}, {0x8u, 4}, {0x3u, -1}}) {
    // Clear the field first: OR-ing 0x2 over the previous 0x1 would leave 0x3, which reads as -1.
    Word(1) = (Word(1) & ~0xFu) | field;
    EXPECT_EQ(MatchLengthWindRounds(), rounds) << field;
  }
}

TEST_F(RuleOptionsTest, StartingPointsFollowTheWorkingWordAtEachReading) {
  Word(1) = (Word(1) & ~0xF0u) | kStartingPoints30000;
  EXPECT_EQ(StartingPointsFromOptions(), 30000);
  // 0x30 matches no starting points, so the reading is -1 and not the earlier 30000.
  Word(1) = (Word(1) & ~0xF0u) | 0x30;
  EXPECT_EQ(StartingPointsFromOptions(), -1);
}

}  // namespace
}  // namespace zeq::test
