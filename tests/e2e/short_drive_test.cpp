// The drive the sanitizer builds and the screenshots' run play.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/title_menu.h"
#include "tests/e2e/drive_steps.h"
#include "tests/support/headless_device.h"

namespace zeq::e2e {
namespace {

// The short drive the sanitizer builds and the screenshots' CI run play: one hand, Quit on the
// bar with its confirmation, the gallery, the exit.
TEST_F(DriveTest, AShortDrivePlaysOneHandQuitsAndVisitsTheGallery) {
  LookupMisses misses;
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  ASSERT_NO_FATAL_FAILURE(WatchTheOpening());
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitlePlay));
  ASSERT_NO_FATAL_FAILURE(PickFourAndSeat());
  ASSERT_NO_FATAL_FAILURE(PlayTheMatch(1));
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(VisitTheGallery());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  EXPECT_EQ(misses.Names(), std::set<std::string>{}) << "names the demo set does not hold";
  EXPECT_TRUE(ReadSave(game_.Path()).has_value());
}

}  // namespace
}  // namespace zeq::e2e
