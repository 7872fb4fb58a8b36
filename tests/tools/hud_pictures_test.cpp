/*
 * Checks the painted HUD sheets by size and by counting covered pixels in the cells. The first
 * test saves each sheet as a frame and probes the cells of three of them; the second paints the
 * draw notices onto an empty sheet of the action bar's size and checks that they keep to their own
 * area.
 */
#include "tools/hud_pictures.h"

#include <gtest/gtest.h>

#include "tests/support/headless_device.h"

namespace zeq::tools {
namespace {

// Pixels with any coverage inside the rectangle.
int Inked(const platform::Image& image, int left, int top, int right, int bottom) {
  // Right and bottom are exclusive, so adjoining cells can be counted without overlap.
  int inked = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) inked += (image.At(x, y) >> 24) != 0;
  }
  return inked;
}

TEST(HudPicturesTest, SheetsHaveTheirSizesAndEveryCellIsPainted) {
  struct Sheet {
    const char* name;
    platform::Image image;
    int width, height;
  };
  // The order matters: the checks below pick the centre panel, the glyphs and the markers by index
  // 0, 2 and 3.
  Sheet sheets[] = {{"centre_panel", PaintCentrePanelSheet(), 336, 120},
                    {"score_panel", PaintScorePanelSheet(), 288, 224},
                    {"latin_glyphs", PaintLatinGlyphSheet(), 256, 96},
                    {"markers", PaintMarkerSheet(), 48, 16},
                    {"balloon_window", PaintBalloonWindow(), 320, 120}};
  for (const Sheet& s : sheets) {
    EXPECT_EQ(s.image.width, s.width) << s.name;
    EXPECT_EQ(s.image.height, s.height) << s.name;
    testing::SaveFrame(s.image, std::string("hud_") + s.name);
  }
  const platform::Image& centre = sheets[0].image;
  for (int d = 0; d < 10; ++d) EXPECT_GT(Inked(centre, 16 * d, 96, 16 * d + 16, 120), 10) << "digit " << d;
  for (int cell = 0; cell < 8; ++cell)
    EXPECT_GT(Inked(centre, 32 * cell, 32, 32 * cell + 32, 64), 20) << cell;
  for (int icon = 0; icon < 10; ++icon)
    EXPECT_GT(Inked(centre, 32 * icon, 64, 32 * icon + 32, 96), 100) << icon;
  const platform::Image& glyphs = sheets[2].image;
  EXPECT_EQ(Inked(glyphs, 0, 0, 16, 16), 0);  // the blank
  for (int code : {'0', '9', 'A', 'z', '~'}) {
    // Glyphs start at code 32, sixteen to a row: 'A' is 65, so 33 cells in, which is column 1 of
    // row 2, at (16, 32).
    const int x = 16 * ((code - 32) % 16), y = 16 * ((code - 32) / 16);
    EXPECT_GT(Inked(glyphs, x, y, x + 16, y + 16), 4) << static_cast<char>(code);
  }
  for (int mark = 0; mark < 3; ++mark)
    EXPECT_GT(Inked(sheets[3].image, 16 * mark, 0, 16 * mark + 16, 16), 50);
}

TEST(HudPicturesTest, DrawNoticesStayInTheSpaceTheBarLeaves) {
  Painter sheet(800, 240, 800, 240, 0);
  PaintDrawNotices(sheet);
  const platform::Image image = sheet.ToImage();
  testing::SaveFrame(image, "hud_menu_notices");
  // The action bar's own picture fills the upper 120 rows and the cells from x 640 on, so notices
  // painted there would collide with its buttons.
  EXPECT_EQ(Inked(image, 0, 0, 800, 120), 0);
  EXPECT_EQ(Inked(image, 560, 120, 800, 240), 0);
  for (int label = 0; label < 6; ++label) {
    // Labels run down a column before moving right: label 4 is in column 1, row 1, at (160, 160).
    const int x = 160 * (label / 3), y = 120 + 40 * (label % 3);
    EXPECT_GT(Inked(image, x, y, x + 160, y + 40), 100) << label;
  }
  // The area holds 240 by 120, or 28800 pixels, so more than two thirds must be covered.
  EXPECT_GT(Inked(image, 320, 120, 560, 240), 20000);
}

}  // namespace
}  // namespace zeq::tools
