// Japanese line-breaking rules for laid-out text: closing marks and small kana never start a
// line, opening brackets never end one. Codes are as the layout forms them: the byte of a
// single-byte character, or lead byte x 256 + trail byte, so a single-byte entry never
// matches a double-byte character and the other way round.
#pragma once

#include <cstdint>
#include <span>

namespace zeq {

// The 36 characters that may not begin a line.
std::span<const uint16_t> NoLineStartCodes();
// The 9 characters that may not end a line.
std::span<const uint16_t> NoLineEndCodes();

bool MayNotBeginLine(uint16_t code);
bool MayNotEndLine(uint16_t code);

}  // namespace zeq
