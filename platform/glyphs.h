// The glyph service of the game: outline fonts found through fontconfig and rendered by
// FreeType into coverage bitmaps of 65 levels (0 = none .. 64 = full), the form in which the
// text canvases copy glyphs. Fonts are asked for by face name and cell height in pixels (the
// ascent plus the descent of the face, not its em size), as the game's texts were laid out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeq::platform {

constexpr int kGlyphFullCoverage = 64;

struct FontMetrics {
  int height = 0;     // the cell height, as asked
  int ascent = 0;     // from the cell top down to the baseline
  int descent = 0;    // height - ascent
  int halfWidth = 0;  // the advance of a blank single-byte character
  int fullWidth = 0;  // the advance of a blank double-byte (ideographic) character
};

struct Glyph {
  int blackBoxWidth = 0;  // the inked box; 0 x 0 for a blank glyph
  int blackBoxHeight = 0;
  int originX = 0;              // the box's left edge, right of the pen
  int originY = 0;              // the box's top edge, above the baseline
  int advance = 0;              // how far the pen moves
  int pitch = 0;                // bytes per row of `levels`: the box width rounded up to 4
  std::vector<uint8_t> levels;  // pitch x blackBoxHeight coverage levels, rows top-down
};

class Font {
 public:
  // The installed font that serves `face` (UTF-8) for Japanese text at a cell height of
  // `cellHeight` pixels, thickened when `bold` is asked of a face that has no bold weight.
  // Null when no font covering Japanese is installed or the height is not positive.
  static std::unique_ptr<Font> Open(std::string_view face, int cellHeight, bool bold);
  // A font without glyphs (every code draws as a blank), for a system with no Japanese font:
  // texts keep their layout. The cell height is clamped to 0 and above.
  static std::unique_ptr<Font> Blank(int cellHeight);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontMetrics& metrics() const { return metrics_; }
  // The family of the file that was chosen, for diagnostics and tests.
  const std::string& family() const { return family_; }

  // The glyph of a code point, rendered once and kept; null when the font has none, which
  // callers draw as nothing and advance by a blank of the character's width.
  const Glyph* FindGlyph(char32_t codePoint);

 private:
  struct Face;
  Font(std::unique_ptr<Face> face, std::string family, bool embolden);
  bool Render(char32_t codePoint, Glyph* out) const;

  std::unique_ptr<Face> face_;
  std::string family_;
  bool embolden_ = false;
  FontMetrics metrics_;
  std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs_;
};

}  // namespace zeq::platform
