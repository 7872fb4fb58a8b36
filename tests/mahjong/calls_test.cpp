/*
 * Checks pon, chi and the three kans from offer to finished meld. A test lays out a hand and
 * usually a discard, lets a Can or Offer function fill the player's flags and option lists, then
 * runs an Execute function and reads back melds, river and round state. The hooks stand in for the
 * human: they supply the picked tile and collect the spoken events. Rule options are switched
 * through bits of Word(1), and options and picks refer to slots of the hand, so hands are sorted
 * first.
 */
#include "mahjong/calls.h"

#include <gtest/gtest.h>

#include <vector>

#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/rule_options.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

// Records the lines the calls speak and answers the human's hand-tile pick.
class CallHooks : public MatchHooks {
 public:
  // Hands the event's own number back as the line id and leaves the text buffer untouched; the
  // recorded order is what tests compare.
  void GetEventLine(int32_t, CharacterEvent event, int32_t& lineId, char*, size_t) override {
    events.push_back(event);
    lineId = static_cast<int32_t>(event);
  }
  // The answer counts from one: slot 0 is picked with 1, and 0 picks nothing.
  int PickHandTile() override { return pick; }
  std::vector<CharacterEvent> events;
  int pick = 0;
};

class CallsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Leaves tiles in the wall, so that the rules for the last discard stay out of the way unless
    // a test sets the count itself.
    GetRoundState().liveTilesLeft = 30;
    SetMatchHooks(&hooks);
  }
  // `seat` discards `tile`: it lies in its river and on the table.
  void Discard(int seat, const char* tile) {
    // The tile goes behind the discards already in the river, so repeated calls for one seat pile
    // up. The mask keeps the red-five flag on the current discard, which the pon test relies on.
    Player& q = players[seat];
    q.river[CountDiscards(q)] = Tile(tile) | kTileShown;
    GetRoundState().currentDiscard = Tile(tile) & kDiscardMask;
    GetRoundState().discarder = &q;
  }
  // Sorting puts characters before circles, bamboo and honours, which makes the expected slots
  // predictable: in 34467p 123m the 3 of circles is slot 3.
  void Hand(Player& p, const char* text) {
    SetHand(p, text);
    SortHand(p);
  }

  CallHooks hooks;
};

// An option reads kind, two slots, two tile codes. Kind 1 has the called tile at the top of the
// run, 2 in the middle, 3 at the bottom: on a 5, 3-4 is kind 1, 4-6 kind 2 and 6-7 kind 3.
struct ChiCase {
  const char* hand;
  const char* discard;
  bool computer;
  std::vector<ChiOption> options;  // slots refer to the sorted hand
};

TEST_F(CallsTest, ChiOptionsForATableOfHands) {
  const ChiCase cases[] = {
      // The second 4 adds no second (4, 6) option.
      {"34467p 123m 999s 11z",
       "5p",
       false,
       {{1, 3, 4, 0x802, 0x803}, {2, 4, 6, 0x803, 0x805}, {3, 6, 7, 0x805, 0x806}}},
      {"12m 456p 789p 11z 22z", "3m", false, {{1, 0, 1, 0x1000, 0x1001}}},
      {"89m 456p 789p 11z 22z", "7m", false, {{3, 0, 1, 0x1007, 0x1008}}},
      // A computer keeps its finished run 3-4-5: only 6-7 is left to chi with.
      {"34567p 123m 999s 11z", "5p", true, {{3, 6, 7, 0x805, 0x806}}},
      {"34567p 123m 999s 11z",
       "5p",
       false,
       {{1, 3, 4, 0x802, 0x803}, {2, 4, 6, 0x803, 0x805}, {3, 6, 7, 0x805, 0x806}}},
      {"12m 456p 789p 11z 22z", "3z", false, {}},
  };
  for (const ChiCase& c : cases) {
    SCOPED_TRACE(c.hand);
    Player& p = players[1];
    p.isComputer = c.computer;
    Hand(p, c.hand);
    // Seat 0 comes just before seat 1, the only seat a chi may take from.
    Discard(0, c.discard);
    EXPECT_EQ(CanChi(p), c.options.empty() ? 0 : 1);
    ASSERT_EQ(p.chiOptionCount, static_cast<int>(c.options.size()));
    for (size_t i = 0; i < c.options.size(); ++i) {
      const ChiOption& o = p.chiOptions[i];
      const ChiOption& e = c.options[i];
      EXPECT_EQ(o.kind, e.kind) << i;
      EXPECT_EQ(o.slotA, e.slotA) << i;
      EXPECT_EQ(o.slotB, e.slotB) << i;
      EXPECT_EQ(o.tileA, e.tileA) << i;
      EXPECT_EQ(o.tileB, e.tileB) << i;
    }
  }
}

