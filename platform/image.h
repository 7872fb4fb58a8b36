// Pictures in memory: 32-bit ARGB pixels (0xAARRGGBB in one uint32), rows top first, no padding.
// PNG goes through libpng and BMP through SDL; both come out in the same form, and every size is
// checked before a pixel is allocated, so a hostile header cannot ask for gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zeq::platform {

// No picture the game reads is anywhere near these; a larger side, or more pixels in all, is
// taken as a damaged file. The pixel limit is the memory ceiling of one decoded picture: 64 MB.
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = int64_t{4096} * 4096;
// A two-byte run paints at most 255 pixels: real run-length pictures stay far below this.
constexpr int64_t kMaxRunLengthPixelsPerByte = 1024;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, row by row from the top

  Image() = default;
  // A picture of the given size, every pixel `fill`.
  Image(int w, int h, uint32_t fill = 0);

  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Both refuse a damaged file, a side of 0 or above kMaxImageSide, more than kMaxImagePixels, and
// a picture whose file is too small for it: a run-length BMP packing more than
// kMaxRunLengthPixelsPerByte pixels into a byte of its data, or a PNG beyond deflate's best.
std::optional<Image> DecodePng(const uint8_t* data, size_t size);
std::optional<Image> DecodeBmp(const uint8_t* data, size_t size);
// PNG or BMP by the file's signature; anything else is refused.
std::optional<Image> DecodeImage(const uint8_t* data, size_t size);

// An 8-bit RGBA PNG of the picture; empty when the picture has no pixels.
std::vector<uint8_t> EncodePng(const Image& image);

}  // namespace zeq::platform
