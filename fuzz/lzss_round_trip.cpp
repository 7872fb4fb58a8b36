// The LZSS encoder on arbitrary content: the decoder must give back exactly what went in.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/lzss.h"
#include "engine/lzss_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto codec = std::make_unique<zeq::LzssCodec>();
  const std::span<const uint8_t> content(data, size);
  const auto stream = codec->Encode(content);
  const auto back = zeq::DecodeLzss(stream, content.size());
  if (!back || !std::equal(back->begin(), back->end(), content.begin(), content.end())) std::abort();
  return 0;
}
