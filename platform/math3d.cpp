/*
 * Builds and applies 3D transforms: vectors, 4 x 4 matrices, rotation quaternions, planes and a
 * ray test. Vectors are rows standing left of the matrix, so translation sits in row 3 and in a *
 * b the matrix a acts first. The quaternion functions keep the same order and turning direction,
 * so either form of a rotation can stand in for the other. Builders such as MatrixTranslation
 * write just the cells that differ from the identity and depend on a default Mat4 being the
 * identity. The functions share no state, and angles are in radians.
 */
#include "platform/math3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeq::platform {

Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(const Vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
// A zero-length vector gives a default Vec3 instead of a division by zero.
Vec3 Normalize(const Vec3& v) {
  float len = Length(v);
  return len > 0 ? v * (1.0f / len) : Vec3{};
}

// Order matters: MatrixScaling(2, 2, 2) * MatrixTranslation(1, 0, 0) takes x = 3 to 7, the reverse
// order to 8.
Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      r.m[i][j] =
          a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    }
  }
  return r;
}

Mat4 MatrixTranslation(float x, float y, float z) {
  Mat4 r;
  r.m[3][0] = x;
  r.m[3][1] = y;
  r.m[3][2] = z;
  return r;
}

Mat4 MatrixScaling(float x, float y, float z) {
  Mat4 r;
  r.m[0][0] = x;
  r.m[1][1] = y;
  r.m[2][2] = z;
  return r;
}

// A positive quarter turn carries +y to +z, as row 1 becomes (0, 0, 1).
Mat4 MatrixRotationX(float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  Mat4 r;
  r.m[1][1] = c;
  r.m[1][2] = s;
  r.m[2][1] = -s;
  r.m[2][2] = c;
  return r;
}

// The signs are mirrored against the X and Z versions because the cycle here runs from z to x: a
// positive quarter turn carries +z to +x.
Mat4 MatrixRotationY(float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  Mat4 r;
  r.m[0][0] = c;
  r.m[0][2] = -s;
  r.m[2][0] = s;
  r.m[2][2] = c;
  return r;
}

Mat4 MatrixRotationZ(float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  Mat4 r;
  r.m[0][0] = c;
  r.m[0][1] = s;
  r.m[1][0] = -s;
  r.m[1][1] = c;
  return r;
}

// The axis may have any length except zero, where no direction is left and the diagonal holds just
// the cosine. With axis (1, 0, 0) the cells reduce to those of MatrixRotationX.
Mat4 MatrixRotationAxis(const Vec3& axis, float radians) {
  Vec3 v = Normalize(axis);
  float c = std::cos(radians), s = std::sin(radians), t = 1 - c;
  Mat4 r;
  r.m[0][0] = t * v.x * v.x + c;
  r.m[0][1] = t * v.x * v.y + s * v.z;
  r.m[0][2] = t * v.x * v.z - s * v.y;
  r.m[1][0] = t * v.x * v.y - s * v.z;
  r.m[1][1] = t * v.y * v.y + c;
  r.m[1][2] = t * v.y * v.z + s * v.x;
  r.m[2][0] = t * v.x * v.z + s * v.y;
  r.m[2][1] = t * v.y * v.z - s * v.x;
  r.m[2][2] = t * v.z * v.z + c;
  return r;
}

// Roll acts first, then pitch, then yaw, each about the fixed axes.
Mat4 MatrixRotationYawPitchRoll(float yaw, float pitch, float roll) {
  return MatrixRotationZ(roll) * MatrixRotationX(pitch) * MatrixRotationY(yaw);
}

// Expects a unit quaternion; another length distorts the result. For a quarter turn about z, z = w
// = 0.7071, so m[0][1] = 2 * 0.5 = 1 and +x goes to +y, as in MatrixRotationZ.
Mat4 MatrixRotationQuaternion(const Quat& q) {
  Mat4 r;
  r.m[0][0] = 1 - 2 * (q.y * q.y + q.z * q.z);
  r.m[0][1] = 2 * (q.x * q.y + q.z * q.w);
  r.m[0][2] = 2 * (q.x * q.z - q.y * q.w);
  r.m[1][0] = 2 * (q.x * q.y - q.z * q.w);
  r.m[1][1] = 1 - 2 * (q.x * q.x + q.z * q.z);
  r.m[1][2] = 2 * (q.y * q.z + q.x * q.w);
  r.m[2][0] = 2 * (q.x * q.z + q.y * q.w);
  r.m[2][1] = 2 * (q.y * q.z - q.x * q.w);
  r.m[2][2] = 1 - 2 * (q.x * q.x + q.y * q.y);
  return r;
}

