// The .pa8 reader on arbitrary bytes: as a whole file, and with the fixed 134 KB image table
// spliced in after the first 72 bytes, so that short inputs reach the frames too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/pa8_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)zeq::ParsePa8({data, size});
  if (size >= zeq::kPa8HeaderSize) {
    std::vector<uint8_t> spliced(data, data + zeq::kPa8HeaderSize);
    spliced.resize(zeq::kPa8FramesOffset, 0);
    spliced.insert(spliced.end(), data + zeq::kPa8HeaderSize, data + size);
    (void)zeq::ParsePa8(spliced);
  }
  return 0;
}
