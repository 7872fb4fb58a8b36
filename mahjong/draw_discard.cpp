#include "mahjong/draw_discard.h"

#include <array>

#include "mahjong/cpu_player.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "mahjong/wall.h"

namespace zeq {
namespace {

// The dead-wall slots of the first to the fourth replacement tile.
constexpr std::array<int, 4> kReplacementSlots = {134, 135, 132, 133};
constexpr TileCode kRiichiRiverFlags = kTileShown | kTileSideways | kTileRiichiDiscard;

int LastOccupiedSlot(const Player& p) {
  for (int s = kHandSlots - 1; s >= 0; --s) {
    if (p.hand[s] != 0) return s;
  }
  return -1;
}

// Moves the tile of `slot` into the river and leaves it on the table as the current discard.
void DiscardSlot(Player& p, int slot, TileCode riverFlags) {
  RoundState& rs = GetRoundState();
  const TileCode t = p.hand[slot];
  const int r = CountDiscards(p);
  if (r < kRiverSlots) p.river[r] = t | riverFlags;
  rs.currentDiscard = t & kDiscardMask;
  p.hand[slot] = 0;
  const int index = KindOrderIndex(t);
  if (index >= 0) ++rs.visibleCounts[index];
  p.replacementDraws = 0;
  p.canRon = 0;
  p.canTsumo = 0;
  rs.robbingKanWindow = 0;
  rs.discarder = &p;
}

bool IsRiichiDiscardCandidate(const Player& p, TileCode t) {
  for (TileCode d : p.riichiDiscards) {
    if (d == 0) break;
    if (KindOf(d) == KindOf(t)) return true;
  }
  return false;
}

// The declaration discard's kind: the kind most often among the candidates, the earlier kind
// of kTileKindOrder on a tie; -1 without candidates.
int MostFrequentRiichiDiscardIndex(const Player& p) {
  std::array<int, kTileKindCount> counts{};
  for (TileCode d : p.riichiDiscards) {
    if (d == 0) break;
    const int index = KindOrderIndex(d);
    if (index >= 0) ++counts[index];
  }
  int best = -1;
  for (int i = 0; i < kTileKindCount; ++i) {
    if (counts[i] > 0 && (best < 0 || counts[i] > counts[best])) best = i;
  }
  return best;
}

}  // namespace

int PickedHandSlot() {
  const int s = GetMatchHooks().PickHandTile();
  return s >= 1 && s <= kHandSlots ? s - 1 : -1;
}

int DrawFromLiveWall(Player& p) {
  RoundState& rs = GetRoundState();
  p.justCalled = 0;
  rs.currentDiscard = 0;
  if (rs.liveTilesLeft <= 0) return 0;
  if (rs.liveWallPosition < 0 || rs.liveWallPosition >= kWallSize) return 0;
  const int k = LastOccupiedSlot(p) + 1;
  if (k >= kHandSlots) return 0;
  // Furiten outside riichi ends at the player's own draw; in riichi it stays.
  if (!p.riichi) p.furiten = 0;
  p.hand[k] = rs.wall[rs.liveWallPosition];
  ++rs.liveWallPosition;
  --rs.liveTilesLeft;
  p.canOpenKan = 0;
  p.canChi = 0;
  p.canPon = 0;
  p.canRon = 0;
  p.canTsumo = 0;
  rs.robbingKanWindow = 0;
  p.chiOptions.fill(ChiOption{});
  p.chiOptionCount = 0;
  // The restriction after a call ends with the next draw.
  p.swapCallKinds.fill(0);
  return 1;
}

int DrawReplacementTile(Player& p) {
  RoundState& rs = GetRoundState();
  if (rs.kanCount < 0 || rs.kanCount > 3) return 0;
  const int k = LastOccupiedSlot(p) + 1;
  if (k >= kHandSlots) return 0;
  const int slot = kReplacementSlots[rs.kanCount];
  ++p.replacementDraws;
  // With kans allowed on an empty wall there may be no live tile left to give up.
  if (rs.liveTilesLeft > 0) --rs.liveTilesLeft;
  ++rs.kanCount;
  p.hand[k] = rs.wall[slot] & kDealtTileMask;
  rs.wall[slot] = 0;
  RevealNextDoraIndicator();
  // Once the replacement tile is drawn the added kan can no longer be robbed, so a win on it
  // is a replacement-tile win only.
  rs.robbingKanWindow = 0;
  return 1;
}

int DiscardForComputer(Player& p) {
  int slot;
  if (p.riichi) {
    slot = LastOccupiedSlot(p);
  } else {
    if (CountDiscards(p) == 0) ChooseCpuAim(p);
    slot = ScoreDiscardsForAim(p);
  }
  // Cleared only after the choice: the swap-call restriction reads it.
  p.justCalled = 0;
  if (slot >= 0 && p.hand[slot] != 0) {
    DiscardSlot(p, slot, kTileShown);
    if (!p.riichi) SortHand(p);
  }
  p.oneShot = 0;
  return 1;
}

int DiscardForRiichi(Player& p) {
  p.justCalled = 0;
  int slot = -1;
  const int best = MostFrequentRiichiDiscardIndex(p);
  for (int s = 0; best >= 0 && s < kHandSlots; ++s) {
    if (p.hand[s] != 0 && KindOf(p.hand[s]) == kTileKindOrder[best]) {
      slot = s;
      break;
    }
  }
  if (slot < 0) slot = LastOccupiedSlot(p);
  if (slot >= 0) {
    DiscardSlot(p, slot, kRiichiRiverFlags);
    SortHand(p);
  }
  // One-shot is possible from now until the player's next discard or any call.
  p.oneShot = 1;
  return 1;
}

int DiscardForHumanRiichi(Player& p) {
  p.justCalled = 0;
  int slot = PickedHandSlot();
  if (slot < 0) return 0;
  if (p.hand[slot] == 0) slot = kHandSlots - 1;
  if (p.hand[slot] == 0) return 0;
  if (!IsRiichiDiscardCandidate(p, p.hand[slot])) return 0;
  DiscardSlot(p, slot, kRiichiRiverFlags);
  SortHand(p);
  p.oneShot = 1;
  return 1;
}

int DiscardForHuman(Player& p) {
  if (p.riichi) {
    // Discarding the tile that would have won by self-draw: furiten for the rest of the hand.
    if (p.canTsumo) p.furiten = 1;
    const int slot = LastOccupiedSlot(p);
    if (slot < 0) return 0;
    DiscardSlot(p, slot, kTileShown);
  } else {
    const int slot = PickedHandSlot();
    if (slot < 0 || slot >= CountHandTiles(p) || p.hand[slot] == 0) return 0;
    if (!IsRuleOn(kRuleSwapCallAllowed) && IsSwapCallKind(p, KindOf(p.hand[slot]))) return 0;
    DiscardSlot(p, slot, kTileShown);
    SortHand(p);
  }
  p.justCalled = 0;
  p.oneShot = 0;
  return 1;
}

}  // namespace zeq
