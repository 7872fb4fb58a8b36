// A step that waits for an interval or a click polls WaitIntervalOrClick once per update: the
// computer players' pause at the table and the seat draw of the character select.
#pragma once

#include <cstdint>

namespace zeq {

struct WaitTimer {
  int32_t intervalMs = 0;
  uint32_t startMs = 0;  // 0 = not armed
};

// The first poll arms the timer and reports 0 whatever the mouse did. A later poll reports 1,
// and disarms the timer, once more than the interval has passed since arming or when the left
// button was clicked in this step; the click stays for others to read. Shows the normal
// pointer while armed.
int WaitIntervalOrClick(WaitTimer& timer);

}  // namespace zeq
