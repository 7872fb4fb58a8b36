/*
 * Turns the action bar's position and the held keys into the table's view matrix.
 * UpdateTableCamera reads the bar, StepTableCamera changes the shared camera and computes the
 * view, and SetTableView stores and applies it. SetViewFromAngles ends in the same step but leaves
 * the shared camera untouched.
 */
#include "table/table_camera.h"

#include <memory>

#include "engine/graphics_device.h"
#include "platform/key_state.h"
#include "table/action_menu.h"

namespace zeq {
namespace {

using platform::Key;
using platform::Mat4;
using platform::Vec3;

std::unique_ptr<TableCamera> gCamera;

// The bar term of the pitch: while the bar is asked open its wheel and slide add up; while it
// slides away the wheel's share shrinks with the slide.
float BarTilt(const ActionBarTilt& bar) {
  if (bar.openRequested) return bar.wheel + bar.slide;
  // The factor is 1 / 20.5, so at slide 20.5 this equals wheel + slide and the pitch does not jump
  // when the bar starts to close; at slide 0 the tilt is gone.
  return bar.slide * 0.048780486f * (bar.wheel + 20.5f);
}

}  // namespace

TableCamera* GetTableCamera() {
  if (!gCamera) gCamera = std::make_unique<TableCamera>();
  return gCamera.get();
}

void DeleteTableCamera() { gCamera.reset(); }

Mat4 CameraRotation(float pitch, float yaw, float roll) {
  const platform::Quat qy = platform::QuaternionRotationAxis({0, 1, 0}, yaw * platform::kDegreesToRadians);
  const platform::Quat qx = platform::QuaternionRotationAxis({1, 0, 0}, pitch * platform::kDegreesToRadians);
  const platform::Quat qz = platform::QuaternionRotationAxis({0, 0, 1}, roll * platform::kDegreesToRadians);
  return platform::MatrixRotationQuaternion(
      platform::QuaternionMultiply(platform::QuaternionMultiply(qy, qx), qz));
}

Mat4 StepTableCamera(TableCamera& camera, const ActionBarTilt& bar) {
  camera.pitch = -41.0f - BarTilt(bar);
  // Zoom and yaw are kept between updates, so holding a key adds up.
  if (platform::IsKeyHeld(Key::kZ)) camera.zoom += 1;
  if (platform::IsKeyHeld(Key::kX)) camera.zoom -= 1;
  // The pitch keys last only for this update: the next one rebuilds the pitch from the bar.
  if (platform::IsKeyHeld(Key::kRight)) camera.pitch += 1;
  if (platform::IsKeyHeld(Key::kLeft)) camera.pitch -= 1;
  if (platform::IsKeyHeld(Key::kUp)) camera.yaw += 1;
  if (platform::IsKeyHeld(Key::kDown)) camera.yaw -= 1;
  // Clamped after the keys and before use, so the eye keeps at least half a unit from its pivot.
  if (camera.zoom < 0.5f) camera.zoom = 0.5f;

  const Mat4 m = CameraRotation(camera.pitch, camera.yaw, camera.roll);
  // The offset is added to both eye and target, which moves the camera without turning it; up is a
  // direction and gets none.
  const Vec3 eye = platform::TransformCoord({0, 1, 0}, m) * camera.zoom + camera.eyeOffset;
  const Vec3 at = platform::TransformCoord({0, 0, -2}, m) + camera.eyeOffset;
  const Vec3 up = platform::TransformCoord({0, 0, 1}, m);
  return platform::MatrixLookAtLH(eye, at, up);
}

Mat4 ViewFromAngles(const Vec3& angles, const Vec3* eye, const Vec3* at, const Vec3* up) {
  const Mat4 m = CameraRotation(angles.x, angles.y, angles.z);
  // A null pointer selects the default: eye at (0, 0, -1), target at the origin, up along y.
  const Vec3 e = platform::TransformCoord(eye ? *eye : Vec3{0, 0, -1}, m);
  const Vec3 a = platform::TransformCoord(at ? *at : Vec3{}, m);
  const Vec3 u = platform::TransformCoord(up ? *up : Vec3{0, 1, 0}, m);
  return platform::MatrixLookAtLH(e, a, u);
}

void SetTableView(const Mat4& view) {
  GraphicsDevice* graphics = GetGraphicsDevice();
  // Stored even when there is no draw device to receive it.
  graphics->viewMatrix = view;
  if (platform::DrawDevice* device = GetDrawDevice())
    device->SetTransform(platform::TransformKind::kView, view);
}

void UpdateTableCamera() {
  const ActionMenu& bar = *GetActionMenu();
  SetTableView(StepTableCamera(*GetTableCamera(), {bar.openRequest != 0, bar.slide, bar.wheel}));
}

void SetViewFromAngles(const Vec3& angles, const Vec3* eye, const Vec3* at, const Vec3* up) {
  SetTableView(ViewFromAngles(angles, eye, at, up));
}

}  // namespace zeq
