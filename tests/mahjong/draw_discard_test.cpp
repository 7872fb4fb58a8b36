/*
 * Checks how draws and discards move tiles between the wall, a player's hand and the river, and
 * which round and player flags each move clears or sets. Each test starts from a freshly shuffled
 * wall in the shared round state, replaces one hand with a fixed one, makes the call and reads
 * both the return value and the state left behind. A return of 1 means a tile moved and 0 means
 * the call was refused. Human discards also depend on the pick hook, which must hold its answer
 * before the discard call.
 */
#include "mahjong/draw_discard.h"

#include <gtest/gtest.h>

#include <vector>

#include "mahjong/calls.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/rule_options.h"
#include "mahjong/wall.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

// The human's hand-tile pick, answered from the test.
class PickHooks : public MatchHooks {
 public:
  int PickHandTile() override { return slot; }
  // One-based: 1 is hand slot 0, and 0 means that no tile is picked.
  int slot = 0;
};

class DrawDiscardTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    BuildTileSet();
    ShuffleWallForNewHand();
    // The hooks are registered by address, so they are a fixture member and outlive the calls a
    // test makes.
    SetMatchHooks(&pick);
  }
  void Click(int slot) { pick.slot = slot + 1; }

  PickHooks pick;
};

TEST_F(DrawDiscardTest, DrawsTheLiveWallInOrderIntoTheSlotAfterTheHand) {
  RoundState& rs = GetRoundState();
  Player& p = players[1];
  SetHand(p, "123m 456p 789s 1122z");
  p.furiten = 1;
  p.canRon = p.canPon = p.canChi = p.canOpenKan = 1;
  p.chiOptions[0] = ChiOption{1, 0, 1, 0x1000, 0x1001};
  p.chiOptionCount = 1;
  p.swapCallKinds = {0x1000, 0, 0, 0};
  rs.currentDiscard = Tile("5m");
  rs.robbingKanWindow = 1;
  // Read before the draw, which moves the position from 52 to 53.
  const TileCode next = rs.wall[52];
  ASSERT_EQ(DrawFromLiveWall(p), 1);
  // The thirteen tiles fill slots 0 to 12, so the draw lands in slot 13.
  EXPECT_EQ(p.hand[13], next);
  EXPECT_EQ(rs.liveWallPosition, 53);
  EXPECT_EQ(rs.liveTilesLeft, 69);
  EXPECT_EQ(rs.currentDiscard, 0u);
  EXPECT_EQ(p.furiten, 0);
  EXPECT_EQ(p.canRon + p.canPon + p.canChi + p.canOpenKan + rs.robbingKanWindow, 0);
  EXPECT_EQ(p.chiOptions[0].kind, 0);
  EXPECT_EQ(p.swapCallKinds[0], 0u);
  // A full hand takes no tile.
  EXPECT_EQ(DrawFromLiveWall(p), 0);
  EXPECT_EQ(rs.liveWallPosition, 53);
}

TEST_F(DrawDiscardTest, RiichiFuritenSurvivesTheDraw) {
  Player& p = players[2];
  SetHand(p, "123m 456p 789s 1122z");
  p.riichi = 1;
  p.furiten = 1;
  ASSERT_EQ(DrawFromLiveWall(p), 1);
  // Without riichi the same draw resets furiten to 0, as the test above shows.
  EXPECT_EQ(p.furiten, 1);
}

TEST_F(DrawDiscardTest, EmptyLiveWallChangesOnlyTheOneTurnFlags) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  SetHand(p, "123m 456p 789s 1122z");
  p.justCalled = 1;
  p.furiten = 1;
  rs.liveTilesLeft = 0;
  rs.currentDiscard = Tile("5m");
  const auto hand = p.hand;
  EXPECT_EQ(DrawFromLiveWall(p), 0);
  EXPECT_EQ(p.justCalled, 0);
  EXPECT_EQ(rs.currentDiscard, 0u);
  EXPECT_EQ(p.hand, hand);
  // Furiten is cleared only when a tile is really drawn, unlike justCalled and the current
  // discard, which go even on a refused draw.
  EXPECT_EQ(p.furiten, 1);
  EXPECT_EQ(rs.liveWallPosition, 52);
}

