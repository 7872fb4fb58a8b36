/*
 * Prepares graphics for each animation test and reads the drawn pixels back. A test writes
 * pictures and an animation naming them, draws, then compares ColourOfCelAt with the colour it
 * wrote.
 */
#include "tests/support/sprite_fixture.h"

#include "engine/sprite_animation.h"
#include "platform/draw_device.h"
#include "tests/support/headless_device.h"
#include "tools/pa8_writer.h"

namespace zeq::testing {

void SpriteFixture::SetUp() {
  graphics_ = StartTestGraphics();
  // A failure here ends SetUp and keeps the test body from running.
  ASSERT_NE(graphics_, nullptr);
  ClearFrame();
}

void SpriteFixture::TearDown() {
  // Animations are dropped while the graphics device still exists.
  DeleteSpriteAnimationManager();
  StopTestGraphics();
}

void SpriteFixture::WriteSolidPicture(const std::string& name, uint32_t rgb) {
  WriteTestFile(folder_ / name, platform::EncodePng(platform::Image(4, 4, 0xFF000000u | rgb)));
}

void SpriteFixture::WriteAnimation(const std::string& name, const Pa8File& file) {
  WriteTestFile(folder_ / name, tools::WritePa8(file));
}

Pa8Cel SpriteFixture::CelAt(const std::string& picture, int x, int y) {
  Pa8Cel cel;
  cel.texture = picture;
  cel.source = {0, 0, 4, 4};
  // Cel coordinates count from the centre of an 800x600 screen: pixel (10, 20) becomes (-390,
  // -280) to (-386, -276).
  cel.destination = {x - 400, y - 300, x - 396, y - 296};
  return cel;
}

void SpriteFixture::ClearFrame() {
  graphics_->device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
}

platform::Image SpriteFixture::ReadFrame() { return graphics_->device->ReadTarget(); }

uint32_t SpriteFixture::ColourOfCelAt(const platform::Image& frame, int x, int y) {
  // Two pixels in from the corner stays clear of the edges; the mask drops alpha.
  return frame.At(x + 2, y + 2) & 0xFFFFFFu;
}

}  // namespace zeq::testing
