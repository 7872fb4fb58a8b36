/*
 * Converts each line to CP932 separately and ends it with CR LF, the last one included.
 */
#include "tools/fan_text_writer.h"

#include "platform/cp932.h"

namespace zeq::tools {

Bytes WriteFanText(const std::vector<std::string>& utf8Lines) {
  std::string text;
  for (const std::string& line : utf8Lines) {
    text += platform::Utf8ToCp932(line);
    text += "\r\n";
  }
  return Bytes(text.begin(), text.end());
}

}  // namespace zeq::tools
