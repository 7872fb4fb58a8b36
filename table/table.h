// The running match: one object that owns the four Player records and plays one match per
// StartMatch, from the fade-in over every hand (deal, draws, discards, claims, wins and draws of
// the hand, payments) to the standings and the hand-over to the reward screen. The screen
// machine calls Update once per fixed step and Draw once per drawn frame. Every rule decision
// is made by the rules in mahjong/; the Table fixes who is asked when, the sounds and lines
// that go with each outcome, and which state follows. Update never draws: Draw picks the frame
// of the current state through the installed TableFrames.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/player.h"
#include "table/wait_timer.h"

namespace zeq {

enum class TableState : int32_t {
  kFadeIn = 0,
  kDiceAndDeal = 1,
  kTurnStart = 2,
  kComputerWait = 3,
  kAfterDiscard = 4,
  kComputerDiscard = 5,
  kHumanDraw = 7,
  kMenuOpen = 8,
  kHumanDiscard = 10,
  kRiichiDiscard = 11,
  kChiChoice = 12,
  kKanChoice = 13,
  kWinShow = 15,
  kWinFadeIn = 16,
  kWinSettled = 17,
  kWinScores = 18,
  kWinFadeOut = 19,
  kHandEnd = 20,
  kStandings = 21,
  kStandingsOut = 22,
  kReward = 23,
  kRulesView = 24,
  kAbortiveShow = 25,
  kAbortiveFadeIn = 26,
  kAbortiveFadeOut = 27,
  kExhaustiveShow = 28,
  kExhaustiveFadeIn = 29,
  kExhaustiveScores = 30,
  kExhaustiveFadeOut = 31,
  kQuitConfirm = 32,
  kFadeOut = 33,
};

// The label of the draw notice.
enum class EndOfHandType : int32_t {
  kNone = 0,  // also the exhaustive draw
  kNineTerminals = 1,
  kFourKans = 2,    // four kans spread over more than one player
  kFourRiichi = 3,  // all four players in riichi
  kFourWinds = 4,   // the same wind as all four first discards
};

// The score panels' alpha: 4/5 or 2/5 of the caller's, or not drawn.
enum class PanelOpacityMode : uint8_t {
  kFourFifths = 0,
  kTwoFifths = 1,
  kHidden = 2,
};

// The dead-wall stack rises once a hand is dealt and sinks with the last click of its ending.
struct DeadWallLift {
  static constexpr int kIdle = 0;
  static constexpr int kRising = 1;
  static constexpr int kSinking = 2;
  static constexpr float kLowest = -0.5f;
  static constexpr float kHighest = 1.0f;
  static constexpr float kStep = 0.075f;

  void Step();

  int mode = kIdle;
  float height = kLowest;
};

// Why the human's action bar opens, which decides what it offers.
enum class CallOptionsReason {
  kClaim,       // a discard: ron, pon, chi and the open kan
  kBeforeDraw,  // the human's turn before the draw: only Quit, Rules and Cancel
  kOwnTurn,     // after the human's draw or call: tsumo, riichi, the added and concealed kans
};

constexpr int kHumanRecord = 0;
constexpr int32_t kNoCharacter = -1;

// The computer pause before a discard.
constexpr int32_t kComputerWaitMs = 1000;

// Frames and centre-panel icons.
constexpr uint8_t kIconHover = 0x80;

class Table {
 public:
  // A table that is already dealt, so the frames have something to show before a match.
  Table();

  void ResetState();
  void StartMatch();
  // The seat draw of the character select.
  void ShuffleSeatWinds();
  void RotateSeatWinds(int n);
  void SetRelativeSeats();
  // Deletes the action bar and the dice; the next throw starts afresh.
  void ReleaseMatchObjects();

  // 0 while the match runs, 1 once it is over.
  int Update();
  void Draw();

  // Lookups for the characters' line placeholders: a character id, kNoCharacter for none.
  int32_t CharacterIdOpposite(int32_t characterId) const;
  int32_t CharacterIdPrevious(int32_t characterId) const;
  int32_t CharacterIdNext(int32_t characterId) const;
  int32_t RandomOtherCharacterId(int32_t characterId) const;

