// A device texture: one level of A8R8G8B8 texels. The pixels live in memory and are sent to
// the graphics card when the texture is next drawn with, so a texture can be written with
// Lock/Unlock or the copies below at any time and survives anything that happens to the card.
#pragma once

#include <cstdint>

#include "platform/draw_types.h"
#include "platform/image.h"

namespace zeq::platform {

class DrawDevice;

enum class TexelFormat { kA8R8G8B8 };

class DrawTexture {
 public:
  ~DrawTexture();
  DrawTexture(const DrawTexture&) = delete;
  DrawTexture& operator=(const DrawTexture&) = delete;

  int Width() const { return texels_.width; }
  int Height() const { return texels_.height; }
  TexelFormat Format() const { return TexelFormat::kA8R8G8B8; }

  struct LockedRect {
    uint32_t* bits = nullptr;
    int pitch = 0;  // bytes from one row to the next
  };
  LockedRect Lock();
  void Unlock() { dirty_ = true; }

  // Copies a rectangle of `source` to (destX, destY) texel for texel; whatever falls outside
  // either picture is cut off.
  void CopyFrom(const Image& source, const RectI& sourceRect, int destX, int destY);
  // Scales a rectangle of `source` into `destRect`, each destination texel the area-weighted
  // mean of the source texels it covers (a box filter, exact for halving).
  void CopyScaledFrom(const Image& source, const RectI& sourceRect, const RectI& destRect);

  const Image& Texels() const { return texels_; }

 private:
  friend class DrawDevice;
  DrawTexture(int width, int height) : texels_(width, height, 0) {}

  Image texels_;
  unsigned glName_ = 0;
  bool dirty_ = true;
};

}  // namespace zeq::platform
