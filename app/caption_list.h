// The eight visible rows of a character's picture captions, as the gallery and the reward
// screen lay them out: each caption (ended by its line break) measured at 24 pixels, then all
// of them laid out in one block on the surface, row under row.
#pragma once

#include <array>
#include <cstdint>

#include "app/screen_layout.h"
#include "engine/text_surface.h"

namespace zeq {

// Rows for pictures first + 0 .. first + 7 of the first `listed`; rows past the last are empty.
void LayOutCaptionRows(int32_t character, int first, int listed, TextSurface& surface,
                       std::array<TextSize, kListRows>& sizes);

}  // namespace zeq
