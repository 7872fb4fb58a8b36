/*
 * Drives WaitIntervalOrClick through scripted polls on a hand-moved clock and checks after each
 * one the result, whether the timer is still armed and that the click is left in the input state.
 * The polls of a case share one timer, so their order matters. The fixture clears the global input
 * state before a test and gives the system clock back after it.
 */
#include "table/wait_timer.h"

#include <gtest/gtest.h>

#include "engine/input_state.h"
#include "platform/clock.h"

namespace zeq {
namespace {

class WaitTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { *GetInputState() = InputState{}; }
  void TearDown() override {
    platform::UseSystemClock();
    DeleteInputState();
  }

  struct Poll {
    const char* what;
    uint32_t advanceMs;  // before the poll
    bool click;
    int result;
    bool armedAfter;
  };
  void Run(uint32_t clockStart, const std::vector<Poll>& polls) {
    platform::UseManualClock(clockStart);
    WaitTimer timer{1000, 0};
    for (const Poll& poll : polls) {
      SCOPED_TRACE(poll.what);
      platform::AdvanceManualClock(poll.advanceMs);
      GetInputState()->leftClicked = poll.click ? 1 : 0;
      EXPECT_EQ(WaitIntervalOrClick(timer), poll.result);
      // A startMs of 0 means "not armed", which is how an ended wait can be started again.
      EXPECT_EQ(timer.startMs != 0, poll.armedAfter);
      // The click stays for whoever reads it after the wait.
      EXPECT_EQ(GetInputState()->leftClicked, poll.click ? 1 : 0);
    }
  }
};

TEST_F(WaitTimerTest, ArmsOnTheFirstPollAndEndsAfterMoreThanTheIntervalOrOnAClick) {
  Run(5000, {
                {"the arming poll ignores a click", 0, true, 0, true},
                {"exactly the interval is not over", 1000, false, 0, true},
                {"one millisecond more is", 1, false, 1, false},
                {"the next poll arms again", 0, false, 0, true},
                {"a click on a later poll ends it at once", 10, true, 1, false},
            });
  EXPECT_EQ(GetInputState()->cursorKind, kCursorPointer);
}

TEST_F(WaitTimerTest, AWaitArmedJustBeforeTheClockWrapsStillCounts) {
  // 0xFFFFFF00 is 256 ms short of the 32-bit wrap, so 1000 ms later the clock reads 744, less than
  // the start.
  Run(0xFFFFFF00u, {
                       {"armed 256 ms before the wrap", 0, false, 0, true},
                       {"1000 ms later, past the wrap", 1000, false, 0, true},
                       {"one more", 1, false, 1, false},
                   });
}

}  // namespace
}  // namespace zeq
