// The seating sequence of the character select: the seat-draw wind tiles go to the four players
// one by one, each die roll tumbles until its time is up or a click stops it, the deal round
// passes by each roll's sum, and the players' screen seats are set relative to the human.
#include "app/character_select.h"
#include "engine/input_state.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "platform/random.h"
#include "table/table.h"

namespace zeq {
namespace {

constexpr int kTileIntervalMs = 500;
constexpr int kRollMs = 2000;

int RollDie() { return platform::NextRandom() % 6 + 1; }

void GiveSeatDrawTile(Table& table, int k) {
  SetSeatWindFromTile(GetRoundState().seatDrawWinds[static_cast<size_t>(k)],
                      table.players[static_cast<size_t>(k)]);
}

}  // namespace

int CharacterSelect::StepSeating() {
  Table& table = *GetTable();
  const bool clicked = GetInputState()->leftClicked != 0;
  switch (seatingStep) {
    case 1:
      table.StartMatch();
      waitTimer = {kTileIntervalMs, 0};
      seatingStep = 2;
      break;
    case 2:
      table.StartMatch();
      table.ShuffleSeatWinds();
      GiveSeatDrawTile(table, 0);
      seatingStep = 3;
      break;
    case 3:
    case 4:
    case 5:
      if (WaitIntervalOrClick(waitTimer)) {
        GiveSeatDrawTile(table, seatingStep - 2);
        ++seatingStep;
      }
      break;
    case 6:
      if (WaitIntervalOrClick(waitTimer)) {
        waitTimer = {kRollMs, 0};
        seatingStep = 7;
      }
      break;
    case 7:
    case 9:
      die1 = RollDie();
      die2 = RollDie();
      if (WaitIntervalOrClick(waitTimer)) {
        table.RotateSeatWinds(die1 + die2);
        ++seatingStep;
      }
      break;
    case 8:
      if (clicked) {
        waitTimer = {kRollMs, 0};
        seatingStep = 9;
      }
      break;
    case 10:
      if (clicked) seatingStep = 11;
      break;
    case 11:
      table.SetRelativeSeats();
      seatingStep = 1;
      return 1;
    default: seatingStep = 1; break;
  }
  return 0;
}

}  // namespace zeq
