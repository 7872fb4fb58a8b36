/*
 * Paints the match's flat pictures from shapes and centred words at fixed pixel positions. Most
 * functions start from a clear canvas of their sheet's size, paint it cell by cell and return the
 * image; the draw notices instead go onto a painter the caller owns, over what it already holds.
 * Later calls paint over earlier ones, so panels come before the words on them. The cell positions
 * are also written in the header and must change together with it.
 */
#include "tools/hud_pictures.h"

#include <string>

#include "tools/text_painter.h"

namespace zeq::tools {
namespace {

// Colours are 0xAARRGGBB; the panels' alpha of E0 or F0 lets a little of the background through.
constexpr uint32_t kNavy = 0xE0182438;
constexpr uint32_t kNavyLit = 0xF0304C78;
constexpr uint32_t kGold = 0xFFE0B850;
constexpr uint32_t kCream = 0xFFFFF6E0;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFD03030;

// The size is given both in pixels and in drawing units, so one unit is one pixel.
Painter Canvas(int width, int height) {
  return Painter(width, height, static_cast<float>(width), static_cast<float>(height), 0);
}

// The rectangle holds edges, not a size: Box(152, 4, 16, 24) gives {152, 4, 168, 28}.
platform::RectI Box(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// The shape is inset by one pixel on each side, which leaves room for the outline within the w x h
// cell.
void Panel(Painter& p, int x, int y, int w, int h, uint32_t fill, float radius) {
  const Point a{static_cast<float>(x) + 1, static_cast<float>(y) + 1};
  const Point b{static_cast<float>(x + w) - 1, static_cast<float>(y + h) - 1};
  p.FillRoundBox(a, b, radius, fill);
  p.StrokeRoundBox(a, b, radius, 1.5f, kGold);
}

void Label(Painter& p, const platform::RectI& box, const char* utf8, int cellHeight, uint32_t colour) {
  PaintTextCentred(p, box, utf8, {cellHeight, colour, true});
}

// The opacity icon: a small panel filled to the mode's share.
void OpacityIcon(Painter& p, int x, int y, int mode, bool lit) {
  Panel(p, x, y, 32, 32, lit ? kNavyLit : kNavy, 5);
  // Indexed by mode, which must be 0 to 2: opaque, about 56% (0x90 of 0xFF) and clear, where only
  // the white frame shows.
  const uint32_t fills[3] = {0xFFF0F0F0, 0x90F0F0F0, 0x00000000};
  const Point a{static_cast<float>(x) + 7, static_cast<float>(y) + 9};
  const Point b{static_cast<float>(x) + 25, static_cast<float>(y) + 23};
  p.FillRoundBox(a, b, 2, fills[mode]);
  p.StrokeRoundBox(a, b, 2, 1.5f, kWhite);
}

// The bar icon: an arrow down while the bar is out, up while it is in.
void BarIcon(Painter& p, int x, int y, bool open, bool lit) {
  Panel(p, x, y, 32, 32, lit ? kNavyLit : kNavy, 5);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  p.FillRoundBox({fx + 6, fy + 22}, {fx + 26, fy + 26}, 1, kWhite);
  if (open) {
    // y grows downwards, so a base at 8 and a tip at 18 point down, towards the white line.
    p.FillPolygon({{fx + 9, fy + 8}, {fx + 23, fy + 8}, {fx + 16, fy + 18}}, kGold);
  } else {
    p.FillPolygon({{fx + 9, fy + 18}, {fx + 23, fy + 18}, {fx + 16, fy + 8}}, kGold);
  }
}

}  // namespace

// The rows start at y 0 (strip), 32 (winds, then hands), 64 (icons) and 96 (digits, ending at
// 120).
platform::Image PaintCentrePanelSheet() {
  Painter p = Canvas(336, 120);
  // The strip; its cells sit where the counters and icons are drawn over it.
  Panel(p, 0, 0, 336, 32, kNavy, 6);
  p.FillRoundBox({82, 14}, {114, 18}, 2, kWhite);  // a riichi stick before its counter
  p.FillDisc({98, 16}, 2.5f, kRed);
  Label(p, Box(152, 4, 16, 24), "本", 14, kCream);
  Label(p, Box(202, 4, 28, 24), "残", 14, kCream);
  const char* winds[4] = {"東", "南", "西", "北"};
  const char* hands[4] = {"1局", "2局", "3局", "4局"};
  for (int i = 0; i < 4; ++i) {
    Label(p, Box(32 * i, 32, 32, 32), winds[i], 24, kGold);
    Label(p, Box(128 + 32 * i, 32, 32, 32), hands[i], 14, kCream);
  }
  // Each set is five icons or 160 pixels wide, and the lit set follows the plain one: lit mode 2
  // lands at x 64 + 160 = 224.
  for (int lit = 0; lit < 2; ++lit) {
    for (int mode = 0; mode < 3; ++mode) OpacityIcon(p, 32 * mode + 160 * lit, 64, mode, lit != 0);
    BarIcon(p, 96 + 160 * lit, 64, true, lit != 0);
    BarIcon(p, 128 + 160 * lit, 64, false, lit != 0);
  }
  for (int d = 0; d < 10; ++d) Label(p, Box(16 * d, 96, 16, 24), std::to_string(d).c_str(), 24, kWhite);
  return p.ToImage();
}

platform::Image PaintScorePanelSheet() {
  Painter p = Canvas(288, 224);
  Panel(p, 0, 0, 288, 96, kNavy, 12);
  p.Stroke({{96, 32}, {280, 32}}, 1.5f, 0x80E0B850);  // under the name row
  const char* winds[4] = {"東", "南", "西", "北"};
  const char* placings[4] = {"1位", "2位", "3位", "4位"};
  // Cells are 64 wide: for i = 2 the cell is x 128..192 and cx is 160. The first wind gets the red
  // disc and the first placing the gold words.
  for (int i = 0; i < 4; ++i) {
    const float cx = 64.0f * static_cast<float>(i) + 32;
    p.FillDisc({cx, 128}, 29, i == 0 ? kRed : 0xFF2C3E66);
    p.FillRing({cx, 128}, 26, 29, kGold);
    Label(p, Box(64 * i, 96, 64, 64), winds[i], 40, kWhite);
    Panel(p, 64 * i + 2, 162, 60, 60, kNavy, 8);
    Label(p, Box(64 * i, 160, 64, 64), placings[i], 24, i == 0 ? kGold : kCream);
  }
  return p.ToImage();
}

platform::Image PaintLatinGlyphSheet() {
  Painter p = Canvas(256, 96);
  // Cells count from code 32 in rows of 16: 'A' is 65, so 33 gives column 1, row 2, at (16, 32).
  // The space's cell stays clear.
  for (int code = 33; code < 127; ++code) {
    const int x = 16 * ((code - 32) % 16), y = 16 * ((code - 32) / 16);
    // The cell of 126 serves the points' minus sign.
    const std::string text = code == 126 ? std::string("-") : std::string(1, static_cast<char>(code));
    // White in a dark outline, so the letters read on the dark panels and the light balloons.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx != 0 || dy != 0) Label(p, Box(x + dx, y + dy, 16, 16), text.c_str(), 16, 0xFF202020);
      }
    }
    // Painted after the eight shifted dark copies, so they show only as a rim around the white.
    Label(p, Box(x, y, 16, 16), text.c_str(), 16, kWhite);
  }
  return p.ToImage();
}

