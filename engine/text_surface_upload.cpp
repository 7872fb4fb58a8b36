// Copying a text surface into a named texture. The surface is white or grey text on black; the
// texture gets the brightness as its alpha, so the text stands on transparency. Black pixels
// are written too, so no old text survives an upload. Every copy is cut to both the surface
// and the texture.
#include <algorithm>

#include "engine/text_surface.h"
#include "engine/texture_cache.h"

namespace zeq {
namespace {

constexpr char kMessageTexture[] = "MESSAGETEXTURE";
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// The part of one texture that a surface covers: surface pixels from (originX, originY), as
// many rows and columns as both have.
struct CopyArea {
  int originX = 0;
  int originY = 0;
  int columns = 0;
  int rows = 0;
};

// Each texture of the entry with the area of the surface that falls into it: a single-tile
// entry from the surface's top-left, a tiled one tile by tile row, then tile column.
template <typename Visit>
void ForEachTileArea(TextureEntry* entry, int surfaceWidth, int surfaceHeight, Visit&& visit) {
  if (entry == nullptr) return;
  const bool single = entry->tiles.size() == 1;
  for (uint32_t ty = 0; ty < entry->tilesDown; ++ty) {
    for (uint32_t tx = 0; tx < entry->tilesAcross; ++tx) {
      const size_t index = static_cast<size_t>(ty) * entry->tilesAcross + tx;
      if (index >= entry->tiles.size()) return;
      platform::DrawTexture* texture = entry->tiles[index].texture.get();
      if (texture == nullptr) continue;
      CopyArea area;
      area.originX = single ? 0 : static_cast<int>(tx) * entry->tileWidth;
      area.originY = single ? 0 : static_cast<int>(ty) * entry->tileHeight;
      area.columns = std::min(texture->Width(), surfaceWidth - area.originX);
      area.rows = std::min(texture->Height(), surfaceHeight - area.originY);
      if (area.columns <= 0 || area.rows <= 0) continue;
      const platform::DrawTexture::LockedRect locked = texture->Lock();
      if (locked.bits == nullptr) continue;
      visit(*texture, locked, area);
      texture->Unlock();
    }
  }
}

uint32_t* TexelRow(const platform::DrawTexture::LockedRect& locked, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(locked.bits) +
                                     static_cast<ptrdiff_t>(y) * locked.pitch);
}

// A surface pixel 0x00RRGGBB as a texel: the red channel (the brightness of grey text) is the
// alpha; black is fully transparent.
constexpr uint32_t TextTexel(uint32_t pixel) {
  pixel &= 0x00FFFFFFu;
  return pixel == 0 ? 0 : (pixel >> 16) << 24 | pixel;
}

}  // namespace

void TextSurface::UploadToTexture(TextureEntry* entry) const {
  if (pixels_.empty()) return;
  ForEachTileArea(entry, width_, height_,
                  [&](const platform::DrawTexture& texture, const platform::DrawTexture::LockedRect& locked,
                      const CopyArea& area) {
                    if (texture.Format() != platform::TexelFormat::kA8R8G8B8) return;
                    for (int j = 0; j < area.rows; ++j) {
                      const uint32_t* src =
                          pixels_.data() + static_cast<size_t>(area.originY + j) * width_ + area.originX;
                      std::transform(src, src + area.columns, TexelRow(locked, j), TextTexel);
                    }
                  });
}

void TextSurface::UploadToMessageTexture() const {
  UploadToTexture(GetTextureCache()->Find(kMessageTexture));
}

void TextSurface::Clear() {
  Reset();
  ClearMessageTexture(*this);
}

void ClearMessageTexture(const TextSurface& surface) {
  TextureEntry* entry = GetTextureCache()->Find(kMessageTexture);
  const bool single = entry != nullptr && entry->tiles.size() == 1;
  ForEachTileArea(entry, surface.width(), surface.height(),
                  [&](const platform::DrawTexture& texture, const platform::DrawTexture::LockedRect& locked,
                      const CopyArea& area) {
                    if (texture.Format() != platform::TexelFormat::kA8R8G8B8) return;
                    // A single texture is cleared across its whole rows, a tiled one where the
                    // surface covers it.
                    const int columns = single ? locked.pitch / 4 : area.columns;
                    for (int j = 0; j < area.rows; ++j)
                      std::fill_n(TexelRow(locked, j), columns, kOpaqueBlack);
                  });
}

}  // namespace zeq
