// Pictures come from data archives: any bytes must decode or be refused, never crash.
#include <cstddef>
#include <cstdint>

#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto image = zeq::platform::DecodeImage(data, size);
  if (image) {
    volatile uint32_t sink = image->pixels.empty() ? 0 : image->pixels.back();
    (void)sink;
  }
  return 0;
}
