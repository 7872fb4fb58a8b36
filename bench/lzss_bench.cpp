// LZSS throughput on a 4 MiB payload that mixes text-like and picture-like data, as the
// archives and the save file hold.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/lzss.h"
#include "engine/lzss_codec.h"

namespace {

// The fixed seed gives the same bytes on every run, so results can be compared. Text fills the
// first half, running over by at most part of a line, and pixels fill the rest.
std::vector<uint8_t> MixedPayload() {
  constexpr size_t kSize = 4 << 20;
  std::vector<uint8_t> bytes;
  bytes.reserve(kSize);
  std::mt19937 generator(2024);
  // Text: lines of words from a small vocabulary.
  const char* words[] = {"riichi", "tsumo", "ron", "pon", "chi", "kan", "dora", "east", "south", "dealer"};
  while (bytes.size() < kSize / 2) {
    std::string line;
    for (int w = 0; w < 8; ++w) line += std::string(words[generator() % 10]) + ' ';
    line += "\r\n";
    bytes.insert(bytes.end(), line.begin(), line.end());
  }
  // Pictures: 32-bit pixels of gradients with noise and flat runs.
  for (uint32_t y = 0; bytes.size() < kSize; ++y) {
    for (uint32_t x = 0; x < 512 && bytes.size() < kSize; ++x) {
      // Flat 64 x 64 squares form diagonal bands and get no noise; elsewhere 0 to 7 is added,
      // wrapping in the byte, so 255 + 7 becomes 6.
      const bool flat = (x / 64 + y / 64) % 3 == 0;
      const uint8_t noise = flat ? 0 : static_cast<uint8_t>(generator() & 7);
      bytes.insert(bytes.end(), {static_cast<uint8_t>(x / 2 + noise), static_cast<uint8_t>(y + noise),
                                 static_cast<uint8_t>((x ^ y) & 0xF0), 0xFF});
    }
  }
  // Pixels are added four bytes at a time after text of arbitrary length, so the last one can pass
  // kSize by up to three bytes.
  bytes.resize(kSize);
  return bytes;
}

// Built on the first call, then shared by both benchmarks.
const std::vector<uint8_t>& Payload() {
  static const std::vector<uint8_t> payload = MixedPayload();
  return payload;
}

void BM_LzssEncode(benchmark::State& state) {
  const auto codec = std::make_unique<zeq::LzssCodec>();
  size_t packedSize = 0;
  for (auto _ : state) {
    auto packed = codec->Encode(Payload());
    packedSize = packed.size();
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Payload().size()));
  // Packed size over original size, so lower means tighter packing.
  state.counters["ratio"] = static_cast<double>(packedSize) / static_cast<double>(Payload().size());
}
BENCHMARK(BM_LzssEncode)->Unit(benchmark::kMillisecond);

void BM_LzssDecode(benchmark::State& state) {
  // Packing happens once, before the loop, so only decoding is timed.
  const auto packed = std::make_unique<zeq::LzssCodec>()->Encode(Payload());
  for (auto _ : state) {
    auto out = zeq::DecodeLzss(packed, Payload().size());
    benchmark::DoNotOptimize(out->data());
  }
  // Counts unpacked bytes, as the encoder's benchmark does, so the two speeds compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Payload().size()));
}
BENCHMARK(BM_LzssDecode)->Unit(benchmark::kMillisecond);

}  // namespace