TEST_F(CallsTest, ChiOnlyFromThePreviousSeatAndNeverOnTheLastDiscard) {
  Player& p = players[1];
  Hand(p, "12m 456p 789p 11z 22z");
  Discard(2, "3m");
  EXPECT_EQ(CanChi(p), 0) << "from the next seat";
  Discard(0, "3m");
  p.riichi = 1;
  EXPECT_EQ(CanChi(p), 0) << "in riichi";
  p.riichi = 0;
  GetRoundState().liveTilesLeft = 0;
  EXPECT_EQ(CanChi(p), 0);
  // The 3m from seat 0 is still on the table, so the empty wall alone refuses this pon; one live
  // tile is enough to allow it.
  Hand(p, "33m 456p 789p 11z 22z");
  EXPECT_EQ(CanPon(p), 0);
  GetRoundState().liveTilesLeft = 1;
  EXPECT_EQ(CanPon(p), 1);
  EXPECT_EQ(p.ponKind, Tile("3m"));
}

// Both hold the same 555p, so only isComputer separates the refusal from the offer.
TEST_F(CallsTest, ComputerNeverBreaksAFinishedSetForAPon) {
  Player& cpu = players[2];
  Hand(cpu, "555p 123m 789s 1z");
  Discard(0, "5p");
  EXPECT_EQ(CanPon(cpu), 0);
  Player& human = players[0];
  Hand(human, "555p 123m 789s 1z");
  Discard(1, "5p");
  EXPECT_EQ(CanPon(human), 1);
}

// The first three kinds are the finished run in ascending order. The fourth is the tile that would
// have completed the same two hand tiles from the other end: 4-5 called with a 3 also forbids the
// 6. It is 0 for a middle call such as 4-6 on a 5, and where the run ends at a 1 or 9, as with 8-9
// on a 7.
TEST_F(CallsTest, SwapCallKindsAfterAChi) {
  struct Case {
    const char* called;
    const char* a;
    const char* b;
    std::array<const char*, 4> kinds;
  };
  const Case cases[] = {
      {"3m", "4m", "5m", {"3m", "4m", "5m", "6m"}},    {"6m", "4m", "5m", {"4m", "5m", "6m", "3m"}},
      {"5m", "4m", "6m", {"4m", "5m", "6m", nullptr}}, {"7p", "8p", "9p", {"7p", "8p", "9p", nullptr}},
      {"3s", "1s", "2s", {"1s", "2s", "3s", nullptr}},
  };
  for (const Case& c : cases) {
    const auto kinds = SwapCallKindsAfterChi(Tile(c.called), Tile(c.a), Tile(c.b));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(kinds[i], c.kinds[i] ? Tile(c.kinds[i]) : 0u) << c.called << " " << i;
    }
  }
}

TEST_F(CallsTest, CalledTileLiesOnTheSideOfTheSeatItCameFrom) {
  // Record 0 calls; record k sits k seats on in turn order. Pon and chi are laid out from their
  // first slot on the right, kans from their fourth.
  struct Case {
    int discarder;
    int ponSideways;
    int kanSideways;
  };
  const Case cases[] = {{1, 0, 3}, {2, 1, 1}, {3, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discarder);
    // The sideways slot must follow from turn order alone, so both screen seats expect the same
    // result.
    for (int screenSeat : {0, 1}) {
      Player& p = players[0];
      p.screenSeat = screenSeat;
      p.melds.fill(Meld{});
      Hand(p, "555p 123m 789s 1z");
      Discard(c.discarder, "5p");
      // The pon runs on a copy, so p keeps its three fives for the open kan; the pon leaves the
      // discard on the table for it.
      Player pon = p;
      ExecutePon(pon);
      ASSERT_EQ(pon.melds[0].kind, MeldKind::kPon);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((pon.melds[0].tiles[i] & kTileSideways) != 0, i == c.ponSideways) << "pon " << i;
        EXPECT_NE(pon.melds[0].tiles[i] & kTileShown, 0u);
      }
      ExecuteOpenKan(p);
      ASSERT_EQ(p.melds[0].kind, MeldKind::kOpenKan);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((p.melds[0].tiles[i] & kTileSideways) != 0, i == c.kanSideways) << "kan " << i;
      }
      // Ten tiles less the three that join the discard.
      EXPECT_EQ(CountHandTiles(p), 7);
      players[c.discarder].river.fill(0);
    }
  }
}

