// Reference copy of the rules' win evaluation as it stood before it was made faster, in
// namespace zeq::reference: the differential test holds the game's evaluation to it word for
// word. Never edit it to follow a change of the game's evaluation.
// The optional rule that a hand may win only when it would have a yaku whatever tile completed
// it (option word 3 bit 0x1 lifts it): the yaku that count are those present in every winning
// form of the hand, and in an open hand every call must change the evaluation.
#pragma once

#include <span>

#include "mahjong/player.h"
#include "mahjong/yaku_record.h"

namespace zeq::reference {

// For a Player just accepted by EvaluateWin: 1 when the rule is met or lifted (or the player is
// in riichi), else 0. Leaves Player::pair, Player::sets, Player::winningSet, Player::meldKinds and
// Player::yakumanTable as the best interpretation had them; Player::bestYaku and
// Player::bestDecomposition are not changed.
int HasYakuOnEveryWait(Player& p);

// 1 when the base hand (the hand on a ron; on a self-draw the hand without its drawn tile) plus
// `kind` is complete with its pair at `position` of the work copy (runs first, then triplets
// first), or is a special shape.
int IsFormCompleteWithPairAt(Player& p, int position, TileKind kind);
// The same, triplets taken before runs only.
int IsFormCompleteWithPairAtTripletsFirst(Player& p, int position, TileKind kind);

// The yaku slots of the interpretation under test into `record` (words 0, 35, 36 untouched).
void EvaluateYakuForForm(const Player& p, YakuRecord& record);

// 1 when the form records share a yaku, or are all yakuman forms (word 0 = 0x101); else 0.
int HasCommonYaku(std::span<const YakuRecord> forms);

}  // namespace zeq::reference
