// A busy 2D frame: 400 textured quads from one picture, each bound and drawn the way the
// screens do it (TextureCache::Use, then DrawSprite), cleared and presented on the software
// renderer. Reported as CPU time per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_device.h"
#include "engine/graphics_device.h"
#include "engine/texture_cache.h"
#include "platform/image.h"
#include "platform/window.h"

namespace {

using namespace zeq;

void BM_FrameOf400TexturedQuads(benchmark::State& state) {
  auto window = bench::StartBenchDevice(state);
  if (!window) return;
  GraphicsDevice* graphics = GetGraphicsDevice();
  platform::Image picture(64, 64, 0xC0FFFFFFu);
  GetTextureCache()->LoadFromMemory("bench.png", platform::EncodePng(picture), kNamedTextureLevel);
  platform::DrawDevice* device = GetDrawDevice();
  for (auto _ : state) {
    device->BeginScene();
    device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
    for (int i = 0; i < 400; ++i) {
      const float x = static_cast<float>((i % 20) * 40), y = static_cast<float>((i / 20) * 30);
      TextureEntry* entry = GetTextureCache()->Use("bench.png");
      graphics->DrawSprite(entry, {0, 0, 64, 64}, {x, y, x + 40, y + 30}, 0.8f, i % 360, 100, 100);
    }
    device->EndScene();
    graphics->PresentFrame();
  }
  DeleteTextureCache();
  DeleteGraphicsDevice();
}
BENCHMARK(BM_FrameOf400TexturedQuads)->Unit(benchmark::kMicrosecond);

}  // namespace
