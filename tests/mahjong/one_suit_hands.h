// Every hand of one suit, as counts per face: the exhaustive walks of the shape and search
// tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace zeq::test {

// Every count vector of one suit with at most four of a face and `tiles` tiles; stops at the
// first fatal failure.
inline void ForEachOneSuitHand(int tiles, const std::function<void(const std::array<int, 9>&)>& visit) {
  std::array<int, 9> c{};
  std::function<void(int, int)> walk = [&](int face, int left) {
    if (::testing::Test::HasFatalFailure()) return;
    if (face == 9) {
      if (!left) visit(c);
      return;
    }
    for (int n = 0; n <= std::min(4, left); ++n) {
      c[face] = n;
      walk(face + 1, left - n);
    }
    c[face] = 0;
  };
  walk(0, tiles);
}

}  // namespace zeq::test
