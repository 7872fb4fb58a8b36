// Writes words onto a Painter's canvas through the game's own glyph service, in the Japanese
// gothic the game draws its texts with, so the demo pictures carry real captions and labels.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/draw_types.h"
#include "tools/painter.h"

namespace zeq::tools {

struct TextStyle {
  int cellHeight = 16;  // pixels, as the game asks its fonts for
  uint32_t colour = 0xFFFFFFFF;
  bool bold = true;
};

// The width in pixels that `utf8` takes in `style`.
int MeasureText(std::string_view utf8, const TextStyle& style);
// Draws `utf8` with the top-left of its first cell at pixel (x, y) of the canvas (pixels, not
// the painter's logical units); glyphs are clipped to the canvas. Returns the width drawn.
int PaintText(Painter& painter, int x, int y, std::string_view utf8, const TextStyle& style);
// Draws `utf8` centred in the pixel rectangle `box`.
void PaintTextCentred(Painter& painter, const platform::RectI& box, std::string_view utf8,
                      const TextStyle& style);

}  // namespace zeq::tools
