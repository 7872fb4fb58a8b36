/*
 * Turns UTF-8 text into blended pixels on a Painter's canvas. Measuring and painting walk the text
 * alike: NextCodePoint decodes a character, the font from FontFor supplies its glyph, and the pen
 * moves on by the advance. Centring relies on the two agreeing, so a change to one walk belongs in
 * the other as well. The fonts are shared by all calls and kept for the life of the program.
 */
#include "tools/text_painter.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/font_cache.h"
#include "platform/glyphs.h"

namespace zeq::tools {
namespace {

// One font per style, opened on first use; a machine without a Japanese font paints blanks.
platform::Font& FontFor(const TextStyle& style) {
  static std::mutex lock;
  static std::map<std::pair<int, bool>, std::unique_ptr<platform::Font>> fonts;
  std::lock_guard<std::mutex> guard(lock);
  // Colour is not part of the key, since it is applied only when blending. The lock covers the
  // lookup, not later use of the font; the returned reference stays valid because entries are
  // never removed.
  auto& font = fonts[{style.cellHeight, style.bold}];
  if (!font) font = platform::Font::Open(kTextFaceName, style.cellHeight, style.bold);
  if (!font) font = platform::Font::Blank(style.cellHeight);
  return *font;
}

// The next code point of UTF-8 text; a malformed byte reads as itself.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  // The unsigned cast keeps bytes from 0x80 up from turning negative in the shifts. The caller
  // must ensure at < text.size().
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
  // A sequence cut off by the end of the text is read as a single byte, so nothing past the end is
  // touched.
  if (at + static_cast<size_t>(length) > text.size()) length = 1;
  // The mask strips the length bits from the lead byte. E9 BA BB gives 9, then 0x27A, then 0x9EBB.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) code = code << 6 | (byte(at + static_cast<size_t>(i)) & 0x3F);
  at += static_cast<size_t>(length);
  return code;
}

// The colour's own alpha is scaled by the glyph's coverage. Opaque ink at half coverage over a
// clear pixel gives alpha 128; over an opaque pixel alpha stays 255.
uint32_t Over(uint32_t under, uint32_t colour, int level) {
  float a =
      static_cast<float>(colour >> 24) / 255.0f * static_cast<float>(level) / platform::kGlyphFullCoverage;
  auto channel = [&](int shift) {
    float o = static_cast<float>((colour >> shift) & 0xFF), u = static_cast<float>((under >> shift) & 0xFF);
    return static_cast<uint32_t>(u + (o - u) * a + 0.5f) << shift;
  };
  float underA = static_cast<float>(under >> 24) / 255.0f;
  auto alpha = static_cast<uint32_t>((a + underA * (1 - a)) * 255 + 0.5f);
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

int MeasureText(std::string_view utf8, const TextStyle& style) {
  platform::Font& font = FontFor(style);
  int width = 0;
  for (size_t at = 0; at < utf8.size();) {
    char32_t code = NextCodePoint(utf8, at);
    const platform::Glyph* glyph = font.FindGlyph(code);
    // A character without a glyph still takes up room: half width for ASCII, full width otherwise.
    width += glyph ? glyph->advance : (code < 0x80 ? font.metrics().halfWidth : font.metrics().fullWidth);
  }
  return width;
}

int PaintText(Painter& painter, int x, int y, std::string_view utf8, const TextStyle& style) {
  platform::Font& font = FontFor(style);
  const int baseline = y + font.metrics().ascent;
  int pen = x;
  for (size_t at = 0; at < utf8.size();) {
    char32_t code = NextCodePoint(utf8, at);
    const platform::Glyph* glyph = font.FindGlyph(code);
    if (!glyph) {
      pen += code < 0x80 ? font.metrics().halfWidth : font.metrics().fullWidth;
      continue;
    }
    for (int row = 0; row < glyph->blackBoxHeight; ++row) {
      // originY counts upwards from the baseline to the glyph's top row, hence the subtraction.
      int py = baseline - glyph->originY + row;
      if (py < 0 || py >= painter.Height()) continue;
      for (int col = 0; col < glyph->blackBoxWidth; ++col) {
        int px = pen + glyph->originX + col;
        int level = glyph->levels[static_cast<size_t>(row * glyph->pitch + col)];
        if (px < 0 || px >= painter.Width() || level == 0) continue;
        uint32_t& pixel = painter.PixelAt(px, py);
        pixel = Over(pixel, style.colour, level);
      }
    }
    // The pen moves even when the glyph was clipped, so the returned width matches MeasureText.
    pen += glyph->advance;
  }
  return pen - x;
}

void PaintTextCentred(Painter& painter, const platform::RectI& box, std::string_view utf8,
                      const TextStyle& style) {
  // Text wider than the box gives a negative difference and spills over both sides; only the
  // canvas clips it.
  int x = box.left + (box.Width() - MeasureText(utf8, style)) / 2;
  int y = box.top + (box.Height() - style.cellHeight) / 2;
  PaintText(painter, x, y, utf8, style);
}

}  // namespace zeq::tools
