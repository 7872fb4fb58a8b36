#include "engine/line_breaking.h"

#include <algorithm>
#include <array>

namespace zeq {
namespace {

// "、。，．・？！゛゜ヽヾゝゞ々ー）］｝」』" in code page 932, then ! ) , . : ; ? ] } and the
// half-width ｡ ｣ ､ ･ ｰ ﾞ ﾟ.
constexpr std::array<uint16_t, 36> kNoLineStart = {
    0x8141, 0x8142, 0x8143, 0x8144, 0x8145, 0x8148, 0x8149, 0x814A, 0x814B, 0x8152, 0x8153, 0x8154,
    0x8155, 0x8158, 0x815B, 0x816A, 0x816E, 0x8170, 0x8176, 0x8178, '!',    ')',    ',',    '.',
    ':',    ';',    '?',    ']',    '}',    0xA1,   0xA3,   0xA4,   0xA5,   0xB0,   0xDE,   0xDF};

// "（［｛「『" in code page 932, then ( [ { and the half-width ｢.
constexpr std::array<uint16_t, 9> kNoLineEnd = {0x8169, 0x816D, 0x816F, 0x8175, 0x8177, '(', '[', '{', 0xA2};

bool Contains(std::span<const uint16_t> list, uint16_t code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

std::span<const uint16_t> NoLineStartCodes() { return kNoLineStart; }
std::span<const uint16_t> NoLineEndCodes() { return kNoLineEnd; }

bool MayNotBeginLine(uint16_t code) { return Contains(kNoLineStart, code); }
bool MayNotEndLine(uint16_t code) { return Contains(kNoLineEnd, code); }

}  // namespace zeq
