// Text surfaces copied into their textures on the device: any surface size against any
// texture size and tile grid (the device's largest texture is 64, so the named message texture
// is a grid of tiles), with text from the input drawn first. Bytes 0-3 pick the surface's and a
// blank texture's sizes, byte 4 the font height and the draw; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/graphics_device.h"
#include "engine/text_surface.h"
#include "engine/texture_cache.h"
#include "fuzz/offscreen_game.h"

namespace {

zeq::fuzz::OffscreenGame* game = nullptr;

// 1..1021 in steps of 4: sizes around and between the tiles.
int SideFrom(uint8_t byte) { return 1 + byte * 4; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static zeq::fuzz::OffscreenGame offscreen(argc, argv, "text_upload", 64);
  game = &offscreen;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  zeq::TextSurface surface;
  if (surface.Create(SideFrom(data[0]), SideFrom(data[1]), 32) == 0) return 0;
  constexpr int kHeights[] = {12, 16, 24, 60};
  const int height = kHeights[data[4] & 3];
  const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);
  if ((data[4] & 4) != 0) {
    surface.DrawTextWrapped(text, surface.width(), surface.height(), height);
  } else {
    surface.DrawTextBlock(text, height);
  }
  surface.UploadToMessageTexture();
  zeq::TextureCache* textures = zeq::GetTextureCache();
  if (textures->CreateBlank("FUZZTEXTURE", SideFrom(data[2]), SideFrom(data[3]), 1, 0) != 0) {
    surface.UploadToTexture(textures->Find("FUZZTEXTURE"));
    textures->Release("FUZZTEXTURE");
  }
  surface.Clear();
  return 0;
}
