/*
 * Pins down the conventions of the maths functions: row vectors, a left-handed system, and
 * products that apply their left operand first. The tests mostly send a point or direction through
 * two routes that should agree, or through one whose result can be worked out by hand, and compare
 * where it lands. That keeps them independent of how a matrix or quaternion is stored, so a
 * swapped sign or order shows up as a misplaced point.
 */
#include "platform/math3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeq::platform {
namespace {

constexpr float kPi = 3.14159265f;

// The tolerance is absolute per component, which suits the small coordinates used here; points in
// the thousands would need a wider one.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Math3dTest, RotationsAreLeftHandedRowVector) {
  // +90 degrees about y carries +x to -z, about x carries +y to +z, about z carries +x to +y.
  ExpectNear(TransformCoord({1, 0, 0}, MatrixRotationY(kPi / 2)), {0, 0, -1});
  ExpectNear(TransformCoord({0, 1, 0}, MatrixRotationX(kPi / 2)), {0, 0, 1});
  ExpectNear(TransformCoord({1, 0, 0}, MatrixRotationZ(kPi / 2)), {0, 1, 0});
  // The axis has length 3, so agreement with the plain y rotation shows that only its direction
  // counts.
  ExpectNear(TransformCoord({1, 2, 3}, MatrixRotationAxis({0, 3, 0}, 0.7f)),
             TransformCoord({1, 2, 3}, MatrixRotationY(0.7f)));
  ExpectNear(TransformCoord({1, 2, 3}, MatrixRotationQuaternion(QuaternionRotationAxis({1, 0, 0}, 0.4f))),
             TransformCoord({1, 2, 3}, MatrixRotationX(0.4f)));
}

TEST(Math3dTest, ProductAppliesLeftFirst) {
  Mat4 m = MatrixTranslation(1, 0, 0) * MatrixRotationZ(kPi / 2);  // translate, then rotate
  // The origin moves to (1, 0, 0) and the quarter turn carries it to (0, 1, 0). Applied the other
  // way round, it would end at (1, 0, 0).
  ExpectNear(TransformCoord({0, 0, 0}, m), {0, 1, 0});
  // The arguments come as yaw, pitch, roll, but they take effect in reverse: roll about z, then
  // pitch about x, then yaw about y.
  ExpectNear(
      TransformCoord({1, 2, 3}, MatrixRotationYawPitchRoll(0.3f, 0.2f, 0.1f)),
      TransformCoord(TransformCoord(TransformCoord({1, 2, 3}, MatrixRotationZ(0.1f)), MatrixRotationX(0.2f)),
                     MatrixRotationY(0.3f)));
}

TEST(Math3dTest, InverseUndoesAndRefusesSingular) {
  Mat4 m =
      MatrixRotationYawPitchRoll(0.3f, 1.2f, -0.4f) * MatrixTranslation(3, -2, 5) * MatrixScaling(2, 2, 2);
  Mat4 inv;
  ASSERT_TRUE(MatrixInverse(m, &inv));
  ExpectNear(TransformCoord(TransformCoord({1, 2, 3}, m), inv), {1, 2, 3});
  Mat4 untouched = MatrixTranslation(9, 9, 9);
  // Scaling y by zero makes the determinant zero. The call must report failure and leave the
  // output matrix as it was, so a caller's earlier value survives.
  EXPECT_FALSE(MatrixInverse(MatrixScaling(1, 0, 1), &untouched));
  EXPECT_EQ(untouched.m[3][0], 9);
}

TEST(Math3dTest, ViewAndProjection) {
  Mat4 view = MatrixLookAtLH({0, 10, -10}, {0, 0, 0}, {0, 1, 0});
  // The target lies straight ahead of the eye, on positive z in a left-handed view, at a distance
  // of sqrt(10 * 10 + 10 * 10).
  ExpectNear(TransformCoord({0, 0, 0}, view), {0, 0, std::sqrt(200.0f)});
  Mat4 proj = MatrixPerspectiveFovLH(kPi / 4, 4.0f / 3, 1, 100);
  // Depth runs from 0 at the near plane to 1 at the far one. This holds only after the division by
  // w, which TransformCoord has to perform.
  EXPECT_NEAR(TransformCoord({0, 0, 1}, proj).z, 0, 1e-5f);
  EXPECT_NEAR(TransformCoord({0, 0, 100}, proj).z, 1, 1e-5f);
}

