// Writes .pa8 sprite animations (the layout is described with the reader, engine/pa8_file.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/pa8_file.h"

namespace zeq::tools {

// Names longer than 259 bytes are cut so that each field keeps its terminating NUL; at most
// 256 image names are written.
std::vector<uint8_t> WritePa8(const Pa8File& file);

}  // namespace zeq::tools
