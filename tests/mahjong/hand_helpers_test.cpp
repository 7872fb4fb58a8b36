#include "mahjong/hand_helpers.h"

#include "mahjong/rule_options.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

class HandHelpersTest : public RulesTest {
 protected:
  Player& p = players[0];
};

TEST_F(HandHelpersTest, HandOrderIsSuitThenFaceWithEmptySlotsLast) {
  p.hand = {
      0x102, 0, 0x404, 0x1008, 0x200, 0x804 | kTileRedFive, 0, 0x804, 0x1000, 0x100, 0x404 | kTileShown};
  SortHand(p);
  const std::array<TileKind, kHandSlots> kinds = {0x1000, 0x1008, 0x804, 0x804, 0x404,
                                                  0x404,  0x200,  0x100, 0x102};
  for (int i = 0; i < kHandSlots; ++i) EXPECT_EQ(KindOf(p.hand[i]), kinds[i]) << i;
  // Flags travel with their tiles.
  EXPECT_TRUE((p.hand[2] | p.hand[3]) & kTileRedFive);

  p.workHand = ParseHand("13579m2468p135s");
  p.workHand[13] = Tile("4m");
  InsertLastWorkTile(p);
  EXPECT_EQ(p.workHand, ParseHand("134579m2468p135s"));
}

TEST_F(HandHelpersTest, WorkCopyAddsTheDiscardOnARon) {
  SetHand(p, "5m456p789s11222z");
  p.hand[0] |= kTileRedFive;
  GetRoundState().currentDiscard = Tile("3m") | kTileRedFive;
  CopyHandToWorkArea(p);
  EXPECT_EQ(p.workHand, ParseHand("5m456p789s11222z"));
  p.canRon = 1;
  CopyHandToWorkArea(p);
  EXPECT_EQ(p.workHand, ParseHand("35m456p789s11222z"));
}

TEST_F(HandHelpersTest, MeldKindTilesAscendInsideEachMeld) {
  p.meldKinds[0] = {MeldKind::kChi, {0x1003, 0x1001, 0x1002, 0}};
  p.meldKinds[1] = {MeldKind::kOpenKan, {0x805, 0x805, 0x805, 0x805}};
  SortMeldKindTiles(p);
  EXPECT_EQ(p.meldKinds[0].tiles, (std::array<TileCode, 4>{0x1001, 0x1002, 0x1003, 0}));
}

TEST_F(HandHelpersTest, HandTilesCountEveryFilledSlot) {
  EXPECT_EQ(CountHandTiles(p), 0);
  SetHand(p, "123m");
  EXPECT_EQ(CountHandTiles(p), 3);
  p.hand[13] = Tile("1z");
  EXPECT_EQ(CountHandTiles(p), 14);
}

TEST_F(HandHelpersTest, DiscardsCountClaimedTilesToo) {
  p.river[0] = Tile("1m") | kTileShown;
  p.river[1] = Tile("2m") | kTileShown | kTileClaimed;
  EXPECT_EQ(CountDiscards(p), 2);
}

TEST_F(HandHelpersTest, MeldsCountUpToTheLastCalledSlot) {
  EXPECT_EQ(CountMelds(p), 0);
  p.melds[1].kind = MeldKind::kPon;
  EXPECT_EQ(CountMelds(p), 2);
  p.melds[3].kind = MeldKind::kChi;
  EXPECT_EQ(CountMelds(p), 4);
}

TEST_F(HandHelpersTest, WinningTileRevealAndRiichiFuriten) {
  SetHand(p, "123m456p789s1122z");
  p.hand[13] = Tile("0p");
  SetWinningTile(p);
  EXPECT_EQ(p.winningTile, 0x804 | kTileRedFive);
  GetRoundState().currentDiscard = Tile("2z");
  p.canRon = 1;
  SetWinningTile(p);
  EXPECT_EQ(p.winningTile, kSouth);

  MarkRiichiFuriten(p);
  EXPECT_EQ(p.furiten, 0);
  p.riichi = 1;
  MarkRiichiFuriten(p);
  EXPECT_EQ(p.furiten, 1);

  p.hand[13] = 0;
  RevealHand(p);
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(p.hand[i] & kTileShown);
  EXPECT_EQ(p.hand[13], 0u);
}

TEST_F(HandHelpersTest, SpecialYakuGate) {
  p.specialYaku[1] = 1u << 5;  // special yaku id 33
  EXPECT_EQ(SpecialYakuCode(33), 0x10000020u);
  EXPECT_EQ(IsSpecialYakuUnavailable(SpecialYakuCode(33), p), 0);
  EXPECT_EQ(IsSpecialYakuUnavailable(SpecialYakuCode(34), p), 1);
  EXPECT_EQ(IsSpecialYakuUnavailable(SpecialYakuCode(5), p), 1);
  EXPECT_EQ(IsSpecialYakuUnavailable(0x50000020, p), 1);  // no sixth word
  Word(3) &= ~0x800u;
  EXPECT_EQ(IsSpecialYakuUnavailable(SpecialYakuCode(33), p), 1);
}

