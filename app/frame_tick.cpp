/*
 * Compares the clock with the schedule in FrameTick, runs an update when one is due and moves the
 * schedule on by one step.
 */
#include "app/frame_tick.h"

#include "engine/input_state.h"
#include "platform/clock.h"

namespace zeq {
namespace {

// Whether `later` is after `earlier` on the wrapping clock.
bool IsAfter(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier) > 0; }

}  // namespace

int RunFrameTick(FrameTick& tick, const std::function<int()>& update, const std::function<void()>& draw,
                 InputState& input) {
  uint32_t now = platform::NowMs();
  if (!tick.started) {
    tick.started = true;
    tick.nextStepMs = now;
  }
  if (IsAfter(tick.nextStepMs, now)) {
    platform::SleepMs(1);
    return 1;
  }
  // At 600 ms behind, the missed steps run back to back; at 1000 ms they are dropped.
  if (IsAfter(now - kMaxLagMs, tick.nextStepMs)) tick.nextStepMs = now;
  const int result = update();
  now = platform::NowMs();
  tick.nextStepMs += kStepMs;
  if (IsAfter(tick.nextStepMs, now)) draw();
  input.EndStep();
  return result;
}

}  // namespace zeq
