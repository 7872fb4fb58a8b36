// The computer players: no lookahead. Once per hand, at its first discard, a computer picks an
// aim from the shape of its tiles; every discard then gives each hand tile a keep-value with
// the scorer of that aim and throws the lowest; a discard by another player is claimed with
// pon or chi only when the call serves the aim.
#pragma once

#include <array>

#include "mahjong/player.h"

namespace zeq {

// The hand as the aim choice and the scorers see it: slot i holds the kind of hand slot i,
// 0 where the slot is empty, masked or cleared by a pass (0 never matches anything).
using CpuWorkRow = std::array<TileKind, kHandSlots>;

// Sorts the hand and chooses the aim by the shape of the tiles; sets Player::cpuAim,
// Player::aimSuit and, for the three-colour aim, Player::threeColourTargets.
CpuAim ChooseCpuAim(Player& p);

// Sorts the hand, fills Player::keepValues with the scorer of Player::cpuAim and returns the
// hand slot to discard (PickLowestValueTile).
int ScoreDiscardsForAim(Player& p);

// The occupied slot with the lowest keep-value, read from the last slot down so that ties go
// to the highest slot; a kind the player may not discard right after its call is skipped.
// Sets Player::lowestKeepValue.
int PickLowestValueTile(Player& p);

// 1 when the current discard fits the player's flush aim (its suit, or an honour for the half
// flush aims), else 0.
int IsDiscardUsefulForFlushAim(const Player& p);

// Clears the entries of `row` whose kind the player may not discard right after its call.
void MaskSwapCallKinds(CpuWorkRow& row, const Player& p);

// Fills `row` with the kinds of the (sorted) hand, masked by MaskSwapCallKinds when `masked`;
// returns the number of occupied slots.
int BuildCpuWorkRow(const Player& p, CpuWorkRow& row, bool masked);

// Whether a tile is of the suit of the player's flush aim (Player::aimSuit).
bool IsOfAimSuit(const Player& p, TileCode t);

// True while the swap-call rule keeps the player from discarding Player::swapCallKinds.
bool IsSwapCallRestricted(const Player& p);
bool IsSwapCallKind(const Player& p, TileKind kind);

// The call policy: whether a computer that can pon or chi the current discard calls it.
bool CpuWantsPon(const Player& p);
bool CpuWantsChi(const Player& p);

}  // namespace zeq
