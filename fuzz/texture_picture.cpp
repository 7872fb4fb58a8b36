// Pictures as the texture cache builds them: decoded, colour-keyed, cut into a grid of tiles
// (the device's largest texture is 64, so most pictures take the tiled path) or copied at half
// size. From a loose file or the base archive on first use, or handed in from memory with
// half-size pictures on or off. The first byte picks the way in (bit 0: packed, bit 1: from
// memory, bit 2: half size, bit 3: a colour key); the rest is the picture file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/game_options.h"
#include "engine/quad_drawer.h"
#include "engine/texture_cache.h"
#include "fuzz/fuzzer_flags.h"
#include "fuzz/offscreen_game.h"

namespace {

zeq::fuzz::OffscreenGame* game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // A picture costs its 64 MB at most, its tiles as much again.
  zeq::fuzz::AddDefaultFlags(argc, argv, {"-malloc_limit_mb=160"});
  static zeq::fuzz::OffscreenGame offscreen(argc, argv, "texture_picture", 64);
  game = &offscreen;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  zeq::TextureCache* textures = zeq::GetTextureCache();
  auto& options = zeq::GetGameOptions()->working[0];
  options =
      (mode & 4) != 0 ? options | zeq::kOptionHalfSizeTextures : options & ~zeq::kOptionHalfSizeTextures;
  if ((mode & 2) != 0) {
    textures->LoadFromMemory("fuzz.png", std::vector<uint8_t>(data + 1, data + size), 1);
  } else {
    game->Serve("fuzz.png", data + 1, size - 1, (mode & 1) != 0);
    textures->LoadFromArchive("fuzz.png", (mode & 8) != 0 ? 0xFF000000u : 0);
  }
  if (const zeq::TextureEntry* entry = textures->Use("fuzz.png")) {
    game->Frame([&] {
      zeq::GetGraphicsDevice()->DrawSprite(entry, {0, 0, float(entry->imageWidth), float(entry->imageHeight)},
                                           {0, 0, 800, 600}, 1, 30, 100, 50);
    });
  }
  textures->Purge(1);
  return 0;
}
