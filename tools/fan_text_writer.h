// "fan.txt", the favourite hands' headings and descriptions: one line each in CP932, ended by
// CR LF. Line pair 2m, 2m + 1 is hand m; lines 0 and 1 are the file's title.
#pragma once

#include <string>
#include <vector>

#include "tools/bytes.h"

namespace zeq::tools {

// The lines (UTF-8) in CP932, each followed by CR LF.
Bytes WriteFanText(const std::vector<std::string>& utf8Lines);

}  // namespace zeq::tools
