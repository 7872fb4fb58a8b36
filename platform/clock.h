// The game's one clock: a monotonic millisecond counter that wraps at 2^32 like the classic
// multimedia timer, so every elapsed-time test is written as (now - start) in uint32.
#pragma once

#include <cstdint>

namespace zeq::platform {

// Milliseconds since an arbitrary start; monotonic; wraps at 2^32.
uint32_t NowMs();

// Blocks for about `ms` milliseconds (on the manual clock: advances it instead).
void SleepMs(uint32_t ms);

// Tests: the clock stands at `startMs` and moves only by AdvanceManualClock and SleepMs.
void UseManualClock(uint32_t startMs);
void AdvanceManualClock(uint32_t ms);
// Back to the real monotonic clock.
void UseSystemClock();

}  // namespace zeq::platform
