/*
 * Checks text drawing by counting inked pixels: a centred label must stay in the middle of its
 * box, and text that starts off the canvas or runs over its edge must still paint.
 */
#include "tools/text_painter.h"

#include <gtest/gtest.h>

namespace zeq::tools {
namespace {

// Any non-zero alpha counts as ink, so this works only on a canvas that starts fully transparent;
// column `right` is excluded.
int InkedPixels(const Painter& painter, int left, int right) {
  int inked = 0;
  for (int y = 0; y < painter.Height(); ++y) {
    for (int x = left; x < right; ++x)
      inked += (painter.Pixels()[static_cast<size_t>(y * painter.Width() + x)] >> 24) != 0;
  }
  return inked;
}

TEST(TextPainterTest, JapaneseLabelInksOnlyWhereItIsCentred) {
  Painter painter(160, 40, 160, 40, 0x00000000);
  TextStyle style{16, 0xFFFFFFFF, true};
  const int width = MeasureText("終了", style);
  EXPECT_EQ(width, 32);  // two full-width cells at 16 pixels
  PaintTextCentred(painter, {0, 0, 80, 40}, "終了", style);
  // A 32-pixel label centred in 80 starts at (80 - 32) / 2 = 24 and ends at 56.
  EXPECT_GT(InkedPixels(painter, 24, 56), 40);
  EXPECT_EQ(InkedPixels(painter, 0, 20), 0);
  EXPECT_EQ(InkedPixels(painter, 80, 160), 0);
}

TEST(TextPainterTest, TextPastTheCanvasIsClipped) {
  Painter painter(20, 10, 20, 10, 0xFF000000);
  TextStyle style{24, 0xFFFFFFFF, true};
  EXPECT_GT(PaintText(painter, -10, -8, "漢字テキスト", style), 0);
  EXPECT_GT(PaintText(painter, 15, 5, "ABC", style), 0);
}

}  // namespace
}  // namespace zeq::tools
