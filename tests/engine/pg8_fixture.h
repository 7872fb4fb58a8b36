// Picture scenes in tests: scenes built with the .pg8 writer from solid-colour pictures and
// short sounds, parsed or written as loose files into a fresh working folder, drawn on the
// offscreen device, and driven update by update under the manual clock with scripted clicks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics_device.h"
#include "engine/pg8_scene.h"
#include "platform/image.h"
#include "tests/support/temp_folder.h"
#include "tools/pg8_writer.h"

namespace zeq::testing {

// The entry every unused layer points at.
constexpr int32_t kEmptyEntry = 255;

class Pg8Fixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A w x h picture of one colour (0xAARRGGBB) as a PNG resource.
  static tools::Pg8ResourceSource SolidPicture(const std::string& name, int w, int h, uint32_t argb);
  static tools::Pg8ResourceSource ShortSound(const std::string& name);
  // A layer of resource `resource` at (x, y) with `opacity`.
  static Pg8Layer LayerOf(int32_t resource, float x = 0, float y = 0, int32_t opacity = 100);
  // A picture step with `layer` first and the other layers unused.
  static Pg8Step PictureWith(const Pg8Layer& layer);
  static Pg8Step Command(int32_t code, int32_t a = 0, int32_t b = 0, std::string text = {});
  // A scene of the given steps whose resource 0 is a 4x4 white picture; no caption or opening text.
  static tools::Pg8SceneSource SceneOf(std::vector<Pg8Step> steps);

  // Parses the scene into scene_.
  Pg8Scene& Parse(const tools::Pg8SceneSource& source);
  void WriteScene(const std::string& name, const tools::Pg8SceneSource& source);

  // One fixed step of scene_: the click, Update, the drawing (unless `draw` is false), the end
  // of the step and 30 ms on the clock.
  void Step(bool click = false, bool draw = true);
  // Clicks until the opening text has been dismissed.
  void PassOpening();

  void ClearFrame(uint32_t colour = 0xFF000000u);
  platform::Image ReadFrame();

  TempFolder folder_;
  ScopedWorkingFolder working_{folder_.Path()};
  GraphicsDevice* graphics_ = nullptr;
  std::unique_ptr<Pg8Scene> scene_;
};

}  // namespace zeq::testing
