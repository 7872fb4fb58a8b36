/*
 * Draws a cell of a named picture with a percent, a fraction or a colour. Each routine looks the
 * picture up again, adjusts the destination and hands both to the graphics device, so no texture
 * entry is kept between draws. The source stays in picture coordinates.
 */
#include "table/hud_sprite.h"

#include "engine/graphics_device.h"
#include "engine/texture_cache.h"

namespace zeq {
namespace {

RectF Adjusted(const RectF& r) {
  // AdjustScreenPoints works in place on two x, y pairs, so the corners are copied and the
  // caller's rectangle stays as it was.
  float corners[4] = {r.left, r.top, r.right, r.bottom};
  AdjustScreenPoints(corners, 2);
  return {corners[0], corners[1], corners[2], corners[3]};
}

}  // namespace

void DrawHudPicture(std::string_view picture, const RectF& source, const RectF& destination,
                    int alphaPercent) {
  if (const TextureEntry* entry = GetTextureCache()->Use(picture)) {
    GetGraphicsDevice()->DrawSpritePercent(entry, source, Adjusted(destination), alphaPercent, 0, 100, 100);
  }
}

void DrawHudPictureFraction(std::string_view picture, const RectF& source, const RectF& destination,
                            float alpha) {
  if (const TextureEntry* entry = GetTextureCache()->Use(picture)) {
    GetGraphicsDevice()->DrawSprite(entry, source, Adjusted(destination), alpha, 0, 100, 100);
  }
}

void DrawHudPictureColoured(std::string_view picture, const RectF& source, const RectF& destination,
                            uint32_t colour) {
  if (const TextureEntry* entry = GetTextureCache()->Use(picture)) {
    GetGraphicsDevice()->DrawSpriteColored(entry, source, Adjusted(destination), colour, 0, 100, 100);
  }
}

uint32_t ColourWithAlpha(uint32_t rgb, int alphaPercent) {
  // Any alpha already in the colour is masked off, since OR would mix it with the new byte.
  return AlphaByte(static_cast<float>(alphaPercent) * 0.01f) << 24 | (rgb & 0x00FFFFFFu);
}

}  // namespace zeq
