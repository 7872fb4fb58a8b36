// Start-up to the title on the whole demo set (every piece, as zeq-data writes it): each iteration runs the
// program in a child process (offscreen video, dummy audio) until the screen machine reaches the title.
// Counters: ms to the first loading frame and to the title, the opening scene's playing time, what start-up
// costs beyond that scene (goal: under 1000 ms), and the child's peak RSS in MB (goal: 200 at most).
//
// The child is this benchmark program itself, started again on this benchmark alone with
// ZEQ_STARTUP_BENCH_CHILD set, so nothing of the parent's video or audio state is shared.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "app/program.h"
#include "engine/graphics_device.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tools/demo_content.h"
#include "tools/game_folder_writer.h"

namespace {

using namespace zeq;

constexpr char kChildFolderVariable[] = "ZEQ_STARTUP_BENCH_CHILD";
constexpr char kChildPipeVariable[] = "ZEQ_STARTUP_BENCH_FD";

struct StartupTimes {
  uint32_t firstFrameMs = 0;
  uint32_t titleMs = 0;
  uint32_t openingSceneMs = 0;
};

// In the child: the program from its start to the title's first update.
[[noreturn]] void RunChild(const char* folder, int pipe) {
  platform::OverrideProgramFolder(folder);
  GetGraphicsDevice()->SetDeviceFactory([](platform::Window& w, platform::DrawDevice::Kind) {
    return platform::DrawDevice::Create(w, platform::DrawDevice::Kind::kSoftware);
  });
  const uint32_t start = platform::NowMs();
  StartupTimes times;
  if (StartProgram()) {
    ProgramState& program = *GetProgramState();
    while (RunLoopPass() && GetAppState()->screen != ScreenId::Title) {
    }
    const uint32_t title = platform::NowMs();
    times.firstFrameMs = program.firstFrameMs.load() - start;
    times.titleMs = title - start;
    times.openingSceneMs = title - program.startedMs;
  }
  const ssize_t written = write(pipe, &times, sizeof times);
  _exit(written == sizeof times && times.titleMs != 0 ? 0 : 1);
}

void BM_StartupToTitle(benchmark::State& state) {
  // In a child started below: nothing else has run in this process yet.
  const char* childFolder = std::getenv(kChildFolderVariable);
  const char* childPipe = std::getenv(kChildPipeVariable);
  if (childFolder != nullptr && childPipe != nullptr) RunChild(childFolder, std::atoi(childPipe));

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zeq-bench-startup-" + std::to_string(::getpid()));
  tools::DemoDataSet data;
  for (const auto& [name, build] : tools::RegisteredDemoContent()) build(data);
  std::string error;
  if (!tools::WriteGameFolder(folder, data, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  StartupTimes total;
  double peakRssMb = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      // The child's own benchmark report says nothing; its times come through the pipe.
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
      setenv(kChildFolderVariable, folder.c_str(), 1);
      setenv(kChildPipeVariable, std::to_string(fds[1]).c_str(), 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl("/proc/self/exe", "zeq-bench", "--benchmark_filter=BM_StartupToTitle",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    StartupTimes times;
    const bool read_ok = read(fds[0], &times, sizeof times) == sizeof times;
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    if (!read_ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not reach the title");
      break;
    }
    total.firstFrameMs += times.firstFrameMs;
    total.titleMs += times.titleMs;
    total.openingSceneMs += times.openingSceneMs;
    peakRssMb = std::max(peakRssMb, static_cast<double>(usage.ru_maxrss) / 1024.0);
  }
  std::filesystem::remove_all(folder);
  const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["first_frame_ms"] = total.firstFrameMs / n;
  state.counters["title_ms"] = total.titleMs / n;
  state.counters["opening_scene_ms"] = total.openingSceneMs / n;
  state.counters["beyond_scene_ms"] = (total.titleMs - total.openingSceneMs) / n;
  state.counters["peak_rss_mb"] = peakRssMb;
}
BENCHMARK(BM_StartupToTitle)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
