#include "table/table_camera.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/key_state.h"

namespace zeq {
namespace {

using platform::Key;
using platform::Vec3;

// Holds the given keys for the life of the object.
class HeldKeys {
 public:
  explicit HeldKeys(std::set<Key> keys = {}) : keys_(std::move(keys)) {
    platform::OverrideKeyState([this](Key key) { return keys_.count(key) != 0; });
  }
  ~HeldKeys() { platform::OverrideKeyState(nullptr); }
  void Set(std::set<Key> keys) { keys_ = std::move(keys); }

 private:
  std::set<Key> keys_;
};

Vec3 EyeOf(const platform::Mat4& view) {
  platform::Mat4 inverse;
  EXPECT_TRUE(platform::MatrixInverse(view, &inverse));
  return {inverse.m[3][0], inverse.m[3][1], inverse.m[3][2]};
}

TEST(TableCameraTest, StartsAboveTheHumansSideLookingAtThePivot) {
  HeldKeys none;
  TableCamera camera;
  const platform::Mat4 view = StepTableCamera(camera, {});
  EXPECT_FLOAT_EQ(camera.pitch, -41);
  const Vec3 eye = EyeOf(view);
  EXPECT_NEAR(eye.x, 0, 1e-4);
  EXPECT_NEAR(eye.y, 54.11f, 0.01f);
  EXPECT_NEAR(eye.z, -50.52f, 0.01f);
  // The look-at point lies on the view axis, in front of the eye.
  const Vec3 at = platform::TransformCoord({0, -5.312f, -1.509f}, view);
  EXPECT_NEAR(at.x, 0, 1e-3);
  EXPECT_NEAR(at.y, 0, 2e-3);
  EXPECT_GT(at.z, 70);
}

TEST(TableCameraTest, ZoomKeysMoveByOneAndStopAtHalf) {
  HeldKeys keys({Key::kZ});
  TableCamera camera;
  for (int i = 0; i < 10; ++i) StepTableCamera(camera, {});
  EXPECT_FLOAT_EQ(camera.zoom, 87);
  keys.Set({Key::kX});
  for (int i = 0; i < 200; ++i) StepTableCamera(camera, {});
  EXPECT_FLOAT_EQ(camera.zoom, 0.5f);
  // Both held cancel out.
  keys.Set({Key::kZ, Key::kX});
  StepTableCamera(camera, {});
  EXPECT_FLOAT_EQ(camera.zoom, 0.5f);
}

TEST(TableCameraTest, PitchFollowsTheBarAndTheArrowsOnlyWhileHeld) {
  struct Case {
    ActionBarTilt bar;
    std::set<Key> keys;
    float pitch;
    float yaw;
  };
  const Case cases[] = {
      {{true, 20.5f, 0}, {}, -61.5f, 0},
      {{true, 20.5f, -57.5f}, {}, -4.0f, 0},
      {{true, 9.0f, -3.0f}, {}, -47.0f, 0},
      {{false, 20.5f, 0}, {}, -61.5f, 0},         // sliding away from fully out: the same tilt
      {{false, 10.25f, -20.0f}, {}, -41.25f, 0},  // half out: half the bar's share of the wheel
      {{false, 0, -57.5f}, {}, -41.0f, 0},
      {{}, {Key::kRight}, -40.0f, 0},
      {{}, {Key::kLeft}, -42.0f, 0},
      {{}, {Key::kUp}, -41.0f, 1.0f},
      {{}, {Key::kDown}, -41.0f, -1.0f},
  };
  for (const Case& c : cases) {
    HeldKeys keys(c.keys);
    TableCamera camera;
    StepTableCamera(camera, c.bar);
    EXPECT_NEAR(camera.pitch, c.pitch, 1e-4) << c.bar.slide << " " << c.bar.wheel;
    EXPECT_FLOAT_EQ(camera.yaw, c.yaw);
  }
  // Right held for three updates still gives one degree; released, none.
  HeldKeys keys({Key::kRight});
  TableCamera camera;
  for (int i = 0; i < 3; ++i) StepTableCamera(camera, {});
  EXPECT_FLOAT_EQ(camera.pitch, -40);
  keys.Set({});
  StepTableCamera(camera, {});
  EXPECT_FLOAT_EQ(camera.pitch, -41);
}

TEST(TableCameraTest, ZoomAndYawLastAcrossUpdatesOfTheOneCamera) {
  HeldKeys keys({Key::kUp, Key::kZ});
  DeleteTableCamera();
  for (int i = 0; i < 5; ++i) StepTableCamera(*GetTableCamera(), {});
  keys.Set({});
  StepTableCamera(*GetTableCamera(), {true, 20.5f, 0});
  EXPECT_FLOAT_EQ(GetTableCamera()->yaw, 5);
  EXPECT_FLOAT_EQ(GetTableCamera()->zoom, 82);
  DeleteTableCamera();
  EXPECT_FLOAT_EQ(GetTableCamera()->zoom, 77);
  DeleteTableCamera();
}

TEST(TableCameraTest, ViewFromAnglesTurnsEyeTargetAndUp) {
  const platform::Mat4 plain = ViewFromAngles({0, 0, 0});
  const platform::Mat4 expected = platform::MatrixLookAtLH({0, 0, -1}, {0, 0, 0}, {0, 1, 0});
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(plain.m[r][c], expected.m[r][c], 1e-6);
  }
  // Yaw 90 turns the eye from -z to -x (left-handed, seen from above); pitch 90 lifts it over
  // the origin, and a given eye turns the same way.
  const Vec3 eye = EyeOf(ViewFromAngles({0, 90, 0}));
  EXPECT_NEAR(eye.x, -1, 1e-5);
  EXPECT_NEAR(eye.z, 0, 1e-5);
  const Vec3 above = EyeOf(ViewFromAngles({90, 0, 0}));
  EXPECT_NEAR(above.y, 1, 1e-5);
  EXPECT_NEAR(above.z, 0, 1e-5);
  const Vec3 given{0, 0, -10};
  const Vec3 lifted = EyeOf(ViewFromAngles({90, 0, 0}, &given, nullptr, nullptr));
  EXPECT_NEAR(lifted.y, 10, 1e-4);
}

}  // namespace
}  // namespace zeq
