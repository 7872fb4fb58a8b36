/*
 * Paints the action menu panel and the confirm dialog in memory and checks their layout by
 * counting pixels in rectangles. Opaque counts tell whether a plate is painted or a reserved part
 * is left clear, and near-white counts tell whether a label is there. The limits are lower bounds,
 * so small changes in drawing pass while a missing cell or label fails.
 */
#include "tools/action_bar_pictures.h"

#include <gtest/gtest.h>

#include "platform/draw_types.h"
#include "tests/support/headless_device.h"

namespace zeq::tools {
namespace {

struct Coverage {
  int opaque = 0;  // pixels with any alpha
  int white = 0;   // near-white pixels: the labels of the enabled cells
};

// The right and bottom edges are exclusive, so neighbouring cells share an edge without counting a
// pixel twice. Nothing is clipped: the box must lie inside the picture.
Coverage Cover(const Painter& picture, const platform::RectI& box) {
  Coverage c;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const uint32_t p = picture.Pixels()[static_cast<size_t>(y * picture.Width() + x)];
      c.opaque += (p >> 24) != 0;
      c.white +=
          (p >> 24) == 0xFF && testing::Red(p) > 200 && testing::Green(p) > 200 && testing::Blue(p) > 200;
    }
  }
  return c;
}

TEST(ActionBarPicturesTest, PanelCellsCarryTheirLabelsAndTheReservedPartsStayClear) {
  Painter panel = PaintActionMenuPanel();
  ASSERT_EQ(panel.Width(), 800);
  ASSERT_EQ(panel.Height(), 240);
  for (int row : {0, 40, 80}) {
    for (int i = 0; i < 10; ++i) {
      // Cells are 80 by 40 pixels: position 3 in the row at 40 covers x 240 to 319 and y 40 to 79.
      const Coverage c = Cover(panel, {80 * i, row, 80 * i + 80, row + 40});
      if (i == 2) {
        EXPECT_EQ(c.opaque, 0) << "row " << row;  // no button at position 2
      } else {
        EXPECT_GT(c.opaque, 60 * 30) << "row " << row << " position " << i;
      }
    }
  }
  // Every label of the enabled row is real text: white strokes on the plate.
  for (int i = 0; i < 10; ++i) {
    if (i == 2) continue;
    // The box is inset by 4 pixels on each side, which keeps the rim of the plate out of the white
    // count.
    EXPECT_GT(Cover(panel, {80 * i + 4, 4, 80 * i + 76, 36}).white, 40) << i;
  }
  EXPECT_GT(Cover(panel, {644, 124, 716, 156}).white, 40);
  EXPECT_GT(Cover(panel, {724, 124, 796, 156}).white, 40);
  for (int row : {120, 160, 200}) {
    // This box is two cells wide, hence twice the limit used for one cell above.
    EXPECT_GT(Cover(panel, {640, row, 800, row + 40}).opaque, 2 * 60 * 30) << row;
  }
  EXPECT_EQ(Cover(panel, {0, 120, 640, 240}).opaque, 0);
}

TEST(ActionBarPicturesTest, DialogHasItsQuestionAnswersAndLitButtons) {
  Painter dialog = PaintConfirmDialog();
  ASSERT_EQ(dialog.Width(), 304);
  ASSERT_EQ(dialog.Height(), 128);
  EXPECT_GT(Cover(dialog, {20, 12, 284, 56}).white, 150);  // the question
  EXPECT_GT(Cover(dialog, {16, 66, 144, 90}).white, 30);   // はい, on the yes hit band
  EXPECT_GT(Cover(dialog, {160, 66, 288, 90}).white, 30);  // いいえ
  EXPECT_GT(Cover(dialog, {16, 98, 144, 126}).opaque, 100 * 20);
  EXPECT_GT(Cover(dialog, {160, 98, 288, 126}).opaque, 100 * 20);
}

}  // namespace
}  // namespace zeq::tools
