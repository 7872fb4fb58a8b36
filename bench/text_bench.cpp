// Laying out the game's texts: a two-line message band, its measurement, one typewriter
// step and a word-wrapped speech balloon. Fonts and glyphs are warm after the first run, as
// they are in play.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text_surface.h"
#include "platform/cp932.h"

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

}  // namespace
