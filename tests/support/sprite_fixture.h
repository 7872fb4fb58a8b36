// Drawing .pa8 animations in tests: solid-colour pictures and animations written as loose files
// into a fresh working folder (so they come through the archive lookup as the game's do), and
// the graphics device on the offscreen window to read the result back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/graphics_device.h"
#include "engine/pa8_file.h"
#include "platform/image.h"
#include "tests/support/temp_folder.h"

namespace zeq::testing {

class SpriteFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A 4x4 picture of one opaque colour (0xRRGGBB) under `name`.
  void WriteSolidPicture(const std::string& name, uint32_t rgb);
  void WriteAnimation(const std::string& name, const Pa8File& file);
  // A 4x4 cel of `picture` whose top-left corner lands on screen pixel (x, y) when drawn
  // without offset.
  static Pa8Cel CelAt(const std::string& picture, int x, int y);

  // Clears the frame to black.
  void ClearFrame();
  platform::Image ReadFrame();
  // The colour (0xRRGGBB) at the middle of a 4x4 cel placed at screen (x, y).
  static uint32_t ColourOfCelAt(const platform::Image& frame, int x, int y);

  TempFolder folder_;
  ScopedWorkingFolder working_{folder_.Path()};
  GraphicsDevice* graphics_ = nullptr;
};

}  // namespace zeq::testing
