// Claims on a discard and the human's own turn, set up inside a real deal: who is asked first,
// what the bar offers for each reason it opens, what each command does, and the sounds and
// lines that go with the outcomes.
#include <gtest/gtest.h>

#include <algorithm>

#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "tests/table/table_fixture.h"

namespace zeq::test {
namespace {

// Bit r of this mask stands for record r, so 0b1110 names the three computers. BuildHand takes it
// after the tiles, and where the tests pass a mask they leave out the records whose hands are
// already set: 0b1110 for the human, then for example 0b1100 for record 1 and 0b1000 for record 2.
constexpr unsigned kComputerRecords = 0b1110;

using Kinds = std::vector<TileKind>;

// Ready on 4 of circles (a single wait), every tile a simple.
const Kinds kReadyOnFourCirclesA = {Man(2), Man(3), Man(4), Man(6), Man(7), Man(8), Pin(3),
                                    Pin(4), Pin(5), Pin(6), Pin(7), Pin(8), Pin(4)};
// The hand above holds two 4s of circles and this one holds one, so when both are built just one
// of the four copies is left to be the discard.
const Kinds kReadyOnFourCirclesB = {Sou(2), Sou(3), Sou(4), Sou(6), Sou(7), Sou(8), Man(5),
                                    Man(6), Man(7), Pin(5), Pin(6), Pin(7), Pin(4)};
// Twelve kinds of terminals and honours and a five: no wait, no call on a simple.
const Kinds kNothing = {Man(1), Man(9), Pin(1), Pin(9),       Sou(1),       Sou(9), kEast,
                        kSouth, kWest,  kNorth, kWhiteDragon, kGreenDragon, Sou(5)};

int BarFlag(int position) { return GetActionMenu()->enableFlags[kActionMenuCommandMode][position]; }

// The braces build the vector from two pointers, the start of the row and one past its end, so a
// test can compare the entire bar in one go.
std::vector<int> CommandFlags() {
  const auto& f = GetActionMenu()->enableFlags[kActionMenuCommandMode];
  return {f, f + kActionMenuPositions};
}

// True when the name occurs anywhere in what was played; order and repeats are not looked at.
// Tests that need the exact list compare Played() itself after clearing it.
bool Played(const TableHarness& h, const std::string& sound) {
  const auto& played = h.sounds.Played();
  return std::find(played.begin(), played.end(), sound) != played.end();
}

// The usual path through these tests is DealHand, BuildHand for the seats that matter,
// DrawAndDiscard, and then one step in which the table looks for claims on that discard.
class TableClaimsTest : public TableTest {
 protected:
  // Several tests compare hooks.lines exactly, so speakEvery is set here, before any step runs,
  // for OwnTurnTest as well.
  TableClaimsTest() { harness_.hooks.speakEvery = 1; }
  // Speech lines hold the state machine until a click: clear them as that click would.
  void ClearLines() {
    for (Player& p : table().players) {
      // A seat without a line has the id -1, because 0 is a real line id. The text is emptied with
      // it so that the two agree, and every seat is cleared since two can speak at once.
      p.speechLineId = -1;
      p.speechText.fill(0);
    }
  }
};

// Taking the pon passes up a win on the same tile. That choice must not weigh on the human's own
// discard, which has to go through the claims afresh.
TEST_F(TableClaimsTest, APonChosenOverARonLeavesTheHumansNextDiscardOpenToRon) {
  DealHand(1);
  // The human waits on 5 or 8 of bamboo (all simples) and may pon the 5; record 1 waits on
  // the 4 of circles the human throws after the pon.
  ASSERT_TRUE(BuildHand(human(),
                        {Man(2), Man(3), Man(4), Man(5), Man(6), Man(7), Pin(2), Pin(3), Pin(4), Sou(8),
                         Sou(8), Sou(5), Sou(5)},
                        kComputerRecords));
  ASSERT_TRUE(BuildHand(record(1), kReadyOnFourCirclesA, 0b1100));
  ASSERT_TRUE(BuildHand(record(2), {Sou(5)}, 0b1000));
  DrawAndDiscard(2, Sou(5));
  harness_.Step();
  ASSERT_EQ(table().state, TableState::kMenuOpen);
  OpenBarFully();
  ASSERT_EQ(BarFlag(kRonPosition), 1);
  ASSERT_EQ(BarFlag(kPonPosition), 1);
  // The pon uses up both 5s, so 11 tiles remain beside the meld and the human has to throw one
  // without drawing.
  PressButton(kPonPosition);
  ASSERT_EQ(table().state, TableState::kHumanDiscard);
  EXPECT_TRUE(Played(harness_, "zeq_wav04.wav"));
  ClearLines();
  ASSERT_TRUE(StepUntil(TableState::kHumanDiscard));
  // The slot is looked up only now, as tiles may have moved when the two 5s left the hand.
  harness_.hooks.pickSlot = HumanSlotOf(Pin(4));
  // Clicks do nothing while the bar is sliding in, so the same click is repeated, for at most 20
  // updates.
  for (int i = 0; i < 20 && table().state != TableState::kAfterDiscard; ++i) LeftClickStep();
  ASSERT_EQ(table().state, TableState::kAfterDiscard);
  harness_.Step();
  EXPECT_EQ(table().state, TableState::kWinShow);
  EXPECT_EQ(table().winner, &record(1));
}

// Both computers can win on the last 4 of circles. The human holds kNothing and has no claim, so
// no bar opens and a single step settles the hand.
TEST_F(TableClaimsTest, OfTwoComputersThatCanRonOnlyTheFirstInRecordOrderWinsAndBothSeatsSpeak) {
  DealHand(1);
  ASSERT_TRUE(BuildHand(human(), kNothing, kComputerRecords));
  ASSERT_TRUE(BuildHand(record(1), kReadyOnFourCirclesA, 0b1100));
  ASSERT_TRUE(BuildHand(record(2), kReadyOnFourCirclesB, 0b1000));
  ASSERT_TRUE(BuildHand(record(3), {Pin(4)}));
  DrawAndDiscard(3, Pin(4));
  // Cleared after the discard, so that the exact lists below hold only what the claim step adds.
  harness_.sounds.Clear();
  harness_.hooks.lines.clear();
  harness_.Step();
  ASSERT_EQ(table().state, TableState::kWinShow);
  EXPECT_EQ(table().winner, &record(1));
  // The counter jumps from the discarder's seat straight to the winner's.
  EXPECT_EQ(table().turnCounter, record(1).seatIndex);
  EXPECT_EQ(harness_.sounds.Played(), std::vector<std::string>{"zeq_wav02.wav"});
  // Each pair is a record number and its event: first the winner, then the discarder. Record 2,
  // which could have won too, stays silent.
  const std::vector<std::pair<int32_t, CharacterEvent>> lines = {{1, CharacterEvent::kRonWin},
                                                                 {3, CharacterEvent::kDealtIn}};
  EXPECT_EQ(harness_.hooks.lines, lines);
  // The winner's hand lies open.
  EXPECT_NE(record(1).hand[0] & kTileShown, 0u);
}

TEST_F(TableClaimsTest, ADeclinedRonPassesTheTurnAndTheNextBarBeforeTheDrawOffersNothingOfIt) {
  DealHand(1);
  ASSERT_TRUE(BuildHand(human(), kReadyOnFourCirclesA, kComputerRecords));
  ASSERT_TRUE(BuildHand(record(2), kReadyOnFourCirclesB, 0b1010));
  ASSERT_TRUE(BuildHand(record(3), {Pin(4)}, 0b0010));
  DrawAndDiscard(3, Pin(4));
  harness_.Step();
  OpenBarFully();
  ASSERT_EQ(BarFlag(kRonPosition), 1);
  // A right click on the open bar acts as Cancel.
  RightClickStep();
  // The turn passes to the human's seat; record 2 could have won but is not asked.
  EXPECT_EQ(table().state, TableState::kTurnStart);
  // The counter may run past 3, so it is reduced before the comparison: record 3 discards at 3,
  // passing the turn makes 4, and 4 % 4 is the human's seat 0.
  EXPECT_EQ(table().turnCounter % 4, human().seatIndex);
  EXPECT_EQ(table().winner, nullptr);
  // The last step of the slide runs the waiting state once without input, which carries the table
  // from kTurnStart to kHumanDraw with no tile drawn yet.
  LetBarSlideIn();
  ASSERT_EQ(table().state, TableState::kHumanDraw);
  // Opened before the draw, the bar offers Quit, Rules and Cancel only, though the discard
  // still lies there.
  RightClickStep();
  OpenBarFully();
  EXPECT_EQ(CommandFlags(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
  // There is no claim to turn down here, so cancelling only closes the bar and the draw is still
  // to come.
  RightClickStep();
  EXPECT_EQ(table().state, TableState::kHumanDraw);
}

// The discard comes from record 3 because it sits just before the human, and a chi may only take
// the tile of the seat before.
TEST_F(TableClaimsTest, ChiWithOneOptionIsMadeAtOnceAndWithSeveralTheHumanChoosesOrGivesUp) {
  struct Case {
    const char* name;
    Kinds hand;
    TableState after;
  };
  // Holding 3 and 4, the discarded 5 can only make 3-4-5. Holding 3, 4, 6 and 7 it can make 3-4-5,
  // 4-5-6 or 5-6-7, so the table has to ask which.
  const Case cases[] = {
      {"one option",
       {Man(3), Man(4), Pin(1), Pin(1), Pin(9), Pin(9), Sou(1), Sou(1), Sou(9), Sou(9), kEast, kEast, kSouth},
       TableState::kHumanDiscard},
      {"three options",
       {Man(3), Man(4), Man(6), Man(7), Pin(1), Pin(1), Pin(9), Pin(9), Sou(1), Sou(1), Sou(9), Sou(9),
        kEast},
       TableState::kChiChoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableHarness& h = harness_;
    DealHand(1);
    ASSERT_TRUE(BuildHand(human(), c.hand, kComputerRecords));
    ASSERT_TRUE(BuildHand(record(3), {Man(5)}, 0b0110));
    // A pon goes ahead of a chi. With no 5 of characters in records 1 and 2, neither of them can
    // pon the discard.
    ASSERT_TRUE(ClearKind(record(1), Man(5)) && ClearKind(record(2), Man(5)));
    DrawAndDiscard(3, Man(5));
    h.Step();
    OpenBarFully();
    ASSERT_EQ(BarFlag(kChiPosition), 1);
    h.sounds.Clear();
    PressButton(kChiPosition);
    ASSERT_EQ(table().state, c.after);
    if (c.after == TableState::kHumanDiscard) {
      EXPECT_EQ(h.sounds.Played(), std::vector<std::string>{"zeq_wav05.wav"});
      EXPECT_EQ(human().melds[0].kind, MeldKind::kChi);
      EXPECT_EQ(table().turnCounter, human().seatIndex);
    } else {
      // A right click gives the chi up and passes the turn.
      const int32_t turn = table().turnCounter;
      // The right click would be lost while the bar is still moving, so the bar has to be in
      // first.
      LetBarSlideIn();
      RightClickStep();
      EXPECT_EQ(table().state, TableState::kTurnStart);
      // Compared without % 4, so the pass is seen to add exactly one.
      EXPECT_EQ(table().turnCounter, turn + 1);
      EXPECT_EQ(human().melds[0].kind, MeldKind::kNone);
    }
    // Both cases share one table, so the tiles are put away before the next deal. The state is set
    // back too: DealHand stops clicking as soon as it sees kTurnStart, which is where the second
    // case ends.
    table().ClearHands();
    table().state = TableState::kDiceAndDeal;
  }
}

// The dealer's first turn, with its hand and the next live tile set.
class OwnTurnTest : public TableClaimsTest {
 protected:
  // Leaves the table at kHumanDraw with nextTile still in the wall, so the test's first left click
  // is what draws it. The hand is built before the tile is placed, so that building it cannot move
  // that tile again.
  void DealOwnTurn(const Kinds& hand, TileKind nextTile) {
    DealHand(1);
    ASSERT_TRUE(BuildHand(human(), hand, kComputerRecords));
    ASSERT_TRUE(PlaceInWall(nextTile, GetRoundState().liveWallPosition));
    harness_.Step();
    ASSERT_EQ(table().state, TableState::kHumanDraw);
  }
};

// One each of the thirteen terminal and honour kinds. A second tile of any of them completes the
// hand, and the same tiles also meet the nine-terminals rule, so the two outcomes compete.
const Kinds kThirteenOrphansReady = {Man(1), Man(9), Pin(1), Pin(9),       Sou(1),       Sou(9),    kEast,
                                     kSouth, kWest,  kNorth, kWhiteDragon, kGreenDragon, kRedDragon};

TEST_F(OwnTurnTest, TheAutomaticNineTerminalsDrawNeverBeatsAWin) {
  // The & keeps the low 28 bits of the rule constant as the field to write, and the last argument
  // is the choice stored there.
  SetOptionField(1, kRuleNineTerminals & 0x0FFFFFFF, kNineTerminalsAbort);
  struct Case {
    const char* name;
    TileKind draw;
    bool cancel;
    TableState after;
  };
  // A 5 of characters completes nothing, so the automatic draw applies. A second 1 of characters
  // wins, and that must hold the automatic draw back even when the win is then cancelled.
  const Case cases[] = {
      {"no win: the hand ends", Man(5), false, TableState::kExhaustiveShow},
      {"a win is offered first, and a cancel plays on", Man(1), true, TableState::kHumanDiscard},
      {"a win is offered first and taken", Man(1), false, TableState::kWinShow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealOwnTurn(kThirteenOrphansReady, c.draw);
    // This click draws the tile. Where the nine-terminals draw applies, it ends the hand in the
    // same update.
    LeftClickStep();
    if (c.draw == Man(5)) {
      EXPECT_EQ(table().state, c.after);
      EXPECT_EQ(table().endOfHandType, EndOfHandType::kNineTerminals);
    } else {
      ASSERT_EQ(table().state, TableState::kHumanDiscard);
      // The win found on the draw opens the bar by itself, without a right click.
      harness_.Step();
      OpenBarFully();
      ASSERT_EQ(BarFlag(kTsumoPosition), 1);
      harness_.sounds.Clear();
      harness_.hooks.lines.clear();
      if (c.cancel) {
        RightClickStep();
        // The drawn tile is still in hand, so the turn goes on to a discard.
        EXPECT_EQ(CountHandTiles(human()), 14);
      } else {
        PressButton(kTsumoPosition);
        EXPECT_EQ(harness_.sounds.Played(), std::vector<std::string>{"zeq_wav01.wav"});
        EXPECT_EQ(harness_.hooks.lines,
                  (std::vector<std::pair<int32_t, CharacterEvent>>{{0, CharacterEvent::kTsumoWin}}));
        EXPECT_EQ(table().winner, &human());
      }
      EXPECT_EQ(table().state, c.after);
    }
    table().ClearHands();
    table().state = TableState::kDiceAndDeal;
    // The menu lives outside the table and keeps its state between cases. A bar still open or
    // sliding would hold up the next deal, so both fields go back to closed.
    GetActionMenu()->openRequest = 0;
    GetActionMenu()->slide = 0;
  }
}

TEST_F(OwnTurnTest, AKanWithOneOptionIsMadeAtOnceAndItsReplacementTileWinIsOffered) {
  DealOwnTurn({Man(1), Man(1), Man(1), Man(1), Pin(2), Pin(3), Pin(4), Pin(5), Pin(6), Pin(7), Sou(7), Sou(8),
               Sou(9)},
              Sou(5));
  // The draw after the kan takes its tile from this dead wall slot. A second 5 of bamboo there
  // pairs up with the one about to be drawn from the live wall.
  ASSERT_TRUE(PlaceInWall(Sou(5), kFirstDeadWallSlot + 12));
  LeftClickStep();
  ASSERT_EQ(table().state, TableState::kHumanDiscard);
  RightClickStep();
  OpenBarFully();
  // The own turn offers the kan and riichi, nothing of a discard.
  EXPECT_EQ(BarFlag(kKanPosition), 1);
  // Throwing one 1 of characters would leave three of them, three runs and a single 5 of bamboo,
  // which is a ready hand, so riichi is open beside the kan.
  EXPECT_EQ(BarFlag(kRiichiPosition), 1);
  EXPECT_EQ(BarFlag(kRonPosition), 0);
  EXPECT_EQ(BarFlag(kPonPosition), 0);
  harness_.sounds.Clear();
  PressButton(kKanPosition);
  ASSERT_EQ(table().state, TableState::kHumanDiscard);
  EXPECT_EQ(harness_.sounds.Played(), std::vector<std::string>{"zeq_wav06.wav"});
  EXPECT_EQ(human().melds[0].kind, MeldKind::kConcealedKan);
  // The kan, 2-3-4 and 5-6-7 of circles, 7-8-9 of bamboo and the pair of 5s make a win. The flag
  // keeps the offer until the next step can open the bar, once the line spoken for the kan is
  // cleared.
  EXPECT_EQ(table().tsumoPending, 1);
  ClearLines();
  harness_.Step();
  OpenBarFully();
  EXPECT_EQ(BarFlag(kTsumoPosition), 1);
  PressButton(kTsumoPosition);
  EXPECT_EQ(table().state, TableState::kWinShow);
  EXPECT_GT(human().bestYaku[kYakuWordPoints], 0);
}

TEST_F(OwnTurnTest, AKanWithTwoOptionsIsChosenByItsTile) {
  DealOwnTurn({Man(1), Man(1), Man(1), Man(1), Pin(9), Pin(9), Pin(9), Pin(9), Sou(2), Sou(3), Sou(4), Sou(6),
               Sou(6)},
              kEast);
  LeftClickStep();
  RightClickStep();
  OpenBarFully();
  PressButton(kKanPosition);
  ASSERT_EQ(table().state, TableState::kKanChoice);
  LetBarSlideIn();
  // A right click does not leave the choice; a click on a tile of a kan makes it.
  RightClickStep();
  ASSERT_EQ(table().state, TableState::kKanChoice);
  harness_.hooks.pickSlot = HumanSlotOf(Pin(9));
  harness_.sounds.Clear();
  LeftClickStep();
  EXPECT_EQ(table().state, TableState::kHumanDiscard);
  EXPECT_EQ(harness_.sounds.Played(), std::vector<std::string>{"zeq_wav06.wav"});
  // Picking a 9 of circles must make the kan of 9s and not that of the 1s, the other option.
  EXPECT_EQ(KindOf(human().melds[0].tiles[0]), Pin(9));
  // A kan counts as three tiles here although it holds four. 14 less the four of the kan is 10,
  // the replacement makes 11, and 3 for the meld gives 14 again.
  EXPECT_EQ(CountHandTiles(human()) + 3 * CountMelds(human()), 14);
}

TEST_F(OwnTurnTest, CancellingTheBarOpenedAfterTheDrawComesBackToTheDiscard) {
  DealOwnTurn(kReadyOnFourCirclesA, kEast);
  LeftClickStep();
  ASSERT_EQ(table().state, TableState::kHumanDiscard);
  const int32_t turn = table().turnCounter;
  RightClickStep();
  OpenBarFully();
  // Throwing the East just drawn gives back the ready hand, so riichi is offered.
  EXPECT_EQ(BarFlag(kRiichiPosition), 1);
  RightClickStep();
  EXPECT_EQ(table().state, TableState::kHumanDiscard);
  // Cancelling on another seat's discard passes the turn. On the human's own turn it must not,
  // because a tile still has to be thrown.
  EXPECT_EQ(table().turnCounter, turn);
  EXPECT_EQ(CountHandTiles(human()), 14);
}

TEST_F(OwnTurnTest, RiichiSpeaksChimesAndOnlyAWaitingDiscardLeavesIt) {
  DealOwnTurn(kReadyOnFourCirclesA, kEast);
  LeftClickStep();
  RightClickStep();
  OpenBarFully();
  harness_.sounds.Clear();
  harness_.hooks.lines.clear();
  PressButton(kRiichiPosition);
  ASSERT_EQ(table().state, TableState::kRiichiDiscard);
  EXPECT_TRUE(Played(harness_, "zeq_wav03.wav"));
  // This is a search, so any other line spoken in the same step would not fail the test.
  EXPECT_NE(std::find(harness_.hooks.lines.begin(), harness_.hooks.lines.end(),
                      std::pair<int32_t, CharacterEvent>{0, CharacterEvent::kRiichi}),
            harness_.hooks.lines.end());
  ClearLines();
  LetBarSlideIn();
  // No way back; throwing a 2 of characters would leave no wait.
  RightClickStep();
  EXPECT_EQ(table().state, TableState::kRiichiDiscard);
  harness_.hooks.pickSlot = HumanSlotOf(Man(2));
  LeftClickStep();
  EXPECT_EQ(table().state, TableState::kRiichiDiscard);
  harness_.hooks.pickSlot = HumanSlotOf(kEast);
  LeftClickStep();
  EXPECT_EQ(table().state, TableState::kAfterDiscard);
  EXPECT_EQ(human().riichi, 1);
}

TEST_F(TableClaimsTest, AnEmptyLiveWallEndsTheHandBeforeAnyDraw) {
  struct Case {
    const char* name;
    int humanWind;  // the human's wind: East moves first, else a computer does
    bool humanClicks;
  };
  const Case cases[] = {{"a computer to move", 2, false}, {"the human to move", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealHand(c.humanWind);
    // Emptied after the deal, so that all four hands are whole and it is the first draw that finds
    // nothing.
    GetRoundState().liveTilesLeft = 0;
    harness_.Step();
    // A computer's turn ends the hand within the single step above. The human's stops at
    // kHumanDraw, and the hand ends on the click that would have drawn.
    if (c.humanClicks) {
      ASSERT_EQ(table().state, TableState::kHumanDraw);
      LeftClickStep();
    }
    EXPECT_EQ(table().state, TableState::kExhaustiveShow);
    // Thirteen tiles in each hand show that no seat drew.
    for (const Player& p : table().players) EXPECT_EQ(CountHandTiles(p), 13);
    table().ClearHands();
    table().state = TableState::kDiceAndDeal;
  }
}

TEST_F(TableClaimsTest, TheDealClearsAWinOfferLeftFromTheLastHand) {
  // SeatHuman is used in place of DealHand so that the two flags can be set after the match has
  // started and before the deal runs.
  SeatHuman(1);
  table().tsumoPending = 1;
  table().ronPending = 1;
  for (int i = 0; i < 200 && table().state != TableState::kTurnStart; ++i) LeftClickStep();
  EXPECT_EQ(table().tsumoPending, 0);
  EXPECT_EQ(table().ronPending, 0);
}

TEST_F(TableClaimsTest, TheHumanIsAskedForAPonBeforeTheNextSeatForAChiAndACancelEndsTheClaims) {
  DealHand(1);
  // Record 2 throws a 5 of characters: the human may pon it, record 3 (next in turn) chi it.
  ASSERT_TRUE(BuildHand(human(),
                        {Man(5), Man(5), Pin(1), Pin(9), Sou(1), Sou(9), kEast, kSouth, kWest, kNorth,
                         kWhiteDragon, kGreenDragon, kRedDragon},
                        kComputerRecords));
  ASSERT_TRUE(BuildHand(record(3), {Man(3), Man(4)}, 0b0010));
  ASSERT_TRUE(BuildHand(record(2), {Man(5)}, 0b0010));
  // With its 5s of characters gone, record 1 cannot pon, and the human's pon is the one to ask
  // about.
  ASSERT_TRUE(ClearKind(record(1), Man(5)));
  DrawAndDiscard(2, Man(5));
  harness_.Step();
  OpenBarFully();
  ASSERT_EQ(BarFlag(kPonPosition), 1);
  RightClickStep();
  EXPECT_EQ(table().state, TableState::kTurnStart);
  EXPECT_EQ(table().turnCounter % 4, record(3).seatIndex);
  // Record 3 was never offered the chi.
  EXPECT_EQ(record(3).canChi, 0);
  EXPECT_EQ(record(3).melds[0].kind, MeldKind::kNone);
}

TEST_F(TableClaimsTest, AHumanRonSpeaksForBothSeatsAndAComputersTsumoPlaysTheWinSound) {
  DealHand(1);
  ASSERT_TRUE(BuildHand(human(), kReadyOnFourCirclesA, kComputerRecords));
  ASSERT_TRUE(BuildHand(record(3), {Pin(4)}, 0b0110));
  DrawAndDiscard(3, Pin(4));
  harness_.Step();
  OpenBarFully();
  harness_.sounds.Clear();
  harness_.hooks.lines.clear();
  PressButton(kRonPosition);
  EXPECT_EQ(table().state, TableState::kWinShow);
  EXPECT_EQ(table().winner, &human());
  EXPECT_EQ(harness_.sounds.Played(), std::vector<std::string>{"zeq_wav02.wav"});
  EXPECT_EQ(harness_.hooks.lines, (std::vector<std::pair<int32_t, CharacterEvent>>{
                                      {0, CharacterEvent::kRonWin}, {3, CharacterEvent::kDealtIn}}));
  EXPECT_NE(human().hand[0] & kTileShown, 0u);

  // A computer East (the human sits South) draws its winning tile.
  table().ClearHands();
  table().state = TableState::kDiceAndDeal;
  // With the human at South, record 3 gets (2 - 1 + 3) % 4 = 0, which is East, so it moves first.
  DealHand(2);
  Player& east = record(3);
  ASSERT_EQ(east.seatIndex, 0);
  ASSERT_TRUE(BuildHand(east, kReadyOnFourCirclesB, 0b0111));
  ASSERT_TRUE(PlaceInWall(Pin(4), GetRoundState().liveWallPosition));
  harness_.sounds.Clear();
  harness_.hooks.lines.clear();
  // For a computer, one step covers both the draw and the win, with no bar in between.
  harness_.Step();
  EXPECT_EQ(table().state, TableState::kWinShow);
  EXPECT_EQ(table().winner, &east);
  // A computer's win on its own draw plays the same sound as a ron, while the human's plays
  // zeq_wav01.wav.
  EXPECT_EQ(harness_.sounds.Played(), std::vector<std::string>{"zeq_wav02.wav"});
  // Nobody dealt in, so the winner is the only one to speak.
  EXPECT_EQ(harness_.hooks.lines,
            (std::vector<std::pair<int32_t, CharacterEvent>>{{3, CharacterEvent::kTsumoWin}}));
}

TEST_F(OwnTurnTest, InRiichiWithAutoDiscardTheDrawnTileGoesInTheNextUpdateWithoutASound) {
  SetOptionField(0, kOptionRiichiAutoDiscard, kOptionRiichiAutoDiscard);
  DealOwnTurn(kReadyOnFourCirclesA, kEast);
  // Riichi is set directly on the record, so no riichi tile has been thrown and the East lands in
  // the first place of the river.
  human().riichi = 1;
  LeftClickStep();
  ASSERT_EQ(table().state, TableState::kHumanDiscard);
  harness_.sounds.Clear();
  // No click is given: this update throws the drawn tile by itself.
  harness_.Step();
  EXPECT_EQ(table().state, TableState::kAfterDiscard);
  EXPECT_TRUE(harness_.sounds.Played().empty());
  EXPECT_EQ(KindOf(human().river[0]), kEast);
}

TEST_F(TableClaimsTest, AComputerWithNineTerminalKindsEndsTheHandWhenTheRuleSaysSo) {
  SetOptionField(1, kRuleNineTerminals & 0x0FFFFFFF, kNineTerminalsAbort);
  DealHand(2);  // record 3 is East
  // Ten different terminal and honour kinds are held, so the rule's nine are met whatever tile is
  // drawn.
  ASSERT_TRUE(BuildHand(
      record(3),
      {Man(1), Man(9), Pin(1), Pin(9), Sou(1), Sou(9), kEast, kSouth, kWest, kNorth, Man(3), Man(4), Man(6)},
      0b0111));
  for (int i = 0; i < 3 && table().state != TableState::kExhaustiveShow; ++i) harness_.Step();
  EXPECT_EQ(table().state, TableState::kExhaustiveShow);
  EXPECT_EQ(table().endOfHandType, EndOfHandType::kNineTerminals);
  // The hand ends where the discard would have come, so the river stays empty.
  EXPECT_EQ(CountDiscards(record(3)), 0);
}

}  // namespace
}  // namespace zeq::test
