// From the standings to the gallery through the game's own services: a second place hands the
// beaten opponent to the reward screen, the picture unlocked there ends the match, and the
// gallery plays it again.
#include <gtest/gtest.h>

#include "app/gallery_screen.h"
#include "app/match_services.h"
#include "app/showcase_screen.h"
#include "engine/scene_manager.h"
#include "platform/clock.h"
#include "table/table.h"
#include "table/table_services.h"
#include "tests/app/menu_screen_fixture.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

class RewardHandOverTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    if (!hasDevice_) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    InstallGameServices();
  }
  void TearDown() override {
    UninstallGameServices();
    SetTableServices(nullptr);
    MenuScreenTest::TearDown();
  }
  // Steps `update` with a click on (x, y) until `done`, at most `limit` steps; drawn each step.
  template <typename Update, typename Draw, typename Done>
  bool ClickUntil(int x, int y, Update update, Draw draw, Done done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Click(x, y);
      Step([&] { return update(); });
      DrawFrame(draw);
      platform::AdvanceManualClock(30);
    }
    return done();
  }
};

TEST_F(RewardHandOverTest, ASecondPlaceUnlocksAPictureThatTheGalleryPlaysAgain) {
  Table& table = *GetTable();
  const int32_t seated[] = {testing::kHinata, testing::kAkane, testing::kKuroe, testing::kTetsuo};
  const int32_t placings[] = {2, 1, 3, 4};
  for (size_t k = 0; k < 4; ++k) {
    table.players[k].characterId = seated[k];
    table.players[k].placing = placings[k];
  }
  table.state = TableState::kStandingsOut;
  for (int i = 0; i < 400 && !GetSceneManager()->IsAtEnd(kStandingsOutScene); ++i)
    GetSceneManager()->Advance(kStandingsOutScene);
  EXPECT_EQ(table.Update(), 0);
  ASSERT_EQ(table.state, TableState::kReward);
  // Kuroe placed below the human but has no pictures; Tetsuo, last, has.
  ShowcaseScreen& screen = *GetShowcaseScreen();
  ASSERT_EQ(screen.count, 1);
  EXPECT_EQ(screen.ids[0], testing::kTetsuo);

  int ended = 0;
  const auto update = [&] { return ended = table.Update(); };
  const auto draw = [&] { screen.Draw(1.0f); };
  ASSERT_TRUE(ClickUntil(400, 400, update, draw, [&] { return screen.state == 2; }));
  PointAt(88, 88);
  Step(update);
  ASSERT_TRUE(ClickUntil(
      88, 88, update, draw, [&] { return screen.state == 3; }, 2));
  ASSERT_TRUE(ClickUntil(
      400, 143, update, draw, [&] { return screen.state == 5; }, 3));
  ASSERT_TRUE(ClickUntil(400, 300, update, draw, [&] { return ended != 0; }));

  GalleryScreen& gallery = *GetGalleryScreen();
  gallery.Enter();
  const auto galleryUpdate = [&] { return gallery.Update(); };
  const auto galleryDraw = [&] { gallery.Draw(gallery.GetFade()); };
  ASSERT_TRUE(ClickUntil(700, 560, galleryUpdate, galleryDraw, [&] { return gallery.state == 2; }));
  gallery.columnScroll = 1;  // Tetsuo in the last slot
  PointAt(88, 88 + 104 * 4);
  Step(galleryUpdate);
  ASSERT_TRUE(ClickUntil(
      88, 88 + 104 * 4, galleryUpdate, galleryDraw, [&] { return gallery.state == 3; }, 2));
  ASSERT_TRUE(ClickUntil(
      400, 143, galleryUpdate, galleryDraw, [&] { return gallery.state == 4; }, 2));
  ASSERT_TRUE(ClickUntil(400, 300, galleryUpdate, galleryDraw, [&] { return gallery.state == 2; }));
}

}  // namespace
}  // namespace zeq
