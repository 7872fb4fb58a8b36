// Whether a player can win on the current discard or on the tile just drawn: the win
// evaluation accepts the hand and the yaku-on-every-wait rule is met.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_search.h"
#include "mahjong/hand_waits.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/special_yaku.h"
#include "mahjong/win_evaluation.h"
#include "mahjong/winning_forms.h"
#include "mahjong/yakuman_tests.h"

namespace zeq {
namespace {

// Nearly every discard offered and every tile drawn completes nothing: the hand's remembered
// waits say so without the search. True when `tile` is no wait of the hand less hand slot
// `without` and the hand is no character's shape either (which no wait shows).
bool CannotComplete(Player& p, TileCode tile, int without) {
  const int i = KindOrderIndex(tile);
  if (tile == 0 || i < 0 || (HandWaits(p, without) >> i & 1) != 0) return false;
  return IsSpecialWinningShape(p) == 0;
}

// The melds reduced to kinds, remembered per seat by the melds they were made from: a seat's
// melds change a few times a hand at most. Most seats have none, which reduce to none.
struct RememberedMeldKinds {
  std::array<Meld, kMaxMelds> melds{}, kinds{};
};
std::array<RememberedMeldKinds, 4> rememberedMeldKinds;

static_assert(std::has_unique_object_representations_v<Meld>);
void PutMeldKinds(Player& p) {
  using Words = std::array<uint32_t, sizeof p.melds / sizeof(uint32_t)>;
  const Words now = std::bit_cast<Words>(p.melds);
  uint32_t any = 0;
  for (const uint32_t w : now) any |= w;
  if (any == 0) {
    p.meldKinds = {};
    return;
  }
  RememberedMeldKinds& r = rememberedMeldKinds[static_cast<size_t>(p.seatIndex) & 3];
  const Words then = std::bit_cast<Words>(r.melds);
  uint32_t differs = 0;
  for (size_t i = 0; i < now.size(); ++i) differs |= now[i] ^ then[i];
  if (differs == 0) {
    p.meldKinds = r.kinds;
    return;
  }
  PrepareMeldKinds(p);
  r = {p.melds, p.meldKinds};
}

// What the evaluation leaves in a Player whose hand no interpretation completes: the records
// cleared and the melds reduced to kinds. The three records lie one after the other: one wide
// clear for all of them, skipped when the last refusal left them clear and nothing wrote them
// since.
static_assert(offsetof(Player, liveYaku) == offsetof(Player, yakumanTable) + sizeof(YakumanTable) &&
              offsetof(Player, bestYaku) == offsetof(Player, liveYaku) + sizeof(YakuRecord));
void LeaveNoWin(Player& p) {
  if (p.recordsClear == 0) {
    std::memset(p.yakumanTable.data(), 0, sizeof(YakumanTable) + 2 * sizeof(YakuRecord));
    p.recordsClear = 1;
  }
  PutMeldKinds(p);
}

// On a seat's first draw the evaluation also tries thirteen unconnected tiles, on the work copy of
// a concealed fourteen-tile hand (its kinds in hand order), which it leaves in the Player whatever
// the answer. True when that shape is not met either; the work copy is then laid as the
// evaluation lays it.
bool FirstDrawCannotWin(Player& p, int tiles) {
  if (CountMelds(p) != 0) return true;
  const KindCounts counts = CountKinds(p.hand.data(), tiles);
  int total = 0;
  for (const uint8_t c : counts) total += c;
  if (total != kHandSlots) return true;
  size_t n = 0;
  for (size_t i = 0; i < counts.size(); ++i)
    for (int k = 0; k < counts[i]; ++k) p.workHand[n++] = kTileKindOrder[i];
  return ScoreThirteenUnconnected(p) == 0;
}

}  // namespace

int CanRon(Player& p) {
  const RoundState& rs = GetRoundState();
  p.canRon = 0;
  if (rs.discarder == nullptr || rs.discarder == &p || rs.currentDiscard == 0 || CountHandTiles(p) % 3 != 1)
    return 0;
  p.canRon = 1;
  p.winningTile = rs.currentDiscard;
  if (CannotComplete(p, rs.currentDiscard, -1)) {
    LeaveNoWin(p);
    p.winningTile = 0;
    p.canRon = 0;
    return 0;
  }
  const int v = EvaluateWin(p);
  if (v != 0 && HasYakuOnEveryWait(p)) {
    // The human is offered a ron also when it would be paid as a furiten penalty; the winning
    // tile is set again when the human takes it. A computer never claims a penalty.
    if (p.isComputer == 0) {
      p.winningTile = 0;
      return 1;
    }
    if (v > 0) return 1;
  }
  p.winningTile = 0;
  p.canRon = 0;
  return 0;
}

int CanTsumo(Player& p) {
  p.canTsumo = 0;
  const int tiles = CountHandTiles(p);
  if (tiles % 3 != 2 || (p.justCalled == 1 && p.replacementDraws == 0)) return 0;
  p.winningTile = p.hand[static_cast<size_t>(tiles - 1)];
  p.canTsumo = 1;
  // The marked white dragon on the one-shot turn of a riichi completes the hand as any kind;
  // the evaluation finds which when the win is taken.
  if (p.winningTile == kMarkedWhiteDragon && p.riichi != 0 && p.oneShot == 1) return 1;
  if (CannotComplete(p, p.winningTile, tiles - 1) && (!HasNoDiscards(p) || FirstDrawCannotWin(p, tiles))) {
    LeaveNoWin(p);
    p.canTsumo = 0;
    return 0;
  }
  if (EvaluateWin(p) != 0 && HasYakuOnEveryWait(p)) return 1;
  p.canTsumo = 0;
  return 0;
}

}  // namespace zeq
