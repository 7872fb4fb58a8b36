/*
 * Paints test pictures whose pixels encode their own source block, and decodes a drawn pixel back
 * to its picture and block corner. Both directions rest on blue values that differ per picture.
 */
#include "tests/table/result_cells_fixture.h"

#include "tests/support/headless_device.h"

namespace zeq::testing {
namespace {

struct Mark {
  int blue;
  const char* picture;
};
constexpr Mark kMarks[] = {{200, "zeqres24.png"}, {180, "zeqres25.png"}, {160, "zeqres26.png"}};

}  // namespace

platform::Image BlockPicture(int width, int height, int mark) {
  platform::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Column and row get one byte each, so a picture may measure at most 2048 pixels either way.
      image.At(x, y) = 0xFF000000u | static_cast<uint32_t>(x / 8) << 16 | static_cast<uint32_t>(y / 8) << 8 |
                       static_cast<uint32_t>(mark);
    }
  }
  return image;
}

CellSeen CellDrawnAt(const platform::Image& frame, int left, int top) {
  const uint32_t c = frame.At(left + 5, top + 5);
  for (const Mark& mark : kMarks) {
    // Blue must match exactly: 0xFF0304C8 reads as zeqres24.png at (24, 32).
    if (Blue(c) == mark.blue) return {mark.picture, 8 * Red(c), 8 * Green(c)};
  }
  return {};
}

}  // namespace zeq::testing
