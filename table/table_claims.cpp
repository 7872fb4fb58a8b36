// Who acts on a draw or a discard: the win tests, the claims offered in record order (the
// human first, one claim per discard), the computer's riichi, the abortive draws, and the
// bookkeeping between hands.
#include <algorithm>

#include "mahjong/calls.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/match_hooks.h"
#include "mahjong/payments.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/rule_options.h"
#include "mahjong/win_evaluation.h"
#include "table/table.h"
#include "table/table_services.h"
#include "table/table_sounds.h"

namespace zeq {
namespace {

constexpr int kKansToAbort = 4;

}  // namespace

int Table::CheckTsumo() {
  Player& mover = PlayerToMove();
  for (Player& p : players) {
    if (&p != &mover || !CanTsumo(p)) continue;
    EvaluateWin(p);
    winner = &p;
    return 1;
  }
  return 0;
}

int Table::CheckRon() {
  const int32_t discarderSeat = turnCounter % 4;
  for (Player& p : players) {
    if (p.seatIndex == discarderSeat || !CanRon(p)) continue;
    if (&p == &Human()) {
      OpenBarForHuman(CallOptionsReason::kClaim, TableState::kTurnStart);
      return 1;
    }
    SpeakEventLine(CharacterEvent::kRonWin, p);
    if (Player* discarder = GetRoundState().discarder) SpeakEventLine(CharacterEvent::kDealtIn, *discarder);
    RevealHand(p);
    turnCounter = p.seatIndex;
    winner = &p;
    PlayTableSound(kWinSound);
    state = TableState::kWinShow;
    return 1;
  }
  return 0;
}

int Table::CheckKanCall() {
  for (Player& p : players) {
    if (!OfferKan(p)) continue;
    // Computers never call a kan; only the human is offered one.
    if (&p == &Human()) {
      OpenBarForHuman(CallOptionsReason::kClaim, TableState::kTurnStart);
      return 1;
    }
  }
  return 0;
}

namespace {

// Pon and chi: the human is asked; a computer whose aim wants the call has made it.
int OfferSetCall(Table& table, int (*offer)(Player&), const char* sound) {
  for (Player& p : table.players) {
    if (!offer(p)) continue;
    if (&p == &table.Human()) return 2;
    PlayTableSound(sound);
    table.turnCounter = p.seatIndex;
    table.state = TableState::kComputerDiscard;
    return 1;
  }
  return 0;
}

}  // namespace

int Table::CheckPonCall() {
  const int claimed = OfferSetCall(*this, OfferPon, kPonSound);
  if (claimed == 2) OpenBarForHuman(CallOptionsReason::kClaim, TableState::kTurnStart);
  return claimed != 0;
}

int Table::CheckChiCall() {
  const int claimed = OfferSetCall(*this, OfferChi, kChiSound);
  if (claimed == 2) OpenBarForHuman(CallOptionsReason::kClaim, TableState::kTurnStart);
  return claimed != 0;
}

int Table::CheckRiichi() {
  if (!CanDeclareRiichi(PlayerToMove())) return 0;
  PlayTableSound(kRiichiSound);
  return 1;
}

int Table::CheckAbortiveDraw() {
  endOfHandType = EndOfHandType::kNone;
  const TileKind firstKind = KindOf(players[0].river[0]);
  const bool sameWind =
      SuitOf(firstKind) == kSuitWind && std::all_of(players.begin(), players.end(), [&](const Player& p) {
        return CountDiscards(p) == 1 && KindOf(p.river[0]) == firstKind;
      });
  if (sameWind) {
    endOfHandType = EndOfHandType::kFourWinds;
    return 1;
  }
  const bool oneHasAllKans = std::any_of(players.begin(), players.end(),
                                         [](const Player& p) { return p.kansDeclared == kKansToAbort; });
  if (GetRoundState().kanCount == kKansToAbort && !oneHasAllKans) {
    endOfHandType = EndOfHandType::kFourKans;
    return 1;
  }
  if (std::all_of(players.begin(), players.end(), [](const Player& p) { return p.riichi != 0; })) {
    endOfHandType = EndOfHandType::kFourRiichi;
    return 1;
  }
  return 0;
}

void Table::SetDiceSeatFlags() {
  if (RuleValue(kRuleDoubledPaymentSeat) == 0) {
    for (Player& p : players) p.doubledPaymentSeat = 0;
    return;
  }
  // Seat winds count 1 East .. 4 North, so a total of 4, 8 or 12 marks North.
  const int t = GetTableServices().DiceTotal() % 4;
  for (Player& p : players) p.doubledPaymentSeat = t == p.seatWind % 4 ? 1 : 0;
}

int Table::StepScoreCounters() {
  int done = 0;
  for (Player& p : players) done += StepScoreCounter(p) != 0;
  return done == 4 ? 1 : 0;
}

void Table::ClearHands() {
  for (Player& p : players) {
    p.hand.fill(0);
    p.river.fill(0);
    p.melds.fill(Meld{});
    p.riichi = 0;
  }
}

void Table::AssignPlacings() {
  std::array<int32_t, 4> points{};
  for (int i = 0; i < 4; ++i) points[i] = players[i].points;
  std::sort(points.begin(), points.end());
  // The fewest points place 4th; among equal points the earlier record places worse.
  int n = 4, smallest = 0;
  while (n > 0) {
    for (Player& p : players) {
      if (n > 0 && p.points == points[smallest]) {
        p.placing = n--;
        ++smallest;
      }
    }
  }
}

}  // namespace zeq
