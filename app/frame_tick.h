// The fixed 30 ms logic step: each call runs at most one update, draws it unless the step is
// late, and ends the step on the input (clicks and wheel cleared). Clock values are compared by
// signed difference, so the millisecond counter's wrap after 49.7 days changes nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace zeq {

struct InputState;

constexpr uint32_t kStepMs = 30;
// A schedule further behind the clock than this (after a long stall, or while the game was
// inactive) is brought to the clock instead of being caught up by undrawn steps.
constexpr uint32_t kMaxLagMs = 900;

struct FrameTick {
  bool started = false;
  uint32_t nextStepMs = 0;
};

// One call: 1 while early (after a 1 ms sleep, with nothing else done), else the update's result.
int RunFrameTick(FrameTick& tick, const std::function<int()>& update, const std::function<void()>& draw,
                 InputState& input);

}  // namespace zeq
