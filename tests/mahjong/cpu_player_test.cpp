#include "mahjong/cpu_player.h"

#include <gtest/gtest.h>

#include <string_view>

#include "mahjong/calls.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round.h"
#include "mahjong/rule_options.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

constexpr uint32_t kEveryAimPersonality = 0x20108FFF;

class CpuPlayerTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    for (Player& p : players) p.personality = kEveryAimPersonality;
    GetRoundState().roundWind = 1;
    GetRoundState().liveTilesLeft = 40;
  }
  Player& Cpu() { return players[1]; }
  void ForbidSwapCalls() { Word(1) &= ~(kRuleSwapCallAllowed & 0x0FFFFFFF); }
  // Someone else's discard on the table.
  void Discard(std::string_view tile, int seat) {
    GetRoundState().currentDiscard = Tile(tile);
    GetRoundState().discarder = &players[seat];
  }
};

struct AimCase {
  const char* hand;
  CpuAim aim;
  int suit;  // expected Player::aimSuit, 0 = not looked at
};

TEST_F(CpuPlayerTest, ChoosesTheAimThatFitsTheShapeOfTheHand) {
  const AimCase cases[] = {
      // Ten characters: the full flush comes first, whatever the pairs.
      {"1122334455m 1122p", kAimFullFlush, 1},
      // Nine circles, five honours, one triplet and two pairs.
      {"111222345p 11z 567z", kAimHalfFlushTriplets, 2},
      {"123456789p 12345z", kAimHalfFlush, 2},
      {"11m 147m 55p 258p 99s 1z 5z", kAimPairs, 0},
      {"123m 59m 123p 9p 123s 16z", kAimThreeColour, 0},
      {"147m 9m 258p 369s 55z 12z", kAimValueHonours, 0},
      {"2345678m 2345p 678s", kAimAllSimples, 1},
      {"147m 258p 369s 12345z", kAimRuns, 0},
      // Two pairs and no triplet: not the runs aim.
      {"1155m 258p 369s 1237z", kAimPlain, 0},
      // Seven circles and seven bamboo: the suit is set from the later of bamboo, circles.
      {"1234567p 1234567s", kAimAllSimples, 2},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.hand);
    Player& p = Cpu();
    p.aimSuit = 0;
    SetHand(p, c.hand);
    EXPECT_EQ(ChooseCpuAim(p), c.aim);
    EXPECT_EQ(p.cpuAim, c.aim);
    if (c.suit != 0) {
      EXPECT_EQ(p.aimSuit, c.suit);
    }
  }
}

TEST_F(CpuPlayerTest, ThreeColourNeedsCountsThatShareABitInEverySuit) {
  Player& p = Cpu();
  SetHand(p, "123m 59m 123p 9p 123s 16z");
  ASSERT_EQ(ChooseCpuAim(p), kAimThreeColour);
  const int32_t expected[9] = {0x1000, 0x1001, 0x1002, 0x800, 0x801, 0x802, 0x400, 0x401, 0x402};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p.threeColourTargets[i], expected[i]) << i;
  // One 1 and two 2s of characters: counts 1 and 2 share no bit.
  SetHand(p, "122m 59m 123p 9p 123s 13z");
  EXPECT_EQ(ChooseCpuAim(p), kAimRuns);
}

TEST_F(CpuPlayerTest, ValueHonourPairsFollowTheSeatAndTheRound) {
  Player& p = Cpu();
  p.seatWind = 2;
  SetHand(p, "147m 9m 258p 369s 22z 13z");
  EXPECT_EQ(ChooseCpuAim(p), kAimValueHonours);
  // A West pair is nobody's wind for South in the East round.
  SetHand(p, "147m 9m 258p 369s 33z 14z");
  EXPECT_EQ(ChooseCpuAim(p), kAimRuns);
  GetRoundState().roundWind = 3;
  EXPECT_EQ(ChooseCpuAim(p), kAimValueHonours);
}

TEST_F(CpuPlayerTest, PersonalityWithoutThePairsBitReachesSevenPairs) {
  Player& p = Cpu();
  p.personality = kEveryAimPersonality & ~kAimPairs;
  SetHand(p, "1155m 1199p 33s 1z 56z 7z");
  EXPECT_EQ(ChooseCpuAim(p), kAimSevenPairs);
}

struct KeepCase {
  const char* hand;
  CpuAim aim;
  std::array<int, 8> keep;
  int slot;
};

