// The scoring records of one interpretation of a winning hand.
#pragma once

#include <array>
#include <cstdint>

namespace zeq {

constexpr int kYakuRecordWords = 109;
constexpr int kYakumanSlots = 66;

// Word 0 total han (or a yakuman code 0x101..0x109, 0x110; -1 after a furiten penalty),
// word 1 yakuman code or limit label, 2 false-win flag, 3 furiten-penalty flag, 4-34 and
// 37-108 one han value per yaku slot, 35 fu, 36 points.
using YakuRecord = std::array<int32_t, kYakuRecordWords>;
// One word per yakuman slot: 0 not met, 1 a yakuman, 2 a double yakuman.
using YakumanTable = std::array<int32_t, kYakumanSlots>;

constexpr int kYakuWordHan = 0;
constexpr int kYakuWordCode = 1;
constexpr int kYakuWordFalseWin = 2;
constexpr int kYakuWordFuritenPenalty = 3;
constexpr int kYakuWordFu = 35;
constexpr int kYakuWordPoints = 36;

}  // namespace zeq
