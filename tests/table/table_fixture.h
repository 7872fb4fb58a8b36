// A Table in a hand, for the focused tests: the harness, a seat draw with the human at a chosen
// wind, the steps to the first turn, and the human's mouse on the action bar.
#pragma once

#include <gtest/gtest.h>

#include "mahjong/player.h"
#include "table/action_menu.h"
#include "table/table.h"
#include "tests/table_driver/table_harness.h"
#include "tests/table_driver/tile_fixtures.h"

namespace zeq::test {

class TableTest : public ::testing::Test {
 protected:
  TableTest();

  Table& table() { return harness_.table(); }
  Player& human() { return table().Human(); }
  Player& record(int r) { return table().players[r]; }

  // The match started with the human at seat wind `humanWind` (1 East .. 4 North), records
  // 1..3 after it in turn order, and the computers' pause off.
  void SeatHuman(int humanWind);
  // Steps (clicking through the dice) until the hand is dealt and its first turn is next.
  void DealHand(int humanWind = 1);
  // Steps with no input until the state is `s`; false after `limit` updates.
  bool StepUntil(TableState s, int limit = 200);
  // Steps until the bar is fully open.
  void OpenBarFully();
  // Points at the bar button at `position` and clicks it in one step.
  void PressButton(int position);
  // Steps until the bar has slid back in (clicks meanwhile would do nothing); the last of
  // these steps runs the waiting state once, without input.
  void LetBarSlideIn();
  void RightClickStep();
  void LeftClickStep();

  // Record `r` draws from the live wall and discards a tile of `kind`, as the table would
  // have it; the claims on that discard come next.
  void DrawAndDiscard(int r, TileKind kind);
  // The human's slot (1..14) of a tile of `kind` for the hand-tile pick; 0 for none.
  int HumanSlotOf(TileKind kind);

  TableHarness harness_;
};

// Bar positions.
constexpr int kQuitPosition = 0, kRulesPosition = 1, kPonPosition = 3, kChiPosition = 4, kKanPosition = 5,
              kRiichiPosition = 6, kTsumoPosition = 7, kRonPosition = 8, kCancelPosition = 9;

}  // namespace zeq::test
