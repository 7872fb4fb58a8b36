/*
 * Connects the Table and the rules to the dice, texts, frames and art by handing out pointers to
 * four file-wide objects. Most methods pass straight on to the shared dice or a free function.
 */
#include "table/match_drawing.h"

#include "table/character_table_art.h"
#include "table/dice.h"
#include "table/hand_tile_pick.h"
#include "table/name_texture.h"
#include "table/speech_balloon.h"
#include "table/standings.h"
#include "table/win_display_frames.h"

namespace zeq {
namespace {

MatchTableServices gServices;
MatchFramesWithResults gFrames;
CharacterTableArt gArt;
MatchTableHooks gHooks;

}  // namespace

void MatchTableServices::ThrowDice() {
  // State 0 makes Step wait for new faces. The second die is thrown first, which fixes which die
  // gets which random numbers.
  Dice& dice = *GetDice();
  dice.state = 0;
  dice.second.Throw();
  dice.first.Throw();
}

int MatchTableServices::StepDice() { return GetDice()->Step(); }

// Holds the new sum once StepDice has returned 1; a throw does not clear the old one.
int MatchTableServices::DiceTotal() { return GetDice()->total; }

void MatchTableServices::HideDice() {
  Dice& dice = *GetDice();
  dice.first.visible = 0;
  dice.second.visible = 0;
}

void MatchTableServices::ReleaseDice() { DeleteDice(); }

// Without the namespace prefix the method would call itself without end.
void MatchTableServices::BuildNameTexture() { zeq::BuildNameTexture(); }

void MatchTableServices::UpdateStandingsTexts() { zeq::UpdateStandingsTexts(); }

void MatchTableHooks::RenderSpeechBalloon(const Player& player) { zeq::RenderSpeechBalloon(player); }

int MatchTableHooks::PickHandTile() { return zeq::PickHandTile(); }

void InstallMatchDrawing() {
  SetTableServices(&gServices);
  SetTableFrames(&gFrames);
  SetTableArtHooks(&gArt);
  SetMatchHooks(&gHooks);
}

void UninstallMatchDrawing() {
  SetTableServices(nullptr);
  SetTableFrames(nullptr);
  SetTableArtHooks(nullptr);
  SetMatchHooks(nullptr);
}

}  // namespace zeq
