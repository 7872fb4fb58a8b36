// Word-wrapped text in a rectangle, the way the game's balloons and comment panels lay out
// free text: white on black, lines broken at spaces and between double-byte characters.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/glyphs.h"

namespace zeq::platform {

// 32-bit pixels 0x00RRGGBB, rows top-down and packed (`width` pixels per row).
struct PixelCanvas {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

struct TextRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Lays out code page 932 `text` in `rect` and draws it, clipped to the rectangle and the
// canvas: CR, LF, CR LF and LF CR each end a line; a line that would grow past the right edge
// breaks after its last space (the spaces are dropped) or between double-byte characters, and
// a word wider than the rectangle breaks between characters. Each drawn line's cells are
// painted black first, as opaque text is. Returns the height of the laid-out text (lines x
// cell height), even where the rectangle cut it off.
int DrawWrappedText(Font& font, std::string_view text, PixelCanvas canvas, TextRect rect);

// The advance of a code the font has no glyph for: a blank of the character's width.
inline int BlankAdvance(const FontMetrics& metrics, bool doubleByte) {
  return doubleByte ? metrics.fullWidth : metrics.halfWidth;
}

}  // namespace zeq::platform
