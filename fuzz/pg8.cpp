// The .pg8 reader on arbitrary bytes: as a whole file, and with the fixed 72 KB resource table
// taken from the input's first bytes and spliced after a header and texts, so that short inputs
// reach the packed data and the steps too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/pg8_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)zeq::ReadPg8File({data, size});
  // The first 4 bytes give the step count; the next 284 bytes are copied into every record of
  // the table; the rest is the packed data and the steps.
  constexpr size_t kCount = 4, kRecord = zeq::kPg8ResourceSize;
  if (size < kCount + kRecord) return 0;
  std::vector<uint8_t> spliced(zeq::kPg8DataOffset, 0);
  std::copy_n(data, kCount, spliced.begin() + zeq::kPg8StepCountOffset);
  for (size_t i = 0; i < zeq::kPg8ResourceCount; ++i)
    std::copy_n(data + kCount, kRecord, spliced.begin() + zeq::kPg8ResourceTableOffset + i * kRecord);
  spliced.insert(spliced.end(), data + kCount + kRecord, data + size);
  (void)zeq::ReadPg8File(spliced);
  return 0;
}
