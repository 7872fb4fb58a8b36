#include <gtest/gtest.h>

#include <climits>

#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "engine/input_state.h"
#include "mahjong/round_state.h"
#include "table/action_menu.h"
#include "table/centre_panel.h"
#include "table/draw_notices.h"
#include "table/name_texture.h"
#include "table/score_panels.h"
#include "tests/support/headless_device.h"
#include "tests/table/hud_fixture.h"

namespace zeq {
namespace {

using testing::HudScene;
using testing::Sample;
using testing::SampleAt;
using testing::SourceCoordinatePicture;

// The source cell a sample falls in, for cells of the given size.
int CellX(const Sample& s, int width) { return static_cast<int>(s.x) / width * width; }

TEST(CentrePanelTest, CountersShowTwoDigitsAtMost) {
  struct Case {
    int value;
    CounterDigits digits;
  };
  const Case cases[] = {{0, {-1, 0}},  {7, {-1, 7}},  {12, {1, 2}},       {99, {9, 9}},
                        {100, {9, 9}}, {-1, {-1, 0}}, {INT_MIN, {-1, 0}}, {INT_MAX, {9, 9}}};
  for (const Case& c : cases) EXPECT_EQ(CounterDigitsOf(c.value), c.digits) << c.value;
  EXPECT_EQ(RoundWindCellX(1, 2), 0);
  EXPECT_EQ(RoundWindCellX(4, 2), 96);
  EXPECT_EQ(RoundWindCellX(3, 4), 0);
  EXPECT_EQ(RoundWindCellX(2, 4), 96);
  EXPECT_EQ(RoundWindCellX(0, 2), -1);
}

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hud_.Ready()) GTEST_SKIP() << "no drawing device";
  }
  // Each test gives only the pictures it reads, so every element it samples lies on black.
  void AddCentrePanel() { hud_.AddPicture(kCentrePanelPicture, SourceCoordinatePicture(336, 120)); }
  void AddGlyphs() { hud_.AddPicture(kLatinGlyphPicture, SourceCoordinatePicture(256, 96)); }
  // The panel's right end, under the wind cell, is left transparent so the cell lies on black.
  void AddScorePanel() {
    platform::Image sheet = SourceCoordinatePicture(288, 224);
    for (int y = 0; y < 96; ++y) {
      for (int x = 224; x < 288; ++x) sheet.At(x, y) = 0;
    }
    hud_.AddPicture(kScorePanelPicture, sheet);
  }
  void AddMarkers() { hud_.AddPicture(kMarkerPicture, platform::Image(48, 16, 0xFFFFFFFF)); }
  // The opposite seat (anchor (304, 32)) at -1500 points, West, the doubled-payment seat, no
  // win yet, in the East round with settlement by wins.
  void SeatOpposite() {
    GetGameOptions()->working[2] = 0x2000;
    GetRoundState().roundWind = 1;
    Player& opposite = hud_.players[2];
    opposite.points = -1500;
    opposite.seatWind = 3;
    opposite.doubledPaymentSeat = 1;
  }
  void TearDown() override { GetGameOptions()->working = kDefaultOptionWords; }
  platform::Image DrawPanels(const TableHudState& state = {}) {
    hud_.Begin();
    DrawScorePanels(100, state);
    return hud_.End();
  }
  HudScene hud_;
};

