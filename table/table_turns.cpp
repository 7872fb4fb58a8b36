// The states of a hand in play: the deal, each seat's draw and discard, the claims that follow
// a discard, and the human's choices at the table.
#include "engine/game_options.h"
#include "engine/input_state.h"
#include "engine/sound_player.h"
#include "mahjong/calls.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/match_hooks.h"
#include "mahjong/payments.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/rule_options.h"
#include "mahjong/wall.h"
#include "table/action_menu.h"
#include "table/table.h"
#include "table/table_sounds.h"

namespace zeq {

void PlayTableSound(const char* name) { GetSoundPlayer()->Play(name); }

void Table::StepDiceAndDeal() {
  if (!RunDiceThrow()) return;
  SetDiceSeatFlags();
  for (Player& p : players) ResetPlayerForHand(p);
  ShuffleWallForNewHand();
  Deal();
  state = TableState::kTurnStart;
  turnCounter = 0;
  deadWallLift.mode = DeadWallLift::kRising;
}

void Table::Deal() {
  for (Player& p : players) DealHand(p, p.seatIndex);
  // Nothing of the last hand may be offered in this one.
  tsumoPending = 0;
  ronPending = 0;
}

void Table::SettleEmptyWall() {
  if (!SettleAllTerminalDiscards()) SettleExhaustiveDraw();
  state = TableState::kExhaustiveShow;
}

void Table::EnterAfterDiscard() {
  // Each discard is a new tile to claim: it is tested for ron whatever the last one offered.
  ronPending = 0;
  state = TableState::kAfterDiscard;
}

void Table::OpenBarForHuman(CallOptionsReason reason, TableState back) {
  GetActionMenu()->Open();
  PrepareHumanCallOptions(reason);
  returnState = back;
  state = TableState::kMenuOpen;
}

void Table::StepTurnStart() {
  ronPending = 0;
  if (CheckAbortiveDraw()) {
    state = TableState::kAbortiveShow;
    return;
  }
  if (HumanToMove()) {
    state = TableState::kHumanDraw;
    return;
  }
  // The live wall decides the exhaustive draw: a draw also gives 0 for a full hand.
  if (GetRoundState().liveTilesLeft <= 0) {
    SettleEmptyWall();
    return;
  }
  DrawFromLiveWall(PlayerToMove());
  if (CheckTsumo()) {
    PlayTableSound(kWinSound);
    SpeakEventLine(CharacterEvent::kTsumoWin, *winner);
    RevealHand(*winner);
    state = TableState::kWinShow;
    return;
  }
  tsumoPending = 0;
  state = TableState::kComputerWait;
}

void Table::StepComputerWait() {
  if (GetGameOptions()->IsSet(kOptionCpuWait) && !WaitIntervalOrClick(waitTimer)) return;
  state = TableState::kComputerDiscard;
}

void Table::StepAfterDiscard() {
  if (ronPending == 0) {
    ronPending = CheckRon();
    if (ronPending) return;
  }
  if (CheckKanCall() || CheckPonCall() || CheckChiCall()) return;
  ronPending = 0;
  ++turnCounter;
  state = TableState::kTurnStart;
}

void Table::StepComputerDiscard() {
  Player& p = PlayerToMove();
  if (&p == &Human()) return;
  if (HasNineTerminalKinds(p) && RuleValue(kRuleNineTerminals) == kNineTerminalsAbort) {
    endOfHandType = EndOfHandType::kNineTerminals;
    state = TableState::kExhaustiveShow;
    return;
  }
  if (CheckRiichi()) {
    DiscardForRiichi(p);
  } else {
    DiscardForComputer(p);
  }
  PlayTableSound(kTileSound);
  EnterAfterDiscard();
}

void Table::StepHumanDraw() {
  Player& h = Human();
  h.chiOptions.fill(ChiOption{});
  h.ponKind = 0;
  InputState& in = *GetInputState();
  if (in.rightClicked || HitTestPanelIcons() == 2) {
    OpenBarForHuman(CallOptionsReason::kBeforeDraw, TableState::kHumanDraw);
    return;
  }
  in.cursorKind = kCursorClickToContinue;
  if (!in.leftClicked && !GetGameOptions()->IsSet(kOptionAutoDraw)) return;
  if (GetRoundState().liveTilesLeft <= 0) {
    SettleEmptyWall();
    return;
  }
  DrawFromLiveWall(h);
  PlayTableSound(kTileSound);
  tsumoPending = CanTsumo(h);
  state = TableState::kHumanDiscard;
  if (!HasNineTerminalKinds(h)) return;
  const uint32_t nineTerminals = RuleValue(kRuleNineTerminals);
  if (nineTerminals == kNineTerminalsAbort) {
    // A win on this draw comes first: it is offered, and a cancel plays on.
    if (tsumoPending) return;
    endOfHandType = EndOfHandType::kNineTerminals;
    state = TableState::kExhaustiveShow;
  } else if (nineTerminals != kNineTerminalsOff) {
    ActionMenu& menu = *GetActionMenu();
    menu.mode = kActionMenuNineTerminalsMode;
    menu.Open();
    returnState = TableState::kHumanDiscard;
    state = TableState::kMenuOpen;
  }
}

void Table::StepMenuOpen() {
  ActionMenu& menu = *GetActionMenu();
  const MenuCommand r = menu.Update();
  if (r != MenuCommand::kCancel) {
    state = ApplyMenuCommand();
    return;
  }
  menu.mode = kActionMenuCommandMode;
  MarkRiichiFuriten(Human());
  state = returnState;
  if (!HumanToMove()) ++turnCounter;
}

void Table::StepHumanDiscard() {
  Player& h = Human();
  InputState& in = *GetInputState();
  if (tsumoPending) {
    OpenBarForHuman(CallOptionsReason::kOwnTurn, TableState::kHumanDiscard);
    tsumoPending = 0;
    return;
  }
  // Cancelling a bar opened here comes back here: the human already holds the drawn tile.
  if (in.rightClicked || HitTestPanelIcons() == 2) {
    OpenBarForHuman(CallOptionsReason::kOwnTurn, TableState::kHumanDiscard);
    return;
  }
  if (h.riichi && GetGameOptions()->IsSet(kOptionRiichiAutoDiscard) && DiscardForHuman(h)) {
    EnterAfterDiscard();
    return;
  }
  in.cursorKind = kCursorPointer;
  if (in.leftClicked && DiscardForHuman(h)) {
    PlayTableSound(kTileSound);
    tsumoPending = 0;
    EnterAfterDiscard();
  }
}

void Table::StepRiichiDiscard() {
  InputState& in = *GetInputState();
  in.cursorKind = kCursorPointer;
  if (in.leftClicked && DiscardForHumanRiichi(Human())) EnterAfterDiscard();
}

void Table::StepChiChoice() {
  InputState& in = *GetInputState();
  if (in.rightClicked) {
    state = TableState::kTurnStart;
    if (!HumanToMove()) ++turnCounter;
    return;
  }
  in.cursorKind = kCursorPointer;
  if (in.leftClicked && ExecuteHumanChi(Human())) {
    turnCounter = Human().seatIndex;
    PlayTableSound(kChiSound);
    state = TableState::kHumanDiscard;
  }
}

void Table::AfterHumanKan() {
  Player& h = Human();
  PlayTableSound(kKanSound);
  turnCounter = h.seatIndex;
  DrawReplacementTile(h);
  // The replacement tile may complete the hand: it is offered like a drawn tile.
  tsumoPending = CanTsumo(h);
}

void Table::StepKanChoice() {
  InputState& in = *GetInputState();
  in.cursorKind = kCursorPointer;
  if (in.leftClicked && ExecuteHumanKan(Human())) {
    AfterHumanKan();
    state = TableState::kHumanDiscard;
  }
}

}  // namespace zeq