TEST(Math3dTest, ShadowFlattensOntoPlane) {
  Plane table = PlaneFromPoints({0, 0, 0}, {0, 0, 1}, {1, 0, 0});  // y = 0, normal up
  EXPECT_NEAR(table.b, 1, 1e-6f);
  Vec3 p = TransformCoord({2, 5, 1}, MatrixShadow({1, 1, 0, 0}, table));
  // The light's fourth component is 0, which makes it a direction. The point drops 5 in y, so it
  // moves by -5 * (1, 1, 0), from (2, 5, 1) to (-3, 0, 1).
  ExpectNear(p, {-3, 0, 1});  // slides away from the light along (1, 1, 0)
}

TEST(Math3dTest, SlerpEndsAndMidpoint) {
  Quat a = QuaternionRotationAxis({0, 1, 0}, 0), b = QuaternionRotationAxis({0, 1, 0}, 1.0f);
  Quat mid = QuaternionSlerp(a, b, 0.5f);
  Quat expect = QuaternionRotationAxis({0, 1, 0}, 0.5f);
  EXPECT_NEAR(mid.y, expect.y, 1e-5f);
  EXPECT_NEAR(mid.w, expect.w, 1e-5f);
  EXPECT_NEAR(QuaternionSlerp(a, b, 1).y, b.y, 1e-5f);
}

TEST(Math3dTest, SlerpTakesTheShortWay) {
  // -q is the same rotation as q: from q to a rotation near -q the way is short, in both the
  // spherical and the nearly-equal (linear) branch.
  struct Case {
    float from, to;
    bool negate;
    float t, expected;
  };
  // The expected angle is from + t * (to - from), whether or not the end is negated: 0.2 + 0.25 *
  // 1.2 = 0.5. The last case has ends only 0.001 apart, to reach the linear branch.
  const Case cases[] = {
      {0.2f, 1.4f, false, 0.5f, 0.8f}, {0.2f, 1.4f, true, 0.5f, 0.8f},      {0.2f, 1.4f, true, 0.25f, 0.5f},
      {0, -2.0f, true, 0.5f, -1.0f},   {0.3f, 0.301f, true, 0.5f, 0.3005f},
  };
  const Vec3 axis{1, 2, 0}, v{1, -2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " to " << (c.negate ? "-" : "") << c.to << " at " << c.t);
    Quat b = QuaternionRotationAxis(axis, c.to);
    if (c.negate) b = {-b.x, -b.y, -b.z, -b.w};
    const Quat q = QuaternionSlerp(QuaternionRotationAxis(axis, c.from), b, c.t);
    // Compares rotated vectors rather than components, since q and -q differ in every sign yet
    // turn v alike.
    ExpectNear(TransformNormal(v, MatrixRotationQuaternion(q)),
               TransformNormal(v, MatrixRotationQuaternion(QuaternionRotationAxis(axis, c.expected))));
  }
}

TEST(Math3dTest, QuaternionProductsAndConversions) {
  const Vec3 v{1, 2, 3};
  Quat a = QuaternionRotationAxis({1, 2, 0}, 0.8f), b = QuaternionRotationAxis({0, 1, -1}, -1.3f);
  // The product applies its left operand first, like the matrix product.
  ExpectNear(TransformCoord(v, MatrixRotationQuaternion(QuaternionMultiply(a, b))),
             TransformCoord(v, MatrixRotationQuaternion(a) * MatrixRotationQuaternion(b)));
  ExpectNear(TransformCoord(v, MatrixRotationQuaternion(QuaternionRotationYawPitchRoll(0.3f, -1.1f, 2.0f))),
             TransformCoord(v, MatrixRotationYawPitchRoll(0.3f, -1.1f, 2.0f)));
  // Back from matrices, through each branch of the extraction (small and half-turn angles).
  for (const Mat4& m : {MatrixRotationYawPitchRoll(0.3f, 0.2f, 0.1f), MatrixRotationX(3.1f),
                        MatrixRotationY(3.0f), MatrixRotationZ(-3.0f), MatrixTranslation(4, 5, 6)}) {
    Mat4 back = MatrixRotationQuaternion(QuaternionRotationMatrix(m));
    // A quaternion can't carry a translation. TransformNormal ignores it, so the translation
    // matrix still matches its round trip, as a rotation by nothing.
    ExpectNear(TransformNormal(v, back), TransformNormal(v, m));
  }
}

TEST(Math3dTest, RayAgainstBox) {
  EXPECT_TRUE(RayHitsBox({0, 5, 0}, {0, -1, 0}, {-1, -1, -1}, {1, 1, 1}));
  EXPECT_FALSE(RayHitsBox({0, 5, 0}, {0, 1, 0}, {-1, -1, -1}, {1, 1, 1}));
  // The ray runs parallel to the box's x faces at x = 3, outside -1 to 1, so it can never enter.
  EXPECT_FALSE(RayHitsBox({3, 5, 0}, {0, -1, 0}, {-1, -1, -1}, {1, 1, 1}));
}

}  // namespace
}  // namespace zeq::platform
