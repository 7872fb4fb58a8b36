#include "engine/lzss.h"

#include <cstring>

namespace zeq {

size_t DecodeLzssInto(std::span<const uint8_t> packed, std::span<uint8_t> out) {
  // The ring is never materialised: `out` holds every byte produced so far, and ring position
  // p, seen from output index o, was last written d = (write(o) - p) mod 4096 bytes back (4096
  // for d = 0), where write(o) = (4078 + o) mod 4096. Before the output reaches that far back
  // the ring still holds its initial zeros.
  constexpr size_t kRingMask = kLzssRingSize - 1;
  const uint8_t* in = packed.data();
  const uint8_t* const inEnd = in + packed.size();
  uint8_t* const begin = out.data();
  uint8_t* dst = begin;
  uint8_t* const dstEnd = dst + out.size();
  unsigned flags = 0;  // bits 8-15 count down the items left in the current group

  while (dst < dstEnd) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (in == inEnd) break;
      flags = *in++ | 0xFF00u;
    }
    if (flags & 1) {
      if (in == inEnd) break;
      *dst++ = *in++;
      continue;
    }
    if (inEnd - in < 2) break;
    const size_t position = in[0] | ((in[1] & 0xF0u) << 4);
    size_t length = (in[1] & 0x0Fu) + kLzssMinMatch;
    in += 2;
    const size_t produced = static_cast<size_t>(dst - begin);
    size_t distance = (kLzssFirstWrite + produced - position) & kRingMask;
    if (distance == 0) distance = kLzssRingSize;
    if (length > static_cast<size_t>(dstEnd - dst)) length = static_cast<size_t>(dstEnd - dst);
    if (distance <= produced && distance >= length) {
      std::memcpy(dst, dst - distance, length);  // the common case: no overlap, no zeros
      dst += length;
      continue;
    }
    // Byte by byte: the reference overlaps the bytes it produces, or starts in the zeros.
    for (size_t k = 0; k < length; ++k, ++dst) {
      *dst = static_cast<size_t>(dst - begin) >= distance ? *(dst - distance) : 0;
    }
  }
  return static_cast<size_t>(dst - begin);
}

std::optional<std::vector<uint8_t>> DecodeLzss(std::span<const uint8_t> packed, uint64_t unpackedSize) {
  if (unpackedSize > MaxLzssUnpackedSize(packed.size())) return std::nullopt;
  std::vector<uint8_t> out(static_cast<size_t>(unpackedSize));  // zero-filled
  DecodeLzssInto(packed, out);
  return out;
}

}  // namespace zeq
