// Small operations over one Player shared by the rules and the table: hand order and sorts,
// counts, the work copy, the winning tile, the reveal, riichi furiten after a passed ron, the
// special-yaku gate, the nine-terminals test, visible copies and the hand-tile display flags.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

// Display flags of a hand slot (Player::handFlags).
constexpr uint32_t kHandSlotRaised = 0x20000;
constexpr uint32_t kHandSlotCallCandidate = 0x40000;
constexpr uint32_t kHandSlotFaceUp = 0x200000;

// Hand order: suit byte high to low (characters first, empty slots last), then face low to
// high; flags play no part.
constexpr bool SortsBefore(TileCode a, TileCode b) {
  const uint32_t sa = SuitOf(a), sb = SuitOf(b);
  if (sa != sb) return sa > sb;
  return FaceOf(a) < FaceOf(b);
}

void SortHand(Player& player);
void SortWorkHand(Player& player);
// One bubble pass from slot 12 down, so a tile put in slot 13 of a sorted work copy moves to
// its place.
void InsertLastWorkTile(Player& player);
// Inside each of Player::meldKinds, the tiles in ascending value (empty slots stay put).
void SortMeldKindTiles(Player& player);
// Player::workHand := the hand as kinds (plus the current discard on a ron), sorted.
void CopyHandToWorkArea(Player& player);

// Inline: the rules ask these many times for every hand they judge.
inline int CountHandTiles(const Player& player) {
  for (int i = kHandSlots - 1; i >= 0; --i) {
    if (player.hand[static_cast<size_t>(i)]) return i + 1;
  }
  return 0;
}
int CountDiscards(const Player& player);
// CountDiscards(player) == 0, answered at the first discard.
inline bool HasNoDiscards(const Player& player) {
  for (const TileCode t : player.river) {
    if (KindOf(t) != 0) return false;
  }
  return true;
}
inline int CountMelds(const Player& player) {
  for (int i = kMaxMelds; i > 0; --i) {
    if (player.melds[static_cast<size_t>(i - 1)].kind != MeldKind::kNone) return i;
  }
  return 0;
}

void SetWinningTile(Player& player);
void MarkRiichiFuriten(Player& player);
void RevealHand(Player& player);

// `code`: bits 28-31 the Player::specialYaku word, bits 0-27 the mask. 0 when available.
int IsSpecialYakuUnavailable(uint32_t code, const Player& player);
// A special yaku id N as a code for IsSpecialYakuUnavailable.
constexpr uint32_t SpecialYakuCode(int32_t id) {
  return (static_cast<uint32_t>(id / 28) << 28) | (1u << (id % 28));
}
int HasNineTerminalKinds(const Player& player);
// Copies of `kind` visible on the table: unclaimed river tiles, meld tiles, turned indicators
// (none of kind 0, which is no tile).
int CountVisibleTile(TileKind kind);
// The display flags of the human's hand slot (also stored in Player::handFlags).
uint32_t ComputeHandTileHighlight(Player& player, int slot);

}  // namespace zeq