platform::Image PaintMarkerSheet() {
  Painter p = Canvas(48, 16);
  p.FillDisc({8, 8}, 6, kWhite);                                             // no win yet in the match
  p.FillPolygon({{24, 1.5f}, {30.5f, 8}, {24, 14.5f}, {17.5f, 8}}, kWhite);  // none in the East round
  // A five-pointed star: tips and notches in turn, clockwise from the top tip.
  p.FillPolygon({{40, 1},
                 {42, 6},
                 {47, 6},
                 {43, 9.5f},
                 {44.5f, 15},
                 {40, 12},
                 {35.5f, 15},
                 {37, 9.5f},
                 {33, 6},
                 {38, 6}},
                kWhite);  // the doubled-payment seat
  return p.ToImage();
}

platform::Image PaintBalloonWindow() {
  Painter p = Canvas(320, 120);
  p.FillRoundBox({2, 2}, {318, 118}, 18, 0xE8FFFBF0);
  p.StrokeRoundBox({2, 2}, {318, 118}, 18, 3, 0xFF8A6A3A);
  p.StrokeRoundBox({7, 7}, {313, 113}, 14, 1, 0x808A6A3A);
  return p.ToImage();
}

void PaintDrawNotices(Painter& sheet) {
  // The positions are pixels of the whole sheet, so the painter must use one unit per pixel too.
  Panel(sheet, 320, 120, 240, 120, kNavy, 14);
  Label(sheet, Box(320, 128, 240, 40), "流局", 32, kGold);
  struct Notice {
    int x, y;
    const char* utf8;
  };
  static constexpr Notice kLabels[6] = {{0, 120, "九種九牌"},   {0, 160, "四開槓"},
                                        {0, 200, "四家立直"},   {160, 120, "四風連打"},
                                        {160, 160, "途中流局"}, {160, 200, "荒牌流局"}};
  for (const Notice& n : kLabels) Label(sheet, Box(n.x, n.y, 160, 40), n.utf8, 28, kWhite);
}

}  // namespace zeq::tools
