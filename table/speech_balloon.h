// The characters' speech at the table: a seat's line is rendered once into that seat's balloon
// texture, and the balloon (window, the line's portrait, the outlined text and the character's
// Latin name) is drawn beside the seat's portrait while the line is set.
#pragma once

#include <cstdint>

#include "engine/quad_drawer.h"
#include "mahjong/player.h"

namespace zeq {

// The player's speech text, word-wrapped into 208 x 128 at 16 pixels on the device's sixth text
// surface, then into the seat's balloon texture. Nothing for a seat outside 0..3 or a missing
// texture.
void RenderSpeechBalloon(const Player& player);

// One balloon at (x, y): on the right side the window reaches right of the point, on the left
// side left of it. `alpha` 0..1 for the window, portrait and outline.
void DrawSpeechBubble(int seat, int32_t characterId, int animation, float x, float y, bool rightSide,
                      float alpha);

// The character's Latin name in 16 x 16 glyph cells relative to `rect`'s top-left: right-aligned
// ending at (left + 216, top + 110), else from (left, top + 94). `alpha` 0..1.
void DrawEnglishName(const RectF& rect, int32_t characterId, bool rightAligned, float alpha);

// The glyph cells of a Latin name on the row at `top`: left-aligned from `x`, or right-aligned
// with the last cell at `x`. A byte outside 32..127 is a blank cell; the name ends at its first
// NUL or at the end of its field. Nothing for a character the registry does not hold.
void DrawLatinName(int32_t characterId, float x, float top, bool rightAligned, float alpha);

}  // namespace zeq
