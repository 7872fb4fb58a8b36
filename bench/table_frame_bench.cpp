// One whole table frame as a match in the middle of a hand shows it: four hands, rivers of 18,
// melds with kans, the raised dead wall, the centre and score panels, the action bar and two
// speech balloons, drawn from the demo set's models and pictures on the software renderer and
// presented. Google Benchmark reports the real time and the CPU time of the main thread.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "bench/bench_match.h"
#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "engine/model_cache.h"
#include "engine/model_names.h"
#include "engine/texture_cache.h"
#include "mahjong/round_state.h"
#include "platform/image.h"
#include "platform/key_state.h"
#include "platform/window.h"
#include "table/action_menu.h"
#include "table/dice.h"
#include "table/match_drawing.h"
#include "table/speech_balloon.h"
#include "table/table.h"
#include "table/table_camera.h"
#include "tools/action_bar_pictures.h"
#include "tools/demo_models.h"
#include "tools/hud_pictures.h"
#include "tools/tile_pictures.h"

namespace {

using namespace zeq;
namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The demo models and pictures the frame draws, as loose files of the working folder.
void WriteTableFiles(const fs::path& folder) {
  WriteFile(folder / kTableModel, tools::MakeTableModel());
  WriteFile(folder / kTileModel, tools::MakeTileModel());
  WriteFile(folder / kRiichiStickModel, tools::MakeRiichiStickModel());
  WriteFile(folder / kDieModel, tools::MakeDieModel());
  WriteFile(folder / kDealerMarkerModel, tools::MakeDealerMarkerModel());
  for (const std::string& name : tools::TablePictureNames()) {
    WriteFile(folder / name, platform::EncodePng(tools::PaintTablePicture(name)->ToImage()));
  }
  WriteFile(folder / kCentrePanelPicture, platform::EncodePng(tools::PaintCentrePanelSheet()));
  WriteFile(folder / kScorePanelPicture, platform::EncodePng(tools::PaintScorePanelSheet()));
  WriteFile(folder / kLatinGlyphPicture, platform::EncodePng(tools::PaintLatinGlyphSheet()));
  WriteFile(folder / kMarkerPicture, platform::EncodePng(tools::PaintMarkerSheet()));
  WriteFile(folder / kBalloonWindowPicture, platform::EncodePng(tools::PaintBalloonWindow()));
  tools::Painter menu = tools::PaintActionMenuPanel();
  tools::PaintDrawNotices(menu);
  WriteFile(folder / kActionMenuPicture, platform::EncodePng(menu.ToImage()));
}

// A hand in progress: 18 discards each with a riichi discard among them, melds and kans,
// two seats speaking.
void SetUpMidHand(Table& table) {
  for (int seat = 0; seat < 4; ++seat) {
    Player& p = table.players[seat];
    for (int i = 0; i < 18; ++i) p.river[i] = kTileKindOrder[(i * 7 + seat * 5) % 34] | kTileShown;
    p.river[6] |= kTileSideways;
    p.melds[0] = {MeldKind::kOpenKan,
                  {kSuitCircles | 4, kSuitCircles | 4, kSuitCircles | 4 | kTileSideways,
                   kSuitCircles | 4 | kTileRedFive}};
    p.melds[1] = {MeldKind::kPon, {kRedDragon | kTileSideways, kRedDragon, kRedDragon, 0}};
    for (int i = 7; i < 13; ++i) p.hand[i] = 0;
    p.riichi = seat == 2;
  }
  for (int seat : {1, 3}) {
    Player& p = table.players[seat];
    std::strcpy(p.speechText.data(), "Kan! Now the wall is mine, and the dora too.");
    p.speechLineId = 0;
    RenderSpeechBalloon(p);
  }
  table.deadWallLift.height = 1.0f;
  table.state = TableState::kHumanDiscard;
}

void BM_WholeTableFrame(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "zeq_table_frame_bench";
  fs::create_directories(folder);
  WriteTableFiles(folder);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);

  std::unique_ptr<platform::Window> window = platform::Window::Create("zeq bench");
  GraphicsDevice* graphics = GetGraphicsDevice();
  graphics->SetDeviceFactory([](platform::Window& w, platform::DrawDevice::Kind) {
    return platform::DrawDevice::Create(w, platform::DrawDevice::Kind::kSoftware);
  });
  graphics->SetDesktopBytesPerPixel([] { return 4; });
  if (!window || graphics->CreateDevice(window.get(), 1) != 0) {
    state.SkipWithError("no drawing device");
  } else {
    platform::OverrideKeyState([](platform::Key) { return false; });
    InstallMatchDrawing();
    Table& table = *GetTable();
    SetUpMidHand(table);
    for (auto _ : state) table.Draw();
    UninstallMatchDrawing();
    platform::OverrideKeyState(nullptr);
  }
  bench::ReleaseBenchMatch();
  window.reset();
  fs::current_path(previous);
  fs::remove_all(folder);
}
BENCHMARK(BM_WholeTableFrame)->Unit(benchmark::kMillisecond);

}  // namespace
