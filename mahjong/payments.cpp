/*
 * Works out who pays whom for each result and books both sides on the Player records. Payments of
 * a hand collect in pendingChange until repeated StepScoreCounter calls move them into points,
 * while the settlements by wins and the placement bonus change points at once. FinishMatch ranks
 * by points alone, so pending changes have to be counted out before it runs. The payer's side is
 * computed first and the receiver gets the sum, which keeps rounding from creating or losing
 * points.
 */
#include "mahjong/payments.h"

#include <algorithm>
#include <array>

#include "mahjong/fu_points.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/rule_options.h"
#include "mahjong/tile.h"
#include "mahjong/yaku_record.h"

namespace zeq {
namespace {

bool IsDealer(const Player& p) { return p.seatWind == 1; }

// A payment of the hand: counted into the points later by StepScoreCounter.
void AddHandChange(Player& p, int amount) {
  p.pendingChange += amount;
  p.handChange += amount;
}

// A settlement that takes effect at once.
void AddImmediateChange(Player& p, int amount) {
  p.handChange += amount;
  p.points += amount;
}

template <typename F>
void ForEachPlayer(F&& f) {
  for (Player* p : GetRoundState().players)
    if (p != nullptr) f(*p);
}

// The payout of one player against the three others: `dealerPays` from the dealer and
// `otherPays` from everyone else (a dealer receiver takes `otherPays` from all three).
void PayOneFromAll(Player& receiver, int dealerPays, int otherPays) {
  int total = 0;
  ForEachPlayer([&](Player& q) {
    if (&q == &receiver) return;
    const int pay = IsDealer(q) ? dealerPays : otherPays;
    AddHandChange(q, -pay);
    total += pay;
  });
  // With 4000 from the dealer and 2000 from the others, a non-dealer receives 8000.
  AddHandChange(receiver, total);
}

// Winners (or tenpai players) against the rest: k of them each take `gain[k]`, every other
// player pays `loss[k]`; nobody or everybody moves nothing.
constexpr std::array<int, 4> kSplitGain = {0, 3000, 1500, 1000};
constexpr std::array<int, 4> kSplitLoss = {0, 1000, 1500, 3000};

// isTaker runs twice per player, once to count and once to pay, so apply must not change what
// isTaker reads.
template <typename IsTaker, typename Apply>
void SplitBetweenTakers(IsTaker&& isTaker, Apply&& apply) {
  int takers = 0;
  ForEachPlayer([&](Player& q) { takers += isTaker(q) ? 1 : 0; });
  // This also keeps the index within the tables, whose last entry is 3: three takers get 1000 each
  // and the fourth player pays 3000.
  if (takers == 0 || takers == 4) return;
  ForEachPlayer([&](Player& q) {
    apply(q, isTaker(q) ? kSplitGain[static_cast<size_t>(takers)] : -kSplitLoss[static_cast<size_t>(takers)]);
  });
}

void SettleByWins(int32_t Player::*wins) {
  SplitBetweenTakers([wins](const Player& q) { return q.*wins > 0; }, AddImmediateChange);
}

bool HasOnlyTerminalAndHonourDiscards(const Player& p) {
  for (TileCode t : p.river) {
    // Slots without a kind are skipped, so an empty river passes; a single claimed discard
    // disqualifies the player.
    if (KindOf(t) == 0) continue;
    if ((t & kTileClaimed) != 0 || !IsTerminalOrHonour(t)) return false;
  }
  return true;
}

// Needs a non-negative amount, because the division truncates toward zero. 7700 in 4 parts: 8099 /
// 400 = 20, so 2000 instead of 1925.
int RoundUpShare(int amount, int parts) { return (amount + 100 * parts - 1) / (100 * parts) * 100; }

}  // namespace

int ComputeTsumoShare(int value, int winnerSeatWind, const Player& payer) {
  if (value == 0) return 0;
  const int amount = value < 0 ? -value : value;
  // A value of 1000 won by a non-dealer costs the dealer 500 and the others 300 each, 1100 in all
  // after rounding.
  const int parts = winnerSeatWind == 1 ? 3 : IsDealer(payer) ? 2 : 4;
  const int share = RoundUpShare(amount, parts);
  return value > 0 ? -share : share;
}

void SettleWin(Player& winner) {
  RoundState& rs = GetRoundState();
  const int v = winner.bestYaku[kYakuWordPoints];
  // A win worth nothing moves no points, leaves the sticks and counts no win.
  if (v == 0) return;
  const int honba = rs.honba, sticks = rs.riichiSticks;
  const bool doubledOption = IsRuleOn(kRuleDoubledPaymentSeat);
  const auto doubled = [&](const Player& payer) {
    return doubledOption && (winner.doubledPaymentSeat != 0 || payer.doubledPaymentSeat != 0);
  };
  if (winner.canRon != 0 && v > 0) {
    Player* discarder = rs.discarder;
    // Leaves before anything is booked: the sticks stay and no win is counted.
    if (discarder == nullptr || discarder == &winner) return;
    // Honba is added after doubling: 8000 doubled with 2 honba is 16600. The sticks come from the
    // table, so only the winner's side includes them.
    const int pay = (doubled(*discarder) ? 2 * v : v) + 300 * honba;
    AddHandChange(*discarder, -pay);
    AddHandChange(winner, pay + 1000 * sticks);
  } else {
    int total = 0;
    // A false win lands here even when it was called as a ron, since the branch above needs a
    // positive value.
    ForEachPlayer([&](Player& q) {
      if (&q == &winner) return;
      int share = ComputeTsumoShare(v, winner.seatWind, q);
      // A flat 4000 to each of three players replaces the computed share, for 12000 in total; the
      // seat doubling below still applies to it.
      if (v < 0 && RuleValue(kRuleFalseWinPenalty) == kFalseWinAll12000) share = 4000;
      if (doubled(q)) share *= 2;
      // Each of three payers adds 100 per honba, matching the 300 a discarder pays; a penalty
      // carries no honba.
      const int change = v < 0 ? share : share - 100 * honba;
      AddHandChange(q, change);
      total += change;
    });
    // A false win: nothing else happens, the sticks stay on the table.
    AddHandChange(winner, -total + (v > 0 ? 1000 * sticks : 0));
  }
  if (v < 0) return;
  rs.riichiSticks = 0;
  ++winner.winsInMatch;
  if (rs.roundWind == 1) ++winner.winsInEastRound;
}

int SettleAllTerminalDiscards() {
  if (RuleValue(kRuleAllTerminalDiscards) == kAllTerminalDiscardsOff) return 0;
  Player* qualifier = nullptr;
  // Seats are tried from East to North and the search stops at the first match, so at most one
  // player is paid even when several qualify.
  for (int wind = 1; wind <= 4 && qualifier == nullptr; ++wind)
    ForEachPlayer([&](Player& q) {
      if (qualifier == nullptr && q.seatWind == wind && HasOnlyTerminalAndHonourDiscards(q)) qualifier = &q;
    });
  if (qualifier != nullptr) {
    SpeakEventLine(CharacterEvent::kAllTerminalDiscards, *qualifier);
    if (IsDealer(*qualifier))
      PayOneFromAll(*qualifier, 4000, 4000);
    else
      PayOneFromAll(*qualifier, 4000, 2000);
  }
  // Called for its effects: it sets the tenpai flag, which the dealer continuation reads
  // afterwards, and reveals tenpai hands.
  ForEachPlayer([](Player& q) { IsTenpai(q); });
  return qualifier != nullptr ? 1 : 0;
}

void SettleExhaustiveDraw() {
  // Every tenpai flag must be set before the split below counts them, and they are set even when
  // the payments are switched off.
  ForEachPlayer([](Player& q) {
    const int tenpai = IsTenpai(q);
    SpeakEventLine(tenpai ? CharacterEvent::kTenpai : CharacterEvent::kNotTenpai, q);
  });
  if (!IsRuleOn(kRuleTenpaiPayments)) return;
  SplitBetweenTakers([](const Player& q) { return q.tenpai != 0; }, AddHandChange);
}

void SettleEastRoundWins() {
  if (!IsRuleOn(kRuleEastRoundWinSettlement)) {
    ForEachPlayer([](Player& q) { q.winsInEastRound = 0; });
    return;
  }
  SettleByWins(&Player::winsInEastRound);
}

void SettleMatchWins() {
  if (RuleValue(kRuleMatchWinSettlement) == kMatchWinSettlementOff) return;
  SettleByWins(&Player::winsInMatch);
}

void FinishMatch() {
  // Runs first so that its points count toward the placings.
  SettleMatchWins();
  std::array<Player*, 4> order{};
  int n = 0;
  ForEachPlayer([&](Player& q) { order[static_cast<size_t>(n++)] = &q; });
  // Highest points first; of equal points the earlier record places better.
  std::stable_sort(order.begin(), order.begin() + n,
                   [](const Player* a, const Player* b) { return a->points > b->points; });
  for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)]->placing = i + 1;

  std::array<int, 4> bonus{};
  switch (RuleValue(kRulePlacementBonus)) {
    case kPlacementBonusFirstTakes30000: bonus = {30000, -10000, -10000, -10000}; break;
    case kPlacementBonusBelow30000Pays: {
      // Counted before any bonus is added. Points of 35000, 31000, 20000 and 14000 give below = 2,
      // so the bonuses are 20000, 0, -10000 and -10000; with none or all four below, nobody gets
      // one.
      int below = 0;
      for (int i = 0; i < n; ++i) below += order[static_cast<size_t>(i)]->points < 30000;
      if (below == 1) bonus = {10000, 0, 0, -10000};
      if (below == 2) bonus = {20000, 0, -10000, -10000};
      if (below == 3) bonus = {30000, -10000, -10000, -10000};
      break;
    }
    default: break;
  }
  for (int i = 0; i < n; ++i) {
    Player& q = *order[static_cast<size_t>(i)];
    q.placementBonus = n == 4 ? bonus[static_cast<size_t>(i)] : 0;
    q.points += q.placementBonus;
  }
  if (n > 0) SpeakEventLine(CharacterEvent::kPlacedFirst, *order[0]);
  if (n == 4) SpeakEventLine(CharacterEvent::kPlacedFourth, *order[3]);
}

int StepScoreCounter(Player& p) {
  const int d = p.pendingChange;
  if (d == 0) return 1;
  const int remaining = d < 0 ? -d : d;
  // The cap by the remainder prevents overshooting zero. A change of 12000 takes 2 steps of 1300,
  // 7 of 700 and 45 of 100; only the call after those returns 1.
  const int step = std::min(remaining > 10000 ? 1300 : remaining > 5000 ? 700 : 100, remaining);
  const int move = d > 0 ? step : -step;
  p.points += move;
  p.pendingChange -= move;
  return 0;
}

}  // namespace zeq
