// Whether a call is possible, and its options.
#include <algorithm>

#include "mahjong/calls.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"

namespace zeq {
namespace {

bool IsDiscarder(const Player& p) {
  const Player* q = GetRoundState().discarder;
  return q == &p || (q != nullptr && q->seatIndex == p.seatIndex);
}

// No fifth kan: the dead wall holds only four replacement tiles.
bool KanAllowedNow() {
  const RoundState& rs = GetRoundState();
  return rs.kanCount < 4 && (rs.liveTilesLeft > 0 || IsRuleOn(kRuleKanOnEmptyWall));
}

// What pon and chi share: a discard by someone else on the table, a hand waiting for it, a
// live tile left (no pon and no chi on the last discard) and no riichi.
bool CanClaimForSet(const Player& p) {
  const RoundState& rs = GetRoundState();
  const int n = CountHandTiles(p);
  return rs.currentDiscard != 0 && rs.discarder != nullptr && n % 3 != 2 && rs.liveTilesLeft >= 1 && n >= 2 &&
         !p.riichi && !IsDiscarder(p);
}

// Player::workHand := the hand as kinds; a computer's finished runs and triplets are taken
// out first, so that it never breaks a complete set for a call.
void BuildCallWorkHand(Player& p) {
  auto& w = p.workHand;
  for (int i = 0; i < kHandSlots; ++i) w[i] = KindOf(p.hand[i]);
  if (!p.isComputer) return;
  for (int i = 0; i < kHandSlots; ++i) {
    if (w[i] == 0) continue;
    if (IsHonour(w[i])) break;
    int j = i + 1;
    while (j < kHandSlots && w[j] != w[i] + 1) ++j;
    if (j >= kHandSlots) continue;
    int m = j + 1;
    while (m < kHandSlots && w[m] != w[i] + 2) ++m;
    if (m >= kHandSlots) continue;
    w[i] = w[j] = w[m] = 0;
  }
  for (int i = 0; i < kHandSlots; ++i) {
    if (w[i] == 0) continue;
    int j = i + 1;
    while (j < kHandSlots && w[j] != w[i]) ++j;
    if (j >= kHandSlots) continue;
    int m = j + 1;
    while (m < kHandSlots && w[m] != w[i]) ++m;
    if (m >= kHandSlots) continue;
    w[i] = w[j] = w[m] = 0;
  }
}

// With swap calls forbidden, a chi after which every tile left in the hand is of a forbidden
// kind would leave the human nothing it may discard, so it is not offered. A computer still
// calls it: its pick then throws the lowest tile of all.
bool ChiLeavesADiscard(const Player& p, TileKind d, const ChiOption& o) {
  if (p.isComputer || IsRuleOn(kRuleSwapCallAllowed)) return true;
  const auto forbidden = SwapCallKindsAfterChi(d, o.tileA, o.tileB);
  for (int s = 0; s < kHandSlots; ++s) {
    if (s == o.slotA || s == o.slotB || p.hand[s] == 0) continue;
    if (std::find(forbidden.begin(), forbidden.end(), KindOf(p.hand[s])) == forbidden.end()) return true;
  }
  return false;
}

void AppendKanOption(Player& p, MeldKind kind, TileCode tile) {
  if (p.kanOptionCount < 0 || p.kanOptionCount >= kMaxKanOptions) return;
  p.kanOptions[p.kanOptionCount++] = KanOption{kind, tile};
}

}  // namespace

std::array<TileKind, 4> SwapCallKindsAfterChi(TileKind called, TileKind a, TileKind b) {
  std::array<TileKind, 3> run = {called, a, b};
  std::sort(run.begin(), run.end());
  std::array<TileKind, 4> kinds = {run[0], run[1], run[2], 0};
  if (called == run[0] && FaceOf(run[2]) != 8) kinds[3] = run[2] + 1;
  if (called == run[2] && FaceOf(run[0]) != 0) kinds[3] = run[0] - 1;
  return kinds;
}

int CanPon(Player& p) {
  if (!CanClaimForSet(p)) return 0;
  const TileKind d = KindOf(GetRoundState().currentDiscard);
  BuildCallWorkHand(p);
  if (std::count(p.workHand.begin(), p.workHand.end(), d) < 2) return 0;
  p.ponKind = d;
  return 1;
}

int CanChi(Player& p) {
  const RoundState& rs = GetRoundState();
  p.chiOptionCount = 0;
  p.chiOptions.fill(ChiOption{});
  if (!CanClaimForSet(p) || IsHonour(rs.currentDiscard)) return 0;
  // Only from the previous seat in turn order.
  if (p.seatIndex != (rs.discarder->seatIndex + 1) % 4) return 0;
  BuildCallWorkHand(p);
  const auto& w = p.workHand;
  const TileKind d = KindOf(rs.currentDiscard);
  // Option kind 1: the discard tops the run; 2: it is the middle; 3: it is the lowest.
  const std::array<std::array<TileKind, 2>, 3> partners = {{{d - 2, d - 1}, {d - 1, d + 1}, {d + 1, d + 2}}};
  constexpr int kPartnerSlots = 13;
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i < kPartnerSlots; ++i) {
      if (w[i] == 0 || w[i] != partners[pass][0]) continue;
      int j = i + 1;
      while (j < kPartnerSlots && (w[j] == 0 || w[j] != partners[pass][1])) ++j;
      if (j >= kPartnerSlots) continue;
      const ChiOption option{pass + 1, i, j, w[i], w[j]};
      const auto end = p.chiOptions.begin() + p.chiOptionCount;
      const bool listed =
          std::any_of(p.chiOptions.begin(), end, [&](const ChiOption& o) { return o.tileA == w[i]; });
      if (listed || !ChiLeavesADiscard(p, d, option) || p.chiOptionCount >= kMaxChiOptions) continue;
      p.chiOptions[p.chiOptionCount++] = option;
    }
  }
  return p.chiOptionCount > 0 ? 1 : 0;
}

