// A small 3D scene for tests of the models and the table's pieces: a temporary working folder
// whose loose files the archive serves, the game's graphics device on the test window, and a
// camera; frames are read back to look at single pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_device.h"
#include "platform/image.h"
#include "platform/math3d.h"
#include "tests/support/temp_folder.h"

namespace zeq::testing {

class ModelScene {
 public:
  ModelScene();
  // Drops the models, the graphics device with its textures and the archive; shadows off.
  ~ModelScene();
  ModelScene(const ModelScene&) = delete;
  ModelScene& operator=(const ModelScene&) = delete;

  // False when no drawing device can be made here.
  bool Ready() const { return device_ != nullptr; }
  platform::DrawDevice& Device() { return *device_; }

  void AddFile(const std::string& name, const std::vector<uint8_t>& bytes);
  // A picture of one colour (0xAARRGGBB).
  void AddSolidPicture(const std::string& name, uint32_t colour);
  void SetShadows(bool on);

  void LookAt(const platform::Vec3& eye, const platform::Vec3& at, const platform::Vec3& up = {0, 0, 1});
  void BeginFrame(uint32_t clearColour = 0xFFFFFFFF);
  platform::Image EndFrame();
  // The pixel a world point lands on.
  static uint32_t PixelAt(const platform::Image& frame, const platform::Vec3& world,
                          const platform::Mat4& viewProjection);
  uint32_t PixelAt(const platform::Image& frame, const platform::Vec3& world) const;

 private:
  TempFolder folder_;
  ScopedWorkingFolder working_;
  platform::DrawDevice* device_ = nullptr;
  platform::Mat4 view_;
};

}  // namespace zeq::testing
