// Which of the human's hand tiles lies under the mouse: a ray from the cursor through the view,
// tested against one flat tile box per occupied slot along the hand's row. Pure math over the
// view, the projection and the tile box, so it runs without a drawing device.
#pragma once

#include "mahjong/player.h"
#include "platform/math3d.h"
#include "table/tile_drawing.h"

namespace zeq {

struct PickRay {
  platform::Vec3 origin;
  platform::Vec3 direction;
};

// The world ray under client pixel (x, y); false when the view cannot be inverted or the
// projection has no scale.
bool RayUnderCursor(const platform::Mat4& view, const platform::Mat4& projection, int x, int y, PickRay* ray);

// The slot (1..14) whose box the ray meets nearest to its origin, 0 for none. The boxes are the
// tile's model box lying flat, raised by one thickness, moved to the hand's start (-24.4, 0,
// -30) and one tile width further for each occupied slot; slots without a tile of a known suit
// neither test nor move.
int PickHandTileOnRay(const Player& human, const TileBounds& tileBox, const PickRay& ray);

// The two together for client pixel (x, y).
int PickHandTileAt(const Player& human, const TileBounds& tileBox, const platform::Mat4& view,
                   const platform::Mat4& projection, int x, int y);

// The game's pick: the human (the round's first player) under the input state's pointer, with
// the view the table camera last set and the device's projection. 0 without a drawing device
// or a human.
int PickHandTile();

}  // namespace zeq
