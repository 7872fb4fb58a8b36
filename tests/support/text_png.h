// Text surfaces as pictures, so a person can look at the laid-out Japanese text.
#pragma once

#include <string>

#include "engine/text_surface.h"
#include "platform/image.h"

namespace zeq::testing {

// The surface's pixels as an opaque picture (white text on black).
platform::Image TextSurfaceImage(const TextSurface& surface);

// Writes the surface next to the saved frames: $ZEQ_TEST_FRAMES/<name>.png (default: "frames"
// in the working folder).
void SaveTextSurface(const TextSurface& surface, const std::string& name);

}  // namespace zeq::testing
