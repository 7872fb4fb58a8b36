#include "platform/image.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <cstring>

#include "platform/byte_reader.h"

namespace zeq::platform {

namespace {

bool IsAcceptableSize(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels;
}

// Deflate never packs more than 1032 bytes into one.
constexpr uint64_t kMaxDeflateRatio = 1032;

// The fewest bytes a PNG of this size can hold its pixel rows in: each row is a filter byte
// and its packed samples (bit depth and colour type from the IHDR, which libpng has checked to
// come first), deflated at best by kMaxDeflateRatio.
uint64_t MinimumPngSize(const uint8_t* data, size_t size, uint64_t width, uint64_t height) {
  ByteReader in(data, size);
  in.Seek(24);
  const uint8_t bitDepth = in.U8();
  const uint8_t colourType = in.U8();
  constexpr uint64_t kChannels[7] = {1, 1, 3, 1, 2, 1, 4};
  const uint64_t channels = colourType < 7 ? kChannels[colourType] : 1;
  const uint64_t rowBytes = 1 + (width * channels * bitDepth + 7) / 8;
  return rowBytes * height / kMaxDeflateRatio;
}

// SDL allocates the whole picture before it reads a pixel and notices a short file, so the
// declared size is held against the file first: within the limits, with the pixel data
// starting inside the file, and with that data large enough for the picture: every row for
// pictures stored row by row, a bounded number of pixels per byte for the run-length kinds
// (compression 1 and 2), whose end-of-picture code would otherwise let a few bytes stand for
// the largest picture.
bool BmpFitsItsFile(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  in.Seek(10);
  const uint32_t pixelOffset = in.U32();
  const uint32_t headerSize = in.U32();
  const int32_t w = in.I32();
  const int32_t h = in.I32();
  in.Skip(2);  // planes
  const uint16_t bitsPerPixel = in.U16();
  const uint32_t compression = in.U32();
  const long long absH = h < 0 ? -static_cast<long long>(h) : h;
  if (!in.Ok() || !IsAcceptableSize(w, absH)) return false;
  // An offset of 0 means the pixels follow the headers.
  const uint64_t dataStart = pixelOffset != 0 ? pixelOffset : uint64_t{14} + headerSize;
  if (dataStart >= size) return false;
  const uint64_t dataBytes = size - dataStart;
  const uint64_t pixels = static_cast<uint64_t>(w) * static_cast<uint64_t>(absH);
  if (compression == 1 || compression == 2) return pixels <= dataBytes * kMaxRunLengthPixelsPerByte;
  const uint64_t rowBytes = (static_cast<uint64_t>(w) * bitsPerPixel + 7) / 8;
  const uint64_t stride = (rowBytes + 3) / 4 * 4;
  return stride * (static_cast<uint64_t>(absH) - 1) + rowBytes <= dataBytes;
}

}  // namespace

Image::Image(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

std::optional<Image> DecodePng(const uint8_t* data, size_t size) {
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return std::nullopt;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return std::nullopt;
  // The picture is allocated whole before its rows are read: a header claiming 16384 x 16384
  // must come with the data for it, or a 70-byte file takes a gigabyte.
  if (!IsAcceptableSize(png.width, png.height) || size < MinimumPngSize(data, size, png.width, png.height)) {
    png_image_free(&png);
    return std::nullopt;
  }
  // BGRA bytes are one little-endian 0xAARRGGBB word per pixel.
  png.format = PNG_FORMAT_BGRA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  const bool ok = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
  png_image_free(&png);
  if (!ok) return std::nullopt;
  return image;
}

std::optional<Image> DecodeBmp(const uint8_t* data, size_t size) {
  if (data == nullptr || size < 2 || data[0] != 'B' || data[1] != 'M' || !BmpFitsItsFile(data, size)) {
    return std::nullopt;
  }
  if (size > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) return std::nullopt;
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (loaded == nullptr) return std::nullopt;
  // Converted straight into the picture's pixels: a run-length file may stand for a picture a
  // thousand times its size, so no further full-size copy is made on the way.
  std::optional<Image> result;
  if (IsAcceptableSize(loaded->w, loaded->h)) {
    Image image(loaded->w, loaded->h);
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (argb != nullptr && SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE) == 0 &&
        SDL_BlitSurface(loaded, nullptr, argb, nullptr) == 0) {
      result = std::move(image);
    }
    SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(loaded);
  return result;
}

std::optional<Image> DecodeImage(const uint8_t* data, size_t size) {
  if (data != nullptr && size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size);
  return DecodePng(data, size);
}

std::vector<uint8_t> EncodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
    return {};
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, image.pixels.data(), 0, nullptr)) return {};
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace zeq::platform
