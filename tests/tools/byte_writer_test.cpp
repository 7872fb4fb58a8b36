/*
 * Checks that a string written into a fixed-size field fills exactly that size, cut or padded with
 * NULs, and still ends in a NUL. The first test drives the writer directly, the second looks at
 * the entry name inside a packed archive.
 */
#include "tools/byte_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/archive.h"
#include "tools/archive_writer.h"

namespace zeq::tools {
namespace {

TEST(ByteWriterTest, FixedStringsAlwaysEndInANul) {
  const struct {
    std::string text;
    size_t size;
    std::string expected;
  } cases[] = {
      {"abc", 5, std::string("abc\0\0", 5)},     {"abcd", 5, std::string("abcd\0", 5)},
      {"abcde", 5, std::string("abcd\0", 5)},  // exactly as long as the field
      {"abcdefgh", 5, std::string("abcd\0", 5)}, {"", 2, std::string(2, '\0')},
      {"abc", 1, std::string(1, '\0')},          {"abc", 0, ""},
  };
  for (const auto& c : cases) {
    ByteWriter out;
    out.FixedString(c.text, c.size);
    // Building the string from iterators keeps the NULs, so the padding and the total size are
    // compared too.
    EXPECT_EQ(std::string(out.View().begin(), out.View().end()), c.expected) << c.text << " in " << c.size;
  }
}

TEST(ByteWriterTest, ArchiveNamesOfTheFieldsLengthOrMoreAreCutBeforeTheNul) {
  // One short of the field, exactly the field and 40 beyond it must all leave the same bytes: size
  // - 1 letters, then the NUL.
  for (size_t length : {kArchiveEntryNameSize - 1, kArchiveEntryNameSize, kArchiveEntryNameSize + 40}) {
    const Bytes archive = PackArchive({{std::string(length, 'n'), {1, 2, 3}}});
    const auto field = archive.begin() + kArchiveHeaderSize;
    const std::string name(field, field + kArchiveEntryNameSize);
    EXPECT_EQ(name, std::string(kArchiveEntryNameSize - 1, 'n') + '\0') << length;
  }
}

}  // namespace
}  // namespace zeq::tools
