#include "table/wait_timer.h"

#include "engine/input_state.h"
#include "platform/clock.h"

namespace zeq {

int WaitIntervalOrClick(WaitTimer& timer) {
  if (timer.startMs == 0) {
    timer.startMs = platform::NowMs();
    return 0;
  }
  InputState& input = *GetInputState();
  input.cursorKind = kCursorPointer;
  // Unsigned difference: a wait armed just before the clock wraps still ends on time.
  const uint32_t elapsed = platform::NowMs() - timer.startMs;
  if (input.leftClicked != 0 || elapsed > static_cast<uint32_t>(timer.intervalMs)) {
    timer.startMs = 0;
    return 1;
  }
  return 0;
}

}  // namespace zeq
