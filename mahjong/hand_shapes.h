// Shape tests: whether a hand is complete, and the decomposition each test leaves in
// Player::pair and Player::sets (three columns of four: set k is sets[k], sets[4 + k],
// sets[8 + k]) for the yaku tests. A test never changes Player::hand; it works on
// Player::workHand (kinds in hand order) and Player::workHand2.
//
// Complete hands are found whatever their shape. The attempts at one pair position come in a
// fixed order, which decides the interpretations the win evaluation scores: runs first (lowest
// first), triplets first, the special shapes, and then a standard reading that neither greedy
// attempt finds; further such readings come from IsCompleteWithPairAtExtraReading.
#pragma once

#include <cstdint>

#include "mahjong/hand_helpers.h"
#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

// IsThirteenOrphans' answer when the shape holds and no hand tile was replaced.
constexpr TileCode kNoTileReplaced = 0xFFFFFFFF;

// Removes runs from the work copy into the sets from index `firstSet`; the next free index.
int ExtractRuns(Player& player, int firstSet);
// Removes triplets the same way.
int ExtractTriplets(Player& player, int firstSet);

// 1 when the hand plus `extra` (0 = none) is complete with its pair at `position` of the
// sorted work copy, or is one of the special shapes.
int IsCompleteWithPairAt(Player& player, int position, TileCode extra);
// 1 when complete with the pair at `position`, triplets taken before runs; no special shapes.
int IsCompleteWithPairAtTripletsFirst(Player& player, int position, TileCode extra);
// Standard readings with the pair at `position` that neither of the two tests above leaves:
// the `index`-th (0, 1, ...) is laid into the decomposition and 1 returned; 0 past the last.
int IsCompleteWithPairAtExtraReading(Player& player, int position, TileCode extra, int index);
// On the candidate prepared in Player::workHand2 (fourteen kinds in hand order): 1 when it is
// complete with its pair at `position`; `tripletsOnly` 1 makes only the triplets-first attempt.
int IsCandidateCompleteWithPairAt(Player& player, int position, int tripletsOnly);

// The same attempts on Player::workHand as it stands (kinds in hand order), for callers that
// build their own work copy; the work copy is restored between attempts and emptied by
// success.
int IsWorkHandCompleteWithPairAt(Player& player, int position);
int IsWorkHandCompleteWithPairAtTripletsFirst(Player& player, int position);
int IsWorkHandCompleteWithPairAtExtraReading(Player& player, int position, int index);

// Seven pairs of seven different kinds (hand plus `extra` in slot 13); lays them out.
int IsSevenPairs(Player& player, TileCode extra);
// With hand slot `slot` replaced by `tile`: the replaced tile when that is seven pairs, else 0.
TileCode IsSevenPairsAfterSwap(Player& player, int slot, TileCode tile);
// With hand slot `slot` replaced by `tile` (added when the slot is empty; the hand itself when
// `tile` is 0): the replaced tile, or kNoTileReplaced, when that is thirteen orphans; else 0.
TileCode IsThirteenOrphans(Player& player, int slot, TileCode tile);
// The first thirteen hand slots are one of each terminal and honour kind, in hand order.
int IsThirteenSidedOrphans(const Player& player);

// Every meld is a concealed kan (or there is none).
inline int IsConcealed(const Player& player) {
  const int n = CountMelds(player);
  for (int i = 0; i < n; ++i) {
    if (player.melds[static_cast<size_t>(i)].kind != MeldKind::kConcealedKan) return 0;
  }
  return 1;
}

}  // namespace zeq
