#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace zeq::platform {
namespace {

TEST(Cp932Test, CharacterLengthsNeverReachPastTheText) {
  struct Case {
    std::string bytes;
    int length;
  };
  const Case cases[] = {
      {"A", 1},        {"\\", 1},       {"\xB1", 1},                       // ASCII, backslash, half-width ｱ
      {"\xA1", 1},     {"\xDF", 1},                                        // the ends of the half-width range
      {"\x83\x5C", 2}, {"\x95\x5C", 2}, {"\xFC\xFC", 2},                   // ソ and 表 end in 0x5C
      {"\x81\x40", 2}, {"\x81\x7E", 2}, {"\x81\x80", 2}, {"\x89\xFC", 2},  // the ends of the trail ranges
      {"\x9F\x40", 2}, {"\xE0\x40", 2}, {"\xFC\x40", 2},                   // the ends of the lead ranges
      {"\x83", 0},     {"\x83\x20", 0}, {"\xE0\x7F", 0},                   // lead at the end, bad trail bytes
      {"\x81\x3F", 0}, {"\x81\x7F", 0}, {"\x81\xFD", 0},                   // just outside the trail ranges
      {"\x80", 0},     {"\xA0", 0},     {"\xFD", 0},     {"\xFF", 0},      // no character
  };

  for (const Case& c : cases) {
    EXPECT_EQ(Cp932CharLength(c.bytes, 0), c.length)
        << std::hex << (static_cast<unsigned>(c.bytes[0]) & 0xFF);
  }
  EXPECT_EQ(Cp932CharLength("A", 1), 0);
}

TEST(Cp932Test, MapsLikeCodePage932) {
  struct Case {
    uint16_t code;
    char32_t expected;
  };
  const Case cases[] = {
      {0x5C, U'\\'},       {0x7E, U'~'},      {0x41, U'A'},       // backslash and tilde stay
      {0xB1, U'\uFF71'},   {0xA1, U'\uFF61'}, {0xDF, U'\uFF9F'},  // half-width, the range's ends
      {0x835C, U'ソ'},     {0x955C, U'表'},   {0x82A0, U'あ'},    // ソ and 表 end in 0x5C
      {0x8160, U'～'},     {0x8141, U'、'},   {0x88EA, U'一'},    // 0x8160 is the CP932 wave
      {0x8140, U'\u3000'}, {0x817E, U'×'},    {0x8180, U'÷'},     // the ends of the trail ranges
      {0x89FC, U'改'},     {0x9FFC, U'滌'},   {0xE040, U'漾'},    // ... and of the lead ranges
      {0xFC4B, U'黑'},     {0x81AD, 0},       {0x00, 0},          // the last code; unassigned
  };

  for (const Case& c : cases) EXPECT_EQ(Cp932ToUnicode(c.code), c.expected) << std::hex << c.code;
}

TEST(Cp932Test, ConvertsWholeTextsBothWays) {
  const std::string utf8 = "表示ソフト\\テスト～ｱA";
  const std::string cp932 = Utf8ToCp932(utf8);
  EXPECT_EQ(cp932, "\x95\x5C\x8E\xA6\x83\x5C\x83\x74\x83\x67\x5C\x83\x65\x83\x58\x83\x67\x81\x60\xB1\x41");
  EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
  EXPECT_EQ(Cp932ToUtf8("\x89\xFC\x81\x40\x81\x7E\x81\x80"), "改\u3000×÷");
  // Bytes that are no character, and characters the code page lacks, are dropped.
  EXPECT_EQ(Cp932ToUtf8("A\x80\x83"), "A");
  EXPECT_EQ(Utf8ToCp932("A\xF0\x9F\x98\x80"
                        "B"),
            "AB");
}

}  // namespace
}  // namespace zeq::platform
