// A match on the whole demo set as zeq-data writes it: the game's graphics device, the match's
// drawing installed and four demo characters seated as the character select seats them.
#pragma once

#include <gtest/gtest.h>

#include "platform/image.h"
#include "tests/support/temp_folder.h"

namespace zeq::testing {

// Pixels of the rectangle that are not black.
int Lit(const platform::Image& frame, int left, int top, int right, int bottom);

class DemoMatchTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Through the fade-in and the dice: the click that ends the dice deals the hand.
  void DealFirstHand();
  // Table updates, each with or without a click.
  void Update(int times, bool click = false);
  // The frame drawn last, opaque as presented, saved under `name`.
  platform::Image ReadFrame(const char* name);

  TempFolder game_;
  TempFolder work_;
  ScopedWorkingFolder inWork_{work_.Path()};
};

}  // namespace zeq::testing
