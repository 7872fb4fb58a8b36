// .x models as the game loads and draws them: frames, meshes with their materials and
// textures, animation binding and the first-key poses, through the model cache from a loose
// file or the base archive, then drawn every way a model is drawn. The first byte picks the way
// in (bit 0: packed); the rest is the file.
#include <cstddef>
#include <cstdint>

#include "engine/game_options.h"
#include "engine/model_cache.h"
#include "engine/texture_cache.h"
#include "fuzz/offscreen_game.h"
#include "platform/image.h"

namespace {

zeq::fuzz::OffscreenGame* game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static zeq::fuzz::OffscreenGame offscreen(argc, argv, "x_model", 64);
  game = &offscreen;
  // The texture the demo models name, and one to swap it for.
  game->Keep("mjtx0201.png", zeq::platform::EncodePng(zeq::platform::Image(8, 8, 0xFF336699u)));
  game->Keep("swap.png", zeq::platform::EncodePng(zeq::platform::Image(8, 8, 0x80FFFFFFu)));
  zeq::GetGameOptions()->working[0] |= zeq::kOptionShadows;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  game->Serve("fuzz.x", data + 1, size - 1, (data[0] & 1) != 0);
  zeq::XModel& model = *zeq::GetModelCache()->Get("fuzz.x")->model;
  zeq::TextureCache* textures = zeq::GetTextureCache();
  game->Frame([&] {
    model.Draw({0, 0, 0});
    model.DrawWithShadow({1, 0, 2});
    const zeq::platform::Mat4 upright;
    model.DrawWithShadow({0, 1, 0}, &upright);
    const zeq::platform::Vec3 rotation{30, 45, 400};
    model.DrawWithTextureSwap(textures->Use("mjtx0201.png"), textures->Use("swap.png"), {0, 0, 1}, &rotation);
    const zeq::platform::ColourValue emissive{0.5f, 0.25f, 0, 1};
    model.DrawWithTextureSwapAlpha(nullptr, nullptr, 50, &emissive, {2, 0, 0}, &rotation);
  });
  zeq::GetModelCache()->ReleaseAll();
  // Texture names come from the file: forget them, so that the cache does not grow over a run.
  textures->Purge(0);
  return 0;
}
