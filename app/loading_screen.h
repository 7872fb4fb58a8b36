// The loading scene during start-up: a second thread draws one frame of "nowload.pg8" every
// 33 ms while the main thread scans the character folders. The two share one lock, which also
// carries the drawing context: whoever holds it may call the graphics device, the texture
// cache, the scene manager, the sound player and the archive reader. The loading thread holds
// it for each frame (its sleep outside), the scan for each character it loads.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace zeq {

constexpr char kLoadingScene[] = "nowload.pg8";
constexpr uint32_t kLoadingFrameMs = 33;
constexpr uint32_t kLoadingPollMs = 500;

// A mutex whose holder has the drawing device's context current.
class DeviceLock {
 public:
  void lock();
  void unlock();

 private:
  std::mutex mutex_;
};

// Draws frames (by default the loading scene's), the first one always, then until `running` is
// cleared; 0.
int LoadingScreenThread(const std::atomic<int>& running, DeviceLock& lock,
                        const std::function<void()>& drawFrame = {});

// Runs `work` on the calling thread while the loading thread shows its scene, then clears the
// start-up flag, polls every 500 ms until the thread has ended, joins it and takes the context
// back. The calling thread must hold the context on entry; it holds it again on return.
void RunWithLoadingScreen(const std::function<void(DeviceLock& lock)>& work,
                          const std::function<void()>& drawFrame = {});

}  // namespace zeq
