/*
 * Drives the settlement code with hand-set point values, so no winning hand has to be built, and
 * checks who pays whom after wins, draws and the end of a match. Option words and player fields
 * are set first, one settlement runs, and its effect is read from three places: handChange for the
 * payments, pendingChange for points not yet counted in, and points for the score itself. Most
 * table settlements are also checked for conservation, meaning that the points of all seats plus
 * the sticks add up to the same sum before and after. In the expected arrays players[0] is the
 * dealer and south() is index 1.
 */
#include "mahjong/payments.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "mahjong/yaku_record.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

class PaymentsTest : public WinTest {
 protected:
  // Points still to count included, plus the sticks on the table.
  int Total() {
    // A stick is worth 1000, so a winner collecting the sticks leaves the sum unchanged.
    int total = 1000 * GetRoundState().riichiSticks;
    for (const Player& p : players) total += p.points + p.pendingChange;
    return total;
  }
  std::array<int, 4> Changes() {
    return {players[0].handChange, players[1].handChange, players[2].handChange, players[3].handChange};
  }
  // The discarder is set for self-draws as well, so those cases also show that players[2] is not
  // made to pay alone when canRon is 0.
  void Win(Player& winner, int value, bool ron) {
    winner.bestYaku[kYakuWordPoints] = value;
    winner.canRon = ron;
    winner.canTsumo = !ron;
    GetRoundState().discarder = &players[2];
    const int before = Total();
    SettleWin(winner);
    EXPECT_EQ(Total(), before);
  }
};

TEST_F(PaymentsTest, RonWithHonbaAndSticks) {
  GetRoundState().honba = 2;
  GetRoundState().riichiSticks = 1;
  Win(south(), 7700, true);
  // Each honba adds 300 to a ron: players[2] pays 7700 + 2 * 300 = 8300, and the winner adds the
  // 1000 stick for 9300.
  EXPECT_EQ(Changes(), (std::array<int, 4>{0, 9300, -8300, 0}));
  EXPECT_EQ(GetRoundState().riichiSticks, 0);
  EXPECT_EQ(south().winsInMatch, 1);
  EXPECT_EQ(south().winsInEastRound, 1);
  EXPECT_EQ(south().pendingChange, 9300);
}

TEST_F(PaymentsTest, SelfDrawnWins) {
  GetRoundState().honba = 1;
  GetRoundState().riichiSticks = 2;
  Win(south(), 3900, false);
  // The dealer's half of 3900 is 1950, rounded up to 2000, and the quarters of 975 become 1000.
  // Each payer adds 100 for the honba, making 4300, and the two sticks bring 2000 more.
  EXPECT_EQ(Changes(), (std::array<int, 4>{-2100, 4300 + 2000, -1100, -1100}));
  for (Player& p : players) p.handChange = 0;
  GetRoundState().honba = 0;
  Win(players[0], 12000, false);
  EXPECT_EQ(Changes(), (std::array<int, 4>{12000, -4000, -4000, -4000}));
}

TEST_F(PaymentsTest, TheDoubledPaymentSeat) {
  Word(2) |= 0xF00;
  players[2].doubledPaymentSeat = 1;
  Win(south(), 2000, true);
  EXPECT_EQ(Changes(), (std::array<int, 4>{0, 4000, -4000, 0}));
  for (Player& p : players) p.handChange = 0;
  Win(south(), 2000, false);  // only the flagged payer's share counts twice
  // players[2] owes 500 doubled to 1000, players[3] a plain 500 and the dealer 1000, so the winner
  // gets 2500 rather than 2000.
  EXPECT_EQ(Changes(), (std::array<int, 4>{-1000, 2500, -1000, -500}));
}

