/*
 * Brings a real Table to the point a test needs, mostly by the player's own means of clicks and
 * updates. DealHand builds on SeatHuman, and the bar helpers then open, press and close the action
 * bar. DrawAndDiscard goes around the state machine instead: it moves the tile itself and sets the
 * table's fields as if the turn had been played, so the next step starts the claims.
 */
#include "tests/table/table_fixture.h"

#include "engine/game_options.h"
#include "engine/input_state.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"

namespace zeq::test {

TableTest::TableTest() { SetOptionField(0, kOptionCpuWait, 0); }

void TableTest::SeatHuman(int humanWind) {
  Table& t = table();
  for (int i = 0; i < 4; ++i) {
    t.players[i].characterId = i;
    SetPlayerCharacter(i, t.players[i]);
  }
  t.StartMatch();
  // With the human at South (2), records 0 to 3 get offsets 1, 2, 3 and 0 from East.
  for (int i = 0; i < 4; ++i)
    SetSeatWindFromTile(kEast + static_cast<TileKind>((humanWind - 1 + i) % 4), t.players[i]);
  t.SetRelativeSeats();
}

void TableTest::DealHand(int humanWind) {
  SeatHuman(humanWind);
  for (int i = 0; i < 200 && table().state != TableState::kTurnStart; ++i) LeftClickStep();
  ASSERT_EQ(table().state, TableState::kTurnStart);
}

bool TableTest::StepUntil(TableState s, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (table().state == s) return true;
    harness_.Step();
  }
  return table().state == s;
}

void TableTest::OpenBarFully() {
  for (int i = 0; i < 20 && !GetActionMenu()->fullyOpen; ++i) harness_.Step();
  ASSERT_TRUE(GetActionMenu()->fullyOpen);
  ASSERT_EQ(GetActionMenu()->openRequest, 1);
}

void TableTest::PressButton(int position) {
  harness_.LeftClickAt(position * kActionMenuButtonWidth + kActionMenuButtonWidth / 2, 580);
  harness_.Step();
}

void TableTest::LetBarSlideIn() {
  for (int i = 0; i < 20 && ActionBarHoldsTable(); ++i) harness_.Step();
}

void TableTest::RightClickStep() {
  harness_.Click(platform::MouseButton::kRight);
  harness_.Step();
}

void TableTest::LeftClickStep() {
  harness_.Click(platform::MouseButton::kLeft);
  harness_.Step();
}

void TableTest::DrawAndDiscard(int r, TileKind kind) {
  Player& p = record(r);
  DrawFromLiveWall(p);
  int slot = 0;
  for (int s = 0; s < kHandSlots; ++s) {
    // Picks count slots from 1, since 0 means none. Of several matching tiles the last is taken.
    if (p.hand[s] != 0 && KindOf(p.hand[s]) == kind) slot = s + 1;
  }
  ASSERT_NE(slot, 0) << "record " << r << " holds no tile of kind 0x" << std::hex << kind;
  harness_.hooks.pickSlot = slot;
  ASSERT_EQ(DiscardForHuman(p), 1);
  harness_.hooks.pickSlot = 0;
  table().turnCounter = p.seatIndex;
  table().state = TableState::kAfterDiscard;
  // An offer left from an earlier discard must not be taken for one on this tile.
  table().ronPending = 0;
}

int TableTest::HumanSlotOf(TileKind kind) {
  for (int s = 0; s < kHandSlots; ++s) {
    if (human().hand[s] != 0 && KindOf(human().hand[s]) == kind) return s + 1;
  }
  return 0;
}

}  // namespace zeq::test
