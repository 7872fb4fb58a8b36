// Every 2D texture of the game, by file name: pictures read from the archives on first use,
// pictures handed in from memory by the scene and character readers, and the blank named
// textures the text surfaces write into. Entries count their references and carry a purge
// level, so a device reset can drop everything and a screen of large pictures can drop only
// the archive pictures. A picture larger than the device's largest texture is a grid of tiles.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw_texture.h"

namespace zeq {

struct TextureTile {
  std::unique_ptr<platform::DrawTexture> texture;
  // The size recorded for this tile's texture; picture coordinates are divided by it. With
  // half-size pictures it is twice the real texture's size.
  int32_t width = 0;
  int32_t height = 0;
};

struct TextureEntry {
  std::string name;
  int32_t refCount = 1;
  std::vector<TextureTile> tiles;  // row by row: index = row * tilesAcross + column
  uint32_t colourKey = 0;          // ARGB made transparent when decoding; 0 = none
  uint32_t tilesAcross = 1;
  uint32_t tilesDown = 1;
  int32_t imageWidth = 0;
  int32_t imageHeight = 0;
  int32_t tileWidth = 0;
  int32_t tileHeight = 0;
  uint8_t purgeLevel = 0;  // 0 archive pictures; the caller's level for the others
};

// A picture held across frames by whoever draws it: the cache's key, looked up again on every
// use. A purge or a device reset frees entries; a handle then finds the picture again as the
// cache has it (an archive picture loads again on its next Use, one handed in from memory
// once its owner hands it in again) and never points at a freed entry.
class TextureHandle {
 public:
  TextureHandle() = default;

  // TextureCache::Use with the held name: loaded on a miss and bound to stage 0; null when the
  // picture cannot be had.
  TextureEntry* Use() const;
  // TextureCache::Find: the entry as cached now, loading nothing; null when absent.
  TextureEntry* Find() const;

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }

 private:
  friend class TextureCache;
  explicit TextureHandle(std::string key) : name_(std::move(key)) {}

  std::string name_;
};

// The purge level that drops everything.
constexpr int kPurgeEverything = 3;

class TextureCache {
 public:
  ~TextureCache();

  // Finds the picture, loading it from the archives on a miss, and binds its first tile to
  // stage 0. Null for an empty name or a picture that cannot be had; a picture found nowhere is
  // looked for once, not on every frame, until the next purge. Adds no reference.
  TextureEntry* Use(std::string_view name);
  // The entry without loading or binding anything; null when absent.
  TextureEntry* Find(std::string_view name);

  // 1 when the picture is cached (a cached name only gains a reference), 0 otherwise.
  int LoadFromArchive(std::string_view name, uint32_t colourKey);
  // The cache takes the bytes in every case. An empty buffer only adds a reference to a name
  // already cached. With half-size pictures on, the textures hold the picture at half size.
  int LoadFromMemory(std::string_view name, std::vector<uint8_t> data, int level);
  // A transparent texture of the asked size, under the name as given.
  int CreateBlank(std::string_view name, int width, int height, int level, uint32_t colourKey);

  // Drops one reference; the entry goes when none is left.
  void Release(std::string_view name);
  // Drops every entry whose purge level is at most `level`, whatever its references.
  void Purge(int level);

  size_t EntryCount() const { return entries_.size(); }

  // The handle of a picture name as Use and the loaders key it (the bare file name); the
  // picture need not be cached yet.
  static TextureHandle Handle(std::string_view name);

 private:
  bool BuildPicture(TextureEntry& entry, const std::vector<uint8_t>& data, bool halfSize);

  std::map<std::string, TextureEntry, std::less<>> entries_;
  std::set<std::string, std::less<>> missing_;
};

TextureCache* GetTextureCache();
void DeleteTextureCache();

// The size a picture file declares: "BM" files at bytes 18 and 22 (little-endian), otherwise
// the first "IHDR" tag below byte 64 followed by two big-endian words. False when the file is
// too short or neither.
bool ReadPictureSize(const uint8_t* data, size_t size, int64_t* width, int64_t* height);

}  // namespace zeq
