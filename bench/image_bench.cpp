// Refusing a run-length BMP whose header asks for far more than its bytes hold: it must cost
// next to nothing, where decoding first took seconds and a gigabyte.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/image.h"

namespace {

// 16384 x 16384 at 8 or 4 bits per pixel, two palette entries and the end-of-picture code.
std::vector<uint8_t> EmptyRunLengthBmp(uint16_t bits) {
  std::vector<uint8_t> b(64, 0);
  const auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
  b[0] = 'B', b[1] = 'M';
  put32(2, 64);
  put32(10, 62);
  put32(14, 40);
  put32(18, 16384);
  put32(22, 16384);
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bits);
  put32(30, bits == 8 ? 1 : 2);
  put32(46, 2);
  b[63] = 1;
  return b;
}

void BM_RefuseRunLengthBmpBomb(benchmark::State& state) {
  const std::vector<uint8_t> bytes = EmptyRunLengthBmp(static_cast<uint16_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(zeq::platform::DecodeImage(bytes.data(), bytes.size()));
  }
}
BENCHMARK(BM_RefuseRunLengthBmpBomb)->Arg(8)->Arg(4);

}  // namespace
