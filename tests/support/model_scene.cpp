/*
 * Sets up a folder, archive, graphics device and camera for drawing models, and tears them down in
 * turn. A test checks Ready first, since the camera and frame methods use device_ unchecked. It
 * then adds files, calls LookAt, draws between BeginFrame and EndFrame, and passes the returned
 * image to PixelAt.
 */
#include "tests/support/model_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/archive.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "tests/support/headless_device.h"

namespace zeq::testing {

ModelScene::ModelScene() : working_(folder_.Path()) {
  // An archive left from an earlier test would not belong to this working folder.
  DeleteArchive();
  if (StartTestGraphics()) device_ = GetDrawDevice();
  SetShadows(false);
}

ModelScene::~ModelScene() {
  // Models go before the device and its textures. The members follow after this body, working
  // folder first, so the temporary folder is no longer the current one when it is removed.
  DeleteModelCache();
  StopTestGraphics();
  DeleteArchive();
  SetShadows(false);
}

void ModelScene::AddFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  WriteTestFile(folder_ / name, bytes);
}

void ModelScene::AddSolidPicture(const std::string& name, uint32_t colour) {
  AddFile(name, platform::EncodePng(platform::Image(8, 8, colour)));
}

void ModelScene::SetShadows(bool on) {
  uint32_t& word = GetGameOptions()->working[0];
  word = on ? (word | kOptionShadows) : (word & ~kOptionShadows);
}

void ModelScene::LookAt(const platform::Vec3& eye, const platform::Vec3& at, const platform::Vec3& up) {
  view_ = platform::MatrixLookAtLH(eye, at, up);
  device_->SetTransform(platform::TransformKind::kView, view_);
}

void ModelScene::BeginFrame(uint32_t clearColour) {
  device_->BeginScene();
  device_->Clear(platform::kClearTarget | platform::kClearDepth, clearColour, 1.0f);
}

platform::Image ModelScene::EndFrame() {
  device_->EndScene();
  return device_->ReadTarget();
}

uint32_t ModelScene::PixelAt(const platform::Image& frame, const platform::Vec3& world,
                             const platform::Mat4& viewProjection) {
  platform::Vec3 p = platform::TransformCoord(world, viewProjection);
  // Maps -1..1 to an 800x600 frame with y pointing down: (0, 0) gives pixel (400, 300), and x = 1
  // gives 800, clamped to 799.
  int x = std::clamp(static_cast<int>(std::lround((p.x + 1) * 400)), 0, frame.width - 1);
  int y = std::clamp(static_cast<int>(std::lround((1 - p.y) * 300)), 0, frame.height - 1);
  return frame.At(x, y);
}

uint32_t ModelScene::PixelAt(const platform::Image& frame, const platform::Vec3& world) const {
  // Uses the camera as it is now, so look at a frame before moving it.
  return PixelAt(frame, world, view_ * device_->GetTransform(platform::TransformKind::kProjection));
}

}  // namespace zeq::testing
