/*
 * Runs work behind the loading screen on a real device and checks that frames keep coming, that
 * work and frames each hold the graphics context when they touch the device, and that a device
 * reset in mid-scan loses no character. The work takes the DeviceLock for short pieces and lets go
 * between them, which is when the frame callback can draw. Counters in the fixture collect what
 * the callbacks saw, and the tests judge them after RunWithLoadingScreen returns.
 */
#include "app/loading_screen.h"

#include <gtest/gtest.h>

#include <atomic>

#include "app/teardown.h"
#include "engine/graphics_device.h"
#include "engine/scene_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "table/character_registry.h"
#include "table/table_frames.h"
#include "tests/app/demo_game_folder.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::StartTestGraphics() == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
    testing::UseDummyAudioDriver();
    platform::OverrideProgramFolder(testing::DemoGameFolder());
  }
  void TearDown() override {
    DeleteSingletons();
    platform::OverrideProgramFolder({});
  }

  // Counts the loading frames and notes any drawn without the context.
  std::function<void()> CountingFrame() {
    return [this] {
      if (!GetDrawDevice()->IsCurrent()) withoutContext_.store(true);
      frames_.fetch_add(1);
    };
  }

  // Atomic because the frame callback and the work run on different threads.
  std::atomic<int> frames_{0};
  std::atomic<bool> withoutContext_{false};
};

TEST_F(LoadingScreenTest, ASlowScanKeepsTheSceneMovingAndAQuickOneStillShowsIt) {
  int framesDuringWork = 0;
  RunWithLoadingScreen(
      [&](DeviceLock& lock) {
        for (int piece = 0; piece < 8; ++piece) {
          std::lock_guard<DeviceLock> hold(lock);
          if (!GetDrawDevice()->IsCurrent()) withoutContext_.store(true);
          platform::SleepMs(10);
        }
        // This sleep holds no lock, so the loading thread is free to draw; only frames counted
        // within these 400 ms must reach three.
        const int before = frames_.load();
        platform::SleepMs(400);
        framesDuringWork = frames_.load() - before;
      },
      CountingFrame());
  EXPECT_GE(framesDuringWork, 3) << "frames kept coming while the work ran";
  EXPECT_FALSE(withoutContext_.load());
  EXPECT_TRUE(GetDrawDevice()->IsCurrent()) << "the caller has the context back";

  frames_.store(0);
  RunWithLoadingScreen([](DeviceLock&) {}, CountingFrame());
  EXPECT_GE(frames_.load(), 1) << "the scene is put up even when the work is done before the thread starts";
}

// The loading thread's frame finds the device to be reset while characters are still being
// loaded: the reset drops and reloads only whole characters.
TEST_F(LoadingScreenTest, AResetDuringTheScanLeavesEveryCharacterLoaded) {
  CharacterRegistry* registry = GetCharacterRegistry();
  GetSceneManager()->Start(kLoadingScene);
  GetSceneManager()->SetLoop(kLoadingScene, 1);
  std::atomic<int> resets{0};
  RunWithLoadingScreen(
      [registry](DeviceLock& lock) {
        // The lock is held for one whole load and released before the next, so a reset made by a
        // frame falls between two characters, not inside one.
        registry->ScanCharacterFolders([&lock](const std::function<void()>& load) {
          std::lock_guard<DeviceLock> hold(lock);
          load();
          platform::SleepMs(0);
        });
        // Time without the lock after the scan, so that frames, and with them a reset, still
        // happen when the scan itself was quick.
        platform::SleepMs(100);
      },
      [&] {
        if (!GetDrawDevice()->IsCurrent()) withoutContext_.store(true);
        // Waits for a first character, so the reset has something to reload, and stops after three
        // resets so that the later frames draw normally.
        if (registry->Count() > 0 && resets.load() < 3) {
          resets.fetch_add(1);
          GetDrawDevice()->SimulateStatus(platform::DeviceStatus::kNotReset);
        }
        DrawPg8Frame(kLoadingScene);
      });
  EXPECT_GT(resets.load(), 0);
  EXPECT_FALSE(withoutContext_.load());
  ASSERT_EQ(registry->Count(), 6);
  for (const auto& [key, character] : registry->characters()) EXPECT_NE(character->data, nullptr) << key;
}

}  // namespace
}  // namespace zeq
