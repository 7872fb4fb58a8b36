/*
 * Builds, deals and resets the one Table and answers who sits where. The constructor leaves a
 * dealt table behind before any match exists, and StartMatch then resets the players for play. The
 * records live in the Table while the round state holds pointers to them, so ResetState links the
 * two before the wall is built and dealt. A seat is known by seatIndex for turn order and by
 * screenSeat for its place on screen.
 */
#include "table/table.h"

#include <memory>

#include "mahjong/calls.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "mahjong/wall.h"
#include "platform/random.h"
#include "table/action_menu.h"
#include "table/table_services.h"

namespace zeq {
namespace {

std::unique_ptr<Table> gTable;

constexpr uint32_t kComputerPersonality = 0x20108FFF;
constexpr int kSeatDrawSwaps = 1024;

}  // namespace

Table* GetTable() {
  if (!gTable) gTable = std::make_unique<Table>();
  return gTable.get();
}

void DeleteTable() {
  if (!gTable) return;
  // The release must come first, while the Table still exists. A later GetTable builds a new one.
  gTable->ReleaseMatchObjects();
  gTable.reset();
}

void DeadWallLift::Step() {
  if (mode == kRising) {
    // The full way of 1.5 takes about 20 steps of 0.075; the clamp removes rounding overshoot and
    // ends the movement.
    height += kStep;
    if (height > kHighest) {
      height = kHighest;
      mode = kIdle;
    }
  } else if (mode == kSinking) {
    height -= kStep;
    if (height < kLowest) {
      height = kLowest;
      mode = kIdle;
    }
  }
}

Table::Table() {
  for (Player& p : players) {
    p.cpuLevel = 0;
    p.personality = kComputerPersonality;
    p.isComputer = 1;
  }
  waitTimer = {kComputerWaitMs, 0};
  deadWallLift = {};
  ResetState();
  BuildTileSet();
  ShuffleWallForNewHand();
  // Before the seat draw every seat index is 0: the records take the deal slots in their order.
  for (int k = 0; k < 4; ++k) DealHand(players[k], k);
  players[kHumanRecord].isComputer = 0;
  GetTableServices().ThrowDice();
  ActionMenu* menu = GetActionMenu();
  menu->openRequest = 0;
  menu->command = MenuCommand::kNone;
  menu->slide = 0.0f;
  menu->wheel = 0.0f;
  menu->mode = kActionMenuCommandMode;
  menu->fullyOpen = 0;
  waitTimer = {kComputerWaitMs, 0};
}

void Table::DealHand(Player& player, int firstSlot) {
  const RoundState& rs = GetRoundState();
  // Taking every fourth slot keeps the hands apart: first slot 1 takes 1, 5, ... 49, and first
  // slots 0..3 together use slots 0..51 once each.
  for (int i = 0; i < 13; ++i) player.hand[i] = rs.wall[firstSlot + 4 * i] & kDealtTileMask;
  SortHand(player);
}

void Table::ResetState() {
  RoundState& rs = GetRoundState();
  for (int i = 0; i < 4; ++i) {
    playerPointers[i] = &players[i];
    rs.players[i] = &players[i];
  }
  opacityIconHover = menuIconState = menuIconHover = 0;
  panelOpacityMode = PanelOpacityMode::kFourFifths;
  fadeLevel = 100;
  state = TableState::kFadeIn;
}

void Table::StartMatch() {
  for (Player& p : players) ResetPlayerForMatch(p);
  state = TableState::kFadeIn;
  fadeLevel = 100;
  TableServices& services = GetTableServices();
  services.StartScene(kStandingsScene);
  services.BuildNameTexture();
  deadWallLift = {};
  // Every match deals its first hand from a fresh throw of the dice.
  RestartDiceThrow();
}

void Table::ShuffleSeatWinds() {
  std::array<TileCode, 4>& winds = GetRoundState().seatDrawWinds;
  winds = {kEast, kSouth, kWest, kNorth};
  for (int i = 0; i < kSeatDrawSwaps; ++i) {
    const int a = platform::NextRandom() % 4;
    const int b = platform::NextRandom() % 4;
    // Swapping keeps each wind in the array exactly once, whatever the random numbers are; a equal
    // to b changes nothing.
    std::swap(winds[a], winds[b]);
  }
}

void Table::RotateSeatWinds(int n) {
  for (int i = 0; i < n; ++i) {
    for (Player& p : players) RotateSeatWind(p);
  }
}

void Table::SetRelativeSeats() {
  // Read once before the loop, because the loop also passes the human's own record to
  // SetRelativeSeat.
  const int32_t humanWind = players[kHumanRecord].seatWind;
  for (Player& p : players) SetRelativeSeat(p.seatWind, humanWind, p);
}

void Table::ReleaseMatchObjects() {
  DeleteActionMenu();
  GetTableServices().ReleaseDice();
  RestartDiceThrow();
}

Player& Table::PlayerToMove() {
  for (Player& p : players) {
    // Turn 6 belongs to seatIndex 2. If no record has the wanted seat, the human is returned, so
    // callers always get a valid reference.
    if (p.seatIndex == turnCounter % 4) return p;
  }
  return players[kHumanRecord];
}

const Player& Table::PlayerToMove() const { return const_cast<Table*>(this)->PlayerToMove(); }

int32_t Table::CharacterIdAtScreenOffset(int32_t characterId, int offset) const {
  const Player* speaker = nullptr;
  for (const Player& p : players) {
    if (p.characterId == characterId) speaker = &p;
  }
  if (speaker == nullptr) return kNoCharacter;
  // The remainder wraps around the table: seat 3 with offset 2 gives 5 % 4 = 1. The seat before is
  // offset 3 rather than -1, which keeps the sum from going negative.
  const int32_t target = (speaker->screenSeat + offset) % 4;
  for (const Player& p : players) {
    if (p.screenSeat == target) return p.characterId;
  }
  return kNoCharacter;
}

int32_t Table::CharacterIdOpposite(int32_t characterId) const {
  return CharacterIdAtScreenOffset(characterId, 2);
}

int32_t Table::CharacterIdPrevious(int32_t characterId) const {
  return CharacterIdAtScreenOffset(characterId, 3);
}

int32_t Table::CharacterIdNext(int32_t characterId) const {
  return CharacterIdAtScreenOffset(characterId, 1);
}

int32_t Table::RandomOtherCharacterId(int32_t characterId) const {
  const Player* speaker = nullptr;
  for (const Player& p : players) {
    if (p.characterId == characterId) speaker = &p;
  }
  if (speaker == nullptr) return kNoCharacter;
  std::array<const Player*, 3> others{};
  int n = 0;
  for (const Player& p : players) {
    // Records are compared by address, not by character id, so exactly three others are found even
    // if two seats share a character.
    if (&p != speaker) others[n++] = &p;
  }
  return others[platform::NextRandom() % 3]->characterId;
}

}  // namespace zeq
