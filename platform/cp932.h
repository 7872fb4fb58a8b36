// Shift-JIS text of the game is Windows code page 932. Every text from a data file passes
// through these helpers, so they never read past the bytes they are given. Decoding goes
// through iconv's "CP932" table (not plain SHIFT_JIS, which would turn 0x5C into a yen sign
// and 0x7E into an overline: the game writes its line-break marker as two 0x5C bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zeq::platform {

// 0x81-0x9F and 0xE0-0xFC start a double-byte character.
constexpr bool IsCp932LeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// 0x40-0x7E and 0x80-0xFC may follow a lead byte.
constexpr bool IsCp932TrailByte(uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// ASCII and the half-width katakana 0xA1-0xDF; 0x80, 0xA0 and 0xFD-0xFF are no character.
constexpr bool IsCp932SingleByte(uint8_t b) { return b < 0x80 || (b >= 0xA1 && b <= 0xDF); }

// The byte length of the character that starts at text[at]: 2 for a lead byte with a valid
// trail byte, 1 for a single-byte character, 0 for a byte that is no character (a lead byte
// at the end or before an invalid trail byte, or an invalid single byte): skip it.
inline int Cp932CharLength(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  const auto b = static_cast<uint8_t>(text[at]);
  if (IsCp932LeadByte(b)) {
    return at + 1 < text.size() && IsCp932TrailByte(static_cast<uint8_t>(text[at + 1])) ? 2 : 0;
  }
  return IsCp932SingleByte(b) ? 1 : 0;
}

// A character code as the game forms it: the byte of a single-byte character, or lead byte x
// 256 + trail byte.
inline uint16_t Cp932CodeAt(std::string_view text, size_t at, int length) {
  const auto lead = static_cast<uint8_t>(text[at]);
  return length == 2 ? static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(text[at + 1])) : lead;
}

// The Unicode code point of a character code; 0 when code page 932 does not map it.
char32_t Cp932ToUnicode(uint16_t code);

// The whole text as UTF-8; bytes that are no character, and unmapped codes, are dropped.
std::string Cp932ToUtf8(std::string_view text);

// UTF-8 to code page 932 (for tools and tests that write the game's texts); characters that
// code page 932 cannot hold are dropped.
std::string Utf8ToCp932(std::string_view text);

}  // namespace zeq::platform
