/*
 * Simulates a throw from random start to readable faces. Throw sets a die's motion and box
 * corners; each Step then moves both dice, adds gravity and spin, and lets Collide lift them off
 * the floor. Above a spin of 15 the orientation is rebuilt from the spin axis; at or below it the
 * angles creep to right angles and are turned back into a matrix. ReadFace runs once they are
 * close enough, and Step reports the total when both faces are known.
 */
#include "table/dice.h"

#include <cmath>
#include <memory>

#include "engine/model_cache.h"
#include "platform/random.h"

namespace zeq {
namespace {

using platform::Mat4;
using platform::Vec3;

constexpr float kRadiansToDegrees = 57.295776f;
constexpr float kGravity = 0.0245f;

std::unique_ptr<Dice> gDice;

int Draw(int n) { return platform::NextRandom() % n; }

bool IsSaneExtent(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxDieExtent; }

// Distance into the band of half-turned angles: whole degrees past the last right angle.
int PastRightAngle(float angle) { return static_cast<int>(std::trunc(std::fabs(angle))) % 90; }

float& Component(Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Mat4 YawPitchRollDegrees(const Vec3& angles) {
  return platform::MatrixRotationYawPitchRoll(angles.y * platform::kDegreesToRadians,
                                              angles.x * platform::kDegreesToRadians,
                                              angles.z * platform::kDegreesToRadians);
}

}  // namespace

Vec3 AnglesOfRotation(const Mat4& m) {
  const auto& r = m.m;
  // Rows are 0-based here: r[2][1] is row 3, column 2. Roll is read from the second row, which
  // together with the first row's entry inverts the rotation for every pitch short of a right
  // angle.
  const float pitch = -std::atan2(r[2][1], std::sqrt(r[2][0] * r[2][0] + r[2][2] * r[2][2]));
  const float yaw = std::atan2(r[2][0], r[2][2]);
  const float roll = std::atan2(r[0][1], r[1][1]);
  return {pitch * kRadiansToDegrees, yaw * kRadiansToDegrees, roll * kRadiansToDegrees};
}

void Die::Throw() {
  // Step waits for two nonzero faces, so an old face left here would end the new throw at once.
  face = 0;
  const int px = Draw(10), py = Draw(10), pz = Draw(10);
  position = {static_cast<float>(px + 20), static_cast<float>(py + 10), static_cast<float>(pz + 20)};
  const int vx = Draw(3), vz = Draw(3);
  velocity = {static_cast<float>(vx + 3) * -0.05f, -0.105f, static_cast<float>(vz + 3) * -0.05f};
  angles = {};
  spinAngle = static_cast<float>(Draw(10) * 90);
  spinAxis = {-5, 2, 6};
  // The speed starts at 66 to 75, so three floor contacts bring it under 15: 66, 33, 16.5, 8.25.
  spinSpeed = static_cast<float>(Draw(10) + 66);
  // Drawn ahead of the call because C++ does not fix the order in which function arguments are
  // evaluated, and the generator's sequence must land on the same angles.
  const int r1 = platform::NextRandom(), r2 = platform::NextRandom(), r3 = platform::NextRandom();
  baseRotation =
      platform::MatrixRotationYawPitchRoll(static_cast<float>(r3 * 90) * platform::kDegreesToRadians,
                                           static_cast<float>(r2 * 90) * platform::kDegreesToRadians,
                                           static_cast<float>(r1 * 90) * platform::kDegreesToRadians);
  // The first Collide places the corners with this matrix before it builds one from the spin.
  rotation = YawPitchRollDegrees(angles);

  const XModel& model = *GetModelCache()->Get(kDieModel)->model;
  boxMax = model.boxMax;
  boxMin = model.boxMin;
  const bool sane = IsSaneExtent(boxMax.x) && IsSaneExtent(boxMax.y) && IsSaneExtent(boxMax.z) &&
                    IsSaneExtent(boxMin.x) && IsSaneExtent(boxMin.y) && IsSaneExtent(boxMin.z);
  // A zero box puts all corners on the die's position, which then meets the floor as a single
  // point.
  if (!sane) boxMax = boxMin = {};
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose max or min per axis: corner 5 is max x, min y, max z.
    corners[i] = {(i & 4) ? boxMax.x : boxMin.x, (i & 2) ? boxMax.y : boxMin.y,
                  (i & 1) ? boxMax.z : boxMin.z};
  }
  visible = 1;
}

void Die::Collide() {
  Mat4 placed = rotation;
  placed.m[3][0] = position.x;
  placed.m[3][1] = position.y;
  placed.m[3][2] = position.z;
  float lowest = platform::TransformCoord(corners[0], placed).y;
  for (int i = 1; i < 8; ++i) lowest = std::fmin(lowest, platform::TransformCoord(corners[i], placed).y);

  if (lowest < 0) {
    // Lifts the die by the depth of its lowest corner, so a corner at -0.3 ends on the plane. The
    // fall then turns into a rise at half speed.
    position.y -= lowest;
    velocity.y *= -0.5f;
    velocity.x *= 0.85f;
    velocity.z *= 0.75f;
    spinSpeed *= 0.5f;
    // A bounce knocks pitch and roll out of the half-turned band, one step past its edge.
    for (int i : {0, 2}) {
      float& angle = Component(angles, i);
      // Has a lasting effect once the spin is 15 or less; above that the angles are read afresh
      // from the matrix below.
      if (PastRightAngle(angle) <= 20 || PastRightAngle(angle) >= 70) continue;
      int before;
      // The angle is tested before each step is added: from 45 with a positive change, 73 ends the
      // loop but has become 77 by then.
      do {
        before = PastRightAngle(angle);
        angle += Component(angleChange, i) > 0 ? 4.0f : -4.0f;
      } while (before > 20 && before < 70);
    }
  }

  if (spinSpeed > 15) {
    // Must be read before the matrix is replaced. The last difference taken here stays in
    // angleChange and steers the snapping after the spin ends.
    previousAngles = AnglesOfRotation(rotation);
    rotation = baseRotation * platform::MatrixRotationAxis(spinAxis, spinAngle * platform::kDegreesToRadians);
    angles = AnglesOfRotation(rotation);
    angleChange = angles - previousAngles;
    return;
  }
  bool settled = true;
  for (int i = 0; i < 3; ++i) {
    float& angle = Component(angles, i);
    const int past = PastRightAngle(angle);
    // Steps of 4 cannot jump the window around a right angle: 80 goes to 84, then 88, and stops.
    // The face is read on the next update, when no angle had to move.
    if (past > 5 && past < 85) {
      angle += Component(angleChange, i) > 0 ? 4.0f : -4.0f;
      settled = false;
    }
  }
  rotation = YawPitchRollDegrees(angles);
  if (settled) ReadFace();
}

void Die::ReadFace() {
  struct Normal {
    Vec3 direction;
    int face;
  };
  static constexpr Normal kNormals[6] = {{{0, 1, 0}, 1},  {{0, -1, 0}, 6}, {{1, 0, 0}, 4},
                                         {{-1, 0, 0}, 3}, {{0, 0, 1}, 2},  {{0, 0, -1}, 5}};
  for (const Normal& n : kNormals) {
    // For a rotation, at most one of the six normals can exceed 0.9 in y, so the order of the
    // table does not matter.
    if (platform::TransformNormal(n.direction, rotation).y > 0.9f) face = n.face;
  }
}

int Dice::Step() {
  if (state != 0 && state != 1) return 0;
  for (Die* die : {&second, &first}) {
    // The die moves with the speed from before this update's gravity, and the spin angle advances
    // before Collide uses it.
    die->position = die->position + die->velocity;
    die->velocity.y -= kGravity;
    die->spinAngle += die->spinSpeed;
    die->Collide();
  }
  // The update that finds both faces still returns 0; the following one sets the total and returns
  // 1, as do later calls while state stays 1.
  if (state == 0) {
    if (first.face != 0 && second.face != 0) state = 1;
    return 0;
  }
  total = second.face + first.face;
  return 1;
}

void Dice::Draw() {
  XModel& model = *GetModelCache()->Get(kDieModel)->model;
  for (const Die* die : {&first, &second}) {
    if (die->visible) model.DrawWithShadow(die->position, &die->rotation);
  }
}

Dice* GetDice() {
  if (!gDice) gDice = std::make_unique<Dice>();
  return gDice.get();
}

void DeleteDice() { gDice.reset(); }

}  // namespace zeq
