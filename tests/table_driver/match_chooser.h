// Whole matches through the real Table, headless: a scripted chooser plays the human's seat as
// a mouse would (bar buttons, the quit dialog, left, right and middle clicks, hand tiles
// through the MatchHooks pick), fixtures set up the rare decisions right after a deal by
// swapping tiles between the human's hand and the wall, and every update is checked: tiles,
// hand sizes, the live wall, the point total and how long any state or match lasts.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "table/action_menu.h"
#include "tests/table_driver/table_harness.h"

namespace zeq::test {

// What the human did, counted over the matches.
enum class Decision {
  kTsumo,
  kRon,
  kRiichi,
  kReplacementTileWin,
  kPon,
  kChiOneOption,
  kChiChoice,
  kChiGivenUp,
  kOpenKan,
  kAddedKan,
  kConcealedKan,
  kKanChoice,
  kCancelTsumo,
  kCancelRon,
  kCancelPon,
  kCancelChi,
  kCancelKan,
  kCancelRiichi,
  kBarByRightClick,
  kBarByIcon,
  kRulesAndBack,
  kNineTerminalsAccepted,
  kNineTerminalsDeclined,
  kNineTerminalsAutomatic,
  kQuitNo,
  kQuitYes,
  kSpeechDismissed,
  kOpacityByMiddleClick,
  kOpacityByIcon,
  kCount
};
const char* DecisionName(Decision d);

struct MatchStats {
  int matches = 0;
  int hands = 0;
  int humanWins = 0;
  int computerWins = 0;
  int exhaustiveDraws = 0;
  int abortiveDraws = 0;
  int rewards = 0;
  int64_t updates = 0;
  std::array<int, static_cast<int>(Decision::kCount)> decisions{};
  int& operator[](Decision d) { return decisions[static_cast<int>(d)]; }
  void Add(const MatchStats& other);
  std::string Summary() const;
};

// Plays matches on one Table through the harness. Each match starts the manual clock and the
// game's generator from its seed.
class MatchChooser {
 public:
  explicit MatchChooser(TableHarness& harness);

  // One whole match from the seat draw to Update returning 1. `quit`: the human quits the
  // match at its first own draw. Empty on success, else what failed (with the seed).
  std::string PlayMatch(uint32_t seed, bool quit = false);
  const MatchStats& Stats() const { return stats_; }
  // The checks after every update are on by default; a benchmark turns them off.
  void SetChecks(bool on) { checks_ = on; }
  // The time spent inside Table::Update over every match played.
  std::chrono::nanoseconds UpdateTime() const { return updateTime_; }

 private:
  enum class Fixture {
    kNone,
    kTwoConcealedKans,
    kAddedKan,
    kReplacementTileWin,
    kNineTerminals,
    kOpenKan,
    kCount
  };

  void Act();
  void ActOnBar();
  void ActOnHumanDraw();
  void ActOnHumanDiscard();
  void PickDiscard();
  void PressButton(int position);
  void ApplyFixture();
  // A kind whose four tiles lie in the human's hand and the live wall past the next draw
  // (not `other`); 0 when there is none.
  TileKind KindAvailableFourTimes(TileKind other);
  std::string CheckAfterUpdate();
  void CountChanges(TableState before, const std::array<int, 11>& meldsBefore);
  bool Chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }

  TableHarness& harness_;
  Table& table_;
  std::mt19937 rng_;
  MatchStats stats_;
  bool quit_ = false;
  bool intentKan_ = false;  // a fixture wants the kan and the win taken
  bool wantOwnBar_ = false;
  bool inRules_ = false;
  TileKind keepKind_ = 0;  // a kind the fixture's plan needs kept in the hand
  // The aim the computers' discard choice keeps for the human through a hand.
  struct Aim {
    CpuAim cpuAim = 0;
    int32_t aimSuit = 0;
    std::array<int32_t, 9> threeColourTargets{};
  } aim_;
  int redFives_ = 0;
  int handsThisTable_ = 0;
  int64_t pointTotal_ = 0;
  bool checks_ = true;
  std::chrono::nanoseconds updateTime_{0};
  int stateUpdates_ = 0;
  MenuCommand lastCommand_ = MenuCommand::kNone;
};

}  // namespace zeq::test
