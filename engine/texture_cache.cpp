/*
 * Turns picture bytes from the archive or from memory into device textures, kept in a map by name.
 * Loading fills a local entry and moves it into the map only once all its tiles exist, so a failed
 * load leaves the map unchanged. Use is the drawing path: it loads on a miss and notes a name it
 * could not load in missing_, which a later successful load or a purge clears. Loaders, Use and
 * Release reduce a name to its bare file name first; Find and CreateBlank take it as given.
 */
#include "engine/texture_cache.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/archive.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/lookup_misses.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "platform/image.h"

namespace zeq {

namespace {

std::unique_ptr<TextureCache> gTextureCache;

// Grids beyond this come only from absurd capabilities; refusing them bounds the allocation.
constexpr uint64_t kMaxTiles = 4096;

// Gives 1 for zero or negative input and stops at 2^30, so the shift cannot overflow.
int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v && p < (1 << 30)) p <<= 1;
  return p;
}

// Rounds up: a side of 2500 with a limit of 1024 gives (2500 + 1023) / 1024 = 3 tiles. Zero or
// negative sides give 1.
uint32_t TilesFor(int64_t side, int maxSide) {
  if (side <= maxSide) return 1;
  return static_cast<uint32_t>((side + maxSide - 1) / maxSide);
}

void ApplyColourKey(platform::Image& image, uint32_t key) {
  // Key 0 means no keying. Otherwise all 32 bits must match, so a texel with the key's colour but
  // another alpha stays as it is.
  if (key == 0) return;
  for (uint32_t& p : image.pixels) {
    if (p == key) p = 0;
  }
}

// The destination of a half-size copy: one texel wider and higher than half the source
// wherever the texture has room for it.
platform::RectI HalfSizeDestination(int sourceWidth, int sourceHeight, int textureWidth, int textureHeight) {
  // A 5x4 picture in a 4x2 texture asks for 4x3 and is cut to 4x2.
  return {0, 0, std::min((sourceWidth + 1) / 2 + 1, textureWidth),
          std::min((sourceHeight + 1) / 2 + 1, textureHeight)};
}

bool SetUpGrid(TextureEntry& entry, int64_t width, int64_t height, const platform::DeviceCaps& caps) {
  // TilesFor divides by these limits, so zero must be turned away first.
  if (caps.maxTextureWidth < 1 || caps.maxTextureHeight < 1) return false;
  entry.tilesAcross = TilesFor(width, caps.maxTextureWidth);
  entry.tilesDown = TilesFor(height, caps.maxTextureHeight);
  // Multiplied in 64 bits, since the product of two 32-bit counts could wrap and slip under the
  // limit.
  if (static_cast<uint64_t>(entry.tilesAcross) * entry.tilesDown > kMaxTiles) return false;
  entry.tiles.clear();
  entry.tiles.resize(static_cast<size_t>(entry.tilesAcross) * entry.tilesDown);
  return true;
}

// The entry's own tile size is overwritten by each call; that works because all tiles of one grid
// are recorded with the same size.
void RecordTile(TextureEntry& entry, TextureTile& tile, std::unique_ptr<platform::DrawTexture> texture,
                int width, int height) {
  tile.texture = std::move(texture);
  tile.width = width;
  tile.height = height;
  entry.tileWidth = width;
  entry.tileHeight = height;
}

}  // namespace

// The outputs are written only on success. A BMP height can come out negative.
bool ReadPictureSize(const uint8_t* data, size_t size, int64_t* width, int64_t* height) {
  platform::ByteReader reader(data, size);
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
    reader.Seek(18);
    // The two reads run left to right, so the width comes from byte 18 and the height from byte
    // 22.
    const int32_t w = reader.I32(), h = reader.I32();
    if (!reader.Ok()) return false;
    *width = w;
    *height = h;
    return true;
  }
  // The second condition keeps the tag and both words, 12 bytes in all, inside the buffer. In a
  // PNG the tag sits at byte 12.
  for (size_t at = 0; at < 64 && at + 12 <= size; ++at) {
    if (std::memcmp(data + at, "IHDR", 4) != 0) continue;
    const auto bigEndian = [](const uint8_t* p) {
      // Widened before shifting, so a top byte of 0x80 or more gives a large positive size and not
      // a negative one.
      return int64_t{p[0]} << 24 | int64_t{p[1]} << 16 | int64_t{p[2]} << 8 | int64_t{p[3]};
    };
    *width = bigEndian(data + at + 4);
    *height = bigEndian(data + at + 8);
    return true;
  }
  return false;
}

TextureCache::~TextureCache() = default;

