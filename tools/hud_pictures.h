// The demo set's pictures of the match's 2D layer, painted by code with their words through the
// game's glyph service: the centre panel's sheet, the score panel with its wind and placing
// cells, the Latin glyph sheet, the score-panel markers, the speech-balloon window, and the draw
// notices painted into the action bar's sheet.
#pragma once

#include "platform/image.h"
#include "tools/painter.h"

namespace zeq::tools {

// 336 x 120: the strip, wind and hand cells, the icons (plain and lit), the digits 16 x 24.
platform::Image PaintCentrePanelSheet();
// 288 x 224: the panel, the wind cells on y 96..160, the placing cells on y 160..224.
platform::Image PaintScorePanelSheet();
// 256 x 96: 16 x 16 cells for the codes 32..127; the cell of 126 holds the minus sign.
platform::Image PaintLatinGlyphSheet();
// 48 x 16: three white marks, tinted when drawn.
platform::Image PaintMarkerSheet();
// 320 x 120: the window of a speech balloon.
platform::Image PaintBalloonWindow();
// Into the action bar's 800 x 240 sheet: the notice panel at (320, 120)-(560, 240) and the six
// 160 x 40 labels at x 0..320 of rows y 120..240.
void PaintDrawNotices(Painter& menuSheet);

}  // namespace zeq::tools