Mat4 MatrixTranspose(const Mat4& a) {
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = a.m[j][i];
  return r;
}

// Returns false and leaves `out` untouched when there is no inverse. All of `a` is read before
// `out` is written, so both may be the same matrix.
bool MatrixInverse(const Mat4& a, Mat4* out) {
  // Cofactor expansion in double precision.
  const float* m = &a.m[0][0];
  double inv[16];
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // inv holds the transposed cofactors, so the first row of m times its first column (0, 4, 8, 12)
  // is the determinant.
  double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  if (det == 0 || !std::isfinite(det)) return false;
  double scale = 1.0 / det;
  float* o = &out->m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = static_cast<float>(inv[i] * scale);
  return true;
}

// The camera axes become columns, and the last row moves the eye to the origin. `at` must differ
// from `eye`, and `up` must not be parallel to the view direction, or the cross product vanishes
// and the axes collapse.
Mat4 MatrixLookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up) {
  Vec3 z = Normalize(at - eye);
  Vec3 x = Normalize(Cross(up, z));
  Vec3 y = Cross(z, x);
  Mat4 r;
  r.m[0][0] = x.x, r.m[0][1] = y.x, r.m[0][2] = z.x;
  r.m[1][0] = x.y, r.m[1][1] = y.y, r.m[1][2] = z.y;
  r.m[2][0] = x.z, r.m[2][1] = y.z, r.m[2][2] = z.z;
  r.m[3][0] = -Dot(x, eye), r.m[3][1] = -Dot(y, eye), r.m[3][2] = -Dot(z, eye);
  return r;
}

// Depth ends up in 0..1 after division by w, which m[2][3] sets to the view-space z. With zNear 1
// and zFar 101 the cells are 1.01 and -1.01: z = 1 gives 0, and z = 101 gives 101 / 101 = 1. The
// two distances must differ, and aspect must not be 0.
Mat4 MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
  float yScale = 1.0f / std::tan(fovY / 2);
  float xScale = yScale / aspect;
  Mat4 r;
  r.m[0][0] = xScale;
  r.m[1][1] = yScale;
  r.m[2][2] = zFar / (zFar - zNear);
  r.m[2][3] = 1;
  r.m[3][2] = -zNear * zFar / (zFar - zNear);
  r.m[3][3] = 0;
  return r;
}

// Maps v to (v.plane) * light - (plane.light) * v, the point where the line through the light and
// v meets the plane. light.w is 1 for a position and 0 for a direction. For the plane y = 0 and a
// light at (0, 10, 0, 1), the point (1, 5, 0) becomes (-10, 0, 0, -5), which is (2, 0, 0) after
// the division by w.
Mat4 MatrixShadow(const Vec4& light, const Plane& plane) {
  Plane p = PlaneNormalize(plane);
  const float pv[4] = {p.a, p.b, p.c, p.d};
  const float lv[4] = {light.x, light.y, light.z, light.w};
  float d = -(p.a * light.x + p.b * light.y + p.c * light.z + p.d * light.w);
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = pv[i] * lv[j] + (i == j ? d : 0);
  return r;
}

Vec4 Transform(const Vec4& v, const Mat4& m) {
  return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + v.w * m.m[3][0],
          v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + v.w * m.m[3][1],
          v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + v.w * m.m[3][2],
          v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + v.w * m.m[3][3]};
}

// Treats v as a point, so translation applies and projections are divided out; a w of 0 skips the
// division.
Vec3 TransformCoord(const Vec3& v, const Mat4& m) {
  Vec4 r = Transform({v.x, v.y, v.z, 1}, m);
  float w = r.w != 0 ? r.w : 1;
  return {r.x / w, r.y / w, r.z / w};
}

// With w = 0 translation has no effect. The length is not restored, so a scaling matrix changes
// it.
Vec3 TransformNormal(const Vec3& v, const Mat4& m) {
  Vec4 r = Transform({v.x, v.y, v.z, 0}, m);
  return {r.x, r.y, r.z};
}