TEST_F(CallsTest, ChiTakesTheDiscardFromThePreviousSeatOnItsLeft) {
  for (bool picked : {false, true}) {
    SCOPED_TRACE(picked);
    Player& p = players[0];
    Hand(p, "45m 789p 123s 11z 22z");
    Discard(3, "3m");
    ASSERT_EQ(CanChi(p), 1);
    if (picked) {
      // Slots count from zero and picks from one, hence the added 1.
      hooks.pick = p.chiOptions[0].slotA + 1;
      ASSERT_EQ(ExecuteHumanChi(p), 1);
      EXPECT_EQ(GetRoundState().currentDiscard, Tile("3m")) << "the human's pick leaves it";
    } else {
      ExecuteChi(p, 0);
      EXPECT_EQ(GetRoundState().currentDiscard, 0u);
    }
    const Meld& m = p.melds[0];
    ASSERT_EQ(m.kind, MeldKind::kChi);
    // The first slot lies on the right, so a tile from the previous seat, on the left, ends up in
    // slot 2.
    EXPECT_EQ(m.tiles[2], Tile("3m") | kTileShown | kTileSideways);
    EXPECT_EQ(m.tiles[3], 0u);
    EXPECT_EQ(p.justCalled, 1);
    EXPECT_NE(players[3].river[CountDiscards(players[3]) - 1] & kTileClaimed, 0u);
    EXPECT_EQ(CountHandTiles(p), 10);
    // Empties the melds so the second pass writes to meld 0 again.
    p.melds.fill(Meld{});
  }
}

TEST_F(CallsTest, PonFromTheOppositeSeatKeepsTheCalledTileBetweenTheHandTiles) {
  RoundState& rs = GetRoundState();
  Player& p = players[1];
  Hand(p, "55p 123m 789s 11z 22z");
  players[0].oneShot = players[2].oneShot = 1;
  // Seat 3 is two seats on from seat 1, hence the middle slot; 0p is the red five.
  Discard(3, "0p");
  rs.callsThisHand = 0;
  ExecutePon(p);
  const Meld& m = p.melds[0];
  EXPECT_EQ(m.tiles[0], Tile("5p") | kTileShown);
  EXPECT_EQ(m.tiles[1], Tile("0p") | kTileShown | kTileSideways) << "the red five keeps its flag";
  EXPECT_EQ(m.tiles[2], Tile("5p") | kTileShown);
  EXPECT_EQ(p.swapCallKinds, (std::array<TileKind, 4>{Tile("5p"), 0, 0, 0}));
  EXPECT_EQ(rs.callsThisHand, 1);
  EXPECT_EQ(players[0].oneShot + players[2].oneShot, 0);
  EXPECT_EQ(rs.currentDiscard, Tile("0p")) << "a pon leaves the discard as it is";
  EXPECT_EQ(hooks.events, std::vector<CharacterEvent>{CharacterEvent::kPon});
  EXPECT_EQ(p.justCalled, 1);
}

TEST_F(CallsTest, AddedKanKeepsTheRedFiveAndTurnsTheTileBesideTheCalledOne) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  Hand(p, "55p 123m 789s 11z 22z");
  Discard(2, "5p");
  ExecutePon(p);  // from the opposite seat: the called tile in slot 1
  // Turns the state after the pon into an ordinary turn with a drawn tile: no call pending, no
  // discard on the table, the new tile behind the others.
  p.justCalled = 0;
  rs.currentDiscard = 0;
  p.hand[CountHandTiles(p)] = Tile("0p");  // the red five drawn
  players[3].oneShot = 1;
  ASSERT_EQ(CanAddedKan(p), 1);
  ASSERT_EQ(p.kanOptionCount, 1);
  EXPECT_EQ(p.kanOptions[0].kind, MeldKind::kAddedKan);
  // The count of tiles is also the one-based pick of the last one, the red five just added.
  hooks.pick = CountHandTiles(p);
  ASSERT_EQ(ExecuteHumanKan(p), 1);
  const Meld& m = p.melds[0];
  EXPECT_EQ(m.kind, MeldKind::kAddedKan);
  // The mask drops the shown and sideways flags, leaving kind and red flag to compare.
  EXPECT_EQ(m.tiles[3] & (kTileRedFive | kKindMask), Tile("0p"));
  const bool sideways[4] = {false, true, true, false};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ((m.tiles[i] & kTileSideways) != 0, sideways[i]) << i;
    EXPECT_NE(m.tiles[i] & kTileShown, 0u) << i;
  }
  EXPECT_EQ(rs.robbingKanWindow, 1);
  EXPECT_EQ(players[3].oneShot, 0);
  EXPECT_EQ(p.kansDeclared, 1);
  EXPECT_EQ(rs.callsThisHand, 1) << "an added kan is no new call";
  EXPECT_EQ(p.kanOptionCount, 0);
}

