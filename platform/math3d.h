// 3D math in the row-vector, left-handed convention of the game: a point is a row vector, so in
// A * B the transform A applies first; depth runs 0..1 in clip space.
#pragma once

namespace zeq::platform {

// Every angle the game keeps in whole degrees becomes radians by this factor.
constexpr float kDegreesToRadians = 0.017453292f;

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
};

// a*x + b*y + c*z + d = 0
struct Plane {
  float a = 0, b = 0, c = 0, d = 0;
};

struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 Identity() { return Mat4{}; }
};

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& a, float s);
float Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
float Length(const Vec3& v);
// A zero vector stays zero.
Vec3 Normalize(const Vec3& v);

// a applies first, then b.
Mat4 operator*(const Mat4& a, const Mat4& b);

Mat4 MatrixTranslation(float x, float y, float z);
Mat4 MatrixScaling(float x, float y, float z);
Mat4 MatrixRotationX(float radians);
Mat4 MatrixRotationY(float radians);
Mat4 MatrixRotationZ(float radians);
// Rotation about an arbitrary axis (normalised here), clockwise looking down the axis toward
// the origin as in every left-handed rotation of this file.
Mat4 MatrixRotationAxis(const Vec3& axis, float radians);
// Roll about z, then pitch about x, then yaw about y.
Mat4 MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
Mat4 MatrixRotationQuaternion(const Quat& q);
Mat4 MatrixTranspose(const Mat4& a);
// Inverse; a singular matrix returns false and leaves *out untouched.
bool MatrixInverse(const Mat4& a, Mat4* out);
// Left-handed view matrix looking from eye to at.
Mat4 MatrixLookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up);
// Left-handed perspective with vertical field of view, depth 0 at zNear and 1 at zFar.
Mat4 MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
// Flattens geometry onto `plane` as seen from `light` (w = 0: a directional light pointing
// from the origin toward (x, y, z); w = 1: a point light at (x, y, z)).
Mat4 MatrixShadow(const Vec4& light, const Plane& plane);

// Point transform with the divide by w.
Vec3 TransformCoord(const Vec3& v, const Mat4& m);
// Direction transform: the 3x3 part only.
Vec3 TransformNormal(const Vec3& v, const Mat4& m);
Vec4 Transform(const Vec4& v, const Mat4& m);

Quat QuaternionNormalize(const Quat& q);
// Spherical interpolation along the shorter arc; t = 0 gives a, t = 1 gives b.
Quat QuaternionSlerp(const Quat& a, const Quat& b, float t);
Quat QuaternionRotationAxis(const Vec3& axis, float radians);
// The rotation a applies first, then b: MatrixRotationQuaternion(QuaternionMultiply(a, b)) is
// MatrixRotationQuaternion(a) * MatrixRotationQuaternion(b).
Quat QuaternionMultiply(const Quat& a, const Quat& b);
// Same order as MatrixRotationYawPitchRoll: roll, then pitch, then yaw.
Quat QuaternionRotationYawPitchRoll(float yaw, float pitch, float roll);
// The rotation of a pure rotation matrix (its translation is ignored).
Quat QuaternionRotationMatrix(const Mat4& m);

Plane PlaneFromPoints(const Vec3& a, const Vec3& b, const Vec3& c);
Plane PlaneNormalize(const Plane& p);
float PlaneDotCoord(const Plane& p, const Vec3& v);

// Ray against an axis-aligned box: true when the ray from `origin` along `direction` meets
// [boxMin, boxMax] at a non-negative distance.
bool RayHitsBox(const Vec3& origin, const Vec3& direction, const Vec3& boxMin, const Vec3& boxMax);

}  // namespace zeq::platform
