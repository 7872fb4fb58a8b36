#include "app/frame_tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_state.h"
#include "platform/clock.h"

namespace zeq {
namespace {

// The tick on the manual clock, with an update and a draw that write what they saw.
class FrameTickTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::UseManualClock(1000); }
  void TearDown() override { platform::UseSystemClock(); }

  int Tick() {
    return RunFrameTick(
        tick_,
        [this] {
          log_.push_back(input_.leftClicked != 0 ? "update+click" : "update");
          platform::AdvanceManualClock(updateCostMs_);
          return result_;
        },
        [this] { log_.push_back("draw"); }, input_);
  }
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  FrameTick tick_;
  InputState input_;
  uint32_t updateCostMs_ = 0;
  int result_ = 1;
  std::vector<std::string> log_;
};

TEST_F(FrameTickTest, FirstCallStepsAndDrawsThenEarlyCallsSleepAndKeepTheClick) {
  EXPECT_EQ(Tick(), 1);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"update", "draw"}));

  platform::AdvanceManualClock(10);
  input_.leftClicked = 1;
  input_.wheel = -1;
  const uint32_t before = platform::NowMs();
  EXPECT_EQ(Tick(), 1);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(platform::NowMs() - before, 1u) << "an early call sleeps 1 ms";
  EXPECT_EQ(input_.leftClicked, 1) << "the click waits for the next step";
  EXPECT_EQ(input_.wheel, -1);

  platform::AdvanceManualClock(19);
  result_ = 0;
  EXPECT_EQ(Tick(), 0) << "the update's result is the tick's";
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"update+click", "draw"}));
  EXPECT_EQ(input_.leftClicked, 0) << "each click is seen by one step";
  EXPECT_EQ(input_.wheel, 0);
}

TEST_F(FrameTickTest, ALateStepDrawsNothingAndTheNextStepsAtOnce) {
  Tick();
  TakeLog();
  platform::AdvanceManualClock(30);
  updateCostMs_ = 31;  // ends after the new schedule (now + 30)
  Tick();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"update"}));
  updateCostMs_ = 0;
  Tick();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"update", "draw"})) << "no wait: the schedule is behind";
}

// Clock values near the 32-bit wrap: the schedule just before it, the clock just after.
TEST_F(FrameTickTest, TheClockWrapDoesNotStopTheSteps) {
  platform::UseManualClock(0xFFFFFFFFu - 40);
  Tick();
  TakeLog();
  for (int i = 0; i < 4; ++i) {
    platform::AdvanceManualClock(30);
    Tick();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"update", "draw"})) << "step " << i;
  }
  platform::AdvanceManualClock(5);
  Tick();
  EXPECT_TRUE(TakeLog().empty()) << "after the wrap an early call still waits";
}

TEST_F(FrameTickTest, AScheduleFarBehindIsBroughtToTheClock) {
  Tick();
  TakeLog();
  platform::AdvanceManualClock(60'000);  // a minute away (inactive, or a long stall)
  Tick();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"update", "draw"}));
  Tick();
  EXPECT_TRUE(TakeLog().empty()) << "no catch-up run of undrawn steps";

  // Up to the limit the steps catch up without drawing.
  platform::AdvanceManualClock(29 + kMaxLagMs);
  Tick();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"update"}));
}

}  // namespace
}  // namespace zeq
