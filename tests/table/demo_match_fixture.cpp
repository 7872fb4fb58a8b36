/*
 * Puts a whole match on demo data and drives it for the table tests. SetUp writes the game folder,
 * starts graphics, fixes the random seed and seats four characters; tests then step the match
 * through Update and examine the picture with ReadFrame and Lit. The match lives in shared
 * singletons, so TearDown deletes them and takes back the overrides to keep one test's state out
 * of the next.
 */
#include "tests/table/demo_match_fixture.h"

#include "engine/archive.h"
#include "engine/input_state.h"
#include "engine/model_cache.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "platform/files.h"
#include "platform/key_state.h"
#include "platform/random.h"
#include "table/action_menu.h"
#include "table/character_registry.h"
#include "table/dice.h"
#include "table/match_drawing.h"
#include "table/table.h"
#include "table/table_camera.h"
#include "tests/support/demo_game.h"
#include "tests/support/headless_device.h"

namespace zeq::testing {

// Right and bottom are exclusive, and the mask drops alpha, so opaque black 0xFF000000 counts as
// unlit.
int Lit(const platform::Image& frame, int left, int top, int right, int bottom) {
  int lit = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) lit += (frame.At(x, y) & 0xFFFFFF) != 0;
  }
  return lit;
}

void DemoMatchTest::SetUp() {
  std::string error;
  ASSERT_TRUE(WriteDemoGame(game_ / "game", {}, &error)) << error;
  platform::OverrideProgramFolder(game_ / "game");
  if (!StartTestGraphics()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  // With every key reported up, a key held on the real keyboard cannot change a run.
  platform::OverrideKeyState([](platform::Key) { return false; });
  platform::SeedRandom(17);
  InstallMatchDrawing();

  // The demo characters, the first four of them seated in pick order.
  CharacterRegistry& registry = *GetCharacterRegistry();
  ASSERT_GE(registry.ScanCharacterFolders(), 4);
  Table& table = *GetTable();
  for (int i = 0; i < 4; ++i) {
    table.players[i].characterId = i;
    table.players[i].name.fill(0);
    registry.CopyDisplayName(i, table.players[i].name.data(), table.players[i].name.size());
  }
  table.StartMatch();
  table.ShuffleSeatWinds();
  for (int i = 0; i < 4; ++i) SetSeatWindFromTile(GetRoundState().seatDrawWinds[i], table.players[i]);
  table.RotateSeatWinds(7);
  table.SetRelativeSeats();
}

void DemoMatchTest::TearDown() {
  DeleteTable();
  DeleteCharacterRegistry();
  DeleteActionMenu();
  DeleteDice();
  DeleteTableCamera();
  UninstallMatchDrawing();
  DeleteModelCache();
  DeleteInputState();
  StopTestGraphics();
  DeleteArchive();
  platform::OverrideProgramFolder({});
  platform::OverrideKeyState(nullptr);
  ResetRoundState();
}

void DemoMatchTest::DealFirstHand() {
  Update(50);
  // Waits one update at a time for dice state 1, at most 600 times, so dice that do not get there
  // fail the assertion below instead of hanging the test.
  for (int i = 0; i < 600 && GetDice()->state != 1; ++i) Update(1);
  Update(2);
  Update(1, true);
  ASSERT_EQ(GetTable()->state, TableState::kTurnStart);
}

void DemoMatchTest::Update(int times, bool click) {
  InputState& input = *GetInputState();
  for (int i = 0; i < times; ++i) {
    // Set anew before each table update because EndStep closes the input step; with click and
    // several times, every update gets its own click.
    input.leftClicked = click ? 1 : 0;
    GetTable()->Update();
    input.EndStep();
  }
}

platform::Image DemoMatchTest::ReadFrame(const char* name) {
  platform::Image frame = GetDrawDevice()->ReadTarget();
  // The screen shows colour only: saved opaque, as presented.
  for (uint32_t& pixel : frame.pixels) pixel |= 0xFF000000u;
  SaveFrame(frame, name);
  return frame;
}

}  // namespace zeq::testing
