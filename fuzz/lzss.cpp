// DecodeLzss on arbitrary streams, and the encoder's round trip on arbitrary content.
#include "engine/lzss.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/lzss_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the unpacked size; the rest is the stream.
  const size_t unpackedSize = data[0] | (data[1] << 8);
  const std::span<const uint8_t> packed(data + 2, size - 2);
  if (auto out = zeq::DecodeLzss(packed, unpackedSize); out && out->size() != unpackedSize) std::abort();

  static const auto codec = std::make_unique<zeq::LzssCodec>();
  const auto stream = codec->Encode(packed);
  const auto back = zeq::DecodeLzss(stream, packed.size());
  if (!back || !std::equal(back->begin(), back->end(), packed.begin(), packed.end())) std::abort();
  return 0;
}