TEST_F(CpuPlayerTest, ScorersGiveTheirKeepValues) {
  RoundState& rs = GetRoundState();
  rs.visibleCounts[KindOrderIndex(Tile("2m"))] = 1;
  rs.visibleCounts[KindOrderIndex(Tile("1z"))] = 3;
  const KeepCase cases[] = {
      // Neighbours 5/4, the run 2-3-4 twice over the two 4s (75 each), simples 4, the pair 8 twice.
      {"2344m 9p 1z", kAimAllSimples, {167, 169, 104, 104, 0, 0, 0, 0}, 5},
      // The triplet 100 and cleared, the pair 8, a suit neighbour 1, then by visible copies.
      {"112m 555p 1z", kAimPairs, {13, 14, 4, 108, 108, 100, -3, 0}, 6},
      // No neighbour bonus with a terminal, simples 4, honours -12, equal neighbours 5.
      {"12m 55p 1z", kAimRuns, {0, 4, 9, 9, -12, 0, 0, 0}, 4},
      // Round wind East, seat wind South, the white dragons: 20 each; the dragon pair 8.
      {"9m 1z 2z 55z", kAimValueHonours, {0, 20, 20, 28, 28, 0, 0, 0}, 0},
      // Each target kind's first tile is worth 100 and leaves the row.
      {"12m 1p 9s 5z", kAimThreeColour, {100, 100, 100, 0, 0, 0, 0, 0}, 4},
      // Circles +200 and the rest -300; 1-2-3 starts at a terminal, so no run bonus.
      {"5m 123p 1z", kAimFullFlush, {-300, 208, 209, 209, -300, 0, 0, 0}, 4},
      // Pairs 200 and cleared, the first of three equal tiles -1000, then by visible copies.
      {"1122m 555p 9s", kAimSevenPairs, {210, 210, 205, 205, -790, 210, 10, 10}, 4},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.hand);
    Player& p = Cpu();
    SetHand(p, c.hand);
    p.cpuAim = c.aim;
    p.aimSuit = 2;
    for (int k = 0; k < 9; ++k)
      p.threeColourTargets[k] = static_cast<int32_t>(kTileKindOrder[(k / 3) * 9 + k % 3]);
    EXPECT_EQ(ScoreDiscardsForAim(p), c.slot);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.keepValues[i], c.keep[i]) << "slot " << i;
    EXPECT_EQ(p.lowestKeepValue, c.keep[c.slot]);
  }
  // Without the seat wind's bonus the South wind ties the 9 characters and, higher, goes.
  Player& p = Cpu();
  p.seatWind = 4;
  SetHand(p, "9m 1z 2z 55z");
  p.cpuAim = kAimValueHonours;
  EXPECT_EQ(ScoreDiscardsForAim(p), 2);
}

TEST_F(CpuPlayerTest, TiesGoToTheHighestSlotOfTheSortedHand) {
  Player& p = Cpu();
  // The plain aim values none of these: every keep-value is 0 and the red dragon goes.
  SetHand(p, "7z 19m 19p 19s 1234z 56z 1m");
  p.cpuAim = kAimPlain;
  EXPECT_EQ(ScoreDiscardsForAim(p), 13);
  EXPECT_EQ(KindOf(p.hand[13]), kRedDragon);
  // Two off-suit tiles at -200 each under the half flush with triplets: the bamboo before the
  // characters.
  SetHand(p, "111222333p 44p 9m 9s 1z");
  p.cpuAim = kAimHalfFlushTriplets;
  p.aimSuit = 2;
  const int slot = ScoreDiscardsForAim(p);
  EXPECT_EQ(KindOf(p.hand[slot]), KindOf(Tile("9s")));
  EXPECT_EQ(p.lowestKeepValue, -200);
}

TEST_F(CpuPlayerTest, HalfFlushThrowsOffSuitTilesBeforeHonours) {
  Player& p = Cpu();
  SetHand(p, "123456789p 11z 7z 5m 9s");
  p.cpuAim = kAimHalfFlush;
  p.aimSuit = 2;
  int slot = ScoreDiscardsForAim(p);
  EXPECT_EQ(KindOf(p.hand[slot]), KindOf(Tile("9s")));
  p.hand[slot] = 0;
  slot = ScoreDiscardsForAim(p);
  EXPECT_EQ(KindOf(p.hand[slot]), KindOf(Tile("5m")));
  EXPECT_EQ(p.keepValues[slot], -198);
  EXPECT_EQ(p.keepValues[12], 51) << "the lone red dragon: +50 as an honour, +1 as a dragon";
}

TEST_F(CpuPlayerTest, JustCalledComputerNeverDiscardsASwapCallKind) {
  Player& p = Cpu();
  p.river[0] = Tile("9s") | kTileShown;  // not its first discard: the aim stays
  p.cpuAim = kAimHalfFlush;
  p.aimSuit = 2;
  // After a chi of 3-4 characters on a 5 the off-suit 2 characters would go first.
  SetHand(p, "2m 1234567p 11z 5z");
  const TileCode twoCharacters = p.hand[0];
  p.swapCallKinds = SwapCallKindsAfterChi(Tile("5m"), Tile("3m"), Tile("4m"));
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    Player copy = p;
    copy.justCalled = 1;
    Word(1) = allowed ? Word(1) | 0x200 : Word(1) & ~0x200u;
    RoundState& rs = GetRoundState();
    rs.players[1] = &copy;
    DiscardForComputer(copy);
    rs.players[1] = &players[1];
    EXPECT_EQ(KindOf(copy.river[1]) == KindOf(twoCharacters), allowed);
    EXPECT_EQ(copy.justCalled, 0);
  }
}

