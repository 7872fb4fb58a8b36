// What a computer player builds its hand towards; chosen at its first discard of a hand.
#pragma once

#include <cstdint>

namespace zeq {

using CpuAim = uint32_t;

constexpr CpuAim kAimValueHonours = 0x1;
constexpr CpuAim kAimPlain = 0x2;
constexpr CpuAim kAimRuns = 0x8;
constexpr CpuAim kAimAllSimples = 0x20;
constexpr CpuAim kAimThreeColour = 0x40;
constexpr CpuAim kAimPairs = 0x100;
constexpr CpuAim kAimHalfFlush = 0x200;
constexpr CpuAim kAimFullFlush = 0x400;
constexpr CpuAim kAimSevenPairs = 0x800;
constexpr CpuAim kAimHalfFlushTriplets = 0x8000;

}  // namespace zeq
