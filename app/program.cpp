/*
 * Starts the program, runs its loop and tears it down. RunProgram calls StartProgram, repeats
 * RunLoopPass until the program is torn down, then reads the exit code. A window close, a quit
 * request from any thread and a Tick of 0 end in TearDownProgram, which saves and then releases; a
 * failed start goes through FailStart, which saves nothing. ProgramState is made on first use and
 * outlives the singletons, so the exit code can still be read.
 */
#include "app/program.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/character_select.h"
#include "app/loading_screen.h"
#include "app/main_window.h"
#include "app/match_services.h"
#include "app/save_file.h"
#include "app/teardown.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/music_manager.h"
#include "engine/scene_manager.h"
#include "engine/sound_player.h"
#include "engine/sprite_animation.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/random.h"
#include "table/character_registry.h"
#include "table/table_frames.h"

namespace zeq {
namespace {

std::unique_ptr<ProgramState> gProgramState;
std::atomic<bool> gQuitRequested{false};

// The device could not be brought back after a reset: the program ends through its teardown,
// so the save file is still written. Any thread may ask.
void RequestQuitHook() { gQuitRequested.store(true); }

bool FailStart(ProgramState& program, const char* cause) {
  std::fprintf(stderr, "zeq: %s\n", cause);
  program.exitCode = 1;
  // The hook is cleared only if it is still this one, so one set by another owner stays in place.
  if (GetDeviceResourceHooks().requestQuit == RequestQuitHook) GetDeviceResourceHooks().requestQuit = nullptr;
  // Nothing was read yet, so nothing is saved: the previous save file stays as it is.
  DeleteSingletons();
  program.window.reset();
  program.tornDown = true;
  return false;
}

// The device's reset drops and reloads the characters and the scenes through their hooks; a
// reset without them would keep pictures on a device that no longer holds them.
bool ResetHooksAreSet() {
  const DeviceResourceHooks& hooks = GetDeviceResourceHooks();
  return hooks.unloadCharacters != nullptr && hooks.reloadCharacters != nullptr &&
         hooks.releaseScenes != nullptr && hooks.reloadScenes != nullptr;
}

}  // namespace

ProgramState* GetProgramState() {
  if (gProgramState == nullptr) gProgramState = std::make_unique<ProgramState>();
  return gProgramState.get();
}

void DeleteProgramState() { gProgramState.reset(); }

std::atomic<bool>& QuitRequested() { return gQuitRequested; }

bool StartProgram() {
  ProgramState& program = *GetProgramState();
  program.started = true;
  // A request left from earlier must not end this run; one made from here on waits for the first
  // RunLoopPass.
  gQuitRequested.store(false);
  platform::SeedRandom(platform::NowMs());

  program.window = CreateMainWindow();
  if (!program.window) return FailStart(program, "the main window could not be made (no video system?)");
  SpriteAnimationManager* animations = GetSpriteAnimationManager();
  animations->Load(kPointerCursorAnimation);
  animations->Load(kClickToContinueCursorAnimation);
  GetInputState()->Init(program.window.get());
  GraphicsDevice* graphics = GetGraphicsDevice();
  if (graphics->CreateDevice(program.window.get(), 0) != 0) {
    return FailStart(program, "the drawing device could not be made (no OpenGL 3.3 context)");
  }
  GetDeviceResourceHooks().requestQuit = RequestQuitHook;
  // Needs both the animations loaded above and the device, as the test loads their pictures.
  program.softwareCursor = CanDrawSoftwareCursors();
  GetSoundPlayer()->Init();
  CharacterRegistry* registry = GetCharacterRegistry();
  SceneManager* scenes = GetSceneManager();
  if (!ResetHooksAreSet())
    return FailStart(program, "the characters' or the scenes' device hooks are not set");
  InstallGameServices();

  program.window->Show();
  // Set by hand so the loop ticks without waiting for an activation event.
  program.active = 1;
  GetMusicManager()->Unmute();

  scenes->Start(kLoadingScene);
  scenes->SetLoop(kLoadingScene, 1);
  RunWithLoadingScreen(
      [registry](DeviceLock& lock) {
        registry->ScanCharacterFolders([&lock](const std::function<void()>& load) {
          std::lock_guard<DeviceLock> hold(lock);
          load();
        });
      },
      [&program] {
        DrawPg8Frame(kLoadingScene);
        // The exchange succeeds only while firstFrameMs is 0, so the first frame's time is kept.
        // The expected value is declared anew per frame because a failed exchange overwrites it
        // with the stored time.
        uint32_t none = 0;
        program.firstFrameMs.compare_exchange_strong(none, platform::NowMs());
      });

  GetAppState()->Init();
  ReadSaveFile();
  GetCharacterSelect()->LoadFanText();
  program.startedMs = platform::NowMs();
  return true;
}

void TearDownProgram() {
  ProgramState& program = *GetProgramState();
  if (program.tornDown) return;
  // Set before the work, so a nested or later call returns at once and does not save again.
  program.tornDown = true;
  // Saving has to come before DeleteSingletons, while the game's data still exists.
  const bool saved = WriteSaveFile();
  if (GetDeviceResourceHooks().requestQuit == RequestQuitHook) GetDeviceResourceHooks().requestQuit = nullptr;
  if (MusicManager* music = GetMusicManager()) music->ReleaseAll();
  UninstallGameServices();
  DeleteSingletons();
  program.window.reset();
  program.exitCode = saved ? 0 : 1;
}

bool RunLoopPass() {
  ProgramState& program = *GetProgramState();
  if (program.tornDown) return false;
  // Reads and clears the request in one step, so one raised by another thread is not lost between
  // the two.
  if (gQuitRequested.exchange(false)) {
    TearDownProgram();
    return false;
  }
  platform::Event event;
  // One event is handled per pass, and a tick comes only when the queue is empty: three waiting
  // events take three passes before the next Tick.
  if (platform::PollEvent(&event)) {
    ++program.eventsDispatched;
    MainWndProc(event);
  } else if (program.active != 0) {
    if (GetAppState()->Tick() == 0) TearDownProgram();
  } else if (platform::WaitEvent(&event)) {
    ++program.eventsDispatched;
    MainWndProc(event);
  }
  return !program.tornDown;
}

int RunProgram() {
  if (StartProgram()) {
    while (RunLoopPass()) {
    }
  }
  // Read before DeleteProgramState frees it; after a failed start it is the 1 set by FailStart.
  const int exitCode = GetProgramState()->exitCode;
  DeleteProgramState();
  return exitCode;
}

}  // namespace zeq