TEST_F(HudTest, CentrePanelCountersWindsAndIcons) {
  AddCentrePanel();
  RoundState& round = GetRoundState();
  struct Case {
    int value;
    int tens;  // -1: not drawn
    int units;
  };
  const Case counters[] = {{0, -1, 0}, {7, -1, 7}, {12, 1, 2}, {99, 9, 9}, {100, 9, 9}, {-1, -1, 0}};
  for (const Case& c : counters) {
    round.riichiSticks = round.honba = round.liveTilesLeft = c.value;
    round.roundWind = 2;
    round.handNumber = 3;
    hud_.Begin();
    DrawCentrePanel(100, {});
    const platform::Image frame = hud_.End();
    for (int left : {352, 400, 464}) {
      // The strip lies under the counters: a tens cell not drawn shows the strip there.
      const Sample tens = SampleAt(frame, left + 8, 340), units = SampleAt(frame, left + 24, 340);
      ASSERT_TRUE(units.drawn);
      EXPECT_EQ(CellX(units, 16), 16 * c.units) << c.value;
      EXPECT_GE(units.y, 96);
      if (c.tens < 0) {
        EXPECT_LT(tens.y, 32) << c.value;
      } else {
        EXPECT_EQ(CellX(tens, 16), 16 * c.tens) << c.value;
        EXPECT_GE(tens.y, 96);
      }
    }
    EXPECT_EQ(CellX(SampleAt(frame, 256, 336), 32), 32);   // South
    EXPECT_EQ(CellX(SampleAt(frame, 288, 336), 32), 224);  // the fourth hand
  }

  struct Icons {
    TableHudState hud;
    int opacityX, menuX;
  };
  const Icons icons[] = {
      {{0, false, false, false}, 0, 128},  {{1, false, false, true}, 32, 96},
      {{2, true, false, false}, 224, 128}, {{0, true, true, false}, 160, 288},
      {{1, false, true, true}, 32, 256},
  };
  for (const Icons& c : icons) {
    hud_.Begin();
    DrawCentrePanel(100, c.hud);
    const platform::Image frame = hud_.End();
    const Sample opacity = SampleAt(frame, 512, 336), menu = SampleAt(frame, 544, 336);
    EXPECT_EQ(CellX(opacity, 32), c.opacityX);
    EXPECT_EQ(CellX(menu, 32), c.menuX);
    EXPECT_NEAR(opacity.y, 80, 2);
  }
  hud_.Begin();
  DrawCentrePanel(50, {});
  EXPECT_NEAR(SampleAt(hud_.End(), 320, 326).alpha, 0.5f, 0.02f);
}

TEST(ScorePanelValuesTest, PointsPointerFadeAndOpacity) {
  struct Points {
    int64_t points;
    bool alwaysTens;
    std::vector<int> glyphs;  // right to left; 10 the minus
  };
  const Points points[] = {
      {0, false, {0}},
      {0, true, {0, 0}},
      {25000, false, {0, 0, 0, 5, 2}},
      {-1500, false, {0, 0, 5, 1, 10}},
      {1000000, false, {0, 0, 9, 9, 9, 9}},
      {-123456789, false, {0, 0, 9, 9, 9, 9, 10}},
      {static_cast<int64_t>(INT_MIN), false, {0, 0, 9, 9, 9, 9, 10}},
      {300, true, {0, 0, 3}},
  };
  for (const Points& c : points) EXPECT_EQ(PointGlyphs(c.points, c.alwaysTens), c.glyphs) << c.points;

  struct Fade {
    int distance;
    float fade;
  };
  const Fade fades[] = {{0, 0}, {95, 0}, {96, 0}, {120, 0.1406f}, {152, 1}, {400, 1}};
  for (const Fade& c : fades) EXPECT_NEAR(PointerFade(400 + c.distance, 556), c.fade, 0.001f) << c.distance;
  EXPECT_NEAR(PointerFade(400, 556 - 120), 0.1406f, 0.001f);

  EXPECT_EQ(PanelAlpha(100, 0), 80);
  EXPECT_EQ(PanelAlpha(100, 1), 40);
  EXPECT_EQ(PanelAlpha(100, 2), 0);
  EXPECT_EQ(PanelAlpha(99, 0), 79);
}

