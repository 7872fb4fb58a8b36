/*
 * Turns tile codes, seats and the round's wall into draws of cached 3D models, choosing what a
 * model shows by swapping its face texture. DrawTile gets the picture from TileFacePicture, adds
 * the turns its flags ask for and returns the model's box, which DrawTileStack uses to step along
 * its row. DrawTile relies on the placement matrix already set on the graphics device.
 * DrawTileStack and, for screen seats 0 to 3, DrawDealerMarker set that matrix and leave it
 * changed.
 */
#include "table/tile_drawing.h"

#include <cmath>

#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "engine/texture_cache.h"
#include "mahjong/round_state.h"

namespace zeq {
namespace {

using platform::Vec3;

constexpr char kTileFace[] = "mjtx0201.png";
constexpr char kMarkerFace[] = "mjtx0005.png";

constexpr const char* kWindFaces[4] = {"mjtx0201.png", "mjtx0202.png", "mjtx0203.png", "mjtx0204.png"};
constexpr const char* kDragonFaces[3] = {"mjtx0205.png", "mjtx0206.png", "mjtx0207.png"};
// Rows follow numberSuit in TileFacePicture: characters, circles, bamboo. Columns are the number
// less one.
constexpr const char* kNumberFaces[3][9] = {
    {"mjtx0301.png", "mjtx0302.png", "mjtx0303.png", "mjtx0304.png", "mjtx0305.png", "mjtx0306.png",
     "mjtx0307.png", "mjtx0308.png", "mjtx0309.png"},
    {"mjtx0401.png", "mjtx0402.png", "mjtx0403.png", "mjtx0404.png", "mjtx0405.png", "mjtx0406.png",
     "mjtx0407.png", "mjtx0408.png", "mjtx0409.png"},
    {"mjtx0501.png", "mjtx0502.png", "mjtx0503.png", "mjtx0504.png", "mjtx0505.png", "mjtx0506.png",
     "mjtx0507.png", "mjtx0508.png", "mjtx0509.png"},
};
constexpr const char* kRedFives[3] = {"mjtx0305b.png", "mjtx0405b.png", "mjtx0505b.png"};

XModel* TileModel() { return GetModelCache()->Get(kTileModel)->model.get(); }

}  // namespace

// The face bits are zero-based, so a circles tile with face 4 is the five: "mjtx0405.png", or
// "mjtx0405b.png" with the red flag. That flag is ignored on other numbers, as is the white mark
// on other dragons. The range checks must stay ahead of the table lookups.
std::string_view TileFacePicture(TileCode tile) {
  const uint32_t face = tile & kFaceMask;
  int numberSuit = -1;
  switch (tile & kSuitMask) {
    case kSuitWind: return face < 4 ? kWindFaces[face] : "";
    case kSuitDragon:
      if (face == 0 && (tile & kTileMarkedWhite)) return "mjtx0205b.png";
      return face < 3 ? kDragonFaces[face] : "";
    case kSuitCharacters: numberSuit = 0; break;
    case kSuitCircles: numberSuit = 1; break;
    case kSuitBamboo: numberSuit = 2; break;
    default: return "";
  }
  if (face >= 9) return "";
  if (face == 4 && (tile & kTileRedFive)) return kRedFives[numberSuit];
  return kNumberFaces[numberSuit][face];
}

std::string_view DealerMarkerPicture(int roundWind, uint32_t matchLengthField) {
  static constexpr const char* kFaces[2][4] = {
      {"mjtx0005.png", "mjtx0006.png", "mjtx0008.png", "mjtx0007.png"},
      {"mjtx0005.png", "mjtx0007.png", "mjtx0005.png", "mjtx0007.png"},
  };
  if (roundWind < 1 || roundWind > 4) return "";
  // For round wind 2 a field of 4 gives "mjtx0007.png" and any other value "mjtx0006.png".
  return kFaces[matchLengthField == 4 ? 1 : 0][roundWind - 1];
}

TileBounds DrawTile(TileCode tile, const Vec3& position, const Vec3* rotation, int alphaPercent) {
  TextureCache* textures = GetTextureCache();
  TextureEntry* meshFace = textures->Use(kTileFace);
  XModel* model = TileModel();
  std::string_view picture = TileFacePicture(tile);
  // A code without a picture returns a zero box, so a caller that advances by the box's width
  // stays where it is.
  if (picture.empty()) return {};

  // The flags' turns are added to the caller's rotation, so a tile may be both face down and
  // sideways.
  Vec3 turn = rotation ? *rotation : Vec3{};
  if (tile & kTileFaceDown) turn.z += 180;
  if (tile & kTileSideways) turn.y += 270;
  // A face-down tile shows its back; its face keeps the mesh's own picture.
  TextureEntry* face = (tile & kTileFaceDown) ? meshFace : textures->Use(picture);
  const platform::ColourValue glow{0.7f, 0.7f, 0, 0};
  const bool claimed = (tile & kTileClaimed) != 0;
  model->DrawWithTextureSwapAlpha(meshFace, face, alphaPercent, claimed ? &glow : nullptr, position, &turn);
  return {model->boxMax, model->boxMin};
}

platform::Mat4 SeatRotation(const Player& player) {
  return platform::MatrixRotationY(-static_cast<float>(player.screenSeat * 90) * platform::kDegreesToRadians);
}

void DrawDealerMarker(const Player& player) {
  const RoundState& round = GetRoundState();
  // Hand n of the wind round: the first hand's East now sits at seat wind 1, 4, 3, 2.
  static constexpr int kFirstDealerWind[4] = {1, 4, 3, 2};
  // A hand number outside 0..3 skips this test, and the marker is then drawn for whichever player
  // is passed.
  if (round.handNumber >= 0 && round.handNumber <= 3 &&
      player.seatWind != kFirstDealerWind[round.handNumber]) {
    return;
  }
  GraphicsDevice* graphics = GetGraphicsDevice();
  // With another screen seat the marker is drawn under the placement matrix left by earlier
  // drawing.
  if (player.screenSeat >= 0 && player.screenSeat <= 3) graphics->placementMatrix = SeatRotation(player);
  const uint32_t matchLength = GetGameOptions()->working[1] & 0xF;
  std::string_view picture = DealerMarkerPicture(round.roundWind, matchLength);
  TextureCache* textures = GetTextureCache();
  TextureEntry* meshFace = textures->Use(kMarkerFace);
  // A round wind outside 1..4 names no face: the marker keeps its own.
  TextureEntry* face = picture.empty() ? meshFace : textures->Use(picture);
  GetModelCache()->Get(kDealerMarkerModel)->model->DrawWithTextureSwap(meshFace, face, {-38, 0.25f, -38});
}

void DrawTileStack(float lift) {
  XModel* model = TileModel();
  const float mx = std::fabs(model->boxMax.x), my = std::fabs(model->boxMax.y);
  // With a box centred on its origin, mx is half a tile's width, so the seven pairs of a plain
  // dead wall have their centres from -6 mx to 6 mx. Further pairs extend the row to the right end
  // only.
  GetGraphicsDevice()->placementMatrix = platform::MatrixTranslation(-6 * mx, 3 * my * lift, 0);
  const RoundState& round = GetRoundState();
  const int tiles = round.extraDoraCount + 14;
  const Vec3 flat{};
  float x = 0;
  // An odd count still draws a whole last pair: 15 tiles give k = 0..7, eight pairs. The second
  // condition keeps the upper slot's index from going below 0.
  for (int k = 0; 2 * k < tiles && 134 - 2 * k >= 0; ++k) {
    DrawTile(round.wall[134 - 2 * k], {x, 0, 0}, &flat, 100);
    TileBounds lower = DrawTile(round.wall[135 - 2 * k], {x, -2 * my, 0}, &flat, 100);
    x += std::fabs(lower.max.x - lower.min.x);
  }
}

}  // namespace zeq
