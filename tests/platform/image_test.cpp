#include "platform/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "tests/support/resident_memory.h"

namespace zeq::platform {
namespace {

using zeq::testing::PeakResidentMegabytes;

Image Checker() {
  Image image(3, 2);
  const uint32_t colours[] = {0xFFFF0000u, 0x8000FF00u, 0x000000FFu, 0xFF123456u, 0x01ABCDEFu, 0xFFFFFFFFu};
  for (int i = 0; i < 6; ++i) image.pixels[i] = colours[i];
  return image;
}

TEST(ImageTest, PngRoundTripKeepsEveryChannelAndRowOrder) {
  const Image source = Checker();
  const std::vector<uint8_t> png = EncodePng(source);
  ASSERT_FALSE(png.empty());
  const auto decoded = DecodeImage(png.data(), png.size());
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->pixels, source.pixels);
}

// A 2x2 24-bit BMP, bottom row first with rows padded to 4 bytes, as paint programs write it.
std::vector<uint8_t> SmallBmp(int32_t heightField) {
  std::vector<uint8_t> b(54 + 16, 0);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
  b[0] = 'B', b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, static_cast<uint32_t>(heightField));
  b[26] = 1;
  b[28] = 24;
  // Stored first: the bottom row (blue, green) when the height is positive.
  const uint8_t rows[2][6] = {{0xFF, 0, 0, 0, 0xFF, 0}, {0, 0, 0xFF, 0xFF, 0xFF, 0xFF}};
  std::memcpy(&b[54], rows[0], 6);
  std::memcpy(&b[62], rows[1], 6);
  return b;
}

TEST(ImageTest, BmpDecodesOpaqueArgbTopRowFirst) {
  const std::vector<uint8_t> bmp = SmallBmp(2);
  const auto image = DecodeImage(bmp.data(), bmp.size());
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 2);
  ASSERT_EQ(image->height, 2);
  EXPECT_EQ(image->At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(image->At(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(image->At(0, 1), 0xFF0000FFu);
  EXPECT_EQ(image->At(1, 1), 0xFF00FF00u);
  // A top-down file (negative height) gives the same picture upside down.
  const std::vector<uint8_t> topDown = SmallBmp(-2);
  const auto flipped = DecodeImage(topDown.data(), topDown.size());
  ASSERT_TRUE(flipped.has_value());
  EXPECT_EQ(flipped->At(0, 0), 0xFF0000FFu);
}

// A run-length BMP of 8 bits (compression 1) or 4 bits (compression 2) per pixel with a
// two-colour palette, 0 red and 1 green (stored B, G, R, 0), and `stream` as its pixel data.
std::vector<uint8_t> RunLengthBmp(int32_t w, int32_t h, int bits, const std::vector<uint8_t>& stream) {
  const uint8_t palette[8] = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0};
  std::vector<uint8_t> b(54, 0);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
  b[0] = 'B', b[1] = 'M';
  put32(10, 54 + sizeof palette);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bits);
  put32(30, bits == 8 ? 1 : 2);
  put32(34, static_cast<uint32_t>(stream.size()));
  put32(46, 2);
  b.insert(b.end(), palette, palette + sizeof palette);
  b.insert(b.end(), stream.begin(), stream.end());
  put32(2, static_cast<uint32_t>(b.size()));
  return b;
}

// Every row one run of colour 1 after another, as a paint program packs a plain picture.
std::vector<uint8_t> PlainRunLengthRows(int32_t w, int32_t h) {
  std::vector<uint8_t> stream;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t left = w; left > 0; left -= 255)
      stream.insert(stream.end(), {uint8_t(std::min(left, 255)), 1});
    stream.insert(stream.end(), {0, 0});
  }
  stream.back() = 1;  // the last end of line becomes the end of the picture
  return stream;
}

TEST(ImageTest, RunLengthBmpDecodesThroughItsPalette) {
  // 4 x 2; bottom row: two of 0, two of 1, end of line; top row: four of 1, end of picture.
  const std::vector<uint8_t> b = RunLengthBmp(4, 2, 8, {2, 0, 2, 1, 0, 0, 4, 1, 0, 1});
  const auto image = DecodeImage(b.data(), b.size());
  ASSERT_TRUE(image.has_value());
  const std::vector<uint32_t> expected = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u,
                                          0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF00FF00u};
  EXPECT_EQ(image->pixels, expected);
}

