#include "engine/bare_file_name.h"

#include <algorithm>

namespace zeq {

std::string BareFileName(std::string_view path) {
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      ++i;  // a CP932 lead byte: the next byte is part of the same character
    } else if (c == '/' || c == '\\') {
      start = i + 1;
    }
  }
  return std::string(path.substr(std::min(start, path.size())));
}

}  // namespace zeq