TEST_F(CpuPlayerTest, MaskedWorkRowAndPickFallBackWhenEveryTileIsForbidden) {
  Player& p = Cpu();
  ForbidSwapCalls();
  SetHand(p, "55p");
  p.justCalled = 1;
  p.swapCallKinds = {Tile("5p"), 0, 0, 0};
  CpuWorkRow row;
  EXPECT_EQ(BuildCpuWorkRow(p, row, true), 2);
  EXPECT_EQ(row[0], 0u);
  EXPECT_EQ(row[1], 0u);
  EXPECT_EQ(PickLowestValueTile(p), 1);
}

TEST_F(CpuPlayerTest, CallPolicyFollowsTheAim) {
  Player& p = Cpu();
  // The previous seat (record 0) discards; the computer holds pairs for pon and partners for chi.
  SetHand(p, "55m 24m 55p 24p 1z");
  struct Case {
    CpuAim aim;
    const char* discard;
    bool pon;
    bool chi;
  };
  const Case cases[] = {
      {kAimPairs, "5m", true, false},
      {kAimValueHonours, "5p", true, false},
      {kAimFullFlush, "5p", true, false},
      {kAimFullFlush, "5m", false, false},
      {kAimFullFlush, "3p", false, true},
      {kAimFullFlush, "3m", false, false},
      {kAimHalfFlush, "3p", false, true},
      {kAimHalfFlushTriplets, "3p", false, false},
      {kAimHalfFlushTriplets, "5p", true, false},
      {kAimPlain, "5p", false, false},
      {kAimRuns, "3p", false, false},
      {0, "5p", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.aim << " " << c.discard);
    Player copy = p;
    copy.cpuAim = c.aim;
    copy.aimSuit = 2;
    GetRoundState().players[1] = &copy;
    Discard(c.discard, 0);
    EXPECT_EQ(OfferPon(copy), c.pon ? 1 : 0);
    if (!c.pon) {
      EXPECT_EQ(OfferChi(copy), c.chi ? 1 : 0);
    }
    EXPECT_EQ(CountMelds(copy), c.pon || c.chi ? 1 : 0);
    GetRoundState().players[1] = &players[1];
  }
}

TEST_F(CpuPlayerTest, ADiscardFitsAFlushAimByItsSuitAndHonours) {
  Player& p = Cpu();
  p.aimSuit = 3;
  struct Case {
    CpuAim aim;
    const char* discard;
    int fits;
  };
  const Case cases[] = {{kAimHalfFlush, "4s", 1}, {kAimHalfFlush, "6z", 1},
                        {kAimHalfFlush, "4p", 0}, {kAimHalfFlushTriplets, "2z", 1},
                        {kAimFullFlush, "4s", 1}, {kAimFullFlush, "6z", 0},
                        {kAimPairs, "4s", 0}};
  for (const Case& c : cases) {
    p.cpuAim = c.aim;
    Discard(c.discard, 0);
    EXPECT_EQ(IsDiscardUsefulForFlushAim(p), c.fits) << c.aim << " " << c.discard;
  }
}

TEST_F(CpuPlayerTest, AimIsClearedAtTheDealSoNoCallFollowsThePreviousHand) {
  Player& p = Cpu();
  p.cpuAim = kAimPairs;
  ResetPlayerForHand(p);
  EXPECT_EQ(p.cpuAim, 0u);
  SetHand(p, "55p 1234m 789s 1z");
  Discard("5p", 0);
  EXPECT_EQ(OfferPon(p), 0);
  EXPECT_EQ(p.canPon, 1);
}

TEST_F(CpuPlayerTest, FirstDiscardChoosesTheAim) {
  Player& p = Cpu();
  SetHand(p, "11m 147m 55p 258p 99s 1z 5z");
  DiscardForComputer(p);
  EXPECT_EQ(p.cpuAim, kAimPairs);
  EXPECT_EQ(CountDiscards(p), 1);
  EXPECT_EQ(CountHandTiles(p), 13);
  // Later discards keep it even when the hand would suggest another.
  SetHand(p, "1234567899m 111z");
  DiscardForComputer(p);
  EXPECT_EQ(p.cpuAim, kAimPairs);
}

}  // namespace
}  // namespace zeq::test