TEST_F(DrawDiscardTest, ReplacementDrawsTakeTheDeadWallInItsOrderAndTurnTheIndicators) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  // The dead wall is taken in pairs from its end, the lower index of each pair first, while the
  // indicators step down by two.
  const int slots[4] = {134, 135, 132, 133};
  const int indicators[4] = {128, 126, 124, 122};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    SetHand(p, "123m 456p 789s 1z");
    // The expected tile must be saved first because the draw zeroes its wall slot.
    const TileCode expected = rs.wall[slots[k]] & kDealtTileMask;
    ASSERT_EQ(DrawReplacementTile(p), 1);
    EXPECT_EQ(p.hand[10], expected);
    EXPECT_EQ(rs.wall[slots[k]], 0u);
    EXPECT_EQ(rs.wall[indicators[k]] & kTileFaceDown, 0u);
    EXPECT_EQ(rs.kanCount, k + 1);
    // The live count drops although the tile comes from the dead wall: 69, 68, 67, then 66.
    EXPECT_EQ(rs.liveTilesLeft, 70 - (k + 1));
    EXPECT_EQ(p.replacementDraws, k + 1);
  }
  SetHand(p, "123m 456p 789s 1z");
  EXPECT_EQ(DrawReplacementTile(p), 0) << "a fifth replacement draw";
  EXPECT_EQ(p.hand[10], 0u);
  EXPECT_EQ(rs.liveTilesLeft, 66);
}

TEST_F(DrawDiscardTest, ReplacementTileKeepsItsIdentityFlags) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  rs.wall[134] = Tile("0p") | kTileShownFaceDown;
  SetHand(p, "123m 456p 789s 1z");
  ASSERT_EQ(DrawReplacementTile(p), 1);
  // Exact equality shows that the face-down flag is gone while the red-five flag stays.
  EXPECT_EQ(p.hand[10], Tile("0p"));
  EXPECT_NE(p.hand[10] & kTileRedFive, 0u);
}

TEST_F(DrawDiscardTest, ReplacementDrawClosesTheRobbingWindowAndNeverEmptiesBelowZero) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  // The mask drops the constant's top four bits, so that they don't reach the option word.
  Word(1) |= kRuleKanOnEmptyWall & 0x0FFFFFFF;
  rs.liveTilesLeft = 0;
  rs.robbingKanWindow = 1;
  SetHand(p, "123m 456p 789s 1z");
  ASSERT_EQ(DrawReplacementTile(p), 1);
  EXPECT_EQ(rs.liveTilesLeft, 0);
  EXPECT_EQ(rs.robbingKanWindow, 0);
}

TEST_F(DrawDiscardTest, DiscardLeavesTheTileOnTheTable) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  SetHand(p, "123m 406p 789s 1122z 5s");
  p.replacementDraws = 1;
  p.canTsumo = 1;
  p.justCalled = 1;
  rs.robbingKanWindow = 1;
  Click(4);  // the red five of circles
  ASSERT_EQ(DiscardForHuman(p), 1);
  EXPECT_EQ(p.river[0], Tile("0p") | kTileShown);
  EXPECT_EQ(rs.currentDiscard, Tile("0p"));
  EXPECT_EQ(rs.discarder, &p);
  // A red five is counted under the plain five's kind.
  EXPECT_EQ(rs.visibleCounts[KindOrderIndex(Tile("5p"))], 1);
  EXPECT_EQ(p.replacementDraws + p.canTsumo + p.justCalled + rs.robbingKanWindow, 0);
  EXPECT_EQ(CountHandTiles(p), 13);
  // With the red five gone, the 5s moves from slot 13 to slot 5, behind 123m and 46p.
  EXPECT_EQ(KindOf(p.hand[5]), KindOf(Tile("5s"))) << "the hand is sorted again";
}

TEST_F(DrawDiscardTest, HumanClickThatPicksNoTileDiscardsNothing) {
  Player& p = players[0];
  SetHand(p, "123m 456p 789s 1122z");
  // With thirteen tiles held, 14 points at the empty slot 13, 15 lies one further, and 0 and -3
  // are no slot at all.
  for (int s : {0, 14, 15, -3}) {
    pick.slot = s;
    EXPECT_EQ(DiscardForHuman(p), 0) << s;
  }
  EXPECT_EQ(CountDiscards(p), 0);
}

TEST_F(DrawDiscardTest, HumanInRiichiWhoPassesATsumoBecomesFuriten) {
  Player& p = players[0];
  SetHand(p, "123m 456p 789s 1122z 0s");
  p.riichi = 1;
  p.canTsumo = 1;
  pick.slot = 0;  // no tile under the cursor: the drawn tile goes all the same
  ASSERT_EQ(DiscardForHuman(p), 1);
  EXPECT_EQ(p.furiten, 1);
  EXPECT_EQ(p.river[0], Tile("0s") | kTileShown);
  EXPECT_EQ(CountHandTiles(p), 13);
}