// The pointer stays good while other entries come and go, because map nodes do not move; it dies
// when this entry is released or purged.
TextureEntry* TextureCache::Find(std::string_view name) {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

TextureEntry* TextureCache::Use(std::string_view name) {
  // Names come from data files: only the bare file name is ever looked up.
  const std::string_view key = platform::BareFileName(name);
  if (key.empty()) return nullptr;
  TextureEntry* entry = Find(key);
  if (entry == nullptr) {
    // A known miss is reported again on each call, but the archive is not read again.
    if (missing_.count(key) != 0) {
      ReportLookupMiss(LookupKind::kTexture, key);
      return nullptr;
    }
    // The result is ignored because the second Find decides. An entry made here starts with one
    // reference; later calls to Use leave the count alone.
    LoadFromArchive(key, 0);
    entry = Find(key);
    if (entry == nullptr) {
      missing_.emplace(key);
      ReportLookupMiss(LookupKind::kTexture, key);
      return nullptr;
    }
  }
  if (platform::DrawDevice* device = GetDrawDevice(); device != nullptr && !entry->tiles.empty()) {
    device->SetTexture(0, entry->tiles[0].texture.get());
  }
  return entry;
}

// On failure the entry may already hold a grid and some textures, so callers must discard it.
bool TextureCache::BuildPicture(TextureEntry& entry, const std::vector<uint8_t>& data, bool halfSize) {
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return false;
  int64_t declaredWidth = 0, declaredHeight = 0;
  if (!ReadPictureSize(data.data(), data.size(), &declaredWidth, &declaredHeight)) return false;
  std::optional<platform::Image> image = platform::DecodeImage(data.data(), data.size());
  // The decoder's size is the one that counts; a header that disagrees marks a damaged file.
  // (A bottom-up BMP declares a negative height for a picture stored top row first.)
  if (!image || declaredWidth != image->width ||
      (declaredHeight != image->height && declaredHeight != -static_cast<int64_t>(image->height))) {
    return false;
  }
  // Keying needs the exact decoded colours, so it comes before any scaling that could blend them.
  ApplyColourKey(*image, entry.colourKey);
  const platform::DeviceCaps& caps = device->Caps();
  if (!SetUpGrid(entry, image->width, image->height, caps)) return false;
  entry.imageWidth = image->width;
  entry.imageHeight = image->height;
  const int w = image->width, h = image->height;

  if (entry.tiles.size() == 1) {
    // Rounded up to powers of two like the classic loader: the picture at the top left, the
    // margin transparent.
    const int fullW = std::min(NextPowerOfTwo(w), std::max(caps.maxTextureWidth, w));
    // With a limit of 1000, a height of 300 becomes 512, while 600 would become 1024 and is cut to
    // 1000.
    const int fullH = std::min(NextPowerOfTwo(h), std::max(caps.maxTextureHeight, h));
    std::unique_ptr<platform::DrawTexture> texture = device->CreateTexture(
        halfSize ? std::max(fullW / 2, 1) : fullW, halfSize ? std::max(fullH / 2, 1) : fullH);
    if (!texture) return false;
    if (halfSize) {
      texture->CopyScaledFrom(*image, {0, 0, w, h},
                              HalfSizeDestination(w, h, texture->Width(), texture->Height()));
    } else {
      texture->CopyFrom(*image, {0, 0, w, h}, 0, 0);
    }
    // A 300x200 picture is recorded as 512x256 even when the half-size texture is 256x128, so
    // texture coordinates are the same in both modes.
    RecordTile(entry, entry.tiles[0], std::move(texture), fullW, fullH);
    return true;
  }

  const int maxW = caps.maxTextureWidth, maxH = caps.maxTextureHeight;
  for (uint32_t ty = 0; ty < entry.tilesDown; ++ty) {
    for (uint32_t tx = 0; tx < entry.tilesAcross; ++tx) {
      const int left = static_cast<int>(tx) * maxW, top = static_cast<int>(ty) * maxH;
      // Edge tiles cover less than their texture: at width 2500 and limit 1024 the third column
      // spans 2048 to 2500, 452 texels.
      const platform::RectI part{left, top, std::min(left + maxW, w), std::min(top + maxH, h)};
      std::unique_ptr<platform::DrawTexture> texture = device->CreateTexture(
          halfSize ? std::max(maxW / 2, 1) : maxW, halfSize ? std::max(maxH / 2, 1) : maxH);
      if (!texture) return false;
      if (halfSize) {
        texture->CopyScaledFrom(
            *image, part,
            HalfSizeDestination(part.Width(), part.Height(), texture->Width(), texture->Height()));
      } else {
        texture->CopyFrom(*image, part, 0, 0);
      }
      RecordTile(entry, entry.tiles[ty * entry.tilesAcross + tx], std::move(texture), maxW, maxH);
    }
  }
  return true;
}

int TextureCache::LoadFromArchive(std::string_view name, uint32_t colourKey) {
  const std::string key(platform::BareFileName(name));
  if (key.empty()) return 0;
  // A cached picture keeps the colour key it was first loaded with; the one passed here is then
  // ignored.
  if (TextureEntry* entry = Find(key)) {
    ++entry->refCount;
    return 1;
  }
  std::optional<std::vector<uint8_t>> file = GetArchive()->LoadFile(key);
  if (!file) return 0;
  TextureEntry entry;
  entry.name = key;
  entry.colourKey = colourKey;
  if (!BuildPicture(entry, *file, false)) return 0;
  entry.purgeLevel = 0;
  missing_.erase(key);
  entries_.emplace(key, std::move(entry));
  return 1;
}

int TextureCache::LoadFromMemory(std::string_view name, std::vector<uint8_t> data, int level) {
  const std::string key(platform::BareFileName(name));
  if (key.empty()) return 0;
  // Checked before the empty-buffer test, so that an empty buffer can still add a reference.
  if (TextureEntry* entry = Find(key)) {
    ++entry->refCount;
    return 1;
  }
  if (data.empty()) return 0;
  TextureEntry entry;
  entry.name = key;
  // Only pictures from memory follow this option; archive pictures are built at full size.
  const bool halfSize = GetGameOptions()->IsSet(kOptionHalfSizeTextures) != 0;
  if (!BuildPicture(entry, data, halfSize)) return 0;
  entry.purgeLevel = static_cast<uint8_t>(level);
  missing_.erase(key);
  entries_.emplace(key, std::move(entry));
  return 1;
}

// Since the name is not reduced, Use and Release can reach the entry only if it is already a bare
// file name.
int TextureCache::CreateBlank(std::string_view name, int width, int height, int level, uint32_t colourKey) {
  if (name.empty()) return 0;
  if (TextureEntry* entry = Find(name)) {
    ++entry->refCount;
    return 1;
  }
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return 0;
  TextureEntry entry;
  entry.name = std::string(name);
  entry.colourKey = colourKey;
  entry.imageWidth = width;
  entry.imageHeight = height;
  const platform::DeviceCaps& caps = device->Caps();
  if (!SetUpGrid(entry, width, height, caps)) return 0;
  if (entry.tiles.size() == 1) {
    std::unique_ptr<platform::DrawTexture> texture = device->CreateTexture(width, height);
    if (!texture) {
      // Some devices take only powers of two; a side above 8192 stays as it is.
      const auto raise = [](int side) { return side > 8192 ? side : NextPowerOfTwo(side); };
      // A refused 300x200 is tried again as 512x256.
      texture = device->CreateTexture(raise(width), raise(height));
    }
    if (!texture) return 0;
    // Read before the call, because the texture is moved away in it.
    const int tw = texture->Width(), th = texture->Height();
    RecordTile(entry, entry.tiles[0], std::move(texture), tw, th);
  } else {
    for (TextureTile& tile : entry.tiles) {
      std::unique_ptr<platform::DrawTexture> texture =
          device->CreateTexture(caps.maxTextureWidth, caps.maxTextureHeight);
      if (!texture) return 0;
      RecordTile(entry, tile, std::move(texture), caps.maxTextureWidth, caps.maxTextureHeight);
    }
  }
  entry.purgeLevel = static_cast<uint8_t>(level);
  missing_.erase(entry.name);
  entries_.emplace(entry.name, std::move(entry));
  return 1;
}

void TextureCache::Release(std::string_view name) {
  auto it = entries_.find(platform::BareFileName(name));
  if (it == entries_.end()) return;
  // The count starts at 1, so a picture loaded once goes at the first release, and pointers to it
  // become invalid.
  if (--it->second.refCount < 1) entries_.erase(it);
}

TextureHandle TextureCache::Handle(std::string_view name) {
  return TextureHandle(std::string(platform::BareFileName(name)));
}

TextureEntry* TextureHandle::Use() const { return GetTextureCache()->Use(name_); }

TextureEntry* TextureHandle::Find() const { return GetTextureCache()->Find(name_); }

void TextureCache::Purge(int level) {
  // Level 0 drops archive pictures and anything else stored at 0; level 3 drops levels 0 to 3.
  std::erase_if(entries_, [level](const auto& item) { return item.second.purgeLevel <= level; });
  // What was missing may be there after a purge (the gallery's or a reset); look once more.
  missing_.clear();
}

TextureCache* GetTextureCache() {
  if (gTextureCache == nullptr) gTextureCache = std::make_unique<TextureCache>();
  return gTextureCache.get();
}

// A later GetTextureCache starts a new, empty cache.
void DeleteTextureCache() { gTextureCache.reset(); }

}  // namespace zeq
