// Picture scenes: parsing a scene of twelve 800 x 600 pictures (reading the file, unpacking
// each picture and registering it with the texture cache), and one frame drawing a picture step
// of twelve such layers, on the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_device.h"
#include "engine/graphics_device.h"
#include "engine/pg8_scene.h"
#include "engine/texture_cache.h"
#include "platform/image.h"
#include "tools/pg8_writer.h"

namespace {

using namespace zeq;

constexpr int kPictures = 12;

// A picture with some texture to it, so its PNG and its packed stream are not trivially small.
tools::Bytes BenchPicture(int index) {
  platform::Image image(800, 600, 0);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const auto v = static_cast<uint32_t>((x * (index + 3) + y * 7 + ((x ^ y) & 15)) & 0xFF);
      image.At(x, y) = 0x80000000u | v << 16 | (255 - v) << 8 | static_cast<uint32_t>(index * 20);
    }
  }
  return platform::EncodePng(image);
}

tools::Bytes BenchScene() {
  tools::Pg8SceneSource source;
  Pg8Step step = tools::MakePg8PictureStep(255);
  for (int i = 0; i < kPictures; ++i) {
    source.resources.push_back(
        {kPg8PictureResource, "bench_scene_" + std::to_string(i) + ".png", 0, 0, BenchPicture(i)});
    step.layers[static_cast<size_t>(i)].resource = i;
    step.layers[static_cast<size_t>(i)].x = static_cast<float>(i * 4);
    step.layers[static_cast<size_t>(i)].opacity = 50;
  }
  source.steps = {step, step};
  return tools::WritePg8(source);
}

void BM_ParseSceneOfTwelvePictures(benchmark::State& state) {
  auto window = bench::StartBenchDevice(state);
  if (!window) return;
  const tools::Bytes file = BenchScene();
  for (auto _ : state) {
    Pg8Scene scene;
    scene.Parse(file);
    state.PauseTiming();
    scene.ReleaseResources();  // so the next parse registers every picture again
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
  DeleteGraphicsDevice();
}
BENCHMARK(BM_ParseSceneOfTwelvePictures)->Unit(benchmark::kMillisecond);

void BM_DrawPictureOfTwelveLayers(benchmark::State& state) {
  auto window = bench::StartBenchDevice(state);
  if (!window) return;
  Pg8Scene scene;
  scene.Parse(BenchScene());
  platform::DrawDevice* device = GetDrawDevice();
  for (auto _ : state) {
    device->BeginScene();
    device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
    scene.DrawPicture(0, 1.0f, nullptr);
    device->EndScene();
    GetGraphicsDevice()->PresentFrame();
  }
  DeleteGraphicsDevice();
}
BENCHMARK(BM_DrawPictureOfTwelveLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
