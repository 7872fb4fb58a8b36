// The one pseudo-random sequence of the game, used the way the classic C library's srand/rand
// pair is: seeded from the clock, 15-bit results. The generator is a fixed LCG, so a seed
// replays the same shuffle, dice and choices on every machine.
#pragma once

#include <cstdint>
#include <functional>

namespace zeq::platform {

constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);

// Next value in 0..kRandomMax.
int NextRandom();

// Tests: every NextRandom() returns what `source` returns (still masked to 0..kRandomMax);
// an empty function restores the generator.
void OverrideRandom(std::function<int()> source);

}  // namespace zeq::platform
