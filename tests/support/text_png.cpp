/*
 * Turns a text surface into an opaque picture by setting full alpha on each pixel, and passes that
 * picture to SaveFrame when it is to be saved.
 */
#include "tests/support/text_png.h"

#include "tests/support/headless_device.h"

namespace zeq::testing {

platform::Image TextSurfaceImage(const TextSurface& surface) {
  platform::Image image(surface.width(), surface.height());
  for (size_t i = 0; i < image.pixels.size() && i < surface.pixels().size(); ++i) {
    image.pixels[i] = 0xFF000000u | surface.pixels()[i];
  }
  return image;
}

void SaveTextSurface(const TextSurface& surface, const std::string& name) {
  SaveFrame(TextSurfaceImage(surface), name);
}

}  // namespace zeq::testing
