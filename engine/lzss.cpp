#include "engine/lzss.h"

#include <array>

namespace zeq {

size_t DecodeLzssInto(std::span<const uint8_t> packed, std::span<uint8_t> out) {
  std::array<uint8_t, kLzssRingSize> ring{};
  constexpr unsigned kRingMask = kLzssRingSize - 1;
  unsigned write = kLzssFirstWrite;
  unsigned flags = 0;  // bits 8-15 count down the items left in the current group
  const uint8_t* in = packed.data();
  const uint8_t* const inEnd = in + packed.size();
  uint8_t* dst = out.data();
  uint8_t* const dstEnd = dst + out.size();

  while (dst < dstEnd) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (in == inEnd) break;
      flags = *in++ | 0xFF00u;
    }
    if (flags & 1) {
      if (in == inEnd) break;
      const uint8_t c = *in++;
      *dst++ = c;
      ring[write] = c;
      write = (write + 1) & kRingMask;
    } else {
      if (inEnd - in < 2) break;
      unsigned position = in[0] | ((in[1] & 0xF0u) << 4);
      unsigned length = (in[1] & 0x0Fu) + kLzssMinMatch;
      in += 2;
      // Byte by byte through the ring: a reference may overlap the bytes it produces.
      for (; length > 0 && dst < dstEnd; --length) {
        const uint8_t c = ring[position];
        position = (position + 1) & kRingMask;
        *dst++ = c;
        ring[write] = c;
        write = (write + 1) & kRingMask;
      }
    }
  }
  return static_cast<size_t>(dst - out.data());
}

std::optional<std::vector<uint8_t>> DecodeLzss(std::span<const uint8_t> packed, uint64_t unpackedSize) {
  if (unpackedSize > MaxLzssUnpackedSize(packed.size())) return std::nullopt;
  std::vector<uint8_t> out(static_cast<size_t>(unpackedSize));  // zero-filled
  DecodeLzssInto(packed, out);
  return out;
}

}  // namespace zeq
