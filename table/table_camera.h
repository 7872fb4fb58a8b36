// The camera over the match table: it circles a pivot above the human's side, the player zooms
// it with Z and X and turns it with the arrows, and it tilts down as the action bar slides out
// and with the bar's wheel. Zoom and yaw are kept for the whole run, from match to match; the
// pitch follows the bar at every update. The character select's seat draw uses a second, fixed
// view built from three angles.
#pragma once

#include "platform/math3d.h"

namespace zeq {

struct TableCamera {
  float zoom = 77.0f;    // distance of the eye from the pivot
  float yaw = 0.0f;      // degrees
  float pitch = -41.0f;  // degrees; rebuilt from the bar at every update
  float roll = 0.0f;
  platform::Vec3 eyeOffset{0, -4, 0};
};

TableCamera* GetTableCamera();
void DeleteTableCamera();

// The action bar's values the pitch follows.
struct ActionBarTilt {
  bool openRequested = false;
  float slide = 0;  // 0 .. 20.5
  float wheel = 0;  // 0 .. -57.5
};

// The rotation of yaw, then pitch, then roll, in degrees.
platform::Mat4 CameraRotation(float pitch, float yaw, float roll);

// One update of the camera: the pitch from the bar, then the held keys (platform::IsKeyHeld);
// returns the view the camera now gives.
platform::Mat4 StepTableCamera(TableCamera& camera, const ActionBarTilt& bar);

// The view of fixed angles (x pitch, y yaw, z roll, degrees): eye, look-at point and up are
// each turned by the angles' rotation. Null vectors take (0, 0, -1), the origin and (0, 1, 0).
platform::Mat4 ViewFromAngles(const platform::Vec3& angles, const platform::Vec3* eye = nullptr,
                              const platform::Vec3* at = nullptr, const platform::Vec3* up = nullptr);

// The two on the graphics device: the view is set as the device's view transform and kept in
// GraphicsDevice::viewMatrix, which the hand-tile pick inverts. UpdateTableCamera reads the
// action bar itself.
void UpdateTableCamera();
void SetViewFromAngles(const platform::Vec3& angles, const platform::Vec3* eye = nullptr,
                       const platform::Vec3* at = nullptr, const platform::Vec3* up = nullptr);
// Sets `view` on the device and in GraphicsDevice::viewMatrix; nothing without a device.
void SetTableView(const platform::Mat4& view);

}  // namespace zeq