TEST_F(CallsTest, ConcealedKanInRiichiEndsEveryOneShot) {
  RoundState& rs = GetRoundState();
  Player& p = players[1];
  Hand(p, "5555p 123m 789s 11z 22z");
  p.riichi = 1;
  p.oneShot = 1;
  players[2].oneShot = 1;
  rs.discarder = &players[0];
  ASSERT_EQ(CanConcealedKan(p), 1);
  EXPECT_EQ(p.kanOptions[0].kind, MeldKind::kConcealedKan);
  EXPECT_EQ(p.kanOptions[0].tile, Tile("5p"));
  ExecuteConcealedKan(p, 0);
  const Meld& m = p.melds[0];
  EXPECT_EQ(m.kind, MeldKind::kConcealedKan);
  // The two outer tiles lie face down and the two inner ones face up.
  EXPECT_EQ(m.tiles[0], Tile("5p") | kTileShown | kTileFaceDown);
  EXPECT_EQ(m.tiles[1], Tile("5p") | kTileShown);
  EXPECT_EQ(m.tiles[3], Tile("5p") | kTileShown | kTileFaceDown);
  EXPECT_EQ(p.oneShot + players[2].oneShot, 0);
  EXPECT_EQ(p.madeConcealedKan, 1);
  // A concealed kan counts as a call here, unlike the added kan, which builds on a pon already
  // counted.
  EXPECT_EQ(rs.callsThisHand, 1);
  EXPECT_EQ(CountHandTiles(p), 10);
  EXPECT_EQ(hooks.events, std::vector<CharacterEvent>{CharacterEvent::kKan});
}

TEST_F(CallsTest, KansOnAnEmptyWallOnlyWithTheOption) {
  RoundState& rs = GetRoundState();
  rs.liveTilesLeft = 0;
  Player& p = players[0];
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    // Bit 0x400 of Word(1) permits kans with no live tiles left; it does nothing for the pon.
    Word(1) = allowed ? Word(1) | 0x400 : Word(1) & ~0x400u;
    Hand(p, "555p 123m 789s 1z");
    Discard(1, "5p");
    EXPECT_EQ(CanOpenKan(p), allowed ? 1 : 0);
    EXPECT_EQ(CanPon(p), 0) << "never a pon on the last discard";
    rs.currentDiscard = 0;
    Hand(p, "5555p 123m 789s 1z");
    // Empties the option list after the open-kan check, so the concealed kan is judged on its own.
    p.kanOptionCount = 0;
    EXPECT_EQ(CanConcealedKan(p), allowed ? 1 : 0);
  }
}

TEST_F(CallsTest, NoFifthKanWithoutAReplacementTile) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  Hand(p, "5555p 123m 789s 1z");
  // The wall still holds 30 tiles, so the count of kans alone refuses both kinds; at three the
  // open kan is possible again.
  rs.kanCount = 4;
  EXPECT_EQ(CanConcealedKan(p), 0);
  Hand(p, "555p 123m 789s 1z");
  Discard(1, "5p");
  EXPECT_EQ(CanOpenKan(p), 0);
  rs.kanCount = 3;
  EXPECT_EQ(CanOpenKan(p), 1);
}

TEST_F(CallsTest, HumanChoicesMatchOnlyTheOptionsInUseAndTheSlotsThatExist) {
  Player& p = players[0];
  Hand(p, "5555p 123m 789s 1z");
  p.kanOptions[1] = KanOption{MeldKind::kConcealedKan, Tile("1z")};  // stale: not in use
  p.kanOptionCount = 0;
  ASSERT_EQ(CanConcealedKan(p), 1);
  // A hand has slots 1 to 14 in picks, so these fall outside on either side.
  for (int pick : {0, -1, 15, 99}) {
    hooks.pick = pick;
    EXPECT_EQ(ExecuteHumanKan(p), 0) << pick;
  }
  // Pick 11 is slot 10, after 123m, 5555p and 789s. It fits the stale second option, which must be
  // ignored because only one is in use.
  hooks.pick = 11;  // the East wind
  EXPECT_EQ(ExecuteHumanKan(p), 0);
  EXPECT_EQ(CountMelds(p), 0);

  Player& q = players[1];
  Hand(q, "45m 789p 123s 11z 22z");
  Discard(0, "3m");
  ASSERT_EQ(CanChi(q), 1);
  q.chiOptions[1] = ChiOption{2, 5, 6, Tile("9p"), Tile("1s")};  // stale: not in use
  // Pick 6 is slot 5, the first slot of the stale option; 0 and 15 name no slot.
  for (int pick : {0, 15, 6}) {
    hooks.pick = pick;
    EXPECT_EQ(ExecuteHumanChi(q), 0) << pick;
  }
  EXPECT_EQ(CountMelds(q), 0);
}

