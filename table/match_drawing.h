// What the running game installs around the Table once its drawing is built: the dice and the
// name texture among the Table's services, the frames the Table draws through, the table's art
// from the characters and scenes, and the match hooks: the characters' answers with the rules'
// hand-tile pick and speech balloons on one object. Each class fills only its own entries; the
// others keep their defaults until their owners fill them.
#pragma once

#include "table/character_hooks.h"
#include "table/table_frames.h"
#include "table/table_services.h"

namespace zeq {

class MatchTableServices : public TableServices {
 public:
  void ThrowDice() override;
  int StepDice() override;
  int DiceTotal() override;
  void HideDice() override;
  void ReleaseDice() override;
  void BuildNameTexture() override;
  void UpdateStandingsTexts() override;
};

class MatchTableHooks : public CharacterMatchHooks {
 public:
  void RenderSpeechBalloon(const Player& player) override;
  int PickHandTile() override;
};

// Installs one of each (kept for the whole run) as the Table's services, frames and art and as
// the rules' match hooks; UninstallMatchDrawing puts the defaults back.
void InstallMatchDrawing();
void UninstallMatchDrawing();

}  // namespace zeq
