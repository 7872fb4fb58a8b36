/*
 * Lays out code page 932 text on a pixel canvas. DrawTextBlock, DrawTextProgressive and
 * MeasureTextBlock share one walk, LayOutCharacter, and give it a callback that draws or only
 * measures a glyph, so lines break by the same rules in all three. The pen, the column and the
 * progress stay in the surface between calls, which lets typewriter text go on where it stopped;
 * Reset starts afresh. Wrapped text goes through the platform's word wrapper instead and uses only
 * the pen's y. Glyphs come from the shared font cache.
 */
#include "engine/text_surface.h"

#include <algorithm>
#include <string>

#include "engine/font_cache.h"
#include "engine/line_breaking.h"
#include "platform/cp932.h"
#include "platform/wrapped_text.h"

namespace zeq {
namespace {

// At this limit the pixels take 8192 x 8192 x 4 bytes, which is 256 MiB.
constexpr int kMaxSurfaceSide = 8192;
constexpr uint8_t kBackslash = 0x5C;

// Texts are C strings: they end at their first NUL byte.
std::string_view UpToNul(std::string_view text) {
  return text.substr(0, std::min(text.find('\0'), text.size()));
}

bool IsLineBreakMarker(std::string_view text, size_t at) {
  return static_cast<uint8_t>(text[at]) == kBackslash && at + 1 < text.size() &&
         static_cast<uint8_t>(text[at + 1]) == kBackslash;
}

// The word-wrapping drawer knows line ends, not the game's marker: each marker becomes LF CR.
// The walk goes by whole characters, so a trail byte 0x5C (as in ソ or 表) is never taken for
// half of a marker.
std::string WithLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const int length = platform::Cp932CharLength(text, i);
    if (length == 1 && IsLineBreakMarker(text, i)) {
      out += "\n\r";
      i += 2;
      continue;
    }
    const size_t take = length == 0 ? 1 : static_cast<size_t>(length);
    out.append(text.substr(i, take));
    i += take;
  }
  return out;
}

// The glyph of a code, or null when the code page or the font has none.
const platform::Glyph* FindGlyph(platform::Font& font, uint16_t code) {
  const char32_t cp = platform::Cp932ToUnicode(code);
  return cp != 0 ? font.FindGlyph(cp) : nullptr;
}

// A missing glyph still moves the pen, by a blank advance that depends on whether the code has two
// bytes.
GlyphStep StepOf(const platform::Font& font, const platform::Glyph* glyph, uint16_t code) {
  return {glyph != nullptr ? glyph->advance : platform::BlankAdvance(font.metrics(), code > 0xFF),
          font.metrics().height};
}

}  // namespace

// On a refused size the old pixels stay as they were. The pen and the progress are not touched
// either way; Reset does that.
int TextSurface::Create(int width, int height, int bitCount) {
  if (width == 0) width = kDefaultWidth;
  if (height == 0) height = kDefaultHeight;
  if (bitCount != 32 || width < 0 || height < 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide)
    return 0;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, 0);
  return 1;
}

void TextSurface::Destroy() {
  pixels_.clear();
  pixels_.shrink_to_fit();
  width_ = 0;
  height_ = 0;
  CloseFonts();
}

int TextSurface::EnsureFont(int pixelHeight) { return GetFontCache()->Ensure(pixelHeight).metrics().height; }

GlyphStep TextSurface::DrawGlyph(uint16_t code, int penX, int penY, int pixelHeight) {
  platform::Font& font = GetFontCache()->Ensure(pixelHeight);
  const platform::Glyph* glyph = FindGlyph(font, code);
  // Without pixels the step is still returned, so the layout comes out the same.
  if (glyph == nullptr || glyph->blackBoxWidth == 0 || pixels_.empty()) return StepOf(font, glyph, code);

  // The whole box is copied, padding included, so the glyph replaces what was under it. Its
  // 65 coverage levels become black and the greys 192..255.
  const int left = penX + glyph->originX;
  // The pen y is the top of the line, not the baseline. With pen y 0, ascent 20 and originY 18 the
  // box starts at row 2.
  const int top = penY + font.metrics().ascent - glyph->originY;
  const int x0 = std::max(left, 0);
  const int x1 = std::min(left + glyph->pitch, width_);
  const int y0 = std::max(top, 0);
  const int y1 = std::min(top + glyph->blackBoxHeight, height_);
  for (int y = y0; y < y1; ++y) {
    const uint8_t* src = glyph->levels.data() + static_cast<size_t>(y - top) * glyph->pitch;
    uint32_t* dst = pixels_.data() + static_cast<size_t>(y) * width_;
    for (int x = x0; x < x1; ++x) {
      const uint32_t level = src[x - left];
      // Level 1 gives 192 and level 64 gives 255. Level 0 stays 0, which the upload turns into
      // full transparency.
      const uint32_t grey = level == 0 ? 0 : level + 191;
      dst[x] = grey << 16 | grey << 8 | grey;
    }
  }
  return StepOf(font, glyph, code);
}

GlyphStep TextSurface::GlyphAdvance(uint16_t code, int pixelHeight) {
  platform::Font& font = GetFontCache()->Ensure(pixelHeight);
  return StepOf(font, FindGlyph(font, code), code);
}

