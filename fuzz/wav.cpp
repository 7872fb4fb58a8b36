// Sound effects come from data archives: any bytes must decode to a clip or be refused, with
// no crash and no allocation out of proportion to the file.
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto clip = zeq::platform::DecodeWav({data, size});
  if (clip && !clip->samples.empty()) {
    volatile int16_t sink = clip->samples.back();
    (void)sink;
  }
  return 0;
}
