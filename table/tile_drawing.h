// The table's 3D pieces drawn from the cached models: one tile with the face picture of its
// TileCode, the starting-dealer marker at a seat, and the dead wall as stacked pairs. They sit
// above the rules because they read tiles, players and the round; the models themselves are
// the engine's.
#pragma once

#include <cstdint>
#include <string_view>

#include "mahjong/player.h"
#include "mahjong/tile.h"
#include "platform/math3d.h"

namespace zeq {

// A model-space box, maximum first.
struct TileBounds {
  platform::Vec3 max;
  platform::Vec3 min;
};

// The picture a tile shows: "mjtx0201.png" ... with the red fives and the marked white; empty
// for a code whose suit bits name no suit or whose face lies outside its suit.
std::string_view TileFacePicture(TileCode tile);
// The marker's face for a round wind 1..4 and the match-length field of rule word 1; empty
// for another round wind.
std::string_view DealerMarkerPicture(int roundWind, uint32_t matchLengthField);

// One tile of the tile model at `position`, turned by `rotation` in degrees (x pitch, y yaw,
// z roll; null for none), after which the graphics device's placement matrix applies. Face
// down rolls it over, sideways turns it a quarter; a claimed tile glows yellow. Returns the
// tile model's box, or zeros when nothing was drawn.
TileBounds DrawTile(TileCode tile, const platform::Vec3& position, const platform::Vec3* rotation,
                    int alphaPercent);

// The turn into a player's seat frame: a quarter turn per screen seat, the human's (seat 0) at
// the front.
platform::Mat4 SeatRotation(const Player& player);

// The starting-dealer marker in the player's seat frame, for the player who was East in the
// first hand of the wind round.
void DrawDealerMarker(const Player& player);

// The dead wall from the end of the wall backwards in pairs (upper slot 134 - 2k, lower
// 135 - 2k), raised by `lift` (-0.5 .. 1.0) tile thicknesses' worth.
void DrawTileStack(float lift);

}  // namespace zeq
