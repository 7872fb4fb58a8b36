// The audio thread's work per device buffer: mixing 1024 frames of N overlapping sound effects
// (each started, mixed to its end and dropped).
// The game rarely has more than a handful at once; 64 shows how far it stretches.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio.h"

namespace {

void MixOverlappingVoices(benchmark::State& state) {
  auto clip = std::make_shared<zeq::platform::SoundClip>();
  clip->samples.assign(1024 * 2, 1000);  // exactly one buffer, so every voice ends in it
  zeq::platform::AudioMixer mixer;
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) mixer.PlayClip(clip);
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(MixOverlappingVoices)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
