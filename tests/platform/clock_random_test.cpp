/*
 * Checks that a seed fixes the random sequence and that a manual clock moves only through calls.
 * Both are reached through free functions whose state outlives a test, so the override and the
 * manual clock are taken off again before their tests end.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/random.h"

namespace zeq::platform {
namespace {

TEST(RandomTest, SeedReplaysTheSequenceInFifteenBits) {
  SeedRandom(1);
  // The classic sequence for seed 1.
  EXPECT_EQ(NextRandom(), 41);
  EXPECT_EQ(NextRandom(), 18467);
  EXPECT_EQ(NextRandom(), 6334);
  SeedRandom(12345);
  int first[100];
  for (int& v : first) v = NextRandom();
  SeedRandom(12345);
  for (int v : first) {
    int again = NextRandom();
    EXPECT_EQ(again, v);
    EXPECT_GE(again, 0);
    EXPECT_LE(again, kRandomMax);
  }
}

TEST(RandomTest, OverrideIsMaskedAndRemovable) {
  // 0x18005 & 0x7FFF leaves 5.
  OverrideRandom([] { return 0x18005; });
  EXPECT_EQ(NextRandom(), 5);
  OverrideRandom({});
  SeedRandom(1);
  EXPECT_EQ(NextRandom(), 41);
}

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
  UseManualClock(0xFFFFFFF0u);
  EXPECT_EQ(NowMs(), 0xFFFFFFF0u);
  SleepMs(0x20);
  EXPECT_EQ(NowMs(), 0x10u);  // wraps like the 32-bit timer
  // Unsigned subtraction still gives the elapsed time across the wrap.
  EXPECT_EQ(NowMs() - 0xFFFFFFF0u, 0x20u);
  AdvanceManualClock(5);
  EXPECT_EQ(NowMs(), 0x15u);
  UseSystemClock();
  uint32_t a = NowMs();
  SleepMs(2);
  EXPECT_GE(NowMs() - a, 1u);
}

}  // namespace
}  // namespace zeq::platform
