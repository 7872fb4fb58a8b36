// Pictures come from data archives: any bytes must decode or be refused, never crash, and never
// cost far more memory than the file's size stands for: the malloc limit set below fails the
// run on any single allocation above it (the seeds hold run-length files that once asked for a
// gigabyte). The texture cache's header sniff must agree with every picture that decodes, or it
// would refuse a good one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/texture_cache.h"
#include "fuzz/fuzzer_flags.h"
#include "platform/image.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The largest picture libFuzzer's inputs can reach stays well below this.
  zeq::fuzz::AddDefaultFlags(argc, argv, {"-malloc_limit_mb=64"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto image = zeq::platform::DecodeImage(data, size);
  int64_t width = 0, height = 0;
  const bool sized = zeq::ReadPictureSize(data, size, &width, &height);
  if (image) {
    volatile uint32_t sink = image->pixels.empty() ? 0 : image->pixels.back();
    (void)sink;
    if (!sized || width != image->width || (height != image->height && height != -int64_t{image->height})) {
      std::abort();
    }
  }
  return 0;
}
