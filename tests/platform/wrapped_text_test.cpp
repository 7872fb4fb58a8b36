/*
 * Draws text into a small canvas prefilled with a marker colour, then judges the result by the
 * returned height and by which pixels changed. The wrapping tests need only the height, while the
 * clipping tests scan the canvas. Sizes are expressed in the font's own cell metrics, so they
 * don't depend on which font was found.
 */
#include "platform/wrapped_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp932.h"

namespace zeq::platform {
namespace {

class WrappedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = Font::Open("ＭＳ ゴシック", 16, true);
    ASSERT_NE(font_, nullptr);
    pixels_.assign(kWidth * kHeight, kSentinel);
  }
  int Draw(std::string_view utf8, TextRect rect) {
    return DrawWrappedText(*font_, Utf8ToCp932(utf8), {pixels_.data(), kWidth, kHeight}, rect);
  }
  // Whether any pixel of the rows [top, bottom) was drawn bright.
  bool RowsLit(int top, int bottom, int left = 0, int right = kWidth) const {
    // Faint edge pixels don't count as lit: the low byte must exceed 0x80. It can stand for
    // brightness because drawn text is grey.
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const uint32_t p = pixels_[y * kWidth + x];
        if (p != kSentinel && (p & 0xFF) > 0x80) return true;
      }
    }
    return false;
  }
  int H() const { return font_->metrics().height; }
  int Half() const { return font_->metrics().halfWidth; }
  int Full() const { return font_->metrics().fullWidth; }

  static constexpr int kWidth = 256;
  static constexpr int kHeight = 128;
  // Its red and blue bytes differ, 0x12 against 0x56, so no grey text pixel can be mistaken for an
  // untouched one.
  static constexpr uint32_t kSentinel = 0x00123456;
  std::unique_ptr<Font> font_;
  std::vector<uint32_t> pixels_;
};

TEST_F(WrappedTextTest, LinesEndAtLineEndsAndWrapAtSpacesAndBetweenKanji) {
  struct Case {
    const char* text;
    int widthInHalfCells;
    int lines;
  };
  // A kanji takes two half cells. At width 4, six kanji make three lines, and in the mixed case
  // the first kanji would need cells 4 and 5, so it moves to the second line.
  const Case cases[] = {
      {"ab cd", 40, 1},
      {"ab cd", 3, 2},
      {"ab   cd", 3, 2},  // wrapped spaces are dropped
      {"a\nb", 40, 2},
      {"a\rb", 40, 2},
      {"a\r\nb", 40, 2},
      {"a\n\rb", 40, 2},
      {"a\n\nb", 40, 3},
      {"ab\n", 40, 1},
      {"漢字漢字漢字", 4, 3},
      {"abc漢字", 4, 2},
      {"abcdefgh", 3, 3},  // a long word breaks
                           // anywhere
      {"", 40, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Draw(c.text, {0, 0, c.widthInHalfCells * Half(), kHeight}), c.lines * H()) << c.text;
  }
}

TEST_F(WrappedTextTest, DrawsWhiteTextOnItsLinesClippedToTheRectangle) {
  // Five half cells hold one pair of kanji and a space, so the three pairs take a line each, one
  // more than the rectangle's height allows.
  const int height = Draw("漢字 漢字 漢字", {8, 4, 8 + 5 * Half(), 4 + 2 * H()});
  EXPECT_EQ(height, 3 * H());  // the height counts the line the rectangle cuts off
  EXPECT_TRUE(RowsLit(4, 4 + H(), 8, 8 + 4 * Half()));
  EXPECT_TRUE(RowsLit(4 + H(), 4 + 2 * H(), 8, 8 + 4 * Half()));
  EXPECT_FALSE(RowsLit(4 + 2 * H(), kHeight));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= 8 && x < 8 + 5 * Half() && y >= 4 && y < 4 + 2 * H();
      if (!inside) {
        ASSERT_EQ(pixels_[y * kWidth + x], kSentinel) << x << "," << y;
      } else if (const uint32_t p = pixels_[y * kWidth + x]; p != kSentinel) {
        // The shift keeps the top byte along with red, so equality also requires that byte to be
        // zero.
        ASSERT_EQ(p & 0xFF, p >> 16) << "grey";
      }
    }
  }
}

TEST_F(WrappedTextTest, RectanglesOutsideTheCanvasDrawNothing) {
  // Wrapping depends on the rectangle's width alone, so text that is entirely clipped still
  // reports its one line.
  EXPECT_EQ(Draw("漢字", {-1000, -1000, -900, -900}), H());
  EXPECT_EQ(Draw("漢字", {kWidth, kHeight, kWidth + 100, kHeight + 100}), H());
  EXPECT_EQ(Draw("漢字", {0, 100, 100, 50}), H());  // bottom above top
  for (const uint32_t p : pixels_) ASSERT_EQ(p, kSentinel);
}

}  // namespace
}  // namespace zeq::platform