TEST_F(HudTest, ScorePanelsByOpacityModeAndTheHumansFadeNearThePointer) {
  AddScorePanel();
  SeatOpposite();
  struct Case {
    int mode;
    int pointerX, pointerY;
    float panel, human;
  };
  const Case cases[] = {
      {0, 0, 0, 0.8f, 0.8f}, {1, 0, 0, 0.4f, 0.4f}, {2, 0, 0, 0, 0}, {0, 400, 500, 0.8f, 0}};
  for (const Case& c : cases) {
    GetInputState()->x = c.pointerX;
    GetInputState()->y = c.pointerY;
    TableHudState state;
    state.panelOpacityMode = c.mode;
    const platform::Image frame = DrawPanels(state);
    // The background, half size, at the opposite seat's anchor (304, 32), and the human's.
    const Sample background = SampleAt(frame, 304 + 60, 32 + 40);
    EXPECT_NEAR(background.alpha, c.panel, 0.02f) << c.mode;
    EXPECT_NEAR(SampleAt(frame, 304 + 60, 536 + 40).alpha, c.human, 0.02f) << c.mode;
    if (c.panel == 0) continue;
    EXPECT_NEAR(background.x, 24, 5);  // (364 - 352) x 2
    // The seat wind: West's cell, 64 x 64 drawn 32 x 32.
    const Sample wind = SampleAt(frame, 304 + 176, 32 + 32);
    EXPECT_EQ(CellX(wind, 64), 128);
    EXPECT_NEAR(wind.y, 128, 3);
  }
  // The human's portrait fades with its panel; the others take the panels' alpha.
  hud_.art.portraits.clear();
  GetInputState()->x = 400;
  GetInputState()->y = 556 - 120;
  DrawPanels();
  ASSERT_EQ(hud_.art.portraits.size(), 4u);
  EXPECT_NEAR(hud_.art.portraits[0].alpha, 0.8f * 0.1406f, 0.002f);
  EXPECT_NEAR(hud_.art.portraits[1].alpha, 0.8f, 1e-5);
  EXPECT_FLOAT_EQ(hud_.art.portraits[2].x, 328);
  EXPECT_FLOAT_EQ(hud_.art.portraits[2].scaleX, 0.5f);
}

TEST_F(HudTest, PointsRightToLeftWithTheMinusCell) {
  AddGlyphs();
  SeatOpposite();
  const platform::Image frame = DrawPanels();
  const int expected[5] = {0, 0, 5, 1, -1};
  for (int k = 0; k < 5; ++k) {
    const Sample glyph = SampleAt(frame, 304 + 152 - 16 * k, 32 + 24);
    EXPECT_NEAR(glyph.alpha, 0.8f, 0.02f);
    if (expected[k] < 0) {
      EXPECT_EQ(CellX(glyph, 16), 224);
      EXPECT_GE(glyph.y, 80);
    } else {
      EXPECT_EQ(CellX(glyph, 16), 16 * expected[k]) << k;
      EXPECT_NEAR(glyph.y, 24, 2);
    }
  }
  EXPECT_FALSE(SampleAt(frame, 304 + 152 - 16 * 5, 32 + 24).drawn);
}

TEST_F(HudTest, WinFramePanelsShowBothLowDigitsAndThePendingChangeBelow) {
  AddGlyphs();
  hud_.players[2].points = 0;
  hud_.players[2].pendingChange = -8000;
  hud_.Begin();
  DrawScorePanelsFading(75);
  const platform::Image frame = hud_.End();
  // Points 0 as "00" on the row at y + 16, at the full alpha given.
  for (int k = 0; k < 2; ++k) {
    const Sample glyph = SampleAt(frame, 304 + 152 - 16 * k, 32 + 24);
    EXPECT_EQ(CellX(glyph, 16), 0) << k;
    EXPECT_NEAR(glyph.alpha, 0.75f, 0.02f);
  }
  EXPECT_FALSE(SampleAt(frame, 304 + 152 - 32, 32 + 24).drawn);
  // The change below: "-8000".
  const int expected[5] = {0, 0, 0, 8, -1};
  for (int k = 0; k < 5; ++k) {
    const Sample glyph = SampleAt(frame, 304 + 152 - 16 * k, 32 + 40);
    EXPECT_EQ(CellX(glyph, 16), expected[k] < 0 ? 224 : 16 * expected[k]) << k;
  }
  hud_.art.portraits.clear();
  hud_.Begin();
  DrawScorePanelsFading(0);
  EXPECT_FALSE(SampleAt(hud_.End(), 304 + 152, 32 + 24).drawn);
  EXPECT_EQ(hud_.art.portraits.size(), 4u);
}