TEST(ImageTest, TheLargestPictureIsTheMemoryCeiling) {
  // 64 MB of pixels from a real run-length file; one row more is refused, data or not.
  ASSERT_EQ(kMaxImagePixels, 4096 * 4096);
  const std::vector<uint8_t> largest = RunLengthBmp(4096, 4096, 8, PlainRunLengthRows(4096, 4096));
  const auto image = DecodeImage(largest.data(), largest.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->At(4095, 4095), 0xFF00FF00u);
  const std::vector<uint8_t> larger = RunLengthBmp(4096, 4097, 8, PlainRunLengthRows(4096, 4097));
  EXPECT_FALSE(DecodeImage(larger.data(), larger.size()).has_value());
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Rewrites the IHDR width of a PNG and fixes its checksum, so only the size is wrong.
std::vector<uint8_t> WithPngWidth(std::vector<uint8_t> png, uint32_t width) {
  const uint8_t be[4] = {uint8_t(width >> 24), uint8_t(width >> 16), uint8_t(width >> 8), uint8_t(width)};
  std::memcpy(&png[16], be, 4);
  const uint32_t crc = Crc32(&png[12], 17);
  const uint8_t crcBe[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
  std::memcpy(&png[29], crcBe, 4);
  return png;
}

TEST(ImageTest, DamagedAndOversizedFilesAreRefused) {
  const std::vector<uint8_t> png = EncodePng(Checker());
  const std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  const std::vector<uint8_t> huge = WithPngWidth(png, 20000);
  const std::vector<uint8_t> zero = WithPngWidth(png, 0);
  std::vector<uint8_t> bmpHuge = SmallBmp(2);
  const uint32_t big = 100000;
  std::memcpy(&bmpHuge[18], &big, 4);
  std::vector<uint8_t> bmpShort = SmallBmp(2);
  bmpShort.resize(60);
  const std::vector<uint8_t> garbage = {'B', 'M', 1, 2, 3};
  const std::vector<uint8_t> empty;
  const std::vector<const std::vector<uint8_t>*> cases = {&truncated, &huge,    &zero, &bmpHuge,
                                                          &bmpShort,  &garbage, &empty};
  for (const std::vector<uint8_t>* bytes : cases) {
    EXPECT_FALSE(DecodeImage(bytes->data(), bytes->size()).has_value()) << bytes->size();
  }
  EXPECT_FALSE(DecodeImage(nullptr, 10).has_value());
  EXPECT_TRUE(EncodePng(Image{}).empty());
}

// The end-of-picture code alone, after the headers, in 64 bytes.
std::vector<uint8_t> EmptyRunLengthBmp(int32_t side, int bits) {
  return RunLengthBmp(side, side, bits, {0, 1});
}

// A 34-byte run-length file cut inside its header, its pixels declared past the end.
std::vector<uint8_t> PixelsPastTheEnd(int32_t side, uint32_t offset) {
  std::vector<uint8_t> b = EmptyRunLengthBmp(side, 4);
  b.resize(34);
  std::memcpy(&b[10], &offset, 4);
  return b;
}

TEST(ImageTest, HeadersWithoutTheirDataAreRefusedBeforeThePictureIsAllocated) {
  // 16384 x 16384, or the largest picture allowed, with a few bytes of pixel data: allocating
  // first would take a gigabyte per copy at the largest side and 80 MB at the ceiling.
  const auto pngOfSide = [](uint32_t side) {
    std::vector<uint8_t> png = WithPngWidth(EncodePng(Checker()), side);
    const uint8_t heightBe[4] = {uint8_t(side >> 24), uint8_t(side >> 16), uint8_t(side >> 8), uint8_t(side)};
    std::memcpy(&png[20], heightBe, 4);
    return WithPngWidth(png, side);  // fixes the checksum over the new height too
  };
  const auto bmpOfSide = [](int32_t side) {
    std::vector<uint8_t> bmp = SmallBmp(side);
    std::memcpy(&bmp[18], &side, 4);
    return bmp;
  };
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"png at the largest side", pngOfSide(kMaxImageSide)},
      {"png at the ceiling", pngOfSide(4096)},
      {"bmp rows at the largest side", bmpOfSide(kMaxImageSide)},
      {"bmp rows at the ceiling", bmpOfSide(4096)},
      {"rle8 at the largest side", EmptyRunLengthBmp(kMaxImageSide, 8)},
      {"rle4 at the largest side", EmptyRunLengthBmp(kMaxImageSide, 4)},
      {"rle8 at the ceiling", EmptyRunLengthBmp(4096, 8)},
      {"rle4 at the ceiling", EmptyRunLengthBmp(4096, 4)},
      {"rle4 pixels just past the end", PixelsPastTheEnd(kMaxImageSide, 54)},
      {"rle4 pixels far past the end", PixelsPastTheEnd(kMaxImageSide, 1u << 30)},
      {"small rle4 pixels past the end", PixelsPastTheEnd(64, 118)},
  };
  const long before = PeakResidentMegabytes();
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(DecodeImage(bytes.data(), bytes.size()).has_value()) << name;
  }
  EXPECT_LT(PeakResidentMegabytes() - before, 16);
}

}  // namespace
}  // namespace zeq::platform
