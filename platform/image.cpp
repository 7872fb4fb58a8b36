#include "platform/image.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <cstring>

namespace zeq::platform {

namespace {

bool IsAcceptableSize(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide;
}

}  // namespace

Image::Image(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

std::optional<Image> DecodePng(const uint8_t* data, size_t size) {
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return std::nullopt;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return std::nullopt;
  if (!IsAcceptableSize(png.width, png.height)) {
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
  if (data == nullptr || size < 26 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  // SDL allocates the whole picture before it notices a short file, so the declared size is
  // checked here first.
  int32_t w = 0, h = 0;
  std::memcpy(&w, data + 18, 4);
  std::memcpy(&h, data + 22, 4);
  w = static_cast<int32_t>(SDL_SwapLE32(static_cast<uint32_t>(w)));
  h = static_cast<int32_t>(SDL_SwapLE32(static_cast<uint32_t>(h)));
  const long long absH = h < 0 ? -static_cast<long long>(h) : h;
  if (!IsAcceptableSize(w, absH)) return std::nullopt;

  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) return std::nullopt;
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb == nullptr) return std::nullopt;
  std::optional<Image> result;
  if (IsAcceptableSize(argb->w, argb->h) && SDL_LockSurface(argb) == 0) {
    Image image(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
      std::memcpy(&image.At(0, y),
                  static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                  static_cast<size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    result = std::move(image);
  }
  SDL_FreeSurface(argb);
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
