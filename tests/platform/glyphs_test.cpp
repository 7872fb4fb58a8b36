/*
 * Checks the font interface against whichever Japanese font the machine supplies, so the
 * expectations are relations between metrics and bitmaps rather than exact pixels. Fonts are
 * opened by face name, cell height and a bold flag, then glyphs are looked up by code point and
 * held against the font's metrics. A machine with no such font fails these tests instead of
 * skipping them.
 */
#include "platform/glyphs.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zeq::platform {
namespace {

constexpr char kFace[] = "ＭＳ ゴシック";

// Sums the padding columns too, which adds nothing because the coverage test requires them to be
// zero.
int InkOf(const Glyph& g) { return std::accumulate(g.levels.begin(), g.levels.end(), 0); }

TEST(GlyphsTest, TheGameFaceIsServedByAJapaneseFontSizedByCell) {
  for (const int height : {16, 24, 32, 60}) {
    auto font = Font::Open(kFace, height, true);
    ASSERT_NE(font, nullptr) << "no Japanese font installed";
    const FontMetrics& m = font->metrics();
    EXPECT_EQ(m.height, height);
    EXPECT_EQ(m.ascent + m.descent, height);
    EXPECT_GT(m.ascent, m.descent);
    // Fixed pitch: a double-byte blank is about two single-byte ones (bold adds a pixel each).
    EXPECT_NEAR(m.fullWidth, 2 * m.halfWidth, 2) << height;
    for (const char32_t c : {U'漢', U'あ', U'ア', U'、'}) {
      const Glyph* g = font->FindGlyph(c);
      ASSERT_NE(g, nullptr) << font->family();
      EXPECT_EQ(g->advance, m.fullWidth);
      // The ink stays inside the cell.
      EXPECT_LE(g->originY, m.ascent);
      // originY counts upward from the baseline, so this is the bottom edge of the box. With a
      // descent of 2, a box 14 high starting at 13 ends at -1 and fits.
      EXPECT_GE(g->originY - g->blackBoxHeight, -m.descent);
    }
  }
}

TEST(GlyphsTest, CoverageHasSixtyFiveLevelsInPaddedRows) {
  auto font = Font::Open(kFace, 32, true);
  ASSERT_NE(font, nullptr);
  const Glyph* g = font->FindGlyph(U'漢');
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->pitch % 4, 0);
  EXPECT_GE(g->pitch, g->blackBoxWidth);
  // Fatal on mismatch, because the padding loop below indexes levels by y * pitch + x and would
  // run past a shorter vector.
  ASSERT_EQ(g->levels.size(), static_cast<size_t>(g->pitch * g->blackBoxHeight));
  EXPECT_EQ(*std::max_element(g->levels.begin(), g->levels.end()), kGlyphFullCoverage);
  for (int y = 0; y < g->blackBoxHeight; ++y) {
    for (int x = g->blackBoxWidth; x < g->pitch; ++x) EXPECT_EQ(g->levels[y * g->pitch + x], 0);
  }
  // A blank has metrics and no box.
  const Glyph* space = font->FindGlyph(U' ');
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->blackBoxWidth, 0);
  EXPECT_EQ(space->advance, font->metrics().halfWidth);
}

TEST(GlyphsTest, BoldIsThickenedWhenTheFaceHasNoBoldWeight) {
  auto bold = Font::Open(kFace, 32, true);
  auto regular = Font::Open(kFace, 32, false);
  ASSERT_NE(bold, nullptr);
  ASSERT_NE(regular, nullptr);
  // Multiplying before dividing keeps the 10 percent margin in integers: regular ink of 1000
  // demands more than 1100, whereas 11 / 10 on its own would be 1.
  EXPECT_GT(InkOf(*bold->FindGlyph(U'漢')), InkOf(*regular->FindGlyph(U'漢')) * 11 / 10);
}

TEST(GlyphsTest, MissingCodesAndBlankFontsHaveNoGlyph) {
  auto font = Font::Open(kFace, 16, true);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->FindGlyph(0xE000), nullptr);  // private use: no Japanese font draws it
  EXPECT_EQ(Font::Open(kFace, 0, true), nullptr);
  auto blank = Font::Blank(16);
  EXPECT_EQ(blank->FindGlyph(U'漢'), nullptr);
  EXPECT_EQ(blank->metrics().height, 16);
  EXPECT_EQ(blank->metrics().fullWidth, 16);
}

}  // namespace
}  // namespace zeq::platform
