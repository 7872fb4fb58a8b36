// One update of the match: the prologue that holds the state machine while the action bar or
// a speech line has the screen, then the current state's step.
#include "engine/input_state.h"
#include "mahjong/calls.h"
#include "table/action_menu.h"
#include "table/table.h"
#include "table/table_services.h"

namespace zeq {
namespace {

// The dice throw's phase, shared by every hand: 0 throw, 1 rolling, 2 settled.
constexpr int kDiceThrow = 0;
constexpr int kDiceRolling = 1;
constexpr int kDiceSettled = 2;
int gDicePhase = kDiceThrow;

// The two centre-panel icons, strict rectangles.
constexpr int kIconTop = 320;
constexpr int kIconBottom = 352;
constexpr int kOpacityIconLeft = 496;
constexpr int kMenuIconLeft = 528;
constexpr int kIconWidth = 32;

// The edges themselves miss: x = 528 is the right edge of the opacity icon and the left edge of
// the menu icon, and hits neither.
bool StrictlyInside(const InputState& in, int left, int top, int right, int bottom) {
  return in.x > left && in.x < right && in.y > top && in.y < bottom;
}

// Clears the shared input state, so whatever reads it later in the same update finds no click and
// no wheel movement.
void ConsumeClicks(InputState& in) {
  in.leftClicked = in.rightClicked = in.middleClicked = 0;
  in.wheel = 0;
}

// A slide of exactly 0 or kActionMenuFullSlide counts as at rest. With Rules as the command the
// slide is ignored, so the state machine keeps running.
bool IsBarSlidingOut(const ActionMenu& menu) {
  return menu.command != MenuCommand::kRules && menu.slide > 0.0f && menu.slide < kActionMenuFullSlide;
}

}  // namespace

// Tests the same two conditions that make Table::Update return early; a change to one must be made
// in the other.
bool ActionBarHoldsTable() {
  const ActionMenu& menu = *GetActionMenu();
  return menu.openRequest != 0 || IsBarSlidingOut(menu);
}

// The bar is updated first, so the tests below see this update's request and slide. A nonzero
// result can come only from RunState; a held update reports 0.
int Table::Update() {
  ActionMenu& menu = *GetActionMenu();
  menu.Update();
  deadWallLift.Step();
  // While the bar is open or sliding away nothing else moves; its flags follow the human's
  // offers every update.
  if (menu.openRequest != 0) {
    CallPrompt prompt;
    FillCallPrompt(prompt, Human());
    menu.SetEnableFlags(prompt);
    return 0;
  }
  if (IsBarSlidingOut(menu)) return 0;
  // Comes after the bar's tests, so a click made while the bar is open cannot also dismiss a
  // speech line.
  if (PauseForSpeech()) return 0;
  CycleOpacityOnMiddleClick();
  return RunState();
}

// Returns 1 to hold the state machine. The update whose click dismisses the lines returns 0, so
// the state's step still runs in it, but with the clicks cleared.
int Table::PauseForSpeech() {
  if (state == TableState::kStandings || state == TableState::kStandingsOut || state == TableState::kReward)
    return 0;
  bool speaking = false;
  for (const Player& p : players) speaking = speaking || p.speechText[0] != 0;
  if (!speaking) return 0;
  InputState& in = *GetInputState();
  in.cursorKind = kCursorClickToContinue;
  if (!in.leftClicked) return 1;
  // One click ends the lines of every player. Emptying the text is what lifts the pause, since the
  // scan above looks only at its first character.
  for (Player& p : players) {
    p.speechLineId = -1;
    p.speechText.fill(0);
  }
  // The click that dismisses the lines does nothing else.
  ConsumeClicks(in);
  return 0;
}

void Table::CycleOpacityOnMiddleClick() {
  if (!GetInputState()->middleClicked) return;
  panelOpacityMode = static_cast<PanelOpacityMode>((static_cast<int>(panelOpacityMode) + 1) % 3);
}

// Returns 0 for no icon clicked, 1 for the opacity icon, already handled here, and 2 for the menu
// icon, on which the human's draw and discard steps open the bar. A hit consumes the click;
// otherwise the same click would go on to draw or discard a tile in the calling step.
int Table::HitTestPanelIcons() {
  InputState& in = *GetInputState();
  opacityIconHover = menuIconHover = 0;
  const bool onOpacity =
      StrictlyInside(in, kOpacityIconLeft, kIconTop, kOpacityIconLeft + kIconWidth, kIconBottom);
  const bool onMenu = StrictlyInside(in, kMenuIconLeft, kIconTop, kMenuIconLeft + kIconWidth, kIconBottom);
  if (onOpacity) opacityIconHover = kIconHover;
  if (onMenu) menuIconHover = kIconHover;
  in.cursorKind = kCursorPointer;
  if (!in.leftClicked) return 0;
  if (onOpacity) {
    panelOpacityMode = static_cast<PanelOpacityMode>((static_cast<int>(panelOpacityMode) + 1) % 3);
    ConsumeClicks(in);
    return 1;
  }
  if (onMenu) {
    ConsumeClicks(in);
    return 2;
  }
  return 0;
}

// The phase lives outside the Table and outlasts a hand, so a throw left midway would otherwise
// resume where it stopped.
void Table::RestartDiceThrow() { gDicePhase = kDiceThrow; }

// Moves at most one phase per call and returns 1 only on the click that ends the throw, which is
// when StepDiceAndDeal deals. With the default services the first call throws, the second settles
// and the third can take the click.
int Table::RunDiceThrow() {
  TableServices& services = GetTableServices();
  switch (gDicePhase) {
    case kDiceThrow:
      services.ThrowDice();
      gDicePhase = kDiceRolling;
      return 0;
    case kDiceRolling:
      if (services.StepDice()) gDicePhase = kDiceSettled;
      return 0;
    default: {
      // Settled dice are still stepped while the click is awaited; the result no longer matters.
      services.StepDice();
      InputState& in = *GetInputState();
      in.cursorKind = kCursorClickToContinue;
      if (!in.leftClicked) return 0;
      services.HideDice();
      gDicePhase = kDiceThrow;
      return 1;
    }
  }
}

// Runs one step per update. Only kStandingsOut, kReward and kFadeOut pass their step's result on
// to the caller; the other states report 0. A state without a case here would do nothing, and the
// match would stay in it.
int Table::RunState() {
  switch (state) {
    case TableState::kFadeIn: StepFadeIn(); break;
    case TableState::kDiceAndDeal: StepDiceAndDeal(); break;
    case TableState::kTurnStart: StepTurnStart(); break;
    case TableState::kComputerWait: StepComputerWait(); break;
    case TableState::kAfterDiscard: StepAfterDiscard(); break;
    case TableState::kComputerDiscard: StepComputerDiscard(); break;
    case TableState::kHumanDraw: StepHumanDraw(); break;
    case TableState::kMenuOpen: StepMenuOpen(); break;
    case TableState::kHumanDiscard: StepHumanDiscard(); break;
    case TableState::kRiichiDiscard: StepRiichiDiscard(); break;
    case TableState::kChiChoice: StepChiChoice(); break;
    case TableState::kKanChoice: StepKanChoice(); break;
    case TableState::kWinShow: StepWinShow(); break;
    case TableState::kWinFadeIn: StepWinFadeIn(); break;
    case TableState::kWinSettled: StepWinSettled(); break;
    case TableState::kWinScores: StepWinScores(); break;
    case TableState::kWinFadeOut: StepWinFadeOut(); break;
    case TableState::kHandEnd: StepHandEnd(); break;
    case TableState::kStandings: StepStandings(); break;
    case TableState::kStandingsOut: return StepStandingsOut();
    case TableState::kReward: return StepReward();
    case TableState::kRulesView: StepRulesView(); break;
    case TableState::kAbortiveShow: StepAbortiveShow(); break;
    case TableState::kAbortiveFadeIn: StepAbortiveFadeIn(); break;
    case TableState::kAbortiveFadeOut: StepAbortiveFadeOut(); break;
    case TableState::kExhaustiveShow: StepExhaustiveShow(); break;
    case TableState::kExhaustiveFadeIn: StepExhaustiveFadeIn(); break;
    case TableState::kExhaustiveScores: StepExhaustiveScores(); break;
    case TableState::kExhaustiveFadeOut: StepExhaustiveFadeOut(); break;
    case TableState::kQuitConfirm: StepQuitConfirm(); break;
    case TableState::kFadeOut: return StepFadeOut();
  }
  return 0;
}

}  // namespace zeq
