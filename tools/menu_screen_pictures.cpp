/*
 * Paints the backgrounds, the select sheet and the profile panel of the menu screens and puts them
 * into the base archive as PNG. A background starts with the gradient, which sets every pixel and
 * so must come first; the slots, list frame and words are then laid over it. The sheet and the
 * panel start transparent instead. Helpers shared by the backgrounds keep the slot columns and the
 * list frame at the same places from screen to screen.
 */
#include "tools/menu_screen_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/cp932.h"
#include "tools/demo_fan_text.h"
#include "tools/fan_text_writer.h"
#include "tools/painter.h"
#include "tools/text_painter.h"

namespace zeq::tools {
namespace {

constexpr uint32_t kTransparent = 0x00000000u;
constexpr uint32_t kFrame = 0xC0E8D8A0u;
constexpr uint32_t kSlotFill = 0x60101828u;

// Mixes the four 8-bit channels, alpha included: t = 0 gives a, 1 gives b. Keep t within 0..1, or
// a channel could spill into its neighbour. For example 0x1B and 0x3A at 0.5 give 42.5, rounded to
// 43.
uint32_t Blend(uint32_t a, uint32_t b, float t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float x = static_cast<float>((a >> shift) & 0xFF), y = static_cast<float>((b >> shift) & 0xFF);
    out |= static_cast<uint32_t>(std::lround(x + (y - x) * t)) << shift;
  }
  return out;
}

// A vertical gradient from `top` to `bottom` with a soft light towards the upper right.
Painter Backdrop(uint32_t top, uint32_t bottom, uint32_t light) {
  Painter p(800, 600, 800, 600, top);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      // The light fills an ellipse around (620, 120), reaching 520 pixels sideways and 420 up or
      // down, and is zero beyond it.
      const float dx = static_cast<float>(x - 620) / 520.0f, dy = static_cast<float>(y - 120) / 420.0f;
      const float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
      // Dividing by 599 makes the last row exactly `bottom`. The square softens the light's edge:
      // 35% at the centre, but under 9% where glow is 0.5.
      p.PixelAt(x, y) = Blend(Blend(top, bottom, static_cast<float>(y) / 599.0f), light, 0.35f * glow * glow);
    }
  }
  return p;
}

// `left`, `top` and `side` describe the picture's area; the frame lies 4 pixels outside it. A side
// of 96 thus makes a box of 104, the step between slots, so neighbouring boxes just touch.
void Slot(Painter& p, float left, float top, float side) {
  p.FillRoundBox({left - 4, top - 4}, {left + side + 4, top + side + 4}, 10, kSlotFill);
  p.StrokeRoundBox({left - 4, top - 4}, {left + side + 4, top + side + 4}, 10, 2, kFrame);
}

void Column(Painter& p) {
  for (int i = 0; i < 5; ++i) Slot(p, 40, static_cast<float>(40 + 104 * i), 96);
}

// Black at about 31% (0x50 of 0xFF) darkens the backdrop behind the list.
void ListFrame(Painter& p) {
  p.FillRoundBox({150, 90}, {586, 418}, 14, 0x50000000u);
  p.StrokeRoundBox({150, 90}, {586, 418}, 14, 2, kFrame);
}

}  // namespace

platform::Image PaintSelectBackground() {
  Painter p = Backdrop(0xFF1B2440u, 0xFF3A1E36u, 0xFFE0A050u);
  Column(p);
  for (int k = 0; k < 4; ++k) {
    const auto top = static_cast<float>(96 + 104 * k);
    Slot(p, 656, top, 96);
    // Row 0 is labelled as the player's own, the other three as opponents.
    const char* labels[] = {"あなた", "対戦相手", "対戦相手", "対戦相手"};
    PaintText(p, 760, static_cast<int>(top) + 8, std::to_string(k + 1), {20, 0xFFF8F0D8u, true});
    PaintText(p, 600, static_cast<int>(top) + 72, labels[k], {14, 0xC0F8F0D8u, true});
  }
  PaintText(p, 172, 548, "左クリックで4人を選ぶ　右クリックで取り消し", {16, 0xD0F0E8D0u, true});
  return p.ToImage();
}

platform::Image PaintGalleryBackground() {
  Painter p = Backdrop(0xFF102A2Au, 0xFF1E2440u, 0xFF80D0B0u);
  Column(p);
  ListFrame(p);
  PaintText(p, 172, 432, "見た絵をもう一度　右クリックで戻る", {16, 0xD0F0E8D0u, true});
  return p.ToImage();
}

