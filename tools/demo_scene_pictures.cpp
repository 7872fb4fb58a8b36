/*
 * Paints the pictures used by the scenes and returns them as PNG bytes. A function sets up a
 * canvas of its own, draws on it from back to front and passes it to Encode, so the order of the
 * drawing calls decides what covers what. Colours are 32-bit values with alpha in the top byte,
 * then red, green and blue. Canvases use the same size in pixels and in drawing units, so
 * coordinates are plain pixels.
 */
#include "tools/demo_scene_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/image.h"
#include "tools/painter.h"
#include "tools/text_painter.h"

namespace zeq::tools {
namespace {

constexpr uint32_t kTransparent = 0x00000000u;
constexpr float kPi = 3.14159265f;

Bytes Encode(const Painter& painter) { return platform::EncodePng(painter.ToImage()); }

// Replaces the colour's own alpha rather than scaling it. The clamp keeps the result within one
// byte before the shift; 0.5 becomes 128.
uint32_t WithAlpha(uint32_t colour, float alpha) {
  const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
  return a << 24 | (colour & 0x00FFFFFFu);
}

}  // namespace

Bytes PaintSceneHeader(std::string_view title, uint32_t accent) {
  Painter painter(kSceneHeaderWidth, kSceneHeaderHeight, kSceneHeaderWidth, kSceneHeaderHeight, kTransparent);
  // Darker at the top, lighter towards the rule, and fading out towards the right.
  for (int y = 0; y < kSceneHeaderHeight - 4; ++y) {
    for (int x = 0; x < kSceneHeaderWidth; ++x) {
      // Falls from 1 at the left edge to about 0.45 at the right, so the band's opacity goes from
      // 0.85 to about 0.38.
      const float fade = 1.0f - 0.55f * static_cast<float>(x) / kSceneHeaderWidth;
      const float shade = 0.08f + 0.10f * static_cast<float>(y) / kSceneHeaderHeight;
      const auto grey = static_cast<uint32_t>(shade * 255.0f);
      // Grey runs from 20 at the top to 43 at the last row, so the extra 16 for a bluish tone
      // can't overflow the blue byte.
      painter.PixelAt(x, y) = WithAlpha(grey << 16 | grey << 8 | (grey + 16), 0.85f * fade);
    }
  }
  // Lies in the rows the loop above left transparent.
  painter.Stroke({{0, 61}, {800, 61}}, 2.0f, accent);
  painter.FillPolygon({{24, 16}, {40, 30}, {24, 44}, {8, 30}}, accent);
  PaintText(painter, 56, 12, title, {36, 0xFFFFFFFFu, true});
  return Encode(painter);
}

Bytes PaintBlackScreen() { return Encode(Painter(800, 600, 800, 600, 0xFF000000u)); }

Bytes PaintCurtain(uint32_t accent) {
  Painter painter(800, kSceneCurtainHeight, 800, kSceneCurtainHeight, 0xFF000000u);
  // The rules sit at the edge that leads when the curtain comes down from the top. For a curtain
  // from below the picture is turned by 180 degrees.
  painter.Stroke({{0, 294}, {800, 294}}, 3.0f, accent);
  painter.Stroke({{0, 287}, {800, 287}}, 1.0f, WithAlpha(accent, 0.5f));
  return Encode(painter);
}

Bytes PaintSpark(int side, uint32_t colour) {
  const auto s = static_cast<float>(side);
  Painter painter(side, side, s, s, kTransparent);
  const float c = s / 2, arm = s / 2, waist = s / 10;
  // The outline alternates between four tips on the canvas edge and four points close to the
  // centre. For a side of 48 the tips are 24 from the centre and the inner points 4.8 off it on
  // both axes.
  painter.FillPolygon({{c, c - arm},
                       {c + waist, c - waist},
                       {c + arm, c},
                       {c + waist, c + waist},
                       {c, c + arm},
                       {c - waist, c + waist},
                       {c - arm, c},
                       {c - waist, c - waist}},
                      colour);
  painter.FillDisc({c, c}, s / 8, 0xFFFFFFFFu);
  return Encode(painter);
}

Bytes PaintGlow(int side, uint32_t colour) {
  const auto s = static_cast<float>(side);
  Painter painter(side, side, s, s, kTransparent);
  const float c = s / 2;
  // Six faint discs of shrinking radius: the centre lies under all six and the rim under one,
  // which gives a stepped falloff.
  for (int ring = 6; ring >= 1; --ring) painter.FillDisc({c, c}, c * ring / 6.0f, WithAlpha(colour, 0.10f));
  for (int petal = 0; petal < 8; ++petal) {
    const float angle = static_cast<float>(petal) * kPi / 4;
    // The petals reach 0.62 + 0.16 = 0.78 of the half width, so none is cut off. They stand 45
    // degrees apart, so the picture looks the same after any turn by 45.
    const Point at{c + std::cos(angle) * c * 0.62f, c + std::sin(angle) * c * 0.62f};
    painter.FillDisc(at, c * 0.16f, WithAlpha(colour, 0.55f));
  }
  return Encode(painter);
}

Bytes PaintCreditTitle() {
  Painter painter(560, 200, 560, 200, kTransparent);
  PaintTextCentred(painter, {0, 0, 560, 120}, "ZEQ", {112, 0xFFF4E7C0u, true});
  PaintTextCentred(painter, {0, 124, 560, 176}, "四人打ち麻雀", {40, 0xFFE0C070u, true});
  painter.Stroke({{60, 120}, {500, 120}}, 2.0f, 0xFFE0C070u);
  return Encode(painter);
}

Bytes PaintCreditNote() {
  Painter painter(760, 72, 760, 72, kTransparent);
  PaintTextCentred(painter, {0, 0, 760, 36}, "この作品の絵と音はすべてプログラムで作られたオリジナルです",
                   {22, 0xFFD8D8D8u, false});
  PaintTextCentred(painter, {0, 38, 760, 72}, "All pictures and sounds are original, made by code.",
                   {20, 0xFFB0B0B0u, false});
  return Encode(painter);
}

Bytes PaintLoadingDot() {
  Painter painter(20, 20, 20, 20, kTransparent);
  // The wide faint disc goes first and shows only as a soft rim round the solid one.
  painter.FillDisc({10, 10}, 9, 0x60FFFFFFu);
  painter.FillDisc({10, 10}, 6, 0xFFFFFFFFu);
  return Encode(painter);
}

Bytes PaintLoadingLabel() {
  Painter painter(240, 40, 240, 40, kTransparent);
  PaintTextCentred(painter, {0, 0, 240, 40}, "読み込み中…", {26, 0xFFFFFFFFu, true});
  return Encode(painter);
}

Bytes PaintExitButton() {
  const auto s = static_cast<float>(kExitButtonSide);
  Painter painter(kExitButtonSide, kExitButtonSide, s, s, kTransparent);
  painter.FillRoundBox({2, 2}, {s - 2, s - 2}, 18, 0xFF7A1E24u);
  // A faint sheen over the upper half, painted before the border and the texts so that it doesn't
  // wash over them.
  painter.FillRoundBox({8, 8}, {s - 8, s / 2}, 12, 0x30FFFFFFu);
  painter.StrokeRoundBox({3, 3}, {s - 3, s - 3}, 17, 3, 0xFFE8C36Au);
  PaintTextCentred(painter, {0, 18, kExitButtonSide, 54}, "終了", {30, 0xFFFFFFFFu, true});
  PaintTextCentred(painter, {0, 56, kExitButtonSide, 80}, "EXIT", {18, 0xFFE8C36Au, true});
  return Encode(painter);
}

}  // namespace zeq::tools
