// The game's one compression: LZSS over a 4096-byte ring that starts zeroed, with the first
// byte written at 4078 and references of 3 to 18 bytes. Archives, the resources inside scene
// and character files, and the save file all use it.
//
// Stream: groups of one flag byte and up to eight items, flag bits taken from the least
// significant up. Bit 1: a literal byte. Bit 0: a reference b0 b1 to ring position
// b0 | (b1 & 0xF0) << 4 of length (b1 & 0x0F) + 3. There is no end marker: the stream ends
// when its bytes run out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zeq {

constexpr int kLzssRingSize = 4096;
constexpr int kLzssMaxMatch = 18;
constexpr int kLzssMinMatch = 3;
constexpr int kLzssFirstWrite = kLzssRingSize - kLzssMaxMatch;  // 4078

// The most bytes `packedSize` stream bytes can ever produce: every flag byte with eight
// 18-byte references gives 144 bytes for 17, and a last short group at most 18 more. Sizes
// read from a file above this are damage, refused before anything is allocated.
constexpr uint64_t MaxLzssUnpackedSize(uint64_t packedSize) { return 9 * packedSize + 18; }

// Decodes `packed` into `out`, stopping when either is used up or an item is cut short.
// Returns the number of bytes produced; the rest of `out` is left as it was.
size_t DecodeLzssInto(std::span<const uint8_t> packed, std::span<uint8_t> out);

// A block of exactly `unpackedSize` bytes: the decoded stream, zero-filled behind a stream
// that ends early. nullopt when `unpackedSize` exceeds what `packed` could produce.
// Keeps its ring on the stack: safe on any thread.
std::optional<std::vector<uint8_t>> DecodeLzss(std::span<const uint8_t> packed, uint64_t unpackedSize);

}  // namespace zeq
