// The start-up scan of the demo set's six characters: every character file read, checked and
// decoded with its faces and portrait registered as textures on the software renderer, and
// every picture scene of the folders read and checked for the picture list. Reported in ms per
// whole scan.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_device.h"
#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"
#include "platform/files.h"
#include "platform/window.h"
#include "table/character_registry.h"
#include "tools/demo_characters.h"
#include "tools/game_folder_writer.h"

namespace {

using namespace zeq;

void BM_ScanDemoCharacters(benchmark::State& state) {
  auto window = bench::StartBenchDevice(state);
  if (!window) return;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zeq-bench-characters-" + std::to_string(::getpid()));
  tools::DemoDataSet data;
  tools::AddDemoCharacters(data);
  std::string error;
  if (!tools::WriteGameFolder(folder, data, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::OverrideProgramFolder(folder);
  for (auto _ : state) {
    CharacterRegistry registry;
    benchmark::DoNotOptimize(registry.ScanCharacterFolders());
    state.PauseTiming();
    GetTextureCache()->Purge(kPurgeEverything);
    state.ResumeTiming();
  }
  platform::OverrideProgramFolder({});
  std::filesystem::remove_all(folder);
  DeleteSoundPlayer();
  DeleteArchive();
  DeleteTextureCache();
  DeleteGraphicsDevice();
}
BENCHMARK(BM_ScanDemoCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
