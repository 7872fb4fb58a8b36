// The menu screens drawn from the demo set and read back: the select with a profile, the
// seating's dice and wind tiles, the reward list with its balloons and the exit button. Each
// frame is saved for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/character_select.h"
#include "app/showcase_screen.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "mahjong/round_state.h"
#include "platform/random.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "tests/app/menu_screen_fixture.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

using testing::Blue;
using testing::Green;
using testing::Red;

uint32_t PixelAt(const platform::Image& frame, int x, int y) {
  return frame.pixels[static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)];
}

class MenuScreenFramesTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    if (!hasDevice_) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    GetCharacterRegistry()->MarkPictureSeen(testing::kShizuku, 1);
  }
};

TEST_F(MenuScreenFramesTest, TheSelectShowsTheProfileAndTheSeatingItsDiceAndWindTiles) {
  CharacterSelect select;
  select.LoadFanText();
  select.Start();
  // The intro plays in with the frames, as in the game.
  for (int i = 0; i < 400 && select.state == kSelectIntro; ++i) {
    Step([&] { return select.Update(); });
    DrawFrame([&] { select.Draw(select.GetFade()); });
  }
  ASSERT_EQ(select.state, kSelectChoosing);
  for (int k : {0, 3}) {
    Click(88, 88 + 104 * k);
    Step([&] { return select.Update(); });
  }
  PointAt(88, 88 + 104 * 4);
  for (int i = 0; i < 12; ++i) Step([&] { return select.Update(); });
  const platform::Image profile = DrawFrame([&] { select.Draw(1.0f); });
  testing::SaveFrame(profile, "select_profile");
  // The panel is drawn and the name line stands on it in white.
  EXPECT_GT(Red(PixelAt(profile, 600, 450)), 200);

  platform::OverrideRandom([] { return 2; });  // both dice show 3
  for (int k : {1, 2}) {
    Click(88, 88 + 104 * k);
    Step([&] { return select.Update(); });
  }
  ASSERT_EQ(select.state, kSelectSeatingState);
  for (int i = 0; i < 12 && select.seatingStep != 8; ++i) {
    Click(400, 300);
    Step([&] { return select.Update(); });
  }
  ASSERT_EQ(select.seatingStep, 8);
  // As the screen machine lights the select.
  GetDrawDevice()->SetRenderState(platform::RenderState::kAmbient, 0x00AAAAAAu);
  const platform::Image without = DrawFrame([&] {
    const int32_t step = select.state;
    select.state = kSelectChoosing;
    select.Draw(1.0f);
    select.state = step;
  });
  const platform::Image seating = DrawFrame([&] { select.Draw(1.0f); });
  testing::SaveFrame(seating, "select_seating");
  // The dice faces: the sheet's 3 on white, a dark pip in the middle of each.
  for (int left : {672, 712}) {
    EXPECT_GT(Red(PixelAt(seating, left + 16, 40)), 200) << left;
    EXPECT_LT(Red(PixelAt(seating, left + 16, 48)), 80) << left;
  }
  // The four wind tiles stand beside the picks, the first one highest.
  std::array<int, 4> changed{};
  for (int y = 60; y < 540; ++y)
    for (int x = 560; x < 650; ++x)
      if (PixelAt(seating, x, y) != PixelAt(without, x, y))
        ++changed[static_cast<size_t>(std::min(3, (y - 60) / 120))];
  for (int k = 0; k < 4; ++k) EXPECT_GT(changed[static_cast<size_t>(k)], 200) << k;
}

TEST_F(MenuScreenFramesTest, TheRewardListShowsItsCaptionsBalloonsAndExitButton) {
  Table& table = *GetTable();
  const int32_t seated[] = {testing::kHinata, testing::kAkane, testing::kShizuku, testing::kTetsuo};
  for (size_t k = 0; k < 4; ++k) {
    table.players[k].characterId = seated[k];
    table.players[k].placing = static_cast<int32_t>(k) + 1;
  }
  ShowcaseScreen screen;
  const int32_t ids[] = {testing::kShizuku, testing::kTetsuo};
  screen.Enter(2, ids);
  for (int i = 0; i < 400 && screen.state == 1; ++i) {
    Step([&] { return screen.Update(); });
    DrawFrame([&] { screen.Draw(1.0f); });
  }
  ASSERT_EQ(screen.state, 2);
  const platform::Image icons = DrawFrame([&] { screen.Draw(1.0f); });
  // The exit button drawn at its offset covers its rectangle.
  int covered = 0;
  for (int y = 470; y < 556; y += 8)
    for (int x = 46; x < 132; x += 8) covered += PixelAt(icons, x, y) != PixelAt(icons, 300, 560) ? 1 : 0;
  EXPECT_GT(covered, 60);
  PointAt(88, 88);
  Step([&] { return screen.Update(); });
  Click(88, 88);
  Step([&] { return screen.Update(); });
  ASSERT_EQ(screen.state, 3);
  for (int i = 0; i < 6; ++i) DrawFrame([&] { screen.Draw(1.0f); });
  const platform::Image lines = DrawFrame([&] { screen.Draw(1.0f); });
  testing::SaveFrame(lines, "reward_lines");
  Click(400, 300);
  Step([&] { return screen.Update(); });
  PointAt(400, 143 + 32);
  for (int i = 0; i < 6; ++i) Step([&] { return screen.Update(); });
  const platform::Image list = DrawFrame([&] { screen.Draw(1.0f); });
  testing::SaveFrame(list, "reward_list");
  // Row 0 seen (yellow), row 1 pointed (cyan), row 2 next to unlock (light green).
  const auto brightest = [&](int r) {
    uint32_t best = 0;
    int bestSum = -1;
    for (int y = 131 + 32 * r; y < 155 + 32 * r; ++y)
      for (int x = 200; x < 540; ++x) {
        const uint32_t p = PixelAt(list, x, y);
        const int sum = Red(p) + Green(p) + Blue(p);
        if (sum > bestSum) bestSum = sum, best = p;
      }
    return best;
  };
  EXPECT_GT(Red(brightest(0)), Blue(brightest(0)) + 60);
  EXPECT_GT(Blue(brightest(1)), Red(brightest(1)) + 60);
  EXPECT_LT(Red(brightest(2)), 40);                         // locked: teal
  EXPECT_GT(Green(brightest(6)), Blue(brightest(6)) + 60);  // the second group's first: light green
}

}  // namespace
}  // namespace zeq
