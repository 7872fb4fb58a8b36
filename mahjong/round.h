// The life of a match around the hands: resets, the characters at the seats, seat winds,
// dealer rotation, honba, and when the match is over.
#pragma once

#include <cstdint>

#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

void ResetPlayerForMatch(Player& player);
void ResetPlayerForHand(Player& player);
// Binds a character: its display name and its three special yaku ids as bits.
void SetPlayerCharacter(int32_t characterId, Player& player);

// East gives seat wind 1 (the dealer) .. North 4; any other tile changes nothing.
void SetSeatWindFromTile(TileCode tile, Player& player);
// Passes the deal one seat on: South becomes East, and so on.
void RotateSeatWind(Player& player);
// The wind tile of RoundState::roundWind (North for the second round of an East-North match).
TileCode GetRoundWindTile();
// Player::screenSeat := (seatWind - humanSeatWind) mod 4.
void SetRelativeSeat(int32_t seatWind, int32_t humanSeatWind, Player& player);

// 1 when this record was the dealer and the deal passes (the counters move), else 0.
int UpdateDealerContinuation(Player& player);
// After every hand: dealer rotation and the match length. 1 when the match is over (its
// final settlement has run), else 0.
int AdvanceAfterHand();

}  // namespace zeq
