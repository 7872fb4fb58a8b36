/*
 * Checks the two sets of CP932 characters that may not begin or end a line, as whole lists and by
 * single lookups.
 */
#include "engine/line_breaking.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace zeq {
namespace {

std::string Utf8Of(std::span<const uint16_t> codes) {
  std::string bytes;
  for (const uint16_t code : codes) {
    // Double-byte codes go out lead byte first: 0x8175 becomes 0x81, 0x75, the bytes of 「.
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
  }
  return platform::Cp932ToUtf8(bytes);
}

TEST(LineBreakingTest, ListsHoldTheJapaneseMarks) {
  EXPECT_EQ(Utf8Of(NoLineStartCodes()), "、。，．・？！゛゜ヽヾゝゞ々ー）］｝」』!),.:;?]}｡｣､･ｰﾞﾟ");
  EXPECT_EQ(Utf8Of(NoLineEndCodes()), "（［｛「『([{｢");
}

TEST(LineBreakingTest, MembershipIsByWholeCharacter) {
  EXPECT_TRUE(MayNotBeginLine(0x8176));  // 」
  EXPECT_TRUE(MayNotBeginLine('!'));
  EXPECT_FALSE(MayNotBeginLine('A'));
  EXPECT_FALSE(MayNotBeginLine(0x8175));  // 「
  EXPECT_TRUE(MayNotEndLine(0x8175));
  EXPECT_TRUE(MayNotEndLine('('));
  EXPECT_FALSE(MayNotEndLine(')'));
  // The trail byte of a double-byte character is no single-byte mark: 0x8129 is no '('.
  EXPECT_FALSE(MayNotEndLine(0x8128));
  // 0x8121 ends in 0x21, the code of '!', just as 0x8128 ends in 0x28, that of '('.
  EXPECT_FALSE(MayNotBeginLine(0x8121));
}

}  // namespace
}  // namespace zeq
