// Laying out the game's texts: a two-line message band, its measurement, a whole typewriter
// message, a word-wrapped speech balloon, and one typewriter update on the real device (one
// character and the copy of the whole surface into the message texture). Fonts and glyphs are
// warm after the first run, as they are in play.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/graphics_device.h"
#include "engine/text_surface.h"
#include "engine/texture_cache.h"
#include "platform/cp932.h"
#include "platform/window.h"

namespace {

const std::string& Message() {
  static const std::string text = zeq::platform::Utf8ToCp932(
      "東家の親番です。リーチをかけますか？「ロン」と言えば和了です。\\\\"
      "点数は１２０００点、残りの山は３４枚です。");
  return text;
}

void BM_DrawMessageBlock(benchmark::State& state) {
  zeq::TextSurface surface;
  surface.Create(800, 96, 32);
  for (auto _ : state) {
    surface.Reset();
    benchmark::DoNotOptimize(surface.DrawTextBlock(Message(), 32));
  }
}
BENCHMARK(BM_DrawMessageBlock);

void BM_MeasureMessage(benchmark::State& state) {
  zeq::TextSurface surface;
  surface.Create(800, 96, 32);
  for (auto _ : state) benchmark::DoNotOptimize(surface.MeasureTextBlock(Message(), 32));
}
BENCHMARK(BM_MeasureMessage);

void BM_TypewriterMessage(benchmark::State& state) {
  zeq::TextSurface surface;
  surface.Create(800, 96, 32);
  for (auto _ : state) {
    surface.Reset();
    while (surface.DrawTextProgressive(Message(), 32, false) == 0) {
    }
  }
}
BENCHMARK(BM_TypewriterMessage);

void BM_DrawSpeechBalloon(benchmark::State& state) {
  zeq::TextSurface surface;
  surface.Create(256, 128, 32);
  for (auto _ : state) {
    surface.Reset();
    surface.DrawTextAt(Message(), 208, 128, 16, true);
  }
}
BENCHMARK(BM_DrawSpeechBalloon);

void BM_TypewriterUpdateWithUpload(benchmark::State& state) {
  std::unique_ptr<zeq::platform::Window> window = zeq::platform::Window::Create("zeq bench");
  zeq::GraphicsDevice* graphics = zeq::GetGraphicsDevice();
  if (!window || graphics->CreateDevice(window.get(), 1) != 0) {
    state.SkipWithError("no drawing device");
    zeq::DeleteTextureCache();
    zeq::DeleteGraphicsDevice();
    return;
  }
  zeq::TextSurface& band = graphics->textSurfaces[0];
  for (auto _ : state) {
    if (band.DrawTextProgressive(Message(), 32, false) == 1) band.Reset();
  }
  zeq::DeleteTextureCache();
  zeq::DeleteGraphicsDevice();
}
BENCHMARK(BM_TypewriterUpdateWithUpload)->Unit(benchmark::kMicrosecond);

}  // namespace
