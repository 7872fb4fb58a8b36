// The human's action bar: what it offers for each reason it opens, and what each command does.
#include "engine/game_options.h"
#include "mahjong/calls.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/win_evaluation.h"
#include "table/action_menu.h"
#include "table/confirm_dialog.h"
#include "table/table.h"
#include "table/table_sounds.h"

namespace zeq {

// Fills the player's call flags for one opening of the bar. The offers and CanDeclareRiichi are
// called for what they record in the player, since their results are dropped here, while the two
// own-turn kan tests return the value to store.
void Table::PrepareHumanCallOptions(CallOptionsReason reason) {
  Player& h = Human();
  // Only what this moment allows may light up: a discard passed before the draw, or a call
  // on a discard during the human's own turn, must not be offered again.
  h.canRiichi = h.canChi = h.canPon = h.canOpenKan = 0;
  h.canAddedKan = h.canConcealedKan = h.canRon = h.canTsumo = 0;
  // ApplyMenuCommand reads this count to choose between acting at once and asking which kan, so a
  // count from an earlier offer must not survive.
  h.kanOptionCount = 0;
  switch (reason) {
    case CallOptionsReason::kClaim:
      OfferChi(h);
      OfferPon(h);
      OfferKan(h);
      if (CanRon(h)) EvaluateWin(h);
      break;
    case CallOptionsReason::kOwnTurn:
      CanDeclareRiichi(h);
      h.canAddedKan = CanAddedKan(h);
      h.canConcealedKan = CanConcealedKan(h);
      if (CanTsumo(h)) EvaluateWin(h);
      break;
    // Nothing is tested before the draw, so every flag stays cleared.
    case CallOptionsReason::kBeforeDraw: break;
  }
}

// Carries out the chosen command and returns the state to go to, leaving the table's own state
// field alone. While the bar is still requested open, no command runs.
TableState Table::ApplyMenuCommand() {
  ActionMenu& menu = *GetActionMenu();
  if (menu.openRequest != 0) return TableState::kMenuOpen;
  Player& h = Human();
  switch (menu.command) {
    case MenuCommand::kPon:
      ExecutePon(h);
      PlayTableSound(kPonSound);
      // The claim interrupts another seat's turn, so the turn counter moves to the human, who
      // discards next.
      turnCounter = h.seatIndex;
      return TableState::kHumanDiscard;
    case MenuCommand::kChi:
      // With several options nothing is executed or sounded yet; the choice state takes over. A
      // single option is always index 0.
      if (h.chiOptionCount > 1) return TableState::kChiChoice;
      ExecuteChi(h, 0);
      PlayTableSound(kChiSound);
      turnCounter = h.seatIndex;
      return TableState::kHumanDiscard;
    case MenuCommand::kKan:
      if (h.kanOptionCount > 1) return TableState::kKanChoice;
      // The first option's kind picks the call, and a kind that is neither concealed nor added
      // counts as an open kan.
      if (h.kanOptions[0].kind == MeldKind::kConcealedKan) {
        ExecuteConcealedKan(h, 0);
      } else if (h.kanOptions[0].kind == MeldKind::kAddedKan) {
        ExecuteAddedKan(h, 0);
      } else {
        ExecuteOpenKan(h);
      }
      AfterHumanKan();
      return TableState::kHumanDiscard;
    case MenuCommand::kRiichi:
      DeclareRiichi(h);
      turnCounter = h.seatIndex;
      SpeakEventLine(CharacterEvent::kRiichi, h);
      PlayTableSound(kRiichiSound);
      return TableState::kRiichiDiscard;
    case MenuCommand::kTsumo:
      SetWinningTile(h);
      EvaluateWin(h);
      winner = &h;
      h.furiten = 0;
      SpeakEventLine(CharacterEvent::kTsumoWin, h);
      RevealHand(h);
      PlayTableSound(kHumanTsumoSound);
      return TableState::kWinShow;
    case MenuCommand::kRon:
      SetWinningTile(h);
      EvaluateWin(h);
      winner = &h;
      SpeakEventLine(CharacterEvent::kRonWin, h);
      // The discarder can be null, and then only the winner speaks.
      if (Player* discarder = GetRoundState().discarder) SpeakEventLine(CharacterEvent::kDealtIn, *discarder);
      RevealHand(h);
      PlayTableSound(kWinSound);
      return TableState::kWinShow;
    case MenuCommand::kRules: GetGameOptions()->BeginEdit(); return TableState::kRulesView;
    case MenuCommand::kQuit: GetConfirmDialog()->state = kConfirmDialogShown; return TableState::kQuitConfirm;
    case MenuCommand::kAcceptNineTerminals:
      menu.mode = kActionMenuCommandMode;
      endOfHandType = EndOfHandType::kNineTerminals;
      // Nine terminals runs through the exhaustive-draw states, and endOfHandType tells their
      // notice which ending to show.
      return TableState::kExhaustiveShow;
    case MenuCommand::kDeclineNineTerminals:
      menu.mode = kActionMenuCommandMode;
      return TableState::kHumanDiscard;
    // Any other command keeps the table waiting on the open bar.
    default: return TableState::kMenuOpen;
  }
}

}  // namespace zeq
