// A headless match table for the tests: the real Table singleton on the manual clock, the
// mouse driven through InputState::Receive, and recorders in place of the characters, the
// services above the table and the sound player.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/game_options.h"
#include "mahjong/match_hooks.h"
#include "mahjong/player.h"
#include "platform/events.h"
#include "table/table.h"
#include "table/table_services.h"
#include "tests/support/sound_recorder.h"

namespace zeq::test {

constexpr uint32_t kStepMs = 30;

// Answers the human's hand-tile pick with the slot the script clicks, and gives lines at
// events: every event when `speakEvery` is 1, every n-th when n, never when 0.
class RecordingHooks : public MatchHooks {
 public:
  void CopyDisplayName(int32_t characterId, char* dest, size_t destSize) override;
  bool GetSpecialYakuIds(int32_t characterId, std::array<int32_t, 3>& ids) override;
  void GetEventLine(int32_t characterId, CharacterEvent event, int32_t& lineId, char* text,
                    size_t textSize) override;
  void RenderSpeechBalloon(const Player& player) override { ++balloons; }
  int PickHandTile() override { return pickSlot; }

  int pickSlot = 0;  // 1..14, 0 none
  int speakEvery = 0;
  int balloons = 0;
  // Each line given: (character, event).
  std::vector<std::pair<int32_t, CharacterEvent>> lines;

 private:
  int asked_ = 0;
};

// The services above the table with what the tests ask of them: dice faces that may be fixed,
// picture counts by character, a reward screen that ends after a few updates.
class RecordingServices : public TableServices {
 public:
  void ThrowDice() override;
  int StepDice() override { return 1; }
  int DiceTotal() override { return fixedTotal > 0 ? fixedTotal : TableServices::DiceTotal(); }
  void HideDice() override { ++hides; }
  void StartScene(const char* name) override { scenes.emplace_back(name); }
  int PictureCount(int32_t characterId) override;
  void EnterRewardScreen(int count, const int32_t* characterIds) override;
  int UpdateRewardScreen() override { return ++rewardUpdates >= 3 ? 10 : 0; }
  int UpdateInGameOptions() override { return ++optionUpdates % 2 == 0; }

  int fixedTotal = 0;
  int throws = 0;
  int hides = 0;
  std::map<int32_t, int> pictures;  // missing: no pictures
  std::vector<std::string> scenes;
  std::vector<std::vector<int32_t>> rewards;
  int rewardUpdates = 0;
  int optionUpdates = 0;
};

// Records which frame each Draw picked.
class RecordingFrames : public TableFrames {
 public:
  void DrawFadeInFrame() override { last = "fade-in"; }
  void DrawTableFrame() override { last = "table"; }
  void DrawTableFadeFrame() override { last = "table-fade"; }
  void DrawRulesFrame() override { last = "rules"; }
  void DrawWinFrame(float factor) override { last = factor == 0.0f ? "win-0" : "win-0.75"; }
  void DrawWinFadeOutFrame() override { last = "win-fade-out"; }
  void DrawStandingsFrame() override { last = "standings"; }
  void DrawStandingsOutFrame() override { last = "standings-out"; }
  void DrawAbortiveFrame() override { last = "abortive"; }
  void DrawExhaustiveFrame() override { last = "exhaustive"; }
  std::string last;
};

// Installs the recorders on a fresh table and puts every singleton it touched back after.
class TableHarness {
 public:
  explicit TableHarness(uint32_t clockStartMs = 1000);
  ~TableHarness();
  TableHarness(const TableHarness&) = delete;
  TableHarness& operator=(const TableHarness&) = delete;

  Table& table() { return *table_; }

  // The mouse, as the window's events deliver it.
  void MoveTo(int x, int y);
  void Click(platform::MouseButton button);
  void LeftClickAt(int x, int y);
  // One fixed step: Update, the tick's clearing of clicks and wheel, 30 ms on the clock.
  int Step();

  // A match as the character select starts it: characters bound, seat draw, two dice rolls.
  void SeatMatch(const std::array<int32_t, 4>& characters, int firstRoll, int secondRoll);

  RecordingHooks hooks;
  RecordingServices services;
  RecordingFrames frames;
  testing::SoundRecorder sounds;

 private:
  Table* table_ = nullptr;
};

// Sets an option field (mask within word `word`) to `value`.
void SetOptionField(int word, uint32_t mask, uint32_t value);

}  // namespace zeq::test
