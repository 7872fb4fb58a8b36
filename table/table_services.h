// What the Table reaches beyond the rules: the dice, the picture scenes, the texts rendered for
// the frames, the characters' picture counts, the reward screen and the in-match options view.
// Each lives in a piece built above or beside the Table, which installs its implementation;
// until then the defaults act like missing content: the dice settle at once with faces from
// the game's generator, every scene has ended, no character has pictures, and the reward
// screen and the options view are done at once. Tests install their own.
#pragma once

#include <cstdint>

namespace zeq {

class TableServices {
 public:
  virtual ~TableServices() = default;

  // The dice. Throw: state back to rolling, the second die thrown, then the first. Step: one
  // update of both; 1 from the update after both faces are read. Total: the sum of both faces
  // once settled. Hide: both dice leave the table. Release: the dice are deleted with the
  // Table's match objects.
  virtual void ThrowDice();
  virtual int StepDice();
  virtual int DiceTotal();
  virtual void HideDice() {}
  virtual void ReleaseDice() {}

  // Picture scenes by file name: rewound and started; whether it has played to its end.
  virtual void StartScene(const char* name) {}
  virtual bool IsSceneAtEnd(const char* name) { return true; }

  // The four players' names rendered for the score panels (once per match), and the standings
  // texts (rate-limited by their renderer).
  virtual void BuildNameTexture() {}
  virtual void UpdateStandingsTexts() {}

  // The pictures a character has; 0 or less for none (-1 for an unknown character).
  virtual int PictureCount(int32_t characterId) { return 0; }

  // The reward screen: started with the eligible characters, stepped until it reports done
  // (nonzero), drawn inside the Table's reward frame.
  virtual void EnterRewardScreen(int count, const int32_t* characterIds) {}
  virtual int UpdateRewardScreen() { return 1; }
  virtual void DrawRewardScreen(float alpha) {}

  // The in-match options view, opened by the bar's Rules: nonzero once it closes.
  virtual int UpdateInGameOptions() { return 1; }

 private:
  int faces_[2] = {};
};

TableServices& GetTableServices();
// Installs `services` (not owned); nullptr goes back to the defaults.
void SetTableServices(TableServices* services);

// One frame per group of table states, each a whole scene on the graphics device. The frames
// of the match install their implementation; by default nothing is drawn.
class TableFrames {
 public:
  virtual ~TableFrames() = default;

  virtual void DrawFadeInFrame() {}
  // The table, the dice, the action bar and the quit dialog.
  virtual void DrawTableFrame() {}
  virtual void DrawTableFadeFrame() {}
  virtual void DrawRulesFrame() {}
  // `scorePanelFactor`: 0 while the win is shown, 0.75 once it is settled.
  virtual void DrawWinFrame(float scorePanelFactor) {}
  virtual void DrawWinFadeOutFrame() {}
  virtual void DrawStandingsFrame() {}
  virtual void DrawStandingsOutFrame() {}
  virtual void DrawAbortiveFrame() {}
  virtual void DrawExhaustiveFrame() {}
};

TableFrames& GetTableFrames();
// Installs `frames` (not owned); nullptr goes back to drawing nothing.
void SetTableFrames(TableFrames* frames);

// The scene names the Table starts and waits for.
constexpr char kStandingsScene[] = "zeq_result01.pg8";
constexpr char kStandingsOutScene[] = "zeq_result01b.pg8";

}  // namespace zeq
