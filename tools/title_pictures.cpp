/*
 * Paints the title menu's pictures with a Painter and, for the lettering, the text painter. Each
 * function sets up its own canvas and returns it as an image. Canvases here have as many logical
 * units as pixels, which lets shapes, placed in units, line up with text, placed in pixels. The
 * art and the glow share the plate's corners and the name's box, so moving one means moving the
 * other.
 */
#include "tools/title_pictures.h"

#include <array>
#include <cmath>

#include "tools/painter.h"
#include "tools/text_painter.h"

namespace zeq::tools {
namespace {

constexpr uint32_t kGold = 0xFFF0C860;

}  // namespace

platform::Image PaintTitleBackTile() {
  Painter p(128, 128, 128, 128, 0xFF2A7050);
  // A felt weave: diagonal strokes that meet their copies across every edge.
  for (int i = -2; i <= 2; ++i) {
    // Strokes start 64 apart, half the tile: the one leaving the bottom at x = 64 is carried on by
    // the one entering the top at x = 64.
    const float o = 64.0f * static_cast<float>(i);
    p.Stroke({{o, 0}, {o + 128, 128}}, 10, 0xFF348462);
    p.Stroke({{o + 128, 0}, {o, 128}}, 4, 0xFF20583F);
  }
  p.FillDisc({64, 64}, 6, 0xFF48A078);
  // Each corner shows a quarter disc; four tiles laid together make a whole one like that in the
  // middle.
  for (float c : {0.0f, 128.0f}) {
    p.FillDisc({c, 0}, 6, 0xFF48A078);
    p.FillDisc({c, 128}, 6, 0xFF48A078);
  }
  return p.ToImage();
}

platform::Image PaintTitleFrontTile() {
  Painter p(160, 160, 160, 160, 0);
  // Scattered tile-shaped glints; each one near an edge is painted again one tile over.
  const std::array<Point, 5> spots = {{{20, 30}, {90, 12}, {130, 80}, {55, 115}, {150, 150}}};
  for (const Point& s : spots) {
    // The nine copies keep a glint whole across the seam. A spot at x = 158 would span 151 to 165,
    // and its copy at -160 would fill the left edge up to 5.
    for (float dx : {-160.0f, 0.0f, 160.0f}) {
      for (float dy : {-160.0f, 0.0f, 160.0f}) {
        const Point a{s.x + dx - 7, s.y + dy - 9}, b{s.x + dx + 7, s.y + dy + 9};
        p.FillRoundBox(a, b, 3, 0x70F4F0E0);
        p.StrokeRoundBox(a, b, 3, 1, 0xA0FFFFFF);
      }
    }
  }
  return p.ToImage();
}

platform::Image PaintTitleArt() {
  Painter p(800, 600, 800, 600, 0);
  // A lacquered plate behind the name; the rest stays clear for the background.
  p.FillRoundBox({150, 130}, {650, 330}, 24, 0xFF3A1410);
  p.StrokeRoundBox({150, 130}, {650, 330}, 24, 4, kGold);
  // A 96-pixel cell in a box 110 high starts at y = 157.
  PaintTextCentred(p, {150, 150, 650, 260}, "ZEQ", {96, kGold, true});
  PaintTextCentred(p, {150, 262, 650, 310}, "四人打ち麻雀", {32, 0xFFF8F0E0, true});
  return p.ToImage();
}

platform::Image PaintTitleGlow() {
  Painter p(800, 600, 800, 600, 0);
  // Largest first: the boxes reach 60 down to 10 beyond the plate while alpha rises from 18 to 48,
  // so the light builds up towards the plate.
  for (int i = 6; i >= 1; --i) {
    const float grow = 10.0f * static_cast<float>(i);
    const uint32_t alpha = static_cast<uint32_t>(18 + 6 * (6 - i)) << 24;
    p.FillRoundBox({150 - grow, 130 - grow}, {650 + grow, 330 + grow}, 24 + grow, alpha | 0xFFE090);
  }
  // The plate itself stays clear: the glow only rims it and lights the lettering.
  for (int y = 138; y < 322; ++y) {
    // Pixels are set directly, as blending a clear colour would erase nothing. This must come
    // before the lettering, which would otherwise be wiped out.
    for (int x = 158; x < 642; ++x) p.PixelAt(x, y) = 0;
  }
  PaintTextCentred(p, {150, 150, 650, 260}, "ZEQ", {96, 0x90FFF0B0, true});
  return p.ToImage();
}

platform::Image PaintTitleButtons() {
  Painter p(192, 192, 192, 192, 0);
  constexpr std::array<const char*, 4> kLabels = {"対局", "ギャラリー", "設定", "終了"};
  for (int row = 0; row < 4; ++row) {
    for (int lit = 0; lit < 2; ++lit) {
      const float x = 96.0f * static_cast<float>(lit), y = 48.0f * static_cast<float>(row);
      p.FillRoundBox({x + 3, y + 6}, {x + 93, y + 42}, 10, lit ? 0xFFE8A030 : 0xE0203050);
      p.StrokeRoundBox({x + 3, y + 6}, {x + 93, y + 42}, 10, 2, lit ? 0xFFFFF4C8 : kGold);
      // The label shrinks a pixel at a time until it fits 84 of the button's 90 pixels, but never
      // below 10. Five characters as wide as their cell would go from 18 to 16, which takes 80.
      TextStyle style{18, lit ? 0xFF301800 : 0xFFF8F0E0, true};
      while (style.cellHeight > 10 && MeasureText(kLabels[row], style) > 84) --style.cellHeight;
      PaintTextCentred(
          p, {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 96, static_cast<int>(y) + 48},
          kLabels[row], style);
    }
  }
  return p.ToImage();
}

}  // namespace zeq::tools
