// Drawing shared by the menu screens: a full-screen picture at its own size, the scrolling
// tiled background, cells of the select sheet, the column's scroll arrows and the caption list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/quad_drawer.h"
#include "engine/text_surface.h"

namespace zeq {

// The picture from the top-left corner at its own size.
void DrawPictureAtOwnSize(std::string_view name, float alpha);
void DrawMenuTiles(float alpha);
void DrawSheetCell(const RectF& cell, const RectF& place, float alpha);
// The column's or the list's two arrows, lit while hovered.
void DrawColumnArrows(bool upLit, bool downLit, float alpha);
void DrawListArrows(bool upLit, bool downLit, float alpha);
// The eight black row bars at trunc(alpha x 50) percent.
void DrawListBars(float alpha);
// Row r's caption: its cell of `texture` (x 32 .. 32 + width, below the rows above it) centred
// in its bar, in `colour` (0xAARRGGBB).
void DrawListCaption(std::string_view texture, const std::array<TextSize, 8>& sizes, int r, uint32_t colour);
// The selected character's default animation in column slot i.
void DrawColumnCharacter(int32_t characterId, int slot, float alpha);

}  // namespace zeq
