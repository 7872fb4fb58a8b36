// The few ways the match's 2D layer puts a cell of a picture on screen: by picture name (looked
// up and bound through the texture cache at each draw), both corners through AdjustScreenPoints,
// at an alpha percent or in a colour. A picture that cannot be had draws nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/quad_drawer.h"

namespace zeq {

// The rectangle of `width` x `height` at (x, y).
constexpr RectF CellAt(float x, float y, float width, float height) { return {x, y, x + width, y + height}; }

void DrawHudPicture(std::string_view picture, const RectF& source, const RectF& destination,
                    int alphaPercent);
// `alpha` 0..1.
void DrawHudPictureFraction(std::string_view picture, const RectF& source, const RectF& destination,
                            float alpha);
void DrawHudPictureColoured(std::string_view picture, const RectF& source, const RectF& destination,
                            uint32_t colour);

// 0x00RRGGBB with the alpha byte of `alphaPercent` (scaled 0..255, clamped).
uint32_t ColourWithAlpha(uint32_t rgb, int alphaPercent);

}  // namespace zeq
