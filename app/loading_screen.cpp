#include "app/loading_screen.h"

#include <thread>

#include "engine/graphics_device.h"
#include "platform/clock.h"
#include "table/table_frames.h"

namespace zeq {

void DeviceLock::lock() {
  mutex_.lock();
  if (platform::DrawDevice* device = GetDrawDevice()) device->MakeCurrent();
}

void DeviceLock::unlock() {
  if (platform::DrawDevice* device = GetDrawDevice()) device->ReleaseCurrent();
  mutex_.unlock();
}

int LoadingScreenThread(const std::atomic<int>& running, DeviceLock& lock,
                        const std::function<void()>& drawFrame) {
  // The first frame is drawn whatever the flag says: a scan that ends before this thread gets
  // going still puts the loading scene up until the main thread's poll.
  bool first = true;
  while (first || running.load() != 0) {
    first = false;
    {
      std::lock_guard<DeviceLock> hold(lock);
      if (drawFrame) {
        drawFrame();
      } else {
        DrawPg8Frame(kLoadingScene);
      }
    }
    platform::SleepMs(kLoadingFrameMs);
  }
  return 0;
}

void RunWithLoadingScreen(const std::function<void(DeviceLock& lock)>& work,
                          const std::function<void()>& drawFrame) {
  DeviceLock lock;
  if (platform::DrawDevice* device = GetDrawDevice()) device->ReleaseCurrent();
  std::atomic<int> running{1};
  std::atomic<bool> ended{false};
  std::thread thread([&] {
    LoadingScreenThread(running, lock, drawFrame);
    ended.store(true);
  });
  work(lock);
  running.store(0);
  do {
    platform::SleepMs(kLoadingPollMs);
  } while (!ended.load());
  thread.join();
  if (platform::DrawDevice* device = GetDrawDevice()) device->MakeCurrent();
}

}  // namespace zeq
