// Which calls serve a computer's aim, and the swap-call restriction that follows a call.
#include "mahjong/cpu_player.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"

namespace zeq {

// Player::aimSuit numbers the flush suits 1 characters, 2 circles, 3 bamboo.
bool IsOfAimSuit(const Player& p, TileCode t) {
  switch (SuitOf(t)) {
    case kSuitCharacters: return p.aimSuit == 1;
    case kSuitCircles: return p.aimSuit == 2;
    case kSuitBamboo: return p.aimSuit == 3;
    default: return false;
  }
}

// The discard routines clear justCalled, so the choice of tile must come first; with it already 0
// nothing is masked or skipped.
bool IsSwapCallRestricted(const Player& p) { return p.justCalled != 0 && !IsRuleOn(kRuleSwapCallAllowed); }

// Kind 0 is refused up front because unused swapCallKinds entries are 0 too, and an empty slot
// would otherwise match them.
bool IsSwapCallKind(const Player& p, TileKind kind) {
  if (kind == 0) return false;
  for (TileKind k : p.swapCallKinds) {
    if (k == kind) return true;
  }
  return false;
}

// Entries are zeroed in place, not removed, so index i of the row still names hand slot i when
// keep-values are added.
void MaskSwapCallKinds(CpuWorkRow& row, const Player& p) {
  if (!IsSwapCallRestricted(p)) return;
  for (TileKind& k : row) {
    if (IsSwapCallKind(p, k)) k = 0;
  }
}

// Reads the first n slots, so the hand must have no gaps. The count still includes masked entries:
// 14 tiles with two masked return 14.
int BuildCpuWorkRow(const Player& p, CpuWorkRow& row, bool masked) {
  row.fill(0);
  const int n = CountHandTiles(p);
  for (int i = 0; i < n; ++i) row[i] = KindOf(p.hand[i]);
  if (masked) MaskSwapCallKinds(row, p);
  return n;
}

int IsDiscardUsefulForFlushAim(const Player& p) {
  const TileCode d = GetRoundState().currentDiscard;
  if (d == 0) return 0;
  switch (p.cpuAim) {
    case kAimHalfFlush:
    case kAimHalfFlushTriplets: return IsHonour(d) || IsOfAimSuit(p, d) ? 1 : 0;
    case kAimFullFlush: return IsOfAimSuit(p, d) ? 1 : 0;
    default: return 0;
  }
}

// The value-honour and pair aims take any pon offered, whatever its kind; the flush aims first
// test the discard.
bool CpuWantsPon(const Player& p) {
  switch (p.cpuAim) {
    case kAimValueHonours:
    case kAimPairs: return true;
    case kAimHalfFlush:
    case kAimFullFlush:
    case kAimHalfFlushTriplets: return IsDiscardUsefulForFlushAim(p) != 0;
    default: return false;
  }
}

// The half-flush-with-triplets aim accepts a pon but falls to the default here, since a chi would
// add a run.
bool CpuWantsChi(const Player& p) {
  switch (p.cpuAim) {
    case kAimHalfFlush:
    case kAimFullFlush: return IsDiscardUsefulForFlushAim(p) != 0;
    default: return false;
  }
}

}  // namespace zeq
