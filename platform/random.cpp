/*
 * Steps one shared 32-bit state for each number, unless an override supplies it.
 */
#include "platform/random.h"

#include <utility>

namespace zeq::platform {
namespace {

uint32_t gState = 1;
std::function<int()> gOverride;

}  // namespace

void SeedRandom(uint32_t seed) { gState = seed; }

int NextRandom() {
  if (gOverride) return gOverride() & kRandomMax;
  // From seed 1 the state becomes 2745024, which gives 41.
  gState = gState * 214013u + 2531011u;
  return static_cast<int>((gState >> 16) & kRandomMax);
}

void OverrideRandom(std::function<int()> source) { gOverride = std::move(source); }

}  // namespace zeq::platform
