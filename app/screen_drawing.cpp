/*
 * Looks up textures in the cache, works out the source and destination rectangles and hands both
 * to the graphics device. A texture the cache does not return is skipped, so the rest of the frame
 * still draws. Rows and slots are placed by the layout functions the pointer tests use, which
 * keeps the drawn controls and their clickable areas together.
 */
#include "app/screen_drawing.h"

#include <cmath>

#include "app/screen_layout.h"
#include "engine/graphics_device.h"
#include "engine/texture_cache.h"
#include "table/character_registry.h"

namespace zeq {

void DrawPictureAtOwnSize(std::string_view name, float alpha) {
  const TextureEntry* picture = GetTextureCache()->Use(name);
  if (picture == nullptr) return;
  const auto w = static_cast<float>(picture->imageWidth), h = static_cast<float>(picture->imageHeight);
  // Both edges move by the same half pixel, so the size is unchanged: a width of 800 runs from
  // -0.5 to 799.5.
  GetGraphicsDevice()->DrawSprite(picture, {0, 0, w, h}, {-0.5f, -0.5f, w - 0.5f, h - 0.5f}, alpha, 0, 100,
                                  100);
}

void DrawMenuTiles(float alpha) {
  const TextureEntry* tiles = GetTextureCache()->Use(kMenuTiles);
  if (tiles == nullptr) return;
  GetGraphicsDevice()->DrawTiledBackground(tiles, GetScrollOffset(), alpha);
}

void DrawSheetCell(const RectF& cell, const RectF& place, float alpha) {
  const TextureEntry* sheet = GetTextureCache()->Use(kSelectSheet);
  if (sheet == nullptr) return;
  GetGraphicsDevice()->DrawSprite(sheet, cell, place, alpha, 0, 100, 100);
}

void DrawColumnArrows(bool upLit, bool downLit, float alpha) {
  DrawSheetCell(upLit ? kUpArrowLitCell : kUpArrowCell, kColumnUpArrowPlace, alpha);
  DrawSheetCell(downLit ? kDownArrowLitCell : kDownArrowCell, kColumnDownArrowPlace, alpha);
}

void DrawListArrows(bool upLit, bool downLit, float alpha) {
  DrawSheetCell(upLit ? kUpArrowLitCell : kUpArrowCell, kListUpArrowPlace, alpha);
  DrawSheetCell(downLit ? kDownArrowLitCell : kDownArrowCell, kListDownArrowPlace, alpha);
}

void DrawListBars(float alpha) {
  // Full alpha gives 50 percent, so the background still shows through the bars; 0.25 gives 12.
  const auto percent = static_cast<int>(alpha * 50);
  for (int r = 0; r < kListRows; ++r) GetGraphicsDevice()->FillRect(ListRow(r), percent, 0x000000);
}

void DrawListCaption(std::string_view texture, const std::array<TextSize, 8>& sizes, int r, uint32_t colour) {
  int y = 0;
  // The captions are stacked in the texture by their own heights, not by a fixed pitch: with
  // heights 20 and 24 above it, row 2 starts at y 44.
  for (int k = 0; k < r; ++k) y += sizes[static_cast<size_t>(k)].height;
  const TextSize size = sizes[static_cast<size_t>(r)];
  const TextureEntry* text = GetTextureCache()->Use(texture);
  if (text == nullptr || size.width <= 0 || size.height <= 0) return;
  const auto w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  const auto top = static_cast<float>(y);
  // 416 is the bar's width. The halving is done in integers, so the left edge falls on a whole
  // pixel: width 201 gives 160 + 107 = 267.
  const float left = 160 + static_cast<float>((416 - size.width) / 2);
  const float rowTop = ListRow(r).top;
  GetGraphicsDevice()->DrawSpriteColored(text, {32, top, 32 + w, top + h},
                                         {left, rowTop, left + w, rowTop + h}, colour, 0, 100, 100);
}

void DrawColumnCharacter(int32_t characterId, int slot, float alpha) {
  // x 88 is the middle of the slot, which runs from 40 to 136.
  const AnimationPair at{88, ColumnSlotCentreY(slot)};
  GetCharacterRegistry()->DrawAnimation(&at, characterId, -1, alpha, nullptr);
}

}  // namespace zeq
