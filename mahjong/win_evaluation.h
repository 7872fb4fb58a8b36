// What a complete hand is worth. EvaluateWin tries every interpretation of the hand (each
// decomposition, each place of the winning tile in it, the special shapes), scores each with
// its yakuman or its yaku, fu and points, and keeps the best one: Player::bestYaku, with its
// decomposition in Player::bestDecomposition and, after the evaluation, in Player::pair,
// Player::sets, Player::winningSet and Player::yakumanTable as well.
#pragma once

#include "mahjong/hand_facts.h"
#include "mahjong/player.h"
#include "mahjong/yaku_record.h"

namespace zeq {

// For a ron Player::canRon is set and the discard is RoundState::currentDiscard; for a
// self-draw Player::canTsumo is set and the drawn tile is in the hand. Answers 0 (no win), -1
// (a complete hand refused as furiten, Player::bestYaku then holds the penalty) or word 0 of
// Player::bestYaku (the han total, or a yakuman code).
int EvaluateWin(Player& p);

// The marked white dragon drawn on the one-shot turn of a riichi completes the hand as any
// kind: the same search with that tile taken as each of the 34 kinds. A hand that no kind makes
// worth points is a false win (Player::bestYaku word 2 set, the penalty in word 36); answers 0
// then.
int EvaluateWinWithMarkedTile(Player& p);

// Fills Player::yakumanTable for the interpretation under test; the sum of its slots.
int EvaluateYakuman(Player& p);
// The same on the work copy of the hand as CopyHandToWorkArea (or the interpretation search)
// left it in Player::workHand.
int EvaluateYakumanOfWorkHand(Player& p);

// Fills the yaku slots of `record` for the interpretation under test, in ascending order, and
// applies the rules by which one yaku clears another. Words 0, 35 and 36 are not written.
void FillYakuSlots(const Player& p, YakuRecord& record);

// Player::meldKinds := Player::melds with every tile reduced to its kind, tiles ascending.
void PrepareMeldKinds(Player& p);

// 0x100 + n yakuman, 0x110 for ten or more.
int YakumanCode(int yakuman);

}  // namespace zeq
