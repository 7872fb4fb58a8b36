// The arithmetic of a win: the han total of an interpretation, its fu, the points it is worth
// (the limits, counted and multiple yakuman, the penalty of a false win) and the limit label.
#pragma once

#include "mahjong/hand_facts.h"
#include "mahjong/player.h"
#include "mahjong/yaku_record.h"

namespace zeq {

// Limit labels of Player::bestYaku word 1.
constexpr int kLimitNone = 0;
constexpr int kLimitMangan = 1;
constexpr int kLimitHaneman = 2;
constexpr int kLimitBaiman = 3;
constexpr int kLimitSanbaiman = 4;
constexpr int kLimitYakuman = 5;
constexpr int kLimitPenalty = -1;
constexpr int kLimitFuritenRonPenalty = -2;

// Word 0 := the sum of the yaku slots. A record whose han come from dora alone (or that has
// none) is no win and is cleared to all zeros.
void SumHan(Player& p);  // on Player::liveYaku
void SumHanOfRecord(YakuRecord& record);
// The same for a cleared record that FillYakuSlotsOf then filled: of the special slots only
// slot 100 and, when the win counts special ids (WinFacts::special), those of the ids the seat
// holds can hold han.
void SumHanOfFilledSlots(YakuRecord& record, const WinFacts& facts);

// Fu of the interpretation under test, a multiple of 10 (reads Player::liveYaku slots 5, 26).
int CountFu(const Player& p);
int CountFu(const WinFacts& facts);

// Points of Player::liveYaku word 0 at `fu` for this player (the dealer when its seat wind is
// East): what a ron pays; negative for a false win's penalty; 0 when nothing is paid.
int PointsForHanAndFu(const Player& p, int fu);

// Word 1 of Player::bestYaku := the limit label of its points.
void ClassifyLimitHand(Player& p);

// The limit values (the points a ron pays) for the dealer or another seat.
int ManganPoints(bool dealer);
int YakumanPoints(bool dealer);

}  // namespace zeq
