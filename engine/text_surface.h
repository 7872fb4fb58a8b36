// A text canvas: 32-bit pixels on which code page 932 text is laid out glyph by glyph in the
// game's bold fixed-pitch face, white on black, with Japanese line breaking, either whole or
// one character per call (typewriter text), or word-wrapped in a rectangle. The pixels are
// then copied into a named texture with the alpha taken from the brightness, so the text
// stands on transparency.
//
// Texts are C strings as the game stores them: they end at their first NUL byte or at the end
// of the view, whichever comes first, and are never written to. Two backslash bytes in a row
// (0x5C 0x5C) are a line break.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zeq {

struct TextureEntry;

struct TextSize {
  int width = 0;
  int height = 0;
  bool operator==(const TextSize&) const = default;
};

struct GlyphStep {
  int advance = 0;
  int lineHeight = 0;
  bool operator==(const GlyphStep&) const = default;
};

class TextSurface {
 public:
  static constexpr int kLeftMargin = 32;
  static constexpr int kDefaultWidth = 800;
  static constexpr int kDefaultHeight = 96;
  static constexpr int kBlockColumnLimit = 80;
  static constexpr int kProgressiveColumnLimit = 44;

  TextSurface() = default;

  // Makes the pixels: 0 for width or height takes 800 x 96; 0 when the size is negative or
  // too large or the bit count is not 32 (nothing is drawn into a surface without pixels).
  int Create(int width, int height, int bitCount);
  // Frees the pixels and closes every font of the shared font cache.
  void Destroy();

  // The line height of `pixelHeight` (the font's cell height), opening the font on a miss.
  int EnsureFont(int pixelHeight);

  // One glyph with its pen at (penX, penY); `code` is a single byte or lead x 256 + trail.
  GlyphStep DrawGlyph(uint16_t code, int penX, int penY, int pixelHeight);
  // The same metrics without drawing.
  GlyphStep GlyphAdvance(uint16_t code, int pixelHeight);

  // Lays out the rest of `text` from the progress at the pen; returns (and keeps as the
  // measured size) the widest pen x, at least 32, and the pen y after a last line break.
  // A column limit of 0 takes 80.
  TextSize DrawTextBlock(std::string_view text, int pixelHeight, int columnLimit = 0);
  // Typewriter text: the next character of `text` (or, with `whole`, all the rest) at the pen;
  // copies the pixels into the message texture; 1 once the whole text is drawn. A column
  // limit of 0 takes 44.
  int DrawTextProgressive(std::string_view text, int pixelHeight, bool whole, int columnLimit = 0);
  // The size DrawTextBlock would give from the left margin, drawing nothing: the widest line
  // and the height of the line breaks (one line measures 0 high). Resets the progress.
  TextSize MeasureTextBlock(std::string_view text, int pixelHeight, int columnLimit = 0);

  // Word-wrapped text in the rectangle from (0, pen y) to (width, height - pen y); the pen
  // does not move. Returns {0, 0}.
  TextSize DrawTextWrapped(std::string_view text, int width, int height, int pixelHeight);
  // The same, with the pen set to (0, 0) first when `reset`; the pen then moves down by the
  // height of the laid-out text.
  void DrawTextAt(std::string_view text, int width, int height, int pixelHeight, bool reset);

  // Copies the pixels into the named "MESSAGETEXTURE", or into `entry`, with the alpha taken
  // from the brightness; nothing happens when the texture is missing.
  void UploadToMessageTexture() const;
  void UploadToTexture(TextureEntry* entry) const;

  // Pen to (32, 0), progress and column 0, every pixel black.
  void Reset();
  // Reset, then ClearMessageTexture of this surface.
  void Clear();

  int width() const { return width_; }
  int height() const { return height_; }
  bool HasPixels() const { return !pixels_.empty(); }
  // 0x00RRGGBB, rows top-down, `width` pixels per row; empty without pixels.
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  int penX() const { return penX_; }
  int penY() const { return penY_; }
  // The byte index of the next character of the text being laid out; 0 when idle.
  int progress() const { return progress_; }
  int column() const { return column_; }
  TextSize measuredSize() const { return measured_; }

 private:
  struct Pen {
    int x = 0;
    int y = 0;
    int column = 0;
    int widest = 0;
    int breaksHeight = 0;
  };
  template <typename Place>
  size_t LayOutCharacter(std::string_view text, size_t at, int columnLimit, int lineHeight, Pen& pen,
                         Place&& place);
  void DrawWrappedAtPen(std::string_view text, int width, int height, int pixelHeight, bool movePen);

  int penX_ = kLeftMargin;
  int penY_ = 0;
  int progress_ = 0;
  int column_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  TextSize measured_;
};

// Makes the rows of "MESSAGETEXTURE" that `surface` covers opaque black, until the next upload
// replaces them.
void ClearMessageTexture(const TextSurface& surface);

}  // namespace zeq
