// The drive's pixel checks on frames drawn by the game's own drawing with the demo pictures: a
// check that passed on any frame would prove nothing, so each one is shown both a frame that
// holds what it looks for and one that does not.
#include <gtest/gtest.h>

#include <string>

#include "app/options_screen.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/option_pages.h"
#include "engine/texture_cache.h"
#include "table/action_menu.h"
#include "tests/e2e/pixel_checks.h"
#include "tests/support/headless_device.h"
#include "tools/action_bar_pictures.h"
#include "tools/menu_screen_pictures.h"
#include "tools/options_pictures.h"

namespace zeq::e2e {
namespace {

class PixelChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::StartTestGraphics() == nullptr) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  }
  void TearDown() override {
    DeleteActionMenu();
    DeleteGameOptions();
    testing::StopTestGraphics();
  }
  static void Load(const std::string& name, const platform::Image& image) {
    ASSERT_EQ(GetTextureCache()->LoadFromMemory(name, platform::EncodePng(image), kNamedTextureLevel), 1);
  }
  template <class Draw>
  static platform::Image Frame(Draw draw) {
    GetDrawDevice()->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000, 1.0f);
    draw();
    return GetDrawDevice()->ReadTarget();
  }
};

TEST_F(PixelChecksTest, OptionMarkersAreReadFromEveryPageAndAMissingOneIsNamed) {
  for (const OptionPage& page : OptionPages()) {
    Load(page.picture, tools::PaintOptionPage(page, false));
    Load(page.markerPicture, tools::PaintOptionMarkers(page));
  }
  GameOptions& o = *GetGameOptions();
  o.screenState = 2;
  o.fadePercent = 100;
  for (const OptionPage& page : OptionPages()) {
    SCOPED_TRACE(page.tab);
    o.currentTab = page.tab;
    o.panelValues = {};
    o.panelValues[page.tab - 1] = 100;
    const platform::Image frame = Frame([] { DrawOptionsScreen(100); });
    EXPECT_EQ(CheckOptionMarkers(frame, page, o.working[page.word]), "");
    // The frame read against another value of its first row: the marker is not where it says.
    const OptionRow& row = page.rows[0];
    const int shown = ShownOptionChoice(row, o.working[page.word]);
    const uint32_t other = WriteOptionChoice(row, (shown + 1) % row.choiceCount, o.working[page.word]);
    EXPECT_NE(CheckOptionMarkers(frame, page, other), "");
  }
}

TEST_F(PixelChecksTest, TheBarsButtonsAreReadAsOfferedGreyedOrPointed) {
  Load(kActionMenuPicture, tools::PaintActionMenuPanel().ToImage());
  ActionMenu& bar = *GetActionMenu();
  bar.slide = kActionMenuFullSlide;
  bar.enableFlags[0][0] = bar.enableFlags[0][3] = bar.enableFlags[0][9] = 1;
  bar.command = MenuCommand::kPon;
  const platform::Image frame = Frame([&] { bar.Draw(); });
  EXPECT_EQ(CheckActionBar(frame, bar), "");
  // Read against other flags, the same frame is wrong where they differ.
  ActionMenu other = bar;
  other.enableFlags[0][4] = 1;
  other.command = MenuCommand::kNone;
  const std::string problem = CheckActionBar(frame, other);
  EXPECT_NE(problem.find("button 3"), std::string::npos) << problem;
  EXPECT_NE(problem.find("button 4"), std::string::npos) << problem;
  EXPECT_EQ(problem.find("button 0"), std::string::npos) << problem;
}

TEST_F(PixelChecksTest, PipsAreCountedOnEveryFaceOfTheSelectSheet) {
  const platform::Image sheet = tools::PaintSelectSheet();
  for (int face = 1; face <= 6; ++face) {
    platform::Image frame(800, 600, 0xFF102030);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x)
        frame.At(672 + x, 32 + y) = sheet.At(32 * (face - 1) + x, 96 + y) | 0xFF000000u;
    }
    EXPECT_EQ(CountPips(frame, {676, 36, 700, 60}), face);
  }
}

}  // namespace
}  // namespace zeq::e2e