TEST_F(DrawDiscardTest, ComputerInRiichiDiscardsTheDrawnTileEvenARedFive) {
  Player& p = players[1];
  SetHand(p, "123m 456p 789s 1122z 0m");
  p.riichi = 1;
  p.oneShot = 1;
  ASSERT_EQ(DiscardForComputer(p), 1);
  EXPECT_EQ(p.river[0], Tile("0m") | kTileShown);
  EXPECT_EQ(p.oneShot, 0);
}

TEST_F(DrawDiscardTest, SwapCallRuleRefusesTheCalledKindsUntilTheNextDraw) {
  RoundState& rs = GetRoundState();
  // Masking comes before the complement; otherwise the constant's top bits would be cleared in the
  // word too.
  Word(1) &= ~(kRuleSwapCallAllowed & 0x0FFFFFFF);
  Player& human = players[0];
  SetHand(human, "3345566m 789s 19p");  // record 3 is the previous seat
  // Sorting puts circles before bamboo, which makes the 9 bamboo the last tile.
  SortHand(human);
  rs.currentDiscard = Tile("3m");
  rs.discarder = &players[3];
  players[3].river[0] = Tile("3m") | kTileShown;
  ASSERT_EQ(CanChi(human), 1);
  ExecuteChi(human, 0);  // 4-5 on the 3
  ASSERT_EQ(CountMelds(human), 1);
  // The 4-5 taken from the hand would also complete a run with a 6, so both ends are refused: the
  // called 3 and the 6. Copies of both remain in hand after the chi.
  for (const char* kind : {"3m", "6m"}) {
    for (int s = 0; s < CountHandTiles(human); ++s) {
      if (KindOf(human.hand[s]) != KindOf(Tile(kind))) continue;
      Click(s);
      EXPECT_EQ(DiscardForHuman(human), 0) << kind;
    }
  }
  EXPECT_EQ(CountDiscards(human), 0);
  Click(CountHandTiles(human) - 1);  // the 9 bamboo
  EXPECT_EQ(DiscardForHuman(human), 1);
}

TEST_F(DrawDiscardTest, RiichiDeclarationDiscards) {
  // The computer discards the kind most often among its candidates, on a tie the earlier kind
  // (East before South before the white dragon) whatever order the candidates came in, and
  // without candidates its last tile.
  struct Case {
    std::vector<const char*> candidates;
    const char* discard;
  };
  const Case cases[] = {
      {{"5z", "1z", "5z"}, "5z"},
      {{"5z", "1z", "1z", "5z"}, "1z"},
      {{"5z", "2z", "1z"}, "1z"},
      {{"2z", "5z", "2z", "5z"}, "2z"},
      {{}, "5z"},
  };
  Player& cpu = players[1];
  for (const Case& c : cases) {
    SetHand(cpu, "123m 456p 789s 11z 22z 5z");
    // The river is emptied so that each case's discard lands in entry 0, and the candidates so
    // that a longer list leaves none behind for a shorter one.
    cpu.river = {};
    cpu.riichiDiscards = {};
    for (size_t i = 0; i < c.candidates.size(); ++i) cpu.riichiDiscards[i] = Tile(c.candidates[i]);
    ASSERT_EQ(DiscardForRiichi(cpu), 1);
    EXPECT_EQ(cpu.river[0], Tile(c.discard) | kTileShown | kTileSideways | kTileRiichiDiscard) << c.discard;
    EXPECT_EQ(cpu.oneShot, 1);
  }

  Player& human = players[0];
  SetHand(human, "123m 456p 789s 11z 22z 5z");
  human.riichiDiscards[0] = Tile("5z");
  Click(0);  // the 1 characters would not keep the hand waiting
  EXPECT_EQ(DiscardForHumanRiichi(human), 0);
  // Before riichi stands, an empty pick is refused; no drawn tile is forced out as it is for a
  // hand already in riichi.
  pick.slot = 0;
  EXPECT_EQ(DiscardForHumanRiichi(human), 0);
  // Slot 13 holds the 5z, the only candidate, and it is still there after the two refusals.
  Click(13);
  EXPECT_EQ(DiscardForHumanRiichi(human), 1);
  EXPECT_EQ(human.river[0], Tile("5z") | kTileShown | kTileSideways | kTileRiichiDiscard);
  EXPECT_EQ(human.oneShot, 1);
}

}  // namespace
}  // namespace zeq::test
