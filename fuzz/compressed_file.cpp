// ReadCompressedFile on arbitrary file contents.
#include "engine/compressed_file.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const zeq::fuzz::ScratchFolder folder("compressed");
  // The codec is reused, so state left by one input carries into the next.
  static const auto codec = std::make_unique<zeq::LzssCodec>();
  if (!folder.Write("zeq1000.dat", data, size)) return 0;
  const auto content = zeq::ReadCompressedFile(folder.Path(), *codec, "zeq1000.dat");
  // Refused contents pass; an accepted file must have exactly the length in the codec's header
  // after the read.
  if (content && content->size() != codec->header.unpackedSize) std::abort();
  return 0;
}
