// The bytes of a data file, as every writer in tools/ hands them out.
#pragma once

#include <cstdint>
#include <vector>

namespace zeq::tools {

using Bytes = std::vector<uint8_t>;

}  // namespace zeq::tools
