// The states around the hands: the fade-in, the three endings of a hand (win, abortive draw,
// exhaustive draw) with their fades, clicks and payments, the deal of the next hand or the
// standings, the hand-over to the reward screen, the rules view and the quit.
#include "engine/game_options.h"
#include "engine/input_state.h"
#include "engine/quad_drawer.h"
#include "mahjong/payments.h"
#include "mahjong/round.h"
#include "table/action_menu.h"
#include "table/confirm_dialog.h"
#include "table/table.h"
#include "table/table_services.h"

namespace zeq {
namespace {

constexpr int kFadeStep = 2;
// The fade over the table while an ending is shown.
constexpr int kEndingFade = 45;
constexpr int kQuitFadeStart = 50;
constexpr int kFullFade = 100;
constexpr int kScrollStep = 5;

// Shows the pointer and reads this step's left click.
bool Clicked() {
  InputState& in = *GetInputState();
  in.cursorKind = kCursorPointer;
  return in.leftClicked != 0;
}

// The fade up to the ending's level; true once it is there.
bool FadeUpToEnding(int32_t& fade) {
  fade += kFadeStep;
  if (fade <= kEndingFade) return false;
  fade = kEndingFade;
  return true;
}

// The fade back down; true once it is gone.
bool FadeDown(int32_t& fade) {
  fade -= kFadeStep;
  if (fade >= 0) return false;
  fade = 0;
  return true;
}

void StepScroll() {
  ScrollOffset& offset = *GetScrollOffset();
  offset.x -= kScrollStep;
  offset.y += kScrollStep;
}

}  // namespace

void Table::StepFadeIn() {
  fadeLevel -= kFadeStep;
  if (fadeLevel > 0) return;
  fadeLevel = 0;
  state = TableState::kDiceAndDeal;
}

void Table::StepWinShow() {
  fadeLevel = 0;
  if (Clicked()) state = TableState::kWinFadeIn;
}

void Table::StepWinFadeIn() {
  if (!FadeUpToEnding(fadeLevel) || !Clicked()) return;
  if (winner) SettleWin(*winner);
  state = TableState::kWinSettled;
}

void Table::StepWinSettled() {
  if (Clicked()) state = TableState::kWinScores;
}

void Table::StepWinScores() {
  if (!StepScoreCounters() || !Clicked()) return;
  state = TableState::kWinFadeOut;
  fadeLevel = kEndingFade;
  deadWallLift.mode = DeadWallLift::kSinking;
}

void Table::StepWinFadeOut() {
  if (!FadeDown(fadeLevel)) return;
  state = TableState::kHandEnd;
  ClearHands();
}

void Table::StepHandEnd() {
  AssignPlacings();
  if (AdvanceAfterHand()) {
    state = TableState::kStandings;
    GetTableServices().UpdateStandingsTexts();
    return;
  }
  ClearHands();
  state = TableState::kDiceAndDeal;
}

void Table::StepStandings() {
  TableServices& services = GetTableServices();
  services.UpdateStandingsTexts();
  StepScroll();
  if (!services.IsSceneAtEnd(kStandingsScene) || !Clicked()) return;
  services.StartScene(kStandingsOutScene);
  state = TableState::kStandingsOut;
}

int Table::StepStandingsOut() {
  StepScroll();
  if (!GetTableServices().IsSceneAtEnd(kStandingsOutScene)) return 0;
  return HandOverReward();
}

int Table::HandOverReward() {
  TableServices& services = GetTableServices();
  const int32_t placing = Human().placing;
  std::array<int32_t, 3> ids{};
  int count = 0;
  const auto hasPictures = [&](const Player& p) { return services.PictureCount(p.characterId) > 0; };
  if (placing == 1) {
    for (int r = 1; r < 4; ++r) {
      if (hasPictures(players[r])) ids[count++] = players[r].characterId;
    }
  } else if (placing == 2 || placing == 3) {
    // Only an opponent the human beat: the lowest placed below the human who has pictures.
    for (int target = 4; target > placing && count == 0; --target) {
      for (int r = 1; r < 4; ++r) {
        if (players[r].placing == target && hasPictures(players[r])) {
          ids[count++] = players[r].characterId;
          break;
        }
      }
    }
  }
  if (count == 0) return 1;
  state = TableState::kReward;
  services.EnterRewardScreen(count, ids.data());
  return 0;
}

int Table::StepReward() { return GetTableServices().UpdateRewardScreen() != 0 ? 1 : 0; }

void Table::StepRulesView() {
  if (!GetTableServices().UpdateInGameOptions()) return;
  GetActionMenu()->Open();
  state = TableState::kMenuOpen;
}

void Table::StepAbortiveShow() {
  fadeLevel = 0;
  if (Clicked()) state = TableState::kAbortiveFadeIn;
}

void Table::StepAbortiveFadeIn() {
  if (!FadeUpToEnding(fadeLevel) || !Clicked()) return;
  state = TableState::kAbortiveFadeOut;
  deadWallLift.mode = DeadWallLift::kSinking;
}

void Table::StepAbortiveFadeOut() {
  if (!FadeDown(fadeLevel)) return;
  state = TableState::kHandEnd;
  StepHandEnd();
}

void Table::StepExhaustiveShow() {
  fadeLevel = 0;
  if (Clicked()) state = TableState::kExhaustiveFadeIn;
}

void Table::StepExhaustiveFadeIn() {
  if (FadeUpToEnding(fadeLevel) && Clicked()) state = TableState::kExhaustiveScores;
}

void Table::StepExhaustiveScores() {
  if (!StepScoreCounters() || !Clicked()) return;
  state = TableState::kExhaustiveFadeOut;
  fadeLevel = kEndingFade;
  deadWallLift.mode = DeadWallLift::kSinking;
}

void Table::StepExhaustiveFadeOut() { StepAbortiveFadeOut(); }

void Table::StepQuitConfirm() {
  const int answer = GetConfirmDialog()->HitTest();
  if (answer == kConfirmYes) {
    fadeLevel = kQuitFadeStart;
    state = TableState::kFadeOut;
  } else if (answer == kConfirmNo) {
    GetActionMenu()->Open();
    state = TableState::kMenuOpen;
  }
}

int Table::StepFadeOut() {
  fadeLevel += kFadeStep;
  if (fadeLevel <= kFullFade) return 0;
  fadeLevel = kFullFade;
  return 1;
}

}  // namespace zeq