TEST_F(HudTest, MarkersInTheirColoursWithThePanelsAlphaByte) {
  AddMarkers();
  SeatOpposite();
  for (int mode : {0, 1}) {
    TableHudState state;
    state.panelOpacityMode = mode;
    const platform::Image frame = DrawPanels(state);
    const int byte = mode == 0 ? 204 : 102;  // 0.8 and 0.4 of 255, rounded
    const uint32_t white = frame.At(304 + 56, 48 + 24), green = frame.At(304 + 72, 48 + 24),
                   cyan = frame.At(304 + 88, 48 + 24);
    EXPECT_NEAR(testing::Red(white), byte, 1);
    EXPECT_NEAR(testing::Blue(white), byte, 1);
    EXPECT_EQ(testing::Red(green), 0);
    EXPECT_NEAR(testing::Green(green), byte, 1);
    EXPECT_EQ(testing::Blue(green), 0);
    EXPECT_EQ(testing::Red(cyan), 0);
    EXPECT_NEAR(testing::Green(cyan), byte, 1);
    EXPECT_NEAR(testing::Blue(cyan), byte, 1);
    EXPECT_NEAR(testing::Green(frame.At(592 + 72, 290 + 24)), byte, 1);  // seat 1 has no win yet
  }
  // A win takes the green marker away; without settlement by wins it never shows, nor cyan.
  hud_.players[2].winsInMatch = 1;
  GetGameOptions()->working[2] = 0x04000000;  // no settlement by wins at the match end
  const platform::Image frame = DrawPanels();
  EXPECT_EQ(testing::Green(frame.At(304 + 72, 48 + 24)), 0);
  EXPECT_EQ(testing::Green(frame.At(592 + 72, 290 + 24)), 0);
  EXPECT_EQ(testing::Blue(frame.At(304 + 88, 48 + 24)), 0);
}

TEST_F(HudTest, HiddenPanelsKeepTheBalloons) {
  hud_.players[1].speechLineId = 3;
  TableHudState state;
  state.panelOpacityMode = 2;
  hud_.Begin();
  DrawScorePanels(100, state);
  hud_.End();
  // Four portraits at alpha 0, and after seat 1's its balloon portrait, opaque and unscaled.
  ASSERT_EQ(hud_.art.portraits.size(), 5u);
  for (int i : {0, 1, 3, 4}) EXPECT_FLOAT_EQ(hud_.art.portraits[i].alpha, 0);
  const auto& balloon = hud_.art.portraits[2];
  EXPECT_EQ(balloon.characterId, 1);
  EXPECT_EQ(balloon.animation, 3);
  EXPECT_FLOAT_EQ(balloon.alpha, 1);
  EXPECT_FLOAT_EQ(balloon.x, 736);
  EXPECT_FLOAT_EQ(balloon.y, 296 + 56);
}