TEST_F(PaymentsTest, FalseWinsAndWinsWorthNothing) {
  GetRoundState().riichiSticks = 1;
  Win(south(), -8000, true);
  // A negative value reverses a self-draw's payments even though canRon is set: the winner pays
  // all three seats, the dealer double, and the stick stays on the table.
  EXPECT_EQ(Changes(), (std::array<int, 4>{4000, -8000, 2000, 2000}));
  EXPECT_EQ(GetRoundState().riichiSticks, 1);
  EXPECT_EQ(south().winsInMatch, 0);
  for (Player& p : players) p.handChange = 0;
  // The field is cleared before it is set so that no old bit mixes into the new choice. With this
  // value the penalty is split evenly, 4000 each, instead of 6000 to the dealer and 3000 to the
  // others.
  Word(1) = (Word(1) & ~0x7000000u) | 0x2000000;
  Win(south(), -12000, false);
  EXPECT_EQ(Changes(), (std::array<int, 4>{4000, -12000, 4000, 4000}));
  for (Player& p : players) p.handChange = 0;
  Win(south(), 0, false);
  EXPECT_EQ(Changes(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(GetRoundState().riichiSticks, 1);
  EXPECT_EQ(south().winsInMatch, 0);
}

// The second argument is the divisor's case: 1 gives thirds for a dealer's win, 2 gives half from
// the dealer and a quarter from others. So 2000 / 3 = 666 becomes 700 and 2900 / 4 = 725 becomes
// 800. The result is the payer's change, hence negative for a real win and positive for a penalty.
TEST(TsumoShareTest, SharesRoundedUpToHundreds) {
  Player dealer, other;
  dealer.seatWind = 1;
  other.seatWind = 3;
  EXPECT_EQ(ComputeTsumoShare(2000, 1, other), -700);
  EXPECT_EQ(ComputeTsumoShare(3900, 1, other), -1300);
  EXPECT_EQ(ComputeTsumoShare(48000, 1, other), -16000);
  EXPECT_EQ(ComputeTsumoShare(1000, 2, dealer), -500);
  EXPECT_EQ(ComputeTsumoShare(1000, 2, other), -300);
  EXPECT_EQ(ComputeTsumoShare(2900, 2, dealer), -1500);
  EXPECT_EQ(ComputeTsumoShare(2900, 2, other), -800);
  EXPECT_EQ(ComputeTsumoShare(224000, 2, dealer), -112000);
  EXPECT_EQ(ComputeTsumoShare(224000, 2, other), -56000);
  EXPECT_EQ(ComputeTsumoShare(-12000, 1, other), 4000);
  EXPECT_EQ(ComputeTsumoShare(-8000, 2, dealer), 4000);
  EXPECT_EQ(ComputeTsumoShare(-8000, 2, other), 2000);
}

TEST_F(PaymentsTest, AllTerminalDiscardsPayout) {
  Word(1) = (Word(1) & ~0x70000u) | 0x10000;
  // A 5m in the first river slot rules a seat out; players[3] and south then get rivers of
  // terminals and honours only, so two seats qualify but one is paid.
  for (Player& p : players) p.river[0] = Tile("5m");
  players[3].river = {};
  players[3].river[0] = Tile("1m");
  players[3].river[1] = Tile("7z");
  south().river = {};
  south().river[0] = Tile("9s");
  const int before = Total();
  EXPECT_EQ(SettleAllTerminalDiscards(), 1);
  EXPECT_EQ(Total(), before);
  // South comes first in seat-wind order.
  EXPECT_EQ(Changes(), (std::array<int, 4>{-4000, 8000, -2000, -2000}));
  // A claimed discard disqualifies its river although the tile is a terminal, so the payout passes
  // to players[3].
  south().river[1] = Tile("9s") | kTileClaimed;
  for (Player& p : players) p.handChange = 0;
  EXPECT_EQ(SettleAllTerminalDiscards(), 1);
  EXPECT_EQ(Changes(), (std::array<int, 4>{-4000, -2000, -2000, 8000}));
  Word(1) = (Word(1) & ~0x70000u) | 0x40000;
  EXPECT_EQ(SettleAllTerminalDiscards(), 0);
}

TEST_F(PaymentsTest, TenpaiPayments) {
  // The base hand is far from waiting, so riichi alone decides who is tenpai. A pot of 3000 is
  // shared: one tenpai seat takes 1000 from each other seat, two take 1500 each, and with none or
  // four nothing moves.
  const auto settle = [this](std::initializer_list<int> tenpai) {
    for (Player& p : players) {
      p.handChange = 0;
      p.riichi = 0;
      p.hand = ParseHand("1357m2468p1357s7z");
    }
    for (int i : tenpai) players[static_cast<size_t>(i)].riichi = 1;  // a riichi hand is tenpai
    const int before = Total();
    SettleExhaustiveDraw();
    EXPECT_EQ(Total(), before);
    return Changes();
  };
  EXPECT_EQ(settle({1}), (std::array<int, 4>{-1000, 3000, -1000, -1000}));
  EXPECT_EQ(settle({0, 3}), (std::array<int, 4>{1500, -1500, -1500, 1500}));
  EXPECT_EQ(settle({0, 1, 2}), (std::array<int, 4>{1000, 1000, 1000, -3000}));
  EXPECT_EQ(settle({}), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(settle({0, 1, 2, 3}), (std::array<int, 4>{0, 0, 0, 0}));
  Word(1) &= ~0x800u;
  EXPECT_EQ(settle({1}), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(PaymentsTest, SettlementsByWins) {
  south().winsInEastRound = 2;
  SettleEastRoundWins();  // off by default: the counts go
  EXPECT_EQ(south().winsInEastRound, 0);
  EXPECT_EQ(south().points, 25000);
  Word(2) |= 0x2000;
  south().winsInEastRound = 2;
  players[3].winsInEastRound = 1;
  const int before = Total();
  SettleEastRoundWins();
  EXPECT_EQ(Total(), before);
  // Having a win counts, not how many: south with two and players[3] with one both gain 1500. The
  // change goes straight into points, leaving nothing pending.
  EXPECT_EQ(Changes(), (std::array<int, 4>{-1500, 1500, -1500, 1500}));
  EXPECT_EQ(south().points, 26500);
  EXPECT_EQ(south().pendingChange, 0);
}

TEST_F(PaymentsTest, FinishMatchPlacingsAndBonus) {
  Word(2) = (Word(2) & ~0xF0u) | 0x20;
  const std::array<int, 4> points = {31000, 31000, 20000, 18000};
  for (size_t i = 0; i < 4; ++i) players[i].points = points[i];
  const int before = Total();
  FinishMatch();
  EXPECT_EQ(Total(), before);
  EXPECT_EQ(players[0].placing, 1);  // equal points: the earlier record places better
  EXPECT_EQ(players[1].placing, 2);
  EXPECT_EQ(players[3].placing, 4);
  // The two lowest seats give 10000 each and first place takes both: 31000 + 20000 = 51000. Second
  // place, also on 31000, neither gives nor takes.
  EXPECT_EQ(players[0].points, 51000);
  EXPECT_EQ(players[2].placementBonus, -10000);
  EXPECT_EQ(players[3].points, 8000);
  EXPECT_EQ(players[1].placementBonus, 0);

  for (Player& p : players) p.points = 30000;
  FinishMatch();
  for (const Player& p : players) EXPECT_EQ(p.placementBonus, 0);
  Word(2) = (Word(2) & ~0xF0u) | 0x10;
  Word(2) = (Word(2) & ~0x7000000u) | 0x1000000;  // and the settlement by wins in the match
  // The scores are still 30000 each because the previous call moved nothing. That tie would favour
  // players[0], so south places first only because the settlement by wins is counted before the
  // placings.
  south().winsInMatch = 1;
  FinishMatch();
  EXPECT_EQ(south().points, 30000 + 3000 + 30000);  // the only winner places first
  EXPECT_EQ(south().placing, 1);
  EXPECT_EQ(players[0].placementBonus, -10000);
  EXPECT_EQ(players[3].placementBonus, -10000);
}

// Records which player speaks for which event.
class EventRecorder : public MatchHooks {
 public:
  // Returning the event's own number as the line id keeps the recorder free of any line table; the
  // text buffer is left untouched.
  void GetEventLine(int32_t characterId, CharacterEvent event, int32_t& lineId, char*, size_t) override {
    events.emplace_back(characterId, event);
    lineId = static_cast<int32_t>(event);
  }
  std::vector<std::pair<int32_t, CharacterEvent>> events;
};

TEST_F(PaymentsTest, TheDrawAndTheMatchEndSpeakTheirLines) {
  EventRecorder recorder;
  SetMatchHooks(&recorder);
  for (size_t i = 0; i < 4; ++i) {
    // Distinct ids from 10 to 13 tie each recorded event to its seat.
    players[i].characterId = static_cast<int32_t>(10 + i);
    players[i].hand = ParseHand("1357m2468p1357s7z");
  }
  players[2].riichi = 1;
  SettleExhaustiveDraw();
  using E = CharacterEvent;
  EXPECT_EQ(recorder.events,
            (std::vector<std::pair<int32_t, E>>{
                {10, E::kNotTenpai}, {11, E::kNotTenpai}, {12, E::kTenpai}, {13, E::kNotTenpai}}));
  recorder.events.clear();
  players[3].points = 40000;
  players[1].points = 1000;
  FinishMatch();
  // Only first and fourth place speak, first place before fourth.
  EXPECT_EQ(recorder.events,
            (std::vector<std::pair<int32_t, E>>{{13, E::kPlacedFirst}, {11, E::kPlacedFourth}}));
  // The recorder is a local object, so the hooks must let go of it before the test returns.
  SetMatchHooks(nullptr);
}

TEST_F(PaymentsTest, TheScoreCounterStepsDownToZero) {
  Player& p = south();
  p.pendingChange = 11300;
  std::vector<int> steps;
  while (!StepScoreCounter(p)) steps.push_back(p.points);
  EXPECT_EQ(p.points, 36300);
  // The step size depends on what is left: 11300 drops by 1300 to 10000, then eight steps of 700
  // leave 4400, which goes down by 100 at a time.
  EXPECT_EQ(steps[0], 26300);
  EXPECT_EQ(steps[1], 27000);                  // 700 from 10000 down
  EXPECT_EQ(steps[9], 26300 + 8 * 700 + 100);  // 4400 left, then steps of 100
  // A change that is no multiple of 100 still ends.
  p.pendingChange = -150;
  while (!StepScoreCounter(p)) {
  }
  // The odd 50 is counted as well, neither dropped nor overshot: 36300 - 150 = 36150.
  EXPECT_EQ(p.points, 36150);
}

}  // namespace
}  // namespace zeq::test