TEST_F(HandHelpersTest, NineTerminalKindsNeedsTenKindsOnTheFirstDraw) {
  Word(1) = (Word(1) & ~0xF000u) | kNineTerminalsOffer;
  struct Case {
    const char* hand;
    int expected;
  };
  const Case cases[] = {
      {"19m19p19s1234z2235m", 1},  // ten kinds
      {"19m19p1s1234z23456m", 0},  // nine kinds
      {"19m19p19s1234567z", 0},    // thirteen tiles
      {"19m19p19s12345677z", 1},
  };
  for (const Case& c : cases) {
    p = Player{};
    SetHand(p, c.hand);
    EXPECT_EQ(HasNineTerminalKinds(p), c.expected) << c.hand;
  }
  p = Player{};
  SetHand(p, "19m19p19s12345677z");
  p.hand[9] |= kTileMarkedWhite;  // a marked white dragon is a white dragon
  EXPECT_EQ(HasNineTerminalKinds(p), 1);
  p.river[0] = Tile("5m");
  EXPECT_EQ(HasNineTerminalKinds(p), 0);
  p.river[0] = 0;
  Word(1) = (Word(1) & ~0xF000u) | kNineTerminalsOff;
  EXPECT_EQ(HasNineTerminalKinds(p), 0);
}

TEST_F(HandHelpersTest, VisibleCopiesCountRiversMeldsAndIndicators) {
  RoundState& round = GetRoundState();
  const TileKind five = 0x804;
  // All four in one hand: none visible.
  SetHand(players[1], "5555p");
  EXPECT_EQ(CountVisibleTile(five), 0);
  players[0].river[0] = five | kTileShown;
  players[2].river[0] = five | kTileShown | kTileClaimed;  // counted in the caller's meld instead
  players[3].melds[0] = {MeldKind::kPon,
                         {five | kTileShown | kTileSideways, five | kTileShown, five | kTileShown, 0}};
  EXPECT_EQ(CountVisibleTile(five), 4);
  round.wall[130] = five | kTileShown;
  round.wall[128] = five | kTileShownFaceDown;  // turned only after a kan
  EXPECT_EQ(CountVisibleTile(five), 5);
  round.kanCount = 1;
  EXPECT_EQ(CountVisibleTile(five), 6);
  // Kind 0 is no tile: the empty river and meld slots are not copies of it.
  EXPECT_EQ(CountVisibleTile(0), 0);
  // Nor is a meld's kind word a copy of the kind of the same value.
  EXPECT_EQ(CountVisibleTile(static_cast<TileKind>(MeldKind::kPon)), 0);
}

TEST_F(HandHelpersTest, HumanHandHighlight) {
  SetHand(p, "3446m7p");
  // A chi of the discarded 5m with (3,4), (4,6): both 4s fit, only the first is marked.
  p.chiOptions[0] = {1, 0, 1, 0x1002, 0x1003};
  p.chiOptions[1] = {2, 1, 3, 0x1003, 0x1005};
  hooks.pick = 2;  // the first 4m is under the cursor
  std::array<uint32_t, 6> flags{};
  for (int i = 0; i < 6; ++i) flags[i] = ComputeHandTileHighlight(p, i);
  EXPECT_EQ(flags[0], kHandSlotCallCandidate);
  EXPECT_EQ(flags[1], kHandSlotCallCandidate | kHandSlotRaised);
  EXPECT_EQ(flags[2], 0u);
  EXPECT_EQ(flags[3], kHandSlotCallCandidate | kHandSlotRaised);  // the hovered option's partner
  EXPECT_EQ(flags[4], 0u);

  // A pon offer marks its kind; with no chi the hovered tile is raised.
  p.handFlags.fill(0);
  p.chiOptions.fill(ChiOption{});
  p.ponKind = 0x1003;
  hooks.pick = 6;
  for (int i = 0; i < 6; ++i) flags[i] = ComputeHandTileHighlight(p, i);
  EXPECT_EQ(flags[1], kHandSlotCallCandidate);
  EXPECT_EQ(flags[2], kHandSlotCallCandidate);
  EXPECT_EQ(flags[5], 0u);
  hooks.pick = 5;
  p.handFlags.fill(0);
  EXPECT_EQ(ComputeHandTileHighlight(p, 4), kHandSlotRaised);

  // Faces up for everyone with the option; nothing else for another seat.
  Word(0) |= kOptionHandsFaceUp;
  Player& other = players[1];
  SetHand(other, "3446m7p");
  other.ponKind = 0x1003;
  hooks.pick = 2;
  EXPECT_EQ(ComputeHandTileHighlight(other, 1), kHandSlotFaceUp);
  p.handFlags.fill(0);
  EXPECT_EQ(ComputeHandTileHighlight(p, 1), kHandSlotFaceUp | kHandSlotCallCandidate | kHandSlotRaised);
}

}  // namespace
}  // namespace zeq::test