TEST_F(HudTest, NoticesShowTheirLabelAtThreeQuartersOfTheOverlay) {
  struct Case {
    int type;
    int labelX, labelY;
  };
  const Case cases[] = {{1, 0, 120},   {2, 0, 160},   {3, 0, 200},  {4, 160, 120},
                        {5, 160, 160}, {0, 160, 200}, {6, 160, 200}};
  // The panel's lower half is left transparent here, so the label drawn over it lies on black.
  platform::Image sheet = SourceCoordinatePicture(800, 240);
  for (int y = 180; y < 240; ++y) {
    for (int x = 320; x < 560; ++x) sheet.At(x, y) = 0;
  }
  hud_.AddPicture(kActionMenuPicture, sheet);
  GetGraphicsDevice()->overlayAlpha = 100;
  for (const Case& c : cases) {
    hud_.Begin();
    DrawDrawNoticePanel(c.type);
    const platform::Image notice = hud_.End();
    hud_.Begin();
    DrawAbortivePanel(c.type);
    const platform::Image abortive = hud_.End();
    const Sample panel = SampleAt(notice, 300, 180), label = SampleAt(notice, 322, 262);
    EXPECT_NEAR(panel.alpha, 0.75f, 0.02f);
    EXPECT_NEAR(panel.x, 340, 4);
    EXPECT_NEAR(label.alpha, 0.75f, 0.02f);
    EXPECT_NEAR(label.x, c.labelX + 2, 4) << c.type;
    EXPECT_NEAR(label.y, c.labelY + 22, 3) << c.type;
    // The abortive label lies below the panel, stretched to 240 pixels.
    const Sample left = SampleAt(abortive, 282, 300), right = SampleAt(abortive, 516, 300);
    EXPECT_NEAR(left.x, c.labelX + 1, 4) << c.type;
    EXPECT_NEAR(right.x, c.labelX + 157, 5) << c.type;
    EXPECT_FALSE(SampleAt(notice, 400, 300).drawn);
  }
  EXPECT_EQ(DrawNoticeAlpha(100), 75);
  EXPECT_EQ(DrawNoticeAlpha(45), 33);
  EXPECT_EQ(DrawNoticeAlpha(0), 0);
}

// Ink in the rows [top, bottom) of a text surface.
int InkedRows(const TextSurface& surface, int top, int bottom) {
  int rows = 0;
  for (int y = top; y < bottom; ++y) {
    bool inked = false;
    for (int x = 0; x < surface.width(); ++x)
      inked |= (surface.pixels()[y * surface.width() + x] & 0xFF) > 64;
    rows += inked;
  }
  return rows;
}

void SetName(Player& p, const std::string& name) {
  p.name.fill(0);
  std::copy_n(name.begin(), std::min(name.size(), p.name.size()), p.name.begin());
}

TEST_F(HudTest, EachNameKeepsItsOwnRow) {
  SetName(hud_.players[0], "Alice");
  SetName(hud_.players[1], std::string(300, 'W'));  // far past the row's end
  SetName(hud_.players[2], "Bo\\\\b\\\\b");         // holds the line-break marker
  SetName(hud_.players[3], "");
  hud_.players[3].name.fill('x');  // no NUL in its whole field
  BuildNameTexture();
  TextSurface& surface = GetGraphicsDevice()->textSurfaces[4];
  ASSERT_TRUE(surface.HasPixels());
  for (int row = 0; row < 4; ++row) EXPECT_GT(InkedRows(surface, 16 * row, 16 * row + 16), 4) << row;
  EXPECT_EQ(InkedRows(surface, 64, surface.height()), 0);

  EXPECT_EQ(NameForRow("Bo\\\\b", 256), "Bo");
  // A long name stops at the row's end: 224 pixels right of the margin.
  const int advance = surface.GlyphAdvance('W', 16).advance;
  ASSERT_GT(advance, 0);
  EXPECT_EQ(static_cast<int>(NameForRow(std::string(300, 'W'), 256).size()), 224 / advance);
  EXPECT_EQ(NameForRow(std::string_view("ab\0cd", 5), 256), "ab");
  // A double-byte character cut before its trail byte is dropped.
  EXPECT_EQ(NameForRow("\x82\xA0\x82", 256), "\x82\xA0");
}

TEST_F(HudTest, LostDeviceOrMissingPicturesDrawNothingAndDoNotCrash) {
  testing::StopTestGraphics();
  DrawCentrePanel(100, {});
  DrawScorePanels(100, {});
  DrawDrawNoticePanel(1);
  BuildNameTexture();
  SUCCEED();
}

}  // namespace
}  // namespace zeq
