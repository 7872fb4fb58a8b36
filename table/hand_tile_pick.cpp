/*
 * Finds the hand tile under the pointer by casting a ray into the table's world. PickHandTile
 * gathers the live hand, tile box, view, projection and pointer; PickHandTileAt makes the ray and
 * passes it to the slot walk. A failure at any stage comes out as 0, the same answer as no tile
 * hit.
 */
#include "table/hand_tile_pick.h"

#include <cmath>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/model_cache.h"
#include "mahjong/round_state.h"
#include "platform/window.h"

namespace zeq {
namespace {

using platform::Vec3;

bool HoldsKnownSuit(TileCode tile) {
  switch (SuitOf(tile)) {
    case kSuitDragon:
    case kSuitWind:
    case kSuitBamboo:
    case kSuitCircles:
    case kSuitCharacters: return true;
    default: return false;
  }
}

}  // namespace

bool RayUnderCursor(const platform::Mat4& view, const platform::Mat4& projection, int x, int y,
                    PickRay* ray) {
  const float p11 = projection.m[0][0], p22 = projection.m[1][1];
  // Both scales are divisors below.
  if (p11 == 0 || p22 == 0) return false;
  platform::Mat4 inverse;
  if (!platform::MatrixInverse(view, &inverse)) return false;
  // Maps the pixel to -1..1 and undoes the projection's scale; y is negated because screen rows
  // grow downward. The middle pixel gives 0 and 0, which leaves the view's forward axis as the
  // direction.
  const float vx = (2.0f * static_cast<float>(x) / platform::kClientWidth - 1) / p11;
  const float vy = -(2.0f * static_cast<float>(y) / platform::kClientHeight - 1) / p22;
  const auto& v = inverse.m;
  ray->direction = {vx * v[0][0] + vy * v[1][0] + v[2][0], vx * v[0][1] + vy * v[1][1] + v[2][1],
                    vx * v[0][2] + vy * v[1][2] + v[2][2]};
  // The last row of the inverted view is the eye's position.
  ray->origin = {v[3][0], v[3][1], v[3][2]};
  return std::isfinite(ray->direction.x) && std::isfinite(ray->direction.y) &&
         std::isfinite(ray->direction.z);
}

int PickHandTileOnRay(const Player& human, const TileBounds& tileBox, const PickRay& ray) {
  const Vec3 lift{-24.4f, std::fabs(tileBox.min.y - tileBox.max.y), -30.0f};
  Vec3 boxMin = tileBox.min + lift, boxMax = tileBox.max + lift;
  const float width = std::fabs(tileBox.max.x - tileBox.min.x);
  float best = 10000000.0f;
  int result = 0;
  for (int i = 0; i < kHandSlots; ++i) {
    // Skipping before the box moves closes gaps: with slots 1 and 3 filled and 2 empty, slot 3 is
    // tested at the second place, yet the result is still 3.
    if (!HoldsKnownSuit(human.hand[i])) continue;
    if (platform::RayHitsBox(ray.origin, ray.direction, boxMin, boxMax)) {
      // Measured to the box's centre, not to the point hit; on a tie the lower slot stays.
      const float distance = platform::Length((boxMin + boxMax) * 0.5f - ray.origin);
      if (distance < best) {
        best = distance;
        result = i + 1;
      }
    }
    boxMin.x += width;
    boxMax.x += width;
  }
  return result;
}

int PickHandTileAt(const Player& human, const TileBounds& tileBox, const platform::Mat4& view,
                   const platform::Mat4& projection, int x, int y) {
  PickRay ray;
  if (!RayUnderCursor(view, projection, x, y, &ray)) return 0;
  return PickHandTileOnRay(human, tileBox, ray);
}

int PickHandTile() {
  platform::DrawDevice* device = GetDrawDevice();
  const Player* human = GetRoundState().players[0];
  if (device == nullptr || human == nullptr) return 0;
  const XModel& tile = *GetModelCache()->Get(kTileModel)->model;
  const InputState& input = *GetInputState();
  return PickHandTileAt(*human, {tile.boxMax, tile.boxMin}, GetGraphicsDevice()->viewMatrix,
                        device->GetTransform(platform::TransformKind::kProjection), input.x, input.y);
}

}  // namespace zeq
