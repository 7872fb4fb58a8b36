#include "mahjong/round.h"

#include "mahjong/match_hooks.h"
#include "mahjong/payments.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"

namespace zeq {
namespace {

// Special yaku ids come from character files: anything outside the five words of bits is
// dropped rather than shifted out of range.
constexpr int32_t kLastSpecialYakuId = kSpecialYakuWords * 28 - 1;
constexpr int32_t kTopPointsMark = 30000;

// The hand's state flags and the seven offers on a discard or draw (not canRiichi).
void ClearHandFlags(Player& p) {
  p.tenpai = p.riichi = p.oneShot = p.furiten = p.madeConcealedKan = 0;
  p.canPon = p.canChi = p.canOpenKan = p.canConcealedKan = p.canAddedKan = 0;
  p.canRon = p.canTsumo = 0;
}

// The tiles and options both resets clear.
void ClearHandAreas(Player& p) {
  p.pair.fill(0);
  p.sets.fill(0);
  p.hand.fill(0);
  p.workHand.fill(0);
  p.river.fill(0);
  p.melds.fill(Meld{});
  p.kanOptions.fill(KanOption{});
  p.chiOptions.fill(ChiOption{});
  p.ponKind = 0;
}

bool AnyPlayer(bool (*test)(const Player&)) {
  for (const Player* p : GetRoundState().players) {
    if (p && test(*p)) return true;
  }
  return false;
}

}  // namespace

void ResetPlayerForMatch(Player& p) {
  RoundState& round = GetRoundState();
  round.roundWind = 1;
  round.windRoundNumber = 1;
  round.handNumber = 0;
  round.riichiSticks = 0;
  round.honba = 0;
  round.robbingKanWindow = 0;

  ClearHandFlags(p);
  p.canRiichi = 0;
  p.replacementDraws = 0;
  p.placing = 0;
  p.kansDeclared = 0;
  p.doubledPaymentSeat = 0;
  p.winsInMatch = 0;
  p.winsInEastRound = 0;
  p.seatWind = 0;

  // A field value the options do not offer keeps the points of the previous match.
  const int points = StartingPointsFromOptions();
  if (points >= 0) p.points = points;

  ClearHandAreas(p);
  p.speechText.fill(0);
  p.speechLineId = -1;
}

void ResetPlayerForHand(Player& p) {
  ClearHandFlags(p);
  p.kansDeclared = 0;
  p.handChange = 0;
  p.pendingChange = 0;
  // One-turn state must not leak into the next hand: a replacement draw counted here would
  // score the replacement-tile win there, and a call restriction would refuse discards.
  p.replacementDraws = 0;
  p.justCalled = 0;
  p.swapCallKinds.fill(0);
  // A computer chooses its aim at its first discard; a call offered before that must not
  // follow the previous hand's aim.
  p.cpuAim = 0;
  GetRoundState().robbingKanWindow = 0;
  ClearHandAreas(p);
  p.liveYaku.fill(0);
  p.bestYaku.fill(0);
}

void SetPlayerCharacter(int32_t characterId, Player& p) {
  MatchHooks& hooks = GetMatchHooks();
  p.characterId = characterId;
  hooks.CopyDisplayName(characterId, p.name.data(), p.name.size());
  p.specialYaku.fill(0);
  std::array<int32_t, 3> ids{};
  if (!hooks.GetSpecialYakuIds(characterId, ids)) return;
  for (const int32_t id : ids) {
    if (id < 0 || id > kLastSpecialYakuId) continue;
    p.specialYaku[id / 28] |= 1u << (id % 28);
  }
}

void SetSeatWindFromTile(TileCode tile, Player& p) {
  const TileKind kind = KindOf(tile);
  if (kind < kEast || kind > kNorth) return;
  p.seatWind = static_cast<int32_t>(kind - kEast) + 1;
  p.seatIndex = p.seatWind - 1;
}

void RotateSeatWind(Player& p) {
  if (p.seatWind < 1 || p.seatWind > 4) return;
  p.seatWind = p.seatWind == 1 ? 4 : p.seatWind - 1;
  p.seatIndex = p.seatWind - 1;
}

TileCode GetRoundWindTile() {
  const int wind = GetRoundState().roundWind;
  if (RuleValue(kRuleMatchLength) == kMatchLengthEastNorth) {
    if (wind == 1 || wind == 3) return kEast;
    if (wind == 2 || wind == 4) return kNorth;
  }
  if (wind >= 1 && wind <= 4) return kEast + static_cast<TileCode>(wind - 1);
  return 0;
}

void SetRelativeSeat(int32_t seatWind, int32_t humanSeatWind, Player& p) {
  p.screenSeat = ((seatWind - humanSeatWind) % 4 + 4) % 4;
}

int UpdateDealerContinuation(Player& p) {
  RoundState& round = GetRoundState();
  if (p.seatWind != 1) return 0;
  if (p.tenpai || p.handChange > 0) {
    ++round.honba;
    return 0;
  }
  if (round.roundWind == 1) {
    round.honba = 0;
    if (++round.handNumber > 3) {
      ++round.windRoundNumber;
      round.handNumber = 0;
      round.roundWind = 2;
      SettleEastRoundWins();
    }
    return 1;
  }
  // The later rounds keep the deal after a hand in which no points moved.
  if (p.handChange < 0 || AnyPlayer([](const Player& q) { return q.handChange != 0; })) {
    round.honba = 0;
    if (++round.handNumber > 3) {
      round.handNumber = 0;
      ++round.roundWind;
      ++round.windRoundNumber;
    }
    return 1;
  }
  ++round.honba;
  return 0;
}

int AdvanceAfterHand() {
  RoundState& round = GetRoundState();
  const int overtime = OvertimeWindRounds();
  bool dealPassed = false;
  for (Player* p : round.players) {
    if (p && UpdateDealerContinuation(*p)) {
      dealPassed = true;
      break;
    }
  }
  if (dealPassed) {
    if (round.roundWind > 4) round.roundWind -= 4;
    for (Player* p : round.players) {
      if (p) RotateSeatWind(*p);
    }
    const int length = MatchLengthWindRounds();
    const bool anyAtTop = AnyPlayer([](const Player& q) { return q.points >= kTopPointsMark; });
    const int limit = length < 0 ? overtime : anyAtTop ? length : length + overtime;
    if (round.windRoundNumber > limit) {
      FinishMatch();
      return 1;
    }
  }
  if (IsRuleOn(kRuleBusting) && AnyPlayer([](const Player& q) { return q.points < 0; })) {
    FinishMatch();
    return 1;
  }
  return 0;
}

}  // namespace zeq
