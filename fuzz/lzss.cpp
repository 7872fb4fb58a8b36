// DecodeLzss on arbitrary streams, checked against a plain ring decoder. The encoder's round
// trip is fuzz_lzss_round_trip, so that this target keeps the decoder's speed.
#include "engine/lzss.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

// The stream format read the literal way: a real 4096-byte ring.
std::vector<uint8_t> DecodeWithRing(std::span<const uint8_t> packed, size_t unpackedSize) {
  std::vector<uint8_t> out(unpackedSize, 0);
  std::array<uint8_t, 4096> ring{};
  size_t write = 4078, in = 0, produced = 0;
  unsigned flags = 0;
  auto put = [&](uint8_t c) {
    out[produced++] = c;
    ring[write] = c;
    write = (write + 1) & 4095;
  };
  while (produced < unpackedSize) {
    flags >>= 1;
    if (!(flags & 0x100)) {
      if (in >= packed.size()) break;
      flags = packed[in++] | 0xFF00u;
    }
    if (flags & 1) {
      if (in >= packed.size()) break;
      put(packed[in++]);
    } else {
      if (in + 2 > packed.size()) break;
      const size_t position = packed[in] | ((packed[in + 1] & 0xF0u) << 4);
      const size_t length = (packed[in + 1] & 0x0Fu) + 3;
      in += 2;
      for (size_t k = 0; k < length && produced < unpackedSize; ++k) put(ring[(position + k) & 4095]);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the unpacked size; the rest is the stream.
  const size_t unpackedSize = data[0] | (data[1] << 8);
  const std::span<const uint8_t> packed(data + 2, size - 2);
  if (auto out = zeq::DecodeLzss(packed, unpackedSize)) {
    if (*out != DecodeWithRing(packed, unpackedSize)) std::abort();
  }
  return 0;
}
