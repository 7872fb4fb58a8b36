// The Table's states and the bookkeeping around the hands: construction, fades, the prologue
// that holds the state machine, the icons, the dice, the lookups, placings, the doubled-payment
// seat, abortive draws, the reward hand-over and the frame of each state.
#include <gtest/gtest.h>

#include <set>

#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "table/table_services.h"
#include "tests/table/table_fixture.h"

namespace zeq::test {
namespace {

// The fixture's table is checked before any update runs, so whatever holds here was done by
// construction. The round state and the table point at the same four records, so a change made
// through either is seen by both; the dice have already been thrown once, which later tests must
// allow for when they count throws.
TEST_F(TableTest, ANewTableIsAlreadyDealtWithTheHumanInRecordZero) {
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(CountHandTiles(record(r)), 13);
    EXPECT_EQ(record(r).isComputer, r == 0 ? 0 : 1);
    EXPECT_EQ(record(r).personality, 0x20108FFFu);
    EXPECT_EQ(GetRoundState().players[r], &record(r));
    EXPECT_EQ(table().playerPointers[r], &record(r));
  }
  EXPECT_EQ(table().state, TableState::kFadeIn);
  EXPECT_EQ(table().fadeLevel, 100);
  EXPECT_EQ(table().waitTimer.intervalMs, 1000);
  EXPECT_EQ(table().waitTimer.startMs, 0u);
  EXPECT_EQ(table().deadWallLift.mode, DeadWallLift::kIdle);
  EXPECT_EQ(table().deadWallLift.height, DeadWallLift::kLowest);
  EXPECT_EQ(harness_.services.throws, 1);
}

// Each case is stepped until its state changes or the update returns non-zero. The counts fit two
// levels an update: 100 takes 50, and 45 takes 23 because the last step has one level left to
// cover. kFadeOut from 50 takes 26, one more than 50 / 2, and is the one fade here that ends by
// returning 1.
TEST_F(TableTest, EachFadeTakesItsNumberOfUpdates) {
  struct Case {
    TableState state;
    int fade;
    int updates;
  };
  const Case cases[] = {{TableState::kFadeIn, 100, 50},
                        {TableState::kWinFadeOut, 45, 23},
                        {TableState::kAbortiveFadeOut, 45, 23},
                        {TableState::kExhaustiveFadeOut, 45, 23},
                        {TableState::kFadeOut, 50, 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    DealHand(1);
    table().state = c.state;
    table().fadeLevel = c.fade;
    int updates = 0, result = 0;
    // The limit of 200 turns a fade that never finishes into a failed count instead of an endless
    // loop.
    while (table().state == c.state && result == 0 && updates < 200) {
      result = harness_.Step();
      ++updates;
    }
    EXPECT_EQ(updates, c.updates);
    EXPECT_EQ(result, c.state == TableState::kFadeOut ? 1 : 0);
  }
}

// One rising step adds 0.075, taking -0.5 to -0.425. The full travel of 1.5 is 20 such steps, so
// 25 steps overshoot on purpose: the height must stop exactly at 1.0 or -0.5 and the mode must
// fall back to kIdle. An idle lift keeps whatever height it has, even one between the bounds.
TEST(DeadWallLiftTest, RisesAndSinksWithinItsBounds) {
  struct Case {
    int mode;
    float height;
    int steps;
    float endHeight;
    int endMode;
  };
  const Case cases[] = {{DeadWallLift::kRising, -0.5f, 1, -0.425f, DeadWallLift::kRising},
                        {DeadWallLift::kRising, -0.5f, 25, 1.0f, DeadWallLift::kIdle},
                        {DeadWallLift::kSinking, 1.0f, 25, -0.5f, DeadWallLift::kIdle},
                        {DeadWallLift::kIdle, 0.3f, 5, 0.3f, DeadWallLift::kIdle}};
  for (const Case& c : cases) {
    DeadWallLift lift{c.mode, c.height};
    for (int i = 0; i < c.steps; ++i) lift.Step();
    EXPECT_FLOAT_EQ(lift.height, c.endHeight);
    EXPECT_EQ(lift.mode, c.endMode);
  }
}

// Two identical clicks must do different things. The first clears the text and sets the line id to
// -1 but leaves the state at kWinShow; the second finds no line pending and moves on to
// kWinFadeIn. If the first click were not used up by the speech line, the win display would be
// skipped along with it.
TEST_F(TableTest, ASpeechLineHoldsTheTableUntilAClickThatDoesNothingElse) {
  DealHand(1);
  table().state = TableState::kWinShow;
  std::snprintf(record(2).speechText.data(), record(2).speechText.size(), "a line");
  record(2).speechLineId = 3;
  harness_.Step();
  EXPECT_EQ(GetInputState()->cursorKind, kCursorClickToContinue);
  LeftClickStep();
  EXPECT_EQ(record(2).speechText[0], 0);
  EXPECT_EQ(record(2).speechLineId, -1);
  EXPECT_EQ(table().state, TableState::kWinShow);
  LeftClickStep();
  EXPECT_EQ(table().state, TableState::kWinFadeIn);
}

// Every pass sends both buttons, because each would normally have an effect: the middle one cycles
// the panel opacity. With the bar open the fade level must stay at 60 and the opacity at its
// starting kFourFifths, while the quit and cancel entries are still kept enabled.
TEST_F(TableTest, WhileTheBarIsOpenNothingMovesAndItsFlagsFollowTheHuman) {
  table().state = TableState::kFadeIn;
  table().fadeLevel = 60;
  GetActionMenu()->Open();
  for (int i = 0; i < 12; ++i) {
    harness_.Click(platform::MouseButton::kMiddle);
    harness_.Click(platform::MouseButton::kLeft);
    harness_.Step();
  }
  EXPECT_EQ(table().fadeLevel, 60);
  EXPECT_EQ(table().panelOpacityMode, PanelOpacityMode::kFourFifths);
  EXPECT_EQ(GetActionMenu()->enableFlags[kActionMenuCommandMode][kQuitPosition], 1);
  EXPECT_EQ(GetActionMenu()->enableFlags[kActionMenuCommandMode][kCancelPosition], 1);
  // Updates never draw; the frame is the table's while the bar is open.
  EXPECT_EQ(harness_.frames.last, "");
  // The state is still kFadeIn, whose own frame is "fade-in", so getting "table" shows that the
  // open bar overrides the choice made by state.
  table().Draw();
  EXPECT_EQ(harness_.frames.last, "table");
}

// The wait state is entered even without the pause option, but then lasts a single update. With
// the option it lasts 35 updates, and a click before the second update ends it within that same
// update.
TEST_F(TableTest, TheComputersPauseLastsMoreThanASecondOrUntilAClick) {
  struct Case {
    const char* name;
    bool pause;
    int clickAtUpdate;  // 0: none
    int waitUpdates;
  };
  const Case cases[] = {
      {"no pause", false, 0, 1}, {"pause", true, 0, 35}, {"pause cut by a click", true, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument selects the bits and the third gives their new value, so passing 0
    // switches the pause off.
    SetOptionField(0, kOptionCpuWait, c.pause ? kOptionCpuWait : 0);
    DealHand(2);  // a computer is East
    harness_.Step();
    ASSERT_EQ(table().state, TableState::kComputerWait);
    int updates = 0;
    while (table().state == TableState::kComputerWait && updates < 100) {
      // The count is raised before the comparison, so it starts at 1 and a clickAtUpdate of 0
      // never matches. The click is queued ahead of the step so that this very update sees it.
      if (++updates == c.clickAtUpdate) harness_.Click(platform::MouseButton::kLeft);
      harness_.Step();
    }
    EXPECT_EQ(updates, c.waitUpdates);
    EXPECT_EQ(table().state, TableState::kComputerDiscard);
    table().ClearHands();
  }
}

// The opacity icon is centred on (512, 336), and points 16 away, at x 496, x 528 and y 320,
// already miss it. x 528 lies midway between the two icons and belongs to neither. Hovering lights
// an icon without a click; the result is 1 for the opacity icon and 2 for the menu icon only when
// clicked.
TEST_F(TableTest, PanelIconsAnswerOnlyStrictlyInsideAndTheMenuIconLeavesTheOpacity) {
  struct Case {
    int x, y;
    bool click;
    int result;
    PanelOpacityMode mode;
    uint8_t opacityHover, menuHover;
  };
  const Case cases[] = {
      {512, 336, false, 0, PanelOpacityMode::kFourFifths, kIconHover, 0},
      {496, 336, true, 0, PanelOpacityMode::kFourFifths, 0, 0},
      {528, 336, true, 0, PanelOpacityMode::kFourFifths, 0, 0},
      {512, 320, true, 0, PanelOpacityMode::kFourFifths, 0, 0},
      {512, 336, true, 1, PanelOpacityMode::kTwoFifths, kIconHover, 0},
      {544, 336, true, 2, PanelOpacityMode::kFourFifths, 0, kIconHover},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    // Set again for each case, since the click on the opacity icon moves the mode on to
    // kTwoFifths.
    table().panelOpacityMode = PanelOpacityMode::kFourFifths;
    harness_.MoveTo(c.x, c.y);
    if (c.click) harness_.Click(platform::MouseButton::kLeft);
    EXPECT_EQ(table().HitTestPanelIcons(), c.result);
    EXPECT_EQ(table().panelOpacityMode, c.mode);
    EXPECT_EQ(table().opacityIconHover, c.opacityHover);
    EXPECT_EQ(table().menuIconHover, c.menuHover);
    // A click on an icon is used up.
    EXPECT_EQ(GetInputState()->leftClicked, c.click && c.result == 0 ? 1 : 0);
    // Ends the input step so that a click that missed both icons is not still pending in the next
    // case.
    GetInputState()->EndStep();
  }
  // The cycle starts from kFourFifths, which the last case above leaves in place, and three middle
  // clicks bring it back there.
  for (PanelOpacityMode next :
       {PanelOpacityMode::kTwoFifths, PanelOpacityMode::kHidden, PanelOpacityMode::kFourFifths}) {
    harness_.Click(platform::MouseButton::kMiddle);
    table().CycleOpacityOnMiddleClick();
    EXPECT_EQ(table().panelOpacityMode, next);
    GetInputState()->EndStep();
  }
}

// RunDiceThrow is called once per update and keeps its own progress: throw, settle, wait for a
// click, then hide the dice and return 1. The call after that must throw afresh, which shows that
// finishing resets the progress. Throws are counted from the value at entry because construction
// has already made one.
TEST_F(TableTest, TheDiceAreThrownSettleAndWaitForAClick) {
  const int throws = harness_.services.throws;
  EXPECT_EQ(table().RunDiceThrow(), 0);
  EXPECT_EQ(harness_.services.throws, throws + 1);
  EXPECT_EQ(table().RunDiceThrow(), 0);  // settled
  EXPECT_EQ(table().RunDiceThrow(), 0);
  EXPECT_EQ(GetInputState()->cursorKind, kCursorClickToContinue);
  harness_.Click(platform::MouseButton::kLeft);
  EXPECT_EQ(table().RunDiceThrow(), 1);
  EXPECT_EQ(harness_.services.hides, 1);
  GetInputState()->EndStep();
  EXPECT_EQ(table().RunDiceThrow(), 0);
  EXPECT_EQ(harness_.services.throws, throws + 2);
}

// Next, opposite and previous are the screen seats 1, 2 and 3 further on, wrapping after seat 3.
// For character 7 at seat 3 the opposite is seat (3 + 2) % 4 = 1, character 5, and the next is
// seat 0, character 0. That last answer is why "none" has to be kNoCharacter and not 0.
TEST_F(TableTest, CharacterLookupsFollowTheScreenSeatsAndAnswerMinusOneForNone) {
  // Records 0..3 at screen seats 0..3, character 0 being a real one.
  const int32_t ids[4] = {0, 5, 6, 7};
  for (int r = 0; r < 4; ++r) {
    record(r).characterId = ids[r];
    record(r).screenSeat = r;
  }
  struct Case {
    int32_t (Table::*lookup)(int32_t) const;
    int32_t id;
    int32_t expected;
  };
  const Case cases[] = {{&Table::CharacterIdOpposite, 0, 6},
                        {&Table::CharacterIdNext, 0, 5},
                        {&Table::CharacterIdPrevious, 0, 7},
                        {&Table::CharacterIdOpposite, 7, 5},
                        {&Table::CharacterIdNext, 7, 0},
                        {&Table::CharacterIdOpposite, 99, kNoCharacter},
                        {&Table::CharacterIdNext, 99, kNoCharacter},
                        {&Table::CharacterIdPrevious, 99, kNoCharacter},
                        {&Table::RandomOtherCharacterId, 99, kNoCharacter}};
  for (const Case& c : cases) EXPECT_EQ((table().*c.lookup)(c.id), c.expected) << c.id;
  // The last record holding the id speaks.
  record(3).characterId = 5;
  // Character 5 now sits at seats 1 and 3. Seat 3 is followed by character 0, whereas seat 1 would
  // have given 6.
  EXPECT_EQ(table().CharacterIdNext(5), 0);
  record(3).characterId = 7;
  std::set<int32_t> seen;
  // Sixty draws make it very unlikely that one of three evenly chosen opponents never turns up.
  // Comparing the whole set also proves that the asking character 0 was not drawn.
  for (int i = 0; i < 60; ++i) seen.insert(table().RandomOtherCharacterId(0));
  EXPECT_EQ(seen, (std::set<int32_t>{5, 6, 7}));
}

// Placings are always four different numbers, even for equal points. In the first case record 2
// leads with 30000, records 0 and 1 tie for the second and third places, and record 0, being
// earlier, takes 3 while record 1 takes 2. A full tie therefore gives 4, 3, 2, 1, and negative
// points sort below the rest.
TEST_F(TableTest, PlacingsGiveTheWorsePlaceToTheEarlierRecordOnATie) {
  struct Case {
    std::array<int32_t, 4> points;
    std::array<int32_t, 4> placings;
  };
  const Case cases[] = {{{25000, 25000, 30000, 20000}, {3, 2, 1, 4}},
                        {{25000, 25000, 25000, 25000}, {4, 3, 2, 1}},
                        {{40000, 30000, 20000, 10000}, {1, 2, 3, 4}},
                        {{10000, 30000, 30000, 30000}, {4, 3, 2, 1}},
                        {{-500, 60000, 20500, 20000}, {4, 1, 2, 3}}};
  for (const Case& c : cases) {
    for (int r = 0; r < 4; ++r) record(r).points = c.points[r];
    table().AssignPlacings();
    for (int r = 0; r < 4; ++r) EXPECT_EQ(record(r).placing, c.placings[r]) << "record " << r;
  }
}

TEST_F(TableTest, TheDiceTotalMarksTheDoubledPaymentSeatOnlyWithTheSetting) {
  SeatHuman(1);  // records 0..3 hold East..North
  SetOptionField(2, 0xF00, 0xF00);
  for (int total = 2; total <= 12; ++total) {
    harness_.services.fixedTotal = total;
    table().SetDiceSeatFlags();
    // Counting the seats round from East as 1, a total of 5 comes back to East and 7 lands on wind
    // 3. Multiples of 4 leave remainder 0 and must map to 4, as no seat has wind 0.
    const int flaggedWind = total % 4 == 0 ? 4 : total % 4;
    for (int r = 0; r < 4; ++r)
      EXPECT_EQ(record(r).doubledPaymentSeat, record(r).seatWind == flaggedWind ? 1 : 0) << "total " << total;
  }
  SetOptionField(2, 0xF00, 0);
  harness_.services.fixedTotal = 12;
  // The loop ended on a total of 12, which flagged wind 4. Using 12 again with the setting off
  // shows that the old flag is cleared, not merely left alone.
  table().SetDiceSeatFlags();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(record(r).doubledPaymentSeat, 0);
}

// The near misses fix the limits of each rule: equal first discards count for winds but not
// dragons, four kans must be spread over more than one player, and riichi needs all four. The
// cases set both the round's kan count and the counts per player, since the total alone cannot
// tell two players from one.
TEST_F(TableTest, AbortiveDrawsAndTheirNearMisses) {
  struct Case {
    const char* name;
    std::array<TileKind, 4> firstDiscards;  // 0: no discard
    int kanCount;
    std::array<int, 4> kans;
    std::array<int, 4> riichi;
    EndOfHandType type;
  };
  // Four empty rivers are also four equal values, yet they must not pass for four equal winds.
  const std::array<TileKind, 4> none{};
  const Case cases[] = {
      {"four North", {kNorth, kNorth, kNorth, kNorth}, 0, {}, {}, EndOfHandType::kFourWinds},
      {"three North and an East", {kNorth, kNorth, kNorth, kEast}, 0, {}, {}, EndOfHandType::kNone},
      {"four of a dragon", {kRedDragon, kRedDragon, kRedDragon, kRedDragon}, 0, {}, {}, EndOfHandType::kNone},
      {"four kans by two players", none, 4, {2, 0, 2, 0}, {}, EndOfHandType::kFourKans},
      {"four kans by one player", none, 4, {0, 4, 0, 0}, {}, EndOfHandType::kNone},
      {"four in riichi", none, 0, {}, {1, 1, 1, 1}, EndOfHandType::kFourRiichi},
      {"three in riichi", none, 0, {}, {1, 1, 0, 1}, EndOfHandType::kNone},
  };
  DealHand(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int r = 0; r < 4; ++r) {
      record(r).river.fill(0);
      record(r).river[0] = c.firstDiscards[r];
      record(r).kansDeclared = c.kans[r];
      record(r).riichi = c.riichi[r];
    }
    GetRoundState().kanCount = c.kanCount;
    EXPECT_EQ(table().CheckAbortiveDraw(), c.type == EndOfHandType::kNone ? 0 : 1);
    // Nothing here resets the type between cases, so a near miss that follows a real abortive draw
    // checks that kNone is written over the earlier result.
    EXPECT_EQ(table().endOfHandType, c.type);
  }
  // At the start of a turn the hand ends there.
  for (int r = 0; r < 4; ++r) {
    record(r).river.fill(0);
    record(r).river[0] = kNorth;
  }
  table().state = TableState::kTurnStart;
  harness_.Step();
  EXPECT_EQ(table().state, TableState::kAbortiveShow);
}

// First place rewards every opponent who has pictures; second place rewards one, trying the fourth
// before the third; third place can reward only the fourth; fourth place gets nothing. When no one
// qualifies, the step out of the standings returns 1 and the reward screen is never asked for.
TEST_F(TableTest, TheRewardGoesOnlyToOpponentsTheHumanBeat) {
  struct Case {
    const char* name;
    std::array<int32_t, 4> placings;
    // Keyed by character id, which the loop below makes equal to the record index, so keys,
    // rewarded ids and positions in placings all name the same player.
    std::map<int32_t, int> pictures;
    std::vector<int32_t> rewarded;  // empty: the match ends at once
  };
  const Case cases[] = {
      {"first: every opponent with pictures", {1, 2, 3, 4}, {{1, 3}, {3, 5}}, {1, 3}},
      {"first, nobody has pictures", {1, 2, 3, 4}, {}, {}},
      {"second: the lowest placed", {2, 1, 3, 4}, {{2, 1}, {3, 1}}, {3}},
      {"second: the fourth has none, the third has", {2, 1, 3, 4}, {{1, 1}, {2, 1}}, {2}},
      {"third: only the fourth may be rewarded", {3, 1, 2, 4}, {{1, 1}, {2, 1}}, {}},
      {"third: the fourth", {3, 4, 1, 2}, {{1, 1}}, {1}},
      {"fourth: never", {4, 1, 2, 3}, {{1, 1}, {2, 1}, {3, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int r = 0; r < 4; ++r) {
      record(r).characterId = r;
      record(r).placing = c.placings[r];
    }
    harness_.services.pictures = c.pictures;
    harness_.services.rewards.clear();
    table().state = TableState::kStandingsOut;
    const int result = harness_.Step();
    if (c.rewarded.empty()) {
      EXPECT_EQ(result, 1);
      EXPECT_TRUE(harness_.services.rewards.empty());
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(table().state, TableState::kReward);
    ASSERT_EQ(harness_.services.rewards.size(), 1u);
    EXPECT_EQ(harness_.services.rewards[0], c.rewarded);
    // The match ends when the reward screen reports done.
    int updates = 0;
    while (harness_.Step() == 0 && updates < 10) ++updates;
    // Two steps return 0 and the third, which is not counted, returns non-zero and ends the match.
    EXPECT_EQ(updates, 2);
  }
}

TEST_F(TableTest, EachStateHasItsFrameAndTheBarShowsTheTable) {
  struct Case {
    TableState state;
    const char* frame;
  };
  const Case cases[] = {
      {TableState::kFadeIn, "fade-in"},
      {TableState::kDiceAndDeal, "table"},
      {TableState::kTurnStart, "table"},
      {TableState::kHumanDiscard, "table"},
      {TableState::kKanChoice, "table"},
      {TableState::kQuitConfirm, "table"},
      {TableState::kWinShow, "win-0"},
      {TableState::kWinFadeIn, "win-0"},
      {TableState::kWinSettled, "win-0.75"},
      {TableState::kWinScores, "win-0.75"},
      {TableState::kHandEnd, "win-0.75"},
      {TableState::kWinFadeOut, "win-fade-out"},
      {TableState::kStandings, "standings"},
      {TableState::kStandingsOut, "standings-out"},
      {TableState::kRulesView, "rules"},
      {TableState::kAbortiveShow, "abortive"},
      {TableState::kAbortiveFadeOut, "abortive"},
      {TableState::kExhaustiveShow, "exhaustive"},
      {TableState::kExhaustiveScores, "exhaustive"},
      {TableState::kExhaustiveFadeOut, "exhaustive"},
      {TableState::kFadeOut, "table-fade"},
      {TableState::kReward, ""},
  };
  for (const Case& c : cases) {
    // Cleared before each draw so that an empty result means nothing was recorded. Without it
    // kReward would still show the frame of the state before it.
    harness_.frames.last.clear();
    table().state = c.state;
    table().Draw();
    EXPECT_EQ(harness_.frames.last, c.frame) << static_cast<int>(c.state);
  }
  DeleteGraphicsDevice();
  // Open, or sliding away after a command, the bar holds the table frame in every state; out
  // after Rules it does not.
  ActionMenu& menu = *GetActionMenu();
  // kWinShow would draw "win-0" by itself, so "table" can come only from the bar.
  table().state = TableState::kWinShow;
  menu.openRequest = 1;
  table().Draw();
  EXPECT_EQ(harness_.frames.last, "table");
  menu.openRequest = 0;
  // No longer requested open, but only partly slid away: the bar must go on holding the table
  // frame until it has gone.
  menu.command = MenuCommand::kTsumo;
  menu.slide = 17.5f;
  table().Draw();
  EXPECT_EQ(harness_.frames.last, "table");
  menu.command = MenuCommand::kRules;
  menu.slide = kActionMenuFullSlide;
  table().state = TableState::kRulesView;
  table().Draw();
  EXPECT_EQ(harness_.frames.last, "rules");
}

// Passing null installs the default services. They report dice, scenes and screens as finished at
// once, so a table that waits on them moves on instead of hanging, and they offer no pictures, so
// no one qualifies for a reward.
TEST(TableServicesTest, TheDefaultsActLikeMissingContent) {
  SetTableServices(nullptr);
  TableServices& services = GetTableServices();
  // Repeated because a single throw would check just one total against the range of two dice.
  for (int i = 0; i < 50; ++i) {
    services.ThrowDice();
    EXPECT_EQ(services.StepDice(), 1);
    EXPECT_GE(services.DiceTotal(), 2);
    EXPECT_LE(services.DiceTotal(), 12);
  }
  EXPECT_TRUE(services.IsSceneAtEnd(kStandingsScene));
  EXPECT_LE(services.PictureCount(0), 0);
  EXPECT_NE(services.UpdateRewardScreen(), 0);
  EXPECT_NE(services.UpdateInGameOptions(), 0);
}

}  // namespace
}  // namespace zeq::test
