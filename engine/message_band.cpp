#include "engine/message_band.h"

#include <algorithm>

#include "engine/graphics_device.h"
#include "engine/quad_drawer.h"
#include "engine/texture_cache.h"

namespace zeq {
namespace {

constexpr char kMessageTexture[] = "MESSAGETEXTURE";
constexpr int kScreenWidth = 800;
constexpr int kTextLeft = -8;
constexpr int kTextRight = 792;

struct BandGeometry {
  int bandTop, bandBottom;
  int textTop, textBottom;
  int sourceHeight;
};

BandGeometry GeometryOf(int band, bool top) {
  if (band == kTimedMessageBand)
    return top ? BandGeometry{16, 80, 32, 96, 64} : BandGeometry{520, 584, 536, 600, 64};
  return top ? BandGeometry{16, 112, 32, 128, 96} : BandGeometry{488, 584, 504, 600, 96};
}

constexpr int kCentreBandTop = 262, kCentreBandBottom = 338;
constexpr int kCaptionTop = 270, kCaptionBottom = 330;
constexpr int kCaptionMargin = 32;

void DrawBandStrip(int top, int bottom, float alpha) {
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return;
  const uint32_t colour = BandColour(alpha);
  // The band covers pixel rows top..bottom - 1 and every column; its edges lie half a pixel
  // outside those pixels' centres, so no edge falls on a centre whose rounding could go either way.
  const float l = -0.5f, r = static_cast<float>(kScreenWidth) - 0.5f;
  const float t = static_cast<float>(top) - 0.5f, b = static_cast<float>(bottom) - 0.5f;
  const platform::ScreenVertex strip[4] = {
      {l, t, 0, 1, colour, 0, 0, 0},
      {r, t, 0, 1, colour, 0, 1, 0},
      {l, b, 0, 1, colour, 0, 0, 1},
      {r, b, 0, 1, colour, 0, 1, 1},
  };
  device->SetTexture(0, nullptr);
  device->DrawPrimitiveUP(platform::PrimitiveType::kTriangleStrip, 2, strip);
}

void DrawMessageTexture(const platform::RectI& source, const platform::RectI& destination, float alpha) {
  if (GetDrawDevice() == nullptr || source.Width() <= 0) return;
  const TextureEntry* texture = GetTextureCache()->Use(kMessageTexture);
  if (texture == nullptr) return;
  QuadParams params;
  params.source = source;
  params.destination = destination;
  params.alphaPercent = static_cast<int32_t>(alpha * 100.0f);
  GetGraphicsDevice()->DrawQuad(texture, params);
}

void DrawBandText(const BandGeometry& g, float alpha) {
  DrawMessageTexture({0, 0, kScreenWidth, g.sourceHeight}, {kTextLeft, g.textTop, kTextRight, g.textBottom},
                     alpha);
}

}  // namespace

uint32_t BandColour(float alpha) { return AlphaByte(alpha * 0.5f) << 24; }

int DrawMessageBand(int band, std::string_view text, bool top, bool instant, float alpha) {
  const BandGeometry g = GeometryOf(band, top);
  DrawBandStrip(g.bandTop, g.bandBottom, alpha);
  const int done =
      GetGraphicsDevice()->textSurfaces[0].DrawTextProgressive(text, kBandTextPixelHeight, instant);
  DrawBandText(g, alpha);
  return done;
}

int RedrawMessageBand(int band, bool top, float alpha) {
  const BandGeometry g = GeometryOf(band, top);
  DrawBandStrip(g.bandTop, g.bandBottom, alpha);
  GetGraphicsDevice()->textSurfaces[0].UploadToMessageTexture();
  DrawBandText(g, alpha);
  return 1;
}

void ResetMessageComposers() {
  GraphicsDevice* graphics = GetGraphicsDevice();
  graphics->textSurfaces[0].Clear();
  graphics->textSurfaces[1].Clear();
}

void DrawCentreBand(std::optional<std::string_view> text, float alpha, std::optional<int> width) {
  // Drawn only on a device that can draw now. A device waiting for its reset is left to the
  // frame's own check: a reset here, in the middle of a scene's drawing, would release the
  // scenes and characters, the one being drawn among them.
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr || device->TestCooperativeLevel() != platform::DeviceStatus::kOk) return;
  GraphicsDevice* graphics = GetGraphicsDevice();
  DrawBandStrip(kCentreBandTop, kCentreBandBottom, alpha);
  TextSurface& surface = graphics->textSurfaces[1];
  if (text) {
    surface.Clear();
    surface.DrawTextProgressive(*text, kCaptionPixelHeight, true);
  }
  // The texture holds what the surface wrote only in the surface's own columns; past them it is
  // the opaque black the clear left, which must not show.
  const int wanted = width ? *width : kScreenWidth;
  const int sourceRight = std::min(wanted + kCaptionMargin, surface.width());
  const int cut = wanted + kCaptionMargin - sourceRight;
  const int left = width ? kScreenWidth / 2 - *width / 2 : kTextLeft;
  const int right = (width ? kScreenWidth / 2 + *width / 2 : kTextRight) - cut;
  DrawMessageTexture({kCaptionMargin, 0, sourceRight, kCaptionPixelHeight},
                     {left, kCaptionTop, right, kCaptionBottom}, alpha);
  surface.Reset();
}

}  // namespace zeq