  // 1 once the dice have settled and the human has clicked.
  int RunDiceThrow();
  // 1 while a seat's speech line holds the state machine.
  int PauseForSpeech();
  void CycleOpacityOnMiddleClick();
  // 1 for a click on the opacity icon, 2 on the menu icon, else 0.
  int HitTestPanelIcons();

  // Turns and claims.
  int CheckTsumo();
  int CheckRon();
  int CheckKanCall();
  int CheckPonCall();
  int CheckChiCall();
  int CheckRiichi();
  int CheckAbortiveDraw();
  void PrepareHumanCallOptions(CallOptionsReason reason);
  TableState ApplyMenuCommand();
  void SetDiceSeatFlags();
  int StepScoreCounters();
  void ClearHands();
  void AssignPlacings();

  // The Player whose seat is turnCounter mod 4, and the human.
  Player& PlayerToMove();
  const Player& PlayerToMove() const;
  Player& Human() { return players[kHumanRecord]; }
  const Player& Human() const { return players[kHumanRecord]; }
  bool HumanToMove() const { return &PlayerToMove() == &players[kHumanRecord]; }

  TableState state = TableState::kFadeIn;
  int32_t turnCounter = 0;
  TableState returnState = TableState::kFadeIn;
  int32_t fadeLevel = 100;
  int32_t ronPending = 0;
  int32_t tsumoPending = 0;
  std::array<Player, 4> players{};
  EndOfHandType endOfHandType = EndOfHandType::kNone;
  WaitTimer waitTimer{kComputerWaitMs, 0};
  std::array<Player*, 4> playerPointers{};
  Player* winner = nullptr;
  DeadWallLift deadWallLift;
  PanelOpacityMode panelOpacityMode = PanelOpacityMode::kFourFifths;
  uint8_t opacityIconHover = 0;
  uint8_t menuIconState = 0;
  uint8_t menuIconHover = 0;

 private:
  // The states' steps (table_states.cpp and its neighbours).
  int RunState();
  void StepFadeIn();
  void StepDiceAndDeal();
  void StepTurnStart();
  void StepComputerWait();
  void StepAfterDiscard();
  void StepComputerDiscard();
  void StepHumanDraw();
  void StepMenuOpen();
  void StepHumanDiscard();
  void StepRiichiDiscard();
  void StepChiChoice();
  void StepKanChoice();
  void StepWinShow();
  void StepWinFadeIn();
  void StepWinSettled();
  void StepWinScores();
  void StepWinFadeOut();
  void StepHandEnd();
  void StepStandings();
  int StepStandingsOut();
  int StepReward();
  void StepRulesView();
  void StepAbortiveShow();
  void StepAbortiveFadeIn();
  void StepAbortiveFadeOut();
  void StepExhaustiveShow();
  void StepExhaustiveFadeIn();
  void StepExhaustiveScores();
  void StepExhaustiveFadeOut();
  void StepQuitConfirm();
  int StepFadeOut();

  // The deal of a new hand, and one hand's thirteen tiles from the wall slots first, first + 4, ...
  void Deal();
  void DealHand(Player& player, int firstSlot);
  // The bar opened for the human: chime when closed, options by reason, MenuOpen.
  void OpenBarForHuman(CallOptionsReason reason, TableState back);
  // After any discard: the claims come next, and the ron test runs again for this discard.
  void EnterAfterDiscard();
  // The exhaustive draw at an empty live wall.
  void SettleEmptyWall();
  void AfterHumanKan();
  // The placing-based choice of the reward screen's characters; 1 when the match ends now.
  int HandOverReward();
  int32_t CharacterIdAtScreenOffset(int32_t characterId, int offset) const;
  static void RestartDiceThrow();
};

// True while the action bar is open or sliding away: the table frame shows and the state
// machine waits.
bool ActionBarHoldsTable();

Table* GetTable();
// Runs ReleaseMatchObjects, then deletes the Table.
void DeleteTable();

}  // namespace zeq
