// Whole matches through the real Table, headless, for rule sets that vary what changes the
// flow of a match. Each update is checked by the chooser; the run then asserts that every
// decision of the human's seat happened at least once.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/game_options.h"
#include "tests/table_driver/match_chooser.h"
#include "tests/table_driver/table_harness.h"

namespace zeq::test {
namespace {

// One configuration to play: first the full matches, then quitMatches more that are abandoned
// through the quit dialog.
struct RuleSet {
  const char* name;
  // {word, mask, value} changes from the defaults.
  std::vector<std::array<uint32_t, 3>> fields;
  int matches;
  int quitMatches;
};

// Only the first set has quit matches, so the "quit yes" decision depends on it. A word may come
// several times with different masks: in the second set word 1 is changed in four separate places.
const std::vector<RuleSet>& RuleSets() {
  static const std::vector<RuleSet> sets = {
      {"default rules, no pause", {{0, kOptionCpuWait, 0}}, 60, 3},
      {"East only, busting, red fives, four marked whites, swap calls refused, nine terminals offered, "
       "automatic draw",
       {{0, kOptionCpuWait | kOptionAutoDraw | kOptionRiichiAutoDiscard, kOptionAutoDraw},
        {1, 0xF, 0x1},
        {1, 0x100, 0x100},
        {1, 0x200, 0},
        {1, 0xF000, 0x2000},
        {2, 0x7, 0x7},
        {2, 0xF00000, 0x800000}},
       60,
       0},
      {"East-North, two wind rounds of overtime, kans on an empty wall, nine terminals abort, "
       "doubled-payment "
       "seat, first takes the bonus, one marked white",
       {{0, kOptionCpuWait, 0},
        {1, 0xF, 0x4},
        {1, 0xF00000, 0x400000},
        {1, 0x400, 0x400},
        {1, 0xF000, 0x1000},
        {2, 0xF00, 0xF00},
        {2, 0xF0, 0x10},
        {2, 0xF00000, 0x200000}},
       60,
       0},
      {"four winds from 30000, no overtime, bonus paid below 30000, riichi auto-discard, no special yaku",
       {{0, kOptionCpuWait | kOptionRiichiAutoDiscard, kOptionRiichiAutoDiscard},
        {1, 0xF, 0x8},
        {1, 0xF0, 0x80},
        {1, 0xF00000, 0x800000},
        {2, 0xF0, 0x20},
        {3, 0x800, 0}},
       30,
       0},
      {"East only with the computers' pause and automatic draw",
       {{0, kOptionCpuWait | kOptionAutoDraw, kOptionCpuWait | kOptionAutoDraw}, {1, 0xF, 0x1}},
       30,
       0},
  };
  return sets;
}

TEST(WholeMatchTest, EveryRuleSetPlaysWholeMatchesAndEveryDecisionIsTaken) {
  MatchStats total;
  // The seed runs on from set to set, so no two matches share one and the seed in a failure
  // message names a single match.
  uint32_t seed = 1;
  for (const RuleSet& set : RuleSets()) {
    TableHarness harness;
    for (const auto& [word, mask, value] : set.fields) SetOptionField(static_cast<int>(word), mask, value);
    harness.hooks.speakEvery = 4;
    harness.services.pictures = {{1, 3}, {3, 5}};
    MatchChooser chooser(harness);
    // The quit matches come last: with 60 and 3, those are the passes where m is 60 to 62.
    for (int m = 0; m < set.matches + set.quitMatches; ++m, ++seed) {
      const std::string failure = chooser.PlayMatch(seed, m >= set.matches);
      ASSERT_TRUE(failure.empty()) << set.name << ": " << failure;
    }
    std::printf("%s:\n  %s\n", set.name, chooser.Stats().Summary().c_str());
    total.Add(chooser.Stats());
  }
  // The sets ask for 240 full matches and 3 quit ones, and both kinds count here. Decisions are
  // checked on the sum, so each has to happen in some set, not in every one.
  EXPECT_GE(total.matches, 200);
  for (int i = 0; i < static_cast<int>(Decision::kCount); ++i)
    EXPECT_GT(total.decisions[i], 0) << DecisionName(static_cast<Decision>(i)) << " never happened";
}

}  // namespace
}  // namespace zeq::test
