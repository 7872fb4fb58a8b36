// Reference copy of the rules' win evaluation as it stood before it was made faster, in
// namespace zeq::reference: the differential test holds the game's evaluation to it word for
// word. Never edit it to follow a change of the game's evaluation.
// Whether a player can win on the current discard or on the tile just drawn: the win
// evaluation accepts the hand and the yaku-on-every-wait rule is met.
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "tests/mahjong/reference/rule_checks.h"
#include "tests/mahjong/reference/win_evaluation.h"
#include "tests/mahjong/reference/winning_forms.h"

namespace zeq::reference {

int CanRon(Player& p) {
  const RoundState& rs = GetRoundState();
  p.canRon = 0;
  if (rs.discarder == nullptr || rs.discarder == &p || rs.currentDiscard == 0 || CountHandTiles(p) % 3 != 1)
    return 0;
  p.canRon = 1;
  p.winningTile = rs.currentDiscard;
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
  if (EvaluateWin(p) != 0 && HasYakuOnEveryWait(p)) return 1;
  p.canTsumo = 0;
  return 0;
}

}  // namespace zeq::reference
