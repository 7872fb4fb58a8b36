// Whole hands played by four computers under many seeds and rule sets. After every draw,
// discard, call and kan all 136 tiles must be accounted for, points plus 1000 per riichi stick
// must stay what they were, every hand must hold 13 tiles (14 for the seat to move) and every
// hand must end.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/game_options.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "tests/table_driver/soak_table.h"

namespace zeq::test {
namespace {

struct SoakVariant {
  const char* name;
  uint32_t word1Set;
  uint32_t word1Clear;
  uint32_t word2Set;
  uint32_t word2Clear;
  int kanChance;
  bool human;  // record 0 is the human, played through the action bar's commands
};

constexpr SoakVariant kVariants[] = {
    {"default rules", 0, 0, 0, 0, 0, false},
    {"kans, red fives and marked whites", 0, 0, 0x800007, 0, 70, false},
    {"a human seat", 0, 0, 0, 0, 60, true},
    // Swap calls forbidden, kans on an empty wall, riichi after one pon; the human is offered
    // the nine-terminals draw.
    {"strict calls", 0x400 | 0x2000, 0x200 | 0xF000, 0x40000, 0, 50, true},
    // Nine terminals end the hand, all-terminal discards pay, no tenpai payments, four wind
    // rounds, busting, settlements by wins and the first-takes-30000 bonus.
    {"long matches", 0x1000 | 0x10000 | 0x8 | 0x100, 0xF000 | 0x70000 | 0x800 | 0xF,
     0x2000 | 0x1000000 | 0x10, 0x70000F0, 30, false},
};

constexpr int kSeedsPerVariant = 4;
constexpr int kHandsPerSeed = 110;  // 5 rule sets x 4 seeds x 110 = 2200 hands

struct SoakCase {
  int variant;
  int seed;
};

// One table per rule set and seed, so the tables play side by side.
class SoakTest : public ::testing::TestWithParam<SoakCase> {
 protected:
  void TearDown() override {
    GetGameOptions()->working = kDefaultOptionWords;
    ResetRoundState();
  }
};

TEST_P(SoakTest, FourComputersPlayWholeHands) {
  const SoakVariant& v = kVariants[GetParam().variant];
  GameOptions& options = *GetGameOptions();
  options.working = kDefaultOptionWords;
  options.working[1] = (options.working[1] & ~v.word1Clear) | v.word1Set;
  options.working[2] = (options.working[2] & ~v.word2Clear) | v.word2Set;
  SoakTable table(static_cast<uint32_t>(1 + GetParam().seed + 100 * GetParam().variant), v.kanChance,
                  v.human);
  for (int h = 0; h < kHandsPerSeed; ++h) {
    ASSERT_TRUE(table.PlayHand()) << v.name << ": " << table.Failure();
  }
  const SoakStats& st = table.Stats();
  EXPECT_EQ(st.hands, kHandsPerSeed);
  // The soak only proves something if the hands took every road.
  EXPECT_GT(st.tsumo, 0);
  EXPECT_GT(st.ron, 0);
  EXPECT_GT(st.exhaustive, 0);
  EXPECT_GT(st.riichi, 0);
  EXPECT_GT(st.pons, 0);
  EXPECT_GT(st.chis, 0);
  EXPECT_GT(st.matches, 0);
  if (v.kanChance > 0) {
    EXPECT_GT(st.kans, 0);
  }
  EXPECT_EQ(st.replacementDraws, st.kans);
  std::printf(
      "%s, seed %d: %d hands, %d matches: %d tsumo, %d ron, %d exhaustive, %d abortive; %d riichi, %d pon, "
      "%d chi, %d kan\n",
      v.name, GetParam().seed, st.hands, st.matches, st.tsumo, st.ron, st.exhaustive, st.abortive, st.riichi,
      st.pons, st.chis, st.kans);
}

std::vector<SoakCase> AllSoakCases() {
  std::vector<SoakCase> cases;
  for (int v = 0; v < static_cast<int>(std::size(kVariants)); ++v) {
    for (int s = 0; s < kSeedsPerVariant; ++s) cases.push_back({v, s});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RuleSetsAndSeeds, SoakTest, ::testing::ValuesIn(AllSoakCases()),
                         [](const ::testing::TestParamInfo<SoakCase>& param) {
                           return "variant" + std::to_string(param.param.variant) + "_seed" +
                                  std::to_string(param.param.seed);
                         });

}  // namespace
}  // namespace zeq::test