Quat QuaternionNormalize(const Quat& q) {
  float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (len <= 0) return Quat{};
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// Expects unit quaternions. At t = 0.5 between rotations with cosine 0, both weights are sin(45
// degrees) = 0.7071.
Quat QuaternionSlerp(const Quat& a, const Quat& b, float t) {
  float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  float sign = 1;
  // q and -q are the same rotation, so flipping b's sign takes the shorter way round.
  if (cosine < 0) {
    cosine = -cosine;
    sign = -1;
  }
  float wa = 1 - t, wb = t;
  // For nearly equal inputs the sine approaches 0, so the plain linear weights stay. This also
  // keeps a cosine rounded above 1 away from acos.
  if (cosine < 0.9999f) {
    float angle = std::acos(cosine);
    float s = std::sin(angle);
    wa = std::sin((1 - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  wb *= sign;
  return {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
}

Quat QuaternionRotationAxis(const Vec3& axis, float radians) {
  Vec3 v = Normalize(axis);
  float s = std::sin(radians / 2);
  return {v.x * s, v.y * s, v.z * s, std::cos(radians / 2)};
}

Quat QuaternionMultiply(const Quat& a, const Quat& b) {
  // The Hamilton product b * a: applying a first and then b.
  return {b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y, b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x,
          b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w, b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z};
}

// Same order as MatrixRotationYawPitchRoll, since QuaternionMultiply applies its first argument
// first.
Quat QuaternionRotationYawPitchRoll(float yaw, float pitch, float roll) {
  return QuaternionMultiply(
      QuaternionMultiply(QuaternionRotationAxis({0, 0, 1}, roll), QuaternionRotationAxis({1, 0, 0}, pitch)),
      QuaternionRotationAxis({0, 1, 0}, yaw));
}

// Expects a pure rotation without scaling. Each branch divides by four times a component that is
// large enough, which keeps the quotients accurate.
Quat QuaternionRotationMatrix(const Mat4& a) {
  const auto& m = a.m;
  float trace = m[0][0] + m[1][1] + m[2][2];
  // The trace is 4w² - 1, so here w exceeds 0.5 and s is 4w.
  if (trace > 0) {
    float s = std::sqrt(trace + 1) * 2;
    return {(m[1][2] - m[2][1]) / s, (m[2][0] - m[0][2]) / s, (m[0][1] - m[1][0]) / s, s / 4};
  }
  if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
    // s is 4x. A half turn about x has the diagonal 1, -1, -1, giving s = 4 and x = 1. The clamp
    // keeps rounding from putting a negative number under the root.
    float s = std::sqrt(std::max(0.0f, 1 + m[0][0] - m[1][1] - m[2][2])) * 2;
    if (s == 0) return Quat{};
    return {s / 4, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[1][2] - m[2][1]) / s};
  }
  if (m[1][1] >= m[2][2]) {
    float s = std::sqrt(std::max(0.0f, 1 + m[1][1] - m[0][0] - m[2][2])) * 2;
    if (s == 0) return Quat{};
    return {(m[0][1] + m[1][0]) / s, s / 4, (m[1][2] + m[2][1]) / s, (m[2][0] - m[0][2]) / s};
  }
  float s = std::sqrt(std::max(0.0f, 1 + m[2][2] - m[0][0] - m[1][1])) * 2;
  if (s == 0) return Quat{};
  return {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, s / 4, (m[0][1] - m[1][0]) / s};
}

// The point order picks the side the normal faces: (0, 2, 0), (0, 2, 1), (1, 2, 0) give the normal
// +y and d = -2. Points on one line have no normal.
Plane PlaneFromPoints(const Vec3& a, const Vec3& b, const Vec3& c) {
  Vec3 n = Normalize(Cross(b - a, c - a));
  return {n.x, n.y, n.z, -Dot(n, a)};
}

// d is divided too, so the plane keeps its place.
Plane PlaneNormalize(const Plane& p) {
  float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
  if (len <= 0) return p;
  return {p.a / len, p.b / len, p.c / len, p.d / len};
}

// A signed distance when the plane is normalized, positive on the normal's side.
float PlaneDotCoord(const Plane& p, const Vec3& v) { return p.a * v.x + p.b * v.y + p.c * v.z + p.d; }

// Intersects the ranges of t in which the ray is between each pair of box faces. The direction
// need not be unit length, and touching a face counts as a hit.
bool RayHitsBox(const Vec3& origin, const Vec3& direction, const Vec3& boxMin, const Vec3& boxMax) {
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float lo[3] = {boxMin.x, boxMin.y, boxMin.z};
  const float hi[3] = {boxMax.x, boxMax.y, boxMax.z};
  // Starting at 0 rules out boxes behind the origin and counts an origin inside the box as a hit.
  float tNear = 0, tFar = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so the origin alone decides, and a
    // division by 0 is avoided.
    if (d[i] == 0) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    // A negative direction meets the high face first.
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    // Ranges 3..4 on x and 1..2 on y give tNear 3 and tFar 2: the ray leaves one before entering
    // the other.
    if (tNear > tFar) return false;
  }
  return true;
}

}  // namespace zeq::platform