int CanOpenKan(Player& p) {
  const RoundState& rs = GetRoundState();
  const int n = CountHandTiles(p);
  if (rs.currentDiscard == 0 || rs.discarder == nullptr || p.riichi || n % 3 != 1 || n < 4 ||
      IsDiscarder(p) || !KanAllowedNow()) {
    return 0;
  }
  const TileKind d = KindOf(rs.currentDiscard);
  const auto same =
      std::count_if(p.hand.begin(), p.hand.end(), [d](TileCode t) { return t != 0 && KindOf(t) == d; });
  p.kanOptions[0].kind = same >= 3 ? MeldKind::kOpenKan : MeldKind::kNone;
  return same >= 3 ? 1 : 0;
}

int CanAddedKan(Player& p) {
  const RoundState& rs = GetRoundState();
  if (rs.currentDiscard != 0 || p.justCalled || rs.discarder == nullptr || p.riichi ||
      CountHandTiles(p) % 3 != 2 || IsDiscarder(p) || !KanAllowedNow()) {
    return 0;
  }
  int appended = 0;
  for (int m = 0; m < CountMelds(p); ++m) {
    if (p.melds[m].kind != MeldKind::kPon) continue;
    const TileKind kind = KindOf(p.melds[m].tiles[0]);
    for (TileCode t : p.hand) {
      if (t == 0 || KindOf(t) != kind) continue;
      AppendKanOption(p, MeldKind::kAddedKan, t);
      appended = 1;
    }
  }
  return appended;
}

int CanConcealedKan(Player& p) {
  if (CountHandTiles(p) % 3 != 2 || p.justCalled || !KanAllowedNow()) return 0;
  CopyHandToWorkArea(p);
  const auto& w = p.workHand;
  int appended = 0;
  for (int k = 0; k + 3 < kHandSlots; ++k) {
    if (w[k] != 0 && w[k + 1] == w[k] && w[k + 2] == w[k] && w[k + 3] == w[k]) {
      AppendKanOption(p, MeldKind::kConcealedKan, w[k]);
      appended = 1;
    }
  }
  return appended;
}

}  // namespace zeq