platform::Image PaintRewardBackground() {
  Painter p = Backdrop(0xFF2A1A10u, 0xFF401C2Cu, 0xFFF0C060u);
  // The same places as the first three slots of Column: tops at 40, 144 and 248.
  for (int i = 0; i < 3; ++i) Slot(p, 40, static_cast<float>(40 + 104 * i), 96);
  ListFrame(p);
  PaintText(p, 172, 432, "絵を一枚選んでください", {16, 0xD0F0E8D0u, true});
  return p.ToImage();
}

platform::Image PaintSelectSheet() {
  // Only y 96 to 148 is painted; the rest of the sheet stays clear.
  Painter p(256, 256, 256, 256, kTransparent);
  // Pips of each face on a 3 x 3 grid, row by row.
  constexpr int kPips[6][9] = {{0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
                               {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1},
                               {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}};
  // v is the face's value less one.
  for (int v = 0; v < 6; ++v) {
    const auto left = static_cast<float>(32 * v);
    p.FillRoundBox({left + 1, 97}, {left + 31, 127}, 6, 0xFFF8F4ECu);
    p.StrokeRoundBox({left + 1, 97}, {left + 31, 127}, 6, 1.5f, 0xFF807060u);
    for (int k = 0; k < 9; ++k) {
      if (kPips[v][k] == 0) continue;
      // k runs row by row with pips 8 pixels apart: k = 5 is column 2, row 1, so x is left + 24
      // and y is 112.
      const float x = left + 8 + 8 * static_cast<float>(k % 3), y = 104 + 8 * static_cast<float>(k / 3);
      // The one gets a larger, red pip.
      p.FillDisc({x, y}, v == 0 ? 5.0f : 3.0f, v == 0 ? 0xFFC0302Au : 0xFF202020u);
    }
  }
  // Paints one arrow in a cell 36 wide, kept a pixel inside its edges so that neighbours don't
  // touch.
  const auto arrow = [&p](float left, bool up, uint32_t colour) {
    const float top = 128, bottom = 148, mid = left + 18;
    if (up) {
      p.FillPolygon({{mid, top + 1}, {left + 35, bottom - 1}, {left + 1, bottom - 1}}, colour);
    } else {
      p.FillPolygon({{mid, bottom - 1}, {left + 1, top + 1}, {left + 35, top + 1}}, colour);
    }
  };
  arrow(0, true, 0xC0C8C0B0u);
  arrow(36, false, 0xC0C8C0B0u);
  arrow(72, true, 0xFFFFE060u);
  arrow(108, false, 0xFFFFE060u);
  return p.ToImage();
}

platform::Image PaintProfilePanel() {
  Painter p(480, 227, 480, 227, kTransparent);
  p.FillRoundBox({0, 0}, {480, 227}, 16, 0xE8F8F0E0u);
  p.StrokeRoundBox({2, 2}, {478, 225}, 14, 3, 0xFFB08850u);
  // Laid over the panel's fill and border as the darker band for the name.
  p.FillRoundBox({8, 4}, {472, 36}, 10, 0xFF6A4A30u);
  p.Stroke({{16, 92}, {464, 92}}, 1.5f, 0x80B08850u);
  PaintText(p, 392, 76, "得意な役", {12, 0xFF8A6A40u, true});
  return p.ToImage();
}

void AddDemoMenuScreens(DemoDataSet& data) {
  using platform::EncodePng;
  data.AddToArchive(DemoArchive::kBase, "fan.txt", WriteFanText(DemoFanTextLines()));
  data.AddToArchive(DemoArchive::kBase, "zeqres21.png", EncodePng(PaintSelectBackground()));
  data.AddToArchive(DemoArchive::kBase, "zeqres23.png", EncodePng(PaintGalleryBackground()));
  data.AddToArchive(DemoArchive::kBase, "zeqres49.png", EncodePng(PaintRewardBackground()));
  data.AddToArchive(DemoArchive::kBase, "zeqres32.png", EncodePng(PaintProfilePanel()));
  // The name is not ASCII, so it is converted to CP932; the names above are the same bytes in both
  // encodings.
  data.AddToArchive(DemoArchive::kBase, platform::Utf8ToCp932("キャラセレクト用リソース.png"),
                    EncodePng(PaintSelectSheet()));
}

}  // namespace zeq::tools