TEST_F(CallsTest, WithSwapCallsForbiddenAChiThatLeavesNoDiscardIsNotOffered) {
  Player& p = players[0];
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    // Bit 0x200 of Word(1) allows discarding a swap-call kind straight after the call.
    Word(1) = allowed ? Word(1) | 0x200 : Word(1) & ~0x200u;
    Hand(p, "3456m");
    Discard(3, "3m");
    // 4-5 on the 3 forbids 3 and 6, all that would be left.
    EXPECT_EQ(CanChi(p), allowed ? 1 : 0);
    EXPECT_EQ(OfferChi(p), allowed ? 1 : 0);
    // A computer is not offered the call but decides it; 4-6 on the 5 leaves it a 4 and a 6.
    Player& cpu = players[1];
    Hand(cpu, "4466m");
    Discard(0, "5m");
    // The 4 and 6 left over are both forbidden kinds, yet the answer is 1 under either setting.
    EXPECT_EQ(CanChi(cpu), 1);
  }
}

// For a computer the flag canOpenKan is still set although the offer returns 0. For the human the
// offers return 1 and leave the hand unmelded until a choice is made.
TEST_F(CallsTest, ComputersNeverCallAKanAndTheHumanIsAsked) {
  Player& cpu = players[1];
  Hand(cpu, "555p 123m 789s 1z");
  Discard(0, "5p");
  EXPECT_EQ(OfferKan(cpu), 0);
  EXPECT_EQ(cpu.canOpenKan, 1);
  Player& human = players[0];
  Hand(human, "555p 123m 789s 1z");
  Discard(2, "5p");
  EXPECT_EQ(OfferKan(human), 1);
  EXPECT_EQ(human.kanOptions[0].kind, MeldKind::kOpenKan);
  EXPECT_EQ(OfferPon(human), 1);
  EXPECT_EQ(CountMelds(human), 0) << "the human is only asked";
}

TEST_F(CallsTest, OpenKanTakesTheDiscardOutOfReach) {
  RoundState& rs = GetRoundState();
  Player& p = players[0];
  Hand(p, "555p 123m 789s 1z");
  Discard(1, "5p");
  p.canRon = 1;
  rs.robbingKanWindow = 1;
  ExecuteOpenKan(p);
  EXPECT_EQ(p.canRon, 0);
  EXPECT_EQ(p.kansDeclared, 1);
  EXPECT_EQ(rs.robbingKanWindow, 0);
  // Unlike a pon or chi, which set justCalled, since a tile is drawn before the next discard.
  EXPECT_EQ(p.justCalled, 0) << "the replacement draw follows";
  ASSERT_EQ(DrawReplacementTile(p), 1);
  EXPECT_EQ(p.replacementDraws, 1);
}

TEST_F(CallsTest, CallPromptEnablesTheButtonsFromTheOfferFlags) {
  Player& p = players[0];
  p.canPon = 1;
  p.canAddedKan = 1;
  p.canRon = 1;
  CallPrompt prompt;
  EXPECT_EQ(FillCallPrompt(prompt, p), 0);
  // The whole row is compared, so a button enabled without its offer fails too.
  EXPECT_EQ(prompt.flags, (std::array<int, 12>{1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0}));
  // Clears the four-bit field before setting it, so no earlier value mixes in. With this setting
  // and a hand of all thirteen terminal and honour kinds, the return value and the last two flags
  // turn to 1.
  Word(1) = (Word(1) & ~0xF000u) | 0x2000;
  Hand(p, "19m 19p 19s 1234567z 2m");
  EXPECT_EQ(FillCallPrompt(prompt, p), 1);
  EXPECT_EQ(prompt.flags[10], 1);
  EXPECT_EQ(prompt.flags[11], 1);
}

}  // namespace
}  // namespace zeq::test
