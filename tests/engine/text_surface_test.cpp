#include "engine/text_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font_cache.h"
#include "platform/cp932.h"
#include "tests/support/text_png.h"

namespace zeq {
namespace {

// The game's texts are code page 932; the tests write them in UTF-8.
std::string J(std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

class TextSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(surface_.Create(kWidth, kHeight, 32), 1);
    full_ = surface_.GlyphAdvance(0x82A0, kSize).advance;  // あ
    half_ = surface_.GlyphAdvance('A', kSize).advance;
    ASSERT_GT(half_, 0);
    ASSERT_GT(full_, half_);
  }
  uint32_t Pixel(int x, int y) const { return surface_.pixels()[y * surface_.width() + x]; }
  // The lit pixels' bounding box, or an empty one.
  struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  };
  Box LitBox() const {
    Box box;
    for (int y = 0; y < surface_.height(); ++y) {
      for (int x = 0; x < surface_.width(); ++x) {
        if (Pixel(x, y) == 0) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
    }
    return box;
  }
  bool AnyLit() const { return LitBox().right >= 0; }

  static constexpr int kWidth = 256;
  static constexpr int kHeight = 128;
  static constexpr int kSize = 16;
  TextSurface surface_;
  int full_ = 0;
  int half_ = 0;
};

TEST_F(TextSurfaceTest, LineBreakingKeepsMarksWithTheirWords) {
  struct Case {
    const char* text;
    int limit;
    int breaks;
  };
  const Case cases[] = {
      {"あいう", 4, 0},        // the third kana starts at column 4 = the limit and may end a line
      {"あいうえ", 4, 1},      // the fourth breaks at column 6
      {"あいう」」、", 4, 0},  // closing marks hang past the limit, however many
      {"あいう」え", 4, 1},
      {"あい「", 4, 1},  // an opening bracket at the limit moves to the next line
      {"あい「う", 4, 1},
      {"あいう（", 4, 1},
      {"AAAAAAAAAAAAAAAA", 4, 0},  // single-byte characters never count towards the column
      {"あいうA", 4, 1},           // "A" is an ordinary character
      {"あいう!", 4, 0},
      {"あいうｰ", 4, 0},   // half-width marks too
      {"ab\\", 4, 0},      // a single backslash at the end is a glyph
      {"ab\\\\cd", 4, 1},  // two of them break the line
      {"\\\\\\", 4, 1},
      {"ソ\\A", 4, 0},  // ソ ends in 0x5C: with the next backslash it is no marker
      {"表\\\\A", 4, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(surface_.MeasureTextBlock(J(c.text), kSize, c.limit).height, c.breaks * kSize) << c.text;
  }
  std::string kana;
  for (int i = 0; i < 41; ++i) kana += J("あ");
  EXPECT_EQ(surface_.MeasureTextBlock(kana, kSize).height, 0) << "the default limit is 80 columns";
  EXPECT_EQ(surface_.MeasureTextBlock(kana + J("あ"), kSize).height, kSize);
  EXPECT_EQ(surface_.MeasureTextBlock(kana + J("あ"), kSize, 100).height, 0);
}

TEST_F(TextSurfaceTest, BlockAndMeasureReportTheirSizes) {
  EXPECT_EQ(surface_.MeasureTextBlock(J("ABC"), kSize), (TextSize{3 * half_, 0}));
  EXPECT_EQ(surface_.MeasureTextBlock(J("漢字"), kSize), (TextSize{2 * full_, 0}));
  EXPECT_EQ(surface_.MeasureTextBlock(J("漢字\\\\A"), kSize),
            (TextSize{std::max(2 * full_, TextSurface::kLeftMargin + half_), kSize}));
  EXPECT_EQ(surface_.MeasureTextBlock("", kSize), (TextSize{0, 0}));

  // Single-byte text reports the bare margin: its width is only taken after double-byte
  // characters and at line breaks.
  EXPECT_EQ(surface_.DrawTextBlock(J("ABCDEF"), kSize), (TextSize{32, kSize}));
  surface_.Reset();
  EXPECT_EQ(surface_.DrawTextBlock(J("漢字"), kSize), (TextSize{32 + 2 * full_, kSize}));
  EXPECT_EQ(surface_.measuredSize(), (TextSize{32 + 2 * full_, kSize}));
  EXPECT_EQ(surface_.penX(), 32);
  EXPECT_EQ(surface_.penY(), kSize);
  EXPECT_EQ(surface_.progress(), 0);
  // The next block goes on below; the height is the pen's.
  EXPECT_EQ(surface_.DrawTextBlock(J("漢\\\\字"), kSize), (TextSize{32 + full_, 3 * kSize}));
  EXPECT_EQ(surface_.DrawTextBlock("", kSize), (TextSize{0, 0}));
}

TEST_F(TextSurfaceTest, BlockKeepsTheColumnForTheNextText) {
  surface_.DrawTextBlock(J("あいう"), kSize, 4);
  EXPECT_EQ(surface_.column(), 6);
  // The column carries over, so the next block starts with a line break.
  EXPECT_EQ(surface_.DrawTextBlock(J("え"), kSize, 4).height, 3 * kSize);
}

TEST_F(TextSurfaceTest, TypewriterTextAdvancesOneCharacterPerCall) {
  const std::string text = J("漢字\\\\A");
  struct Step {
    int result;
    int progress;
    int penX;
    int penY;
  };
  const Step steps[] = {
      {0, 2, 32 + full_, 0},
      {0, 4, 32 + 2 * full_, 0},
      {0, 6, 32, kSize},  // the marker is one step
      {1, 7, 32 + half_, kSize},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(surface_.DrawTextProgressive(text, kSize, false), s.result);
    EXPECT_EQ(surface_.progress(), s.progress);
    EXPECT_EQ(surface_.penX(), s.penX);
    EXPECT_EQ(surface_.penY(), s.penY);
  }
  EXPECT_EQ(surface_.DrawTextProgressive(text, kSize, false), 1) << "finished text stays finished";

  surface_.Reset();
  EXPECT_EQ(surface_.DrawTextProgressive(text, kSize, true), 1);
  EXPECT_EQ(surface_.progress(), 7);
  EXPECT_TRUE(AnyLit());

  surface_.Reset();
  EXPECT_EQ(surface_.DrawTextProgressive("", kSize, false), 1);
  EXPECT_EQ(surface_.penX(), 32);
  EXPECT_FALSE(AnyLit());
}

TEST_F(TextSurfaceTest, BrokenBytesAreSkippedWithoutReadingPastTheText) {
  // Exactly sized buffers, so a read past the end shows under the address sanitizer.
  const std::vector<char> leadAtEnd = {'A', '\x83'};
  const std::string_view leadText(leadAtEnd.data(), leadAtEnd.size());
  EXPECT_EQ(surface_.MeasureTextBlock(leadText, kSize), (TextSize{half_, 0}));
  EXPECT_EQ(surface_.DrawTextProgressive(leadText, kSize, false), 0);
  EXPECT_EQ(surface_.DrawTextProgressive(leadText, kSize, false), 1);
  EXPECT_EQ(surface_.progress(), 2);

  const std::vector<char> backslashAtEnd = {'A', '\\'};
  EXPECT_EQ(surface_.MeasureTextBlock({backslashAtEnd.data(), 2}, kSize).height, 0);

  // A lead byte before a byte that cannot follow it is dropped; the byte stands for itself.
  EXPECT_EQ(surface_.MeasureTextBlock("\x83 A", kSize), surface_.MeasureTextBlock(" A", kSize));
  EXPECT_EQ(surface_.MeasureTextBlock("\x80\xA0\xFD"
                                      "A",
                                      kSize),
            (TextSize{half_, 0}));
  // Texts end at their first NUL.
  EXPECT_EQ(surface_.MeasureTextBlock(std::string_view("AB\0\\\\CD", 7), kSize), (TextSize{2 * half_, 0}));
}

TEST_F(TextSurfaceTest, CodesWithoutAGlyphDrawNothingAndAdvanceABlank) {
  for (const uint16_t code : {0x81AD, 0xF040, 0x0080}) {  // unassigned, user-defined, no character
    const GlyphStep step = surface_.DrawGlyph(code, 32, 0, kSize);
    EXPECT_EQ(step, (GlyphStep{code > 0xFF ? full_ : half_, kSize})) << std::hex << code;
    EXPECT_EQ(surface_.GlyphAdvance(code, kSize), step);
  }
  EXPECT_FALSE(AnyLit());
}

TEST_F(TextSurfaceTest, RenderedKanjiLandsInItsCell) {
  constexpr int kBig = 32;
  const GlyphStep step = surface_.DrawGlyph(0x88EA, 32, 8, kBig);  // 一, one horizontal stroke
  EXPECT_EQ(step.lineHeight, kBig);
  const Box one = LitBox();
  EXPECT_GE(one.left, 32);
  EXPECT_LE(one.right, 32 + step.advance);
  EXPECT_GT(one.right - one.left, step.advance * 3 / 4);
  EXPECT_LE(one.bottom - one.top, 5);
  EXPECT_GT(one.top, 8 + kBig / 4);
  EXPECT_LT(one.bottom, 8 + kBig * 3 / 4);
  // Coverage becomes black or a grey of 192..255.
  for (const uint32_t p : surface_.pixels()) {
    if (p == 0) continue;
    ASSERT_EQ(p, (p & 0xFF) * 0x010101u);
    ASSERT_GE(p & 0xFF, 192u);
  }

  surface_.Reset();
  surface_.DrawGlyph(0x8ABF, 32, 8, kBig);  // 漢 fills its cell
  const Box kan = LitBox();
  EXPECT_LT(kan.top, 8 + kBig / 4);
  EXPECT_GT(kan.bottom, 8 + kBig * 3 / 4);
  EXPECT_LT(kan.left, 32 + kBig / 4);
  EXPECT_GT(kan.right, 32 + kBig * 3 / 4);
}

TEST_F(TextSurfaceTest, GlyphsAreClippedToTheSurface) {
  surface_.DrawGlyph(0x8ABF, -12, -12, 32);
  surface_.DrawGlyph(0x8ABF, kWidth - 12, kHeight - 12, 32);
  surface_.DrawGlyph(0x8ABF, -1000, 5000, 32);
  const Box box = LitBox();
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, kWidth);
  EXPECT_EQ(box.bottom, kHeight);
  // A block running far below the surface only draws what fits.
  std::string many;
  for (int i = 0; i < 40; ++i) many += J("漢字\\\\");
  EXPECT_EQ(surface_.DrawTextBlock(many, 60).height, 41 * 60);
}

TEST_F(TextSurfaceTest, WrappedTextStartsAtTheLeftEdgeAndMovesThePenOnlyWhenAsked) {
  EXPECT_EQ(surface_.DrawTextWrapped(J("漢字\\\\漢字"), 208, 128, kSize), (TextSize{0, 0}));
  EXPECT_EQ(surface_.penX(), 32);
  EXPECT_EQ(surface_.penY(), 0);
  EXPECT_LT(LitBox().left, 32);
  EXPECT_GT(LitBox().bottom, kSize);

  surface_.Reset();
  surface_.DrawTextAt(J("あいう\\\\え"), 208, 128, kSize, true);
  EXPECT_EQ(surface_.penX(), 0);
  EXPECT_EQ(surface_.penY(), 2 * kSize);
  surface_.DrawTextAt(J("お"), 208, 128, kSize, false);
  EXPECT_EQ(surface_.penY(), 3 * kSize);
  // A trail byte 0x5C and a backslash after it are no line break.
  surface_.DrawTextAt(J("ソ\\A"), 208, 128, kSize, true);
  EXPECT_EQ(surface_.penY(), kSize);
  surface_.DrawTextAt("", 208, 128, kSize, true);
  EXPECT_EQ(surface_.penY(), 0);
}

TEST_F(TextSurfaceTest, ResetClearsPenCountersAndPixels) {
  surface_.DrawTextBlock(J("漢字\\\\漢"), kSize, 4);
  surface_.DrawTextProgressive(J("あい"), kSize, false);
  surface_.Reset();
  EXPECT_EQ(surface_.penX(), 32);
  EXPECT_EQ(surface_.penY(), 0);
  EXPECT_EQ(surface_.progress(), 0);
  EXPECT_EQ(surface_.column(), 0);
  EXPECT_FALSE(AnyLit());
}

// Saved to frames/text_surface_sample.png for a person to look at.
TEST(TextSurfaceSampleTest, JapaneseTextIsSavedAsAPicture) {
  TextSurface surface;
  ASSERT_EQ(surface.Create(800, 256, 32), 1);
  surface.DrawTextBlock(J("東家：リーチ！　「ロン」と言った。\\\\点数は１２０００点です。ABC abc 123"), 24,
                        40);
  surface.DrawTextBlock(J("表示ソフト（テスト）、行頭禁則「かぎ括弧」。ｶﾀｶﾅ\\\\"), 32);
  surface.DrawTextAt(J("折り返しの文章です。ここで長い文を書いて右端で折り返します。Word wrap works."), 400,
                     256, 16, false);
  surface.DrawTextBlock(J("東家　南家　西家　北家　（１６ピクセル）"), 16);
  const platform::Image image = testing::TextSurfaceImage(surface);
  ASSERT_EQ(image.width, 800);
  ASSERT_EQ(image.height, 256);
  EXPECT_EQ(image.At(0, 0), 0xFF000000u);
  EXPECT_NE(std::count(image.pixels.begin(), image.pixels.end(), 0xFFFFFFFFu), 0);
  testing::SaveTextSurface(surface, "text_surface_sample");
}

TEST(TextSurfaceLifecycleTest, CreateRefusesWhatCannotBeMadeAndDestroyClosesFonts) {
  TextSurface surface;
  EXPECT_EQ(surface.penX(), 32);
  EXPECT_FALSE(surface.HasPixels());
  // Without pixels the layout still runs and reports its size.
  EXPECT_EQ(surface.DrawTextBlock(J("漢字"), 16).height, 16);

  struct Case {
    int width, height, bits, result, madeWidth, madeHeight;
  };
  const Case cases[] = {
      {0, 0, 32, 1, 800, 96}, {256, 0, 32, 1, 256, 96},  {800, 256, 32, 1, 800, 256},
      {-1, 96, 32, 0, 0, 0},  {100000, 96, 32, 0, 0, 0}, {256, 256, 24, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TextSurface s;
    EXPECT_EQ(s.Create(c.width, c.height, c.bits), c.result);
    EXPECT_EQ(s.width(), c.madeWidth);
    EXPECT_EQ(s.height(), c.madeHeight);
    EXPECT_EQ(s.pixels().size(), static_cast<size_t>(c.madeWidth * c.madeHeight));
  }

  ASSERT_EQ(surface.Create(0, 0, 32), 1);
  EXPECT_GT(GetFontCache()->size(), 0u);
  surface.Destroy();
  EXPECT_FALSE(surface.HasPixels());
  EXPECT_EQ(GetFontCache()->size(), 0u);
  EXPECT_EQ(surface.EnsureFont(24), 24) << "fonts open again on their next use";
}

}  // namespace
}  // namespace zeq
