/*
 * Draws wrapped text in three passes: bytes become characters with a glyph and an advance,
 * characters are split into index ranges that fit the width, and each range is painted as a black
 * strip with its glyphs over it. Breaking and drawing add up the same stored advances, so a line
 * is drawn as wide as it was measured.
 */
#include "platform/wrapped_text.h"

#include <algorithm>
#include <vector>

#include "platform/cp932.h"

namespace zeq::platform {
namespace {

// A line end has no glyph and no advance; a character the font lacks has no glyph either but keeps
// a blank's advance, so it still takes up room.
struct Char {
  uint16_t code = 0;
  bool doubleByte = false;
  const Glyph* glyph = nullptr;
  int advance = 0;
};

bool IsLineEnd(const Char& c) { return !c.doubleByte && (c.code == '\n' || c.code == '\r'); }
bool IsSpace(const Char& c) { return !c.doubleByte && c.code == ' '; }

std::vector<Char> DecodeChars(Font& font, std::string_view text) {
  std::vector<Char> chars;
  chars.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const int length = Cp932CharLength(text, i);
    if (length == 0) {
      ++i;
      continue;
    }
    Char c;
    c.code = Cp932CodeAt(text, i, length);
    c.doubleByte = length == 2;
    if (!IsLineEnd(c)) {
      const char32_t cp = Cp932ToUnicode(c.code);
      c.glyph = cp != 0 ? font.FindGlyph(cp) : nullptr;
      c.advance = c.glyph != nullptr ? c.glyph->advance : BlankAdvance(font.metrics(), c.doubleByte);
    }
    chars.push_back(c);
    i += static_cast<size_t>(length);
  }
  return chars;
}

// A half-open range of character indices. Line ends and the spaces dropped at a wrap lie outside
// it, and a blank line has begin equal to end.
struct Line {
  size_t begin = 0;
  size_t end = 0;
};

// Greedy breaking: each line takes at least one character, so the walk always ends.
std::vector<Line> BreakLines(const std::vector<Char>& chars, int width) {
  // With advances of 10 and a width of 30, "ab cd" overflows at c (30 + 10); lastBreak is 3, so
  // the lines are [0, 2) and [3, 5) once the space is dropped. Empty text gives no lines, and a
  // line end that closes the text starts no further one.
  std::vector<Line> lines;
  size_t at = 0;
  while (at < chars.size()) {
    Line line{at, at};
    size_t next = chars.size();
    size_t lastBreak = at;  // a position where the next line may start; `at` means none yet
    int x = 0;
    size_t j = at;
    for (; j < chars.size(); ++j) {
      const Char& c = chars[j];
      if (IsLineEnd(c)) {
        line.end = j;
        next = j + 1;
        // CR LF and LF CR are one line end.
        if (next < chars.size() && IsLineEnd(chars[next]) && chars[next].code != c.code) ++next;
        break;
      }
      if (c.doubleByte && j > at) lastBreak = j;
      // Spaces may hang past the edge; the next visible character makes the break. Without j > at,
      // a character wider than the rectangle would give an empty line and no progress.
      if (x + c.advance > width && j > at && !IsSpace(c)) {
        line.end = lastBreak > at ? lastBreak : j;
        next = line.end;
        break;
      }
      x += c.advance;
      if (IsSpace(c) || c.doubleByte) lastBreak = j + 1;
    }
    if (j == chars.size()) {
      line.end = chars.size();
      next = chars.size();
    }
    // Spaces where a line wraps are not drawn on either line.
    if (next == line.end) {
      while (line.end > line.begin && IsSpace(chars[line.end - 1])) --line.end;
      while (next < chars.size() && IsSpace(chars[next])) ++next;
    }
    lines.push_back(line);
    at = next;
  }
  return lines;
}

void FillBlack(PixelCanvas canvas, TextRect clip, int left, int top, int right, int bottom) {
  left = std::max(left, clip.left);
  top = std::max(top, clip.top);
  right = std::min(right, clip.right);
  bottom = std::min(bottom, clip.bottom);
  for (int y = top; y < bottom; ++y) {
    // max(left, right) makes the range empty when the clip leaves nothing; a right below left
    // would send std::fill past its end.
    std::fill(canvas.pixels + static_cast<ptrdiff_t>(y) * canvas.width + left,
              canvas.pixels + static_cast<ptrdiff_t>(y) * canvas.width + std::max(left, right), 0u);
  }
}

void DrawCoverage(PixelCanvas canvas, TextRect clip, const Glyph& glyph, int left, int top) {
  const int x0 = std::max(left, clip.left);
  const int y0 = std::max(top, clip.top);
  const int x1 = std::min(left + glyph.blackBoxWidth, clip.right);
  const int y1 = std::min(top + glyph.blackBoxHeight, clip.bottom);
  for (int y = y0; y < y1; ++y) {
    const uint8_t* src = glyph.levels.data() + static_cast<size_t>(y - top) * glyph.pitch;
    uint32_t* dst = canvas.pixels + static_cast<ptrdiff_t>(y) * canvas.width;
    for (int x = x0; x < x1; ++x) {
      const uint32_t grey = src[x - left] * 255u / kGlyphFullCoverage;
      const uint32_t pixel = grey << 16 | grey << 8 | grey;
      // The brighter pixel wins, so a glyph whose box overlaps its neighbour does not erase it.
      dst[x] = std::max(dst[x], pixel);
    }
  }
}

}  // namespace

int DrawWrappedText(Font& font, std::string_view text, PixelCanvas canvas, TextRect rect) {
  const std::vector<Char> chars = DecodeChars(font, text);
  const std::vector<Line> lines = BreakLines(chars, rect.right - rect.left);
  const FontMetrics& metrics = font.metrics();
  if (canvas.pixels == nullptr || canvas.width <= 0 || canvas.height <= 0) {
    return static_cast<int>(lines.size()) * metrics.height;
  }
  const TextRect clip{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, canvas.width),
                      std::min(rect.bottom, canvas.height)};
  int top = rect.top;
  for (const Line& line : lines) {
    int lineWidth = 0;
    for (size_t i = line.begin; i < line.end; ++i) lineWidth += chars[i].advance;
    // Painted before this line's glyphs and after the previous line's, so parts hanging down from
    // above into this strip are covered.
    FillBlack(canvas, clip, rect.left, top, rect.left + lineWidth, top + metrics.height);
    int x = rect.left;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (const Glyph* g = chars[i].glyph; g != nullptr && g->blackBoxWidth > 0) {
        DrawCoverage(canvas, clip, *g, x + g->originX, top + metrics.ascent - g->originY);
      }
      x += chars[i].advance;
    }
    top += metrics.height;
  }
  return static_cast<int>(lines.size()) * metrics.height;
}

}  // namespace zeq::platform
