// Claims on a discard (pon, chi, open kan) and the kans made from one's own hand (added kan
// onto an own pon, concealed kan): the tests that say whether a call is possible and list its
// options, the offers made after each discard, and the execution that builds the meld.
#pragma once

#include <array>

#include "mahjong/player.h"

namespace zeq {

// The twelve enable flags of the human's action bar: Quit, Rules, an empty slot, Pon, Chi,
// Kan, Riichi, Tsumo, Ron, Cancel, then accept and decline of the nine-terminals draw.
struct CallPrompt {
  std::array<int, 12> flags{};
};

// Tests of a call; each fills the player's option fields.
int CanPon(Player& p);           // sets Player::ponKind
int CanChi(Player& p);           // fills Player::chiOptions and Player::chiOptionCount
int CanOpenKan(Player& p);       // records an open kan as the first kan option
int CanAddedKan(Player& p);      // appends to Player::kanOptions
int CanConcealedKan(Player& p);  // appends to Player::kanOptions

// The offers after a discard. They store the test's result in Player::canPon, canChi or
// canOpenKan and return 1 when the player claims: the human whenever the call is possible (it
// is then asked), a computer when its aim wants the call, which it then makes at once.
// Computers never call a kan.
int OfferPon(Player& p);
int OfferChi(Player& p);
int OfferKan(Player& p);

// Fills the action bar's enable flags from the player's offer flags; returns whether the
// nine-terminals draw may be declared.
int FillCallPrompt(CallPrompt& prompt, const Player& p);

void ExecutePon(Player& p);
void ExecuteChi(Player& p, int option);
void ExecuteOpenKan(Player& p);
void ExecuteAddedKan(Player& p, int kanOption);
void ExecuteConcealedKan(Player& p, int kanOption);
// The human's choices among several options, by the clicked hand tile: 1 when it made a call.
int ExecuteHumanChi(Player& p);
int ExecuteHumanKan(Player& p);

// The kinds a player may not discard after its chi on `called` with partners `a` and `b`: the
// run's three kinds and, when the called tile is an end of the run, the kind beyond the other
// end (0 when there is none).
std::array<TileKind, 4> SwapCallKindsAfterChi(TileKind called, TileKind a, TileKind b);

}  // namespace zeq
