// The options screens drawn on the offscreen device and read back: each row's marker lights the
// box of the value the row holds, with the demo's own marker sheets, so the page tables, the
// drawing and the pictures agree.
#include <gtest/gtest.h>

#include <string>

#include "app/options_pages.h"
#include "app/options_screen.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/option_pages.h"
#include "engine/texture_cache.h"
#include "platform/image.h"
#include "tests/support/headless_device.h"
#include "tools/options_pictures.h"

namespace zeq {
namespace {

using testing::Blue;
using testing::Green;
using testing::Red;

class OptionsDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::StartTestGraphics() == nullptr) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    *GetInputState() = InputState{};
    *GetGameOptions() = GameOptions{};
    saved_ = GetOptionAppliers();
    GetOptionAppliers() = OptionAppliers{};
  }
  void TearDown() override {
    GetOptionAppliers() = saved_;
    DeleteGameOptions();
    DeleteInputState();
    testing::StopTestGraphics();
  }
  static void Load(const std::string& name, const platform::Image& image) {
    ASSERT_EQ(GetTextureCache()->LoadFromMemory(name, platform::EncodePng(image), kNamedTextureLevel), 1);
  }
  static void LoadMarkers() {
    for (const OptionPage& page : OptionPages()) Load(page.markerPicture, tools::PaintOptionMarkers(page));
  }
  static void LoadEverything() {
    LoadMarkers();
    for (const OptionPage& page : OptionPages()) Load(page.picture, tools::PaintOptionPage(page, false));
    Load(kInGameTablePagePicture, tools::PaintOptionPage(*FindOptionPage(1), true));
    Load(kOptionsBackgroundPicture, tools::PaintOptionsBackground());
    Load(kOptionButtonsPicture, tools::PaintOptionButtonSheet());
  }
  // The title screen active on `tab` with only that page shown.
  static GameOptions& Show(int tab) {
    GameOptions& o = *GetGameOptions();
    o.screenState = 2;
    o.fadePercent = 100;
    o.currentTab = tab;
    o.panelValues = {};
    o.panelValues[tab - 1] = 100;
    return o;
  }
  template <class Draw>
  static platform::Image Frame(Draw draw) {
    GetDrawDevice()->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000, 1.0f);
    draw();
    return GetDrawDevice()->ReadTarget();
  }
  static bool Lit(uint32_t pixel) { return Red(pixel) > 40 && Blue(pixel) < Red(pixel) / 2; }

  OptionAppliers saved_;
};

TEST_F(OptionsDrawingTest, EveryChoiceClickedIsTheBoxItsMarkerLights) {
  LoadMarkers();
  for (const OptionPage& page : OptionPages()) {
    for (const OptionRow& row : page.rows) {
      for (int c = 0; c < row.choiceCount; ++c) {
        SCOPED_TRACE(::testing::Message() << "tab " << page.tab << " row " << row.top << " choice " << c);
        GameOptions& o = Show(page.tab);
        o.working[page.word] =
            WriteOptionChoice(row, (c + 1) % row.choiceCount, kDefaultOptionWords[page.word]);
        const int y = row.top + kOptionRowHeight / 2;
        const OptionChoice& choice = row.choices[c];
        GetInputState()->x = (choice.left + choice.right) / 2;
        GetInputState()->y = y;
        GetInputState()->leftClicked = 1;
        UpdateOptionsScreen(o);
        const platform::Image frame = Frame([] { DrawOptionsScreen(100); });
        for (int other = 0; other < row.choiceCount; ++other) {
          const OptionChoice& box = row.choices[other];
          const int x = (box.left + box.right) / 2;
          if (x >= row.markerRight) continue;  // beyond the marker cell
          EXPECT_EQ(Lit(frame.At(x, y)), other == c) << "box " << other << " at " << x;
        }
      }
    }
  }
}

TEST_F(OptionsDrawingTest, AValueNoChoiceNamesShowsTheOtherBand) {
  LoadMarkers();
  GameOptions& o = Show(2);
  o.working[1] = (o.working[1] & ~0xFu) | 0x3u;  // match length 3: no choice
  const platform::Image frame = Frame([] { DrawOptionsScreen(100); });
  // The "other" band of the match length is the band of its last choice.
  EXPECT_TRUE(Lit(frame.At(548, 84)));
  EXPECT_FALSE(Lit(frame.At(220, 84)));
}

TEST_F(OptionsDrawingTest, PagesDrawOnlyAboveFadeZeroAndBothDuringATabChange) {
  LoadMarkers();
  GameOptions& o = Show(1);
  // Tab 1's CPU-wait marker at x 212, tab 2's "off" of its row 120 at x 268.
  const auto seen = [&](int x, int y) { return Red(Frame([] { DrawOptionsScreen(100); }).At(x, y)); };
  o.panelValues = {0, 100, 0, 0, 0};
  EXPECT_EQ(seen(212, 132), 0);
  o.panelValues = {60, 40, 0, 0, 0};
  const int table = seen(212, 132), ruleA = seen(268, 132);
  EXPECT_GT(table, 0);
  EXPECT_GT(ruleA, 0);
  EXPECT_GT(table, ruleA);
  o.fadePercent = 0;
  EXPECT_EQ(seen(212, 132), 0);
}

TEST_F(OptionsDrawingTest, TheMatchShowsTheFixedRowAtHalfAlphaOverAVeil) {
  LoadMarkers();
  Show(1);
  const platform::Image frame = Frame([] {
    GetDrawDevice()->Clear(platform::kClearTarget, 0xFFFFFFFF, 1.0f);
    DrawInGameOptionsScreen(100);
  });
  // The veil: black at half the fade over white.
  EXPECT_NEAR(Green(frame.At(700, 500)), 128, 2);
  // The three-way marker (value 2, box 264..320) at half the alpha of the computer-wait marker.
  const uint32_t fixed = frame.At(292, 84), changeable = frame.At(212, 132);
  EXPECT_LT(Blue(fixed), Blue(frame.At(700, 500)));
  EXPECT_GT(Blue(fixed), Blue(changeable));
}

TEST_F(OptionsDrawingTest, MissingPicturesLeaveWhatTheyCan) {
  GameOptions& o = Show(1);
  o.hoveredButton = 3;
  // No marker sheet: the page picture alone; no button sheet: nothing drawn there, still clickable.
  Load(FindOptionPage(1)->picture, tools::PaintOptionPage(*FindOptionPage(1), false));
  const platform::Image frame = Frame([] { DrawOptionsScreen(100); });
  EXPECT_FALSE(Lit(frame.At(212, 132)));
  EXPECT_EQ(frame.At(560, 564), 0xFF000000u);
  GetInputState()->x = 560;
  GetInputState()->y = 564;
  GetInputState()->leftClicked = 1;
  UpdateOptionsScreen(o);
  EXPECT_EQ(o.screenState, 3);
}

TEST_F(OptionsDrawingTest, SavesTheScreensWithTheDemoPictures) {
  LoadEverything();
  for (int tab = 1; tab <= kOptionTabCount; ++tab) {
    GameOptions& o = Show(tab);
    o.hoveredButton = tab == 1 ? 3 : 0;
    testing::SaveFrame(Frame([] { DrawOptionsScreen(100); }), "options_tab" + std::to_string(tab));
  }
  Show(1);
  testing::SaveFrame(Frame([] {
                       GetDrawDevice()->Clear(platform::kClearTarget, 0xFF406040, 1.0f);
                       DrawInGameOptionsScreen(100);
                     }),
                     "options_in_match");
}

}  // namespace
}  // namespace zeq
