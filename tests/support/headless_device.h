// Drawing in tests: one hidden window for the whole test program (SDL's offscreen driver under
// ctest) and frames saved as PNG where a person can look at them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics_device.h"
#include "platform/draw_device.h"
#include "platform/image.h"
#include "platform/window.h"

namespace zeq::testing {

// The test program's window, made on first use; null when no video driver is available.
platform::Window* TestWindow();

// A fresh software device on the test window, or null.
std::unique_ptr<platform::DrawDevice> MakeTestDevice();

// The game's graphics device on the test window, in a window, on the software renderer; with
// maxTextureSize > 0 the device reports that as its largest texture. Null on failure.
GraphicsDevice* StartTestGraphics(int maxTextureSize = 0);
// The texture cache and the graphics device deleted, and every device hook cleared.
void StopTestGraphics();

// Whether a drawing test may skip for want of a device: not under CI (the environment sets
// CI), where every drawing test must run and a missing device is a failure.
bool DrawingTestsMaySkip();

// Ends a drawing test (or its SetUp) that could not make its device, saying why: skipped on
// a machine without a display, failed under CI.
#define ZEQ_END_WITHOUT_DEVICE(why)                                   \
  {                                                                   \
    if (::zeq::testing::DrawingTestsMaySkip()) {                      \
      GTEST_SKIP() << why;                                            \
    } else {                                                          \
      GTEST_FAIL() << why << "; drawing tests may not skip under CI"; \
    }                                                                 \
  }

// Writes the picture to $ZEQ_TEST_FRAMES/<name>.png (default: "frames" in the working folder).
void SaveFrame(const platform::Image& image, const std::string& name);

// Pixel channels of 0xAARRGGBB, for readable expectations.
inline int Red(uint32_t c) { return (c >> 16) & 0xFF; }
inline int Green(uint32_t c) { return (c >> 8) & 0xFF; }
inline int Blue(uint32_t c) { return c & 0xFF; }
inline int Alpha(uint32_t c) { return c >> 24; }

}  // namespace zeq::testing
