// Reference copy of the rules' win evaluation as it stood before it was made faster, in
// namespace zeq::reference: the differential test holds the game's evaluation to it word for
// word. Never edit it to follow a change of the game's evaluation.
// The rule checks built on the shape tests: furiten, riichi, ron, tsumo and tenpai.
#pragma once

#include "mahjong/player.h"

namespace zeq::reference {

// 1 when the player may not win on the current discard because of furiten.
int IsFuriten(Player& player);
// 1 when riichi may be declared: fills the candidate lists and Player::canRiichi. A computer
// player declares at once.
int CanDeclareRiichi(Player& player);
// Pays the stick, sets riichi and speaks the riichi line.
void DeclareRiichi(Player& player);
// 1 when the player can win on RoundState::currentDiscard; sets Player::canRon and
// Player::winningTile.
int CanRon(Player& player);
// 1 when the player can win on the tile just drawn; sets Player::canTsumo and
// Player::winningTile.
int CanTsumo(Player& player);
// 1 when the hand waits on some kind (always in riichi); sets Player::tenpai and shows a
// waiting hand face up.
int IsTenpai(Player& player);

}  // namespace zeq::reference
