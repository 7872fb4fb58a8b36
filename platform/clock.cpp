/*
 * Serves the time either from the steady clock, cut to 32 bits, or from a manual counter that only
 * moves when told to; one atomic flag picks the source for NowMs and SleepMs.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace zeq::platform {
namespace {

std::atomic<bool> gManual{false};
std::atomic<uint32_t> gManualNow{0};

uint32_t SystemNowMs() {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return static_cast<uint32_t>(ms);
}

}  // namespace

uint32_t NowMs() { return gManual ? gManualNow.load() : SystemNowMs(); }

void SleepMs(uint32_t ms) {
  if (gManual) {
    gManualNow += ms;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The start value is stored before the flag, so a thread that sees manual mode never reads the
// earlier count.
void UseManualClock(uint32_t startMs) {
  gManualNow = startMs;
  gManual = true;
}

void AdvanceManualClock(uint32_t ms) { gManualNow += ms; }

void UseSystemClock() { gManual = false; }

}  // namespace zeq::platform
