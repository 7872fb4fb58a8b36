#include "engine/bare_file_name.h"

#include <gtest/gtest.h>

namespace zeq {
namespace {

TEST(BareFileName, DropsEveryFolderPartButKeepsCp932TrailBytes) {
  struct Case {
    const char* path;
    const char* bare;
  };
  const Case cases[] = {
      {"tap.wav", "tap.wav"},
      {"a\\b\\tap.wav", "tap.wav"},
      {"../../etc/passwd", "passwd"},
      {"/abs/x.png", "x.png"},
      {"folder\\", ""},
      {"", ""},
      // 0x95 0x5C is one double-byte character whose second byte is a backslash.
      {"\x95\x5C.wav", "\x95\x5C.wav"},
      {"dir\\\x95\x5C\x95\x5C.pa8", "\x95\x5C\x95\x5C.pa8"},
      // A lead byte at the very end has no trail byte to swallow.
      {"a\\\x95", "\x95"},
  };
  for (const Case& c : cases) EXPECT_EQ(BareFileName(c.path), c.bare) << c.path;
}

}  // namespace
}  // namespace zeq