// One step of the layout walk from byte `at`: bytes that are no character are passed over,
// then a line-break marker or one character is laid out (`place` draws or measures it).
// Returns the index after what was consumed.
template <typename Place>
size_t TextSurface::LayOutCharacter(std::string_view text, size_t at, int columnLimit, int lineHeight,
                                    Pen& pen, Place&& place) {
  // widest has to be taken before x goes back to the margin, or the finished line's width is lost.
  const auto breakLine = [&] {
    pen.widest = std::max(pen.widest, pen.x);
    pen.y += lineHeight;
    pen.breaksHeight += lineHeight;
    pen.x = kLeftMargin;
    pen.column = 0;
  };
  while (at < text.size()) {
    const int length = platform::Cp932CharLength(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    if (length == 1 && IsLineBreakMarker(text, at)) {
      breakLine();
      return at + 2;
    }
    const uint16_t code = platform::Cp932CodeAt(text, at, length);
    // A line may pass the limit by one character: with limit 44, two-byte characters are placed at
    // columns 0, 2 and so on up to 44, which makes 23, and at column 46 the next one breaks first.
    // One that may not end a line goes down already at column 44. That break sets the column to 0,
    // so the second test does not break again.
    if (pen.column == columnLimit && MayNotEndLine(code)) breakLine();
    // Marks that may not begin a line hang at its end, however many there are.
    if (pen.column > columnLimit && !MayNotBeginLine(code)) breakLine();
    pen.x += place(code, pen.x, pen.y).advance;
    // Single-byte characters move the pen but do not count towards the column limit.
    if (length == 2) {
      pen.column += 2;
      pen.widest = std::max(pen.widest, pen.x);
    }
    return at + static_cast<size_t>(length);
  }
  return at;
}

TextSize TextSurface::DrawTextBlock(std::string_view text, int pixelHeight, int columnLimit) {
  text = UpToNul(text);
  if (text.empty()) return {};
  if (columnLimit == 0) columnLimit = kBlockColumnLimit;
  const int lineHeight = EnsureFont(pixelHeight);
  Pen pen{penX_, penY_, column_, 0, 0};
  const auto draw = [&](uint16_t code, int x, int y) { return DrawGlyph(code, x, y, pixelHeight); };
  for (size_t at = static_cast<size_t>(progress_); at < text.size();) {
    at = LayOutCharacter(text, at, columnLimit, lineHeight, pen, draw);
  }
  penY_ = pen.y + lineHeight;
  penX_ = kLeftMargin;
  column_ = pen.column;
  progress_ = 0;
  measured_ = {std::max(pen.widest, kLeftMargin), penY_};
  return measured_;
}

int TextSurface::DrawTextProgressive(std::string_view text, int pixelHeight, bool whole, int columnLimit) {
  text = UpToNul(text);
  if (text.empty()) return 1;
  if (columnLimit == 0) columnLimit = kProgressiveColumnLimit;
  const int lineHeight = EnsureFont(pixelHeight);
  Pen pen{penX_, penY_, column_, 0, 0};
  const auto draw = [&](uint16_t code, int x, int y) { return DrawGlyph(code, x, y, pixelHeight); };
  size_t at = static_cast<size_t>(progress_);
  // At least one step is taken, and it may be only a line break, so a call can return without a
  // new glyph. progress_ stays at the end of a finished text: call Reset before the next text, or
  // that one starts at the old index.
  do {
    at = LayOutCharacter(text, at, columnLimit, lineHeight, pen, draw);
  } while (whole && at < text.size());
  penX_ = pen.x;
  penY_ = pen.y;
  column_ = pen.column;
  progress_ = static_cast<int>(whole ? text.size() : at);
  UploadToMessageTexture();
  return static_cast<size_t>(progress_) >= text.size() ? 1 : 0;
}

TextSize TextSurface::MeasureTextBlock(std::string_view text, int pixelHeight, int columnLimit) {
  text = UpToNul(text);
  if (text.empty()) return {};
  if (columnLimit == 0) columnLimit = kBlockColumnLimit;
  const int lineHeight = EnsureFont(pixelHeight);
  // A pen of its own leaves the surface's pen and column as they are.
  Pen pen;
  const auto measure = [&](uint16_t code, int, int) { return GlyphAdvance(code, pixelHeight); };
  for (size_t at = static_cast<size_t>(progress_); at < text.size();) {
    at = LayOutCharacter(text, at, columnLimit, lineHeight, pen, measure);
  }
  progress_ = 0;
  return {std::max(pen.widest, pen.x), pen.breaksHeight};
}

void TextSurface::DrawWrappedAtPen(std::string_view text, int width, int height, int pixelHeight,
                                   bool movePen) {
  text = UpToNul(text);
  if (text.empty()) return;
  platform::Font& font = GetFontCache()->Ensure(pixelHeight);
  const std::string lines = WithLineEnds(text);
  const platform::PixelCanvas canvas{pixels_.data(), width_, height_};
  // The text starts at x 0 whatever penX_ holds and is broken by width: the left margin and the
  // column limits play no part.
  const int drawn = platform::DrawWrappedText(font, lines, canvas, {0, penY_, width, height - penY_});
  if (movePen) penY_ += drawn;
}

TextSize TextSurface::DrawTextWrapped(std::string_view text, int width, int height, int pixelHeight) {
  DrawWrappedAtPen(text, width, height, pixelHeight, false);
  return {};
}

void TextSurface::DrawTextAt(std::string_view text, int width, int height, int pixelHeight, bool reset) {
  // This happens even for an empty text. Without reset, texts stack: each starts below the one
  // before.
  if (reset) {
    penX_ = 0;
    penY_ = 0;
  }
  DrawWrappedAtPen(text, width, height, pixelHeight, true);
}

void TextSurface::Reset() {
  penX_ = kLeftMargin;
  penY_ = 0;
  progress_ = 0;
  column_ = 0;
  std::fill(pixels_.begin(), pixels_.end(), 0u);
}

}  // namespace zeq
