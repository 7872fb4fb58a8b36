// Every movement of points: the payments of a win (ron, self-drawn win, false win), of an
// exhaustive draw, the settlements by wins, the placings and placement bonus of the match end,
// and the animated counting of a pending change into the points. The payments of a hand go into
// Player::pendingChange and Player::handChange; the points change through StepScoreCounter.
// Every share is a multiple of 100, so points plus 1000 per riichi stick on the table stay
// constant through every settlement.
#pragma once

#include "mahjong/player.h"

namespace zeq {

// Pays the win of `winner` by word 36 of its Player::bestYaku: positive points, a negative
// penalty for a false win (paid out like a self-drawn win in the other direction), or 0 (moves
// nothing).
void SettleWin(Player& winner);

// The payer's share of a self-drawn value `value` (or of a penalty, then a receipt), rounded up
// to 100: the dealer pays half and the others a quarter of a non-dealer's win, everyone a third
// of the dealer's. Negative for a payment.
int ComputeTsumoShare(int value, int winnerSeatWind, const Player& payer);

// At an exhaustive draw: 1 when a player whose every discard is a terminal or an honour received
// the payout (the tenpai payments are then skipped), else 0. Tenpai is set on all four.
int SettleAllTerminalDiscards();
// Tenpai of every player, their lines, and the tenpai payments.
void SettleExhaustiveDraw();

// The settlement by wins when the East wind round ends.
void SettleEastRoundWins();
// The settlement by wins in the match.
void SettleMatchWins();
// The match-end settlement: wins, placings and placement bonus.
void FinishMatch();

// One step of the pending change into the points: 1 when there is nothing left to count.
int StepScoreCounter(Player& p);

}  // namespace zeq
