// The win frame as the hand's end shows it, drawn from the demo set as zeq-data writes it: the
// table scene under the fade, the win display with four yaku, the winning hand from above with
// the dora rows, and the score panels with their pending changes, on the software renderer and
// presented. Google Benchmark reports the real time and the CPU time of the main thread.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_device.h"
#include "bench/bench_match.h"
#include "engine/archive.h"
#include "engine/model_cache.h"
#include "engine/texture_cache.h"
#include "mahjong/round_state.h"
#include "mahjong/yaku_slots.h"
#include "platform/files.h"
#include "platform/key_state.h"
#include "table/action_menu.h"
#include "table/dice.h"
#include "table/match_drawing.h"
#include "table/table.h"
#include "table/table_camera.h"
#include "table/table_services.h"
#include "tools/demo_content.h"
#include "tools/game_folder_writer.h"

namespace {

using namespace zeq;
namespace fs = std::filesystem;

void SetUpWin(Table& table) {
  for (int i = 0; i < 4; ++i) {
    table.players[i].screenSeat = i;
    table.players[i].seatWind = i + 1;
    table.players[i].pendingChange = i == 0 ? 8000 : -2700;
  }
  Player& w = table.players[0];
  for (int i = 0; i < 13; ++i) w.hand[i] = kTileKindOrder[(i * 3) % 27];
  w.canRon = 1;
  w.winningTile = kTileKindOrder[5];
  w.melds[0] = {MeldKind::kPon, {kRedDragon | kTileSideways, kRedDragon, kRedDragon, 0}};
  auto& b = w.bestYaku;
  b[kYakuWordHan] = 4, b[kYakuWordFu] = 40, b[kYakuWordCode] = 1, b[kYakuWordPoints] = 8000;
  b[kYakuRiichi] = 1, b[kYakuAllSimples] = 1, b[kYakuValueHonours] = 1, b[kYakuDora] = 1;
  auto& wall = GetRoundState().wall;
  for (int slot = 122; slot < 132; ++slot) wall[slot] = kTileKindOrder[slot % 34] | kTileShownFaceDown;
  wall[130] &= ~kTileFaceDown;
  table.winner = &w;
  table.fadeLevel = 45;
}

void BM_WinFrame(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "zeq_win_frame_bench";
  tools::DemoDataSet data;
  for (const auto& [name, build] : tools::RegisteredDemoContent()) build(data);
  std::string error;
  if (!tools::WriteGameFolder(folder, data, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::OverrideProgramFolder(folder);
  std::unique_ptr<platform::Window> window = bench::StartBenchDevice(state);
  if (window) {
    platform::OverrideKeyState([](platform::Key) { return false; });
    InstallMatchDrawing();
    Table& table = *GetTable();
    SetUpWin(table);
    for (auto _ : state) GetTableFrames().DrawWinFrame(0.75f);
    UninstallMatchDrawing();
    platform::OverrideKeyState(nullptr);
  }
  bench::ReleaseBenchMatch();
  window.reset();
  platform::OverrideProgramFolder({});
  fs::remove_all(folder);
}
BENCHMARK(BM_WinFrame)->Unit(benchmark::kMillisecond);

}  // namespace
