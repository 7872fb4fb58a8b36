/*
 * Writes texels into a texture's in-memory picture: through a raw pointer, by a clipped copy, or
 * by box-filtered scaling. Both copies first cut their rectangles to the two pictures, then set
 * dirty_ themselves. A caller that writes through Lock has to finish with Unlock, which is what
 * sets the flag on that path.
 */
#include "platform/draw_texture.h"

#include <algorithm>
#include <cmath>

#include "platform/draw_device.h"

namespace zeq::platform {

DrawTexture::~DrawTexture() { DrawDevice::ForgetTexture(this); }

// The pitch is in bytes at four per texel, so a width of 256 gives 1024; step through `bits` by
// pitch / 4.
DrawTexture::LockedRect DrawTexture::Lock() { return {texels_.pixels.data(), texels_.width * 4}; }

void DrawTexture::CopyFrom(const Image& source, const RectI& sourceRect, int destX, int destY) {
  // Clip the source rectangle to the source picture, then the result to this texture.
  int left = std::max(sourceRect.left, 0), top = std::max(sourceRect.top, 0);
  int right = std::min(sourceRect.right, source.width), bottom = std::min(sourceRect.bottom, source.height);
  // Cutting the source's left or top edge moves the destination equally: a sourceRect.left of -3
  // becomes 0 and destX grows by 3.
  destX += left - sourceRect.left;
  destY += top - sourceRect.top;
  // A destX of -5 skips five source columns; left has to change before destX is zeroed.
  if (destX < 0) left -= destX, destX = 0;
  if (destY < 0) top -= destY, destY = 0;
  right = std::min(right, left + (Width() - destX));
  bottom = std::min(bottom, top + (Height() - destY));
  if (right <= left || bottom <= top) return;
  for (int y = top; y < bottom; ++y) {
    std::copy_n(source.pixels.data() + static_cast<size_t>(y) * source.width + left, right - left,
                &texels_.At(destX, destY + (y - top)));
  }
  dirty_ = true;
}

void DrawTexture::CopyScaledFrom(const Image& source, const RectI& sourceRect, const RectI& destRect) {
  const RectI src{std::max(sourceRect.left, 0), std::max(sourceRect.top, 0),
                  std::min(sourceRect.right, source.width), std::min(sourceRect.bottom, source.height)};
  if (src.Width() <= 0 || src.Height() <= 0 || destRect.Width() <= 0 || destRect.Height() <= 0) return;
  const double stepX = static_cast<double>(src.Width()) / destRect.Width();
  const double stepY = static_cast<double>(src.Height()) / destRect.Height();
  const int dLeft = std::max(destRect.left, 0), dTop = std::max(destRect.top, 0);
  const int dRight = std::min(destRect.right, Width()), dBottom = std::min(destRect.bottom, Height());
  for (int dy = dTop; dy < dBottom; ++dy) {
    // Measured from the uncut destRect, so clipping at the texture's edge doesn't shift or stretch
    // the picture.
    const double y0 = src.top + (dy - destRect.top) * stepY, y1 = y0 + stepY;
    for (int dx = dLeft; dx < dRight; ++dx) {
      const double x0 = src.left + (dx - destRect.left) * stepX, x1 = x0 + stepX;
      double sum[4] = {0, 0, 0, 0};
      double area = 0;
      for (int sy = static_cast<int>(y0); sy < src.bottom && sy < y1; ++sy) {
        // Height of row sy inside y0..y1: for 1.5..3.0, row 1 weighs 0.5 and row 2 weighs 1.
        const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        if (wy <= 0) continue;
        for (int sx = static_cast<int>(x0); sx < src.right && sx < x1; ++sx) {
          const double w = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
          if (w <= 0) continue;
          const uint32_t p = source.At(sx, sy);
          for (int c = 0; c < 4; ++c) sum[c] += w * ((p >> (8 * c)) & 0xFF);
          area += w;
        }
      }
      uint32_t out = 0;
      if (area > 0) {
        for (int c = 0; c < 4; ++c) {
          const auto v = static_cast<uint32_t>(std::clamp(std::lround(sum[c] / area), 0L, 255L));
          out |= v << (8 * c);
        }
      }
      texels_.At(dx, dy) = out;
    }
  }
  dirty_ = true;
}

}  // namespace zeq::platform
