// The demo set's "fan.txt": a heading and a one-line description for each favourite hand a
// demo character names, written from what the rules score for that special id, and a plain
// placeholder pair for every other number.
#pragma once

#include <string>
#include <vector>

namespace zeq::tools {

constexpr int kDemoFanTextLines = 226;

// The heading and description of favourite hand m (UTF-8); the placeholder pair when no demo
// character names it.
struct DemoFavouriteHand {
  int id = 0;
  const char* heading = "";
  const char* description = "";
};
const std::vector<DemoFavouriteHand>& DemoFavouriteHands();

// All 226 lines in order.
std::vector<std::string> DemoFanTextLines();

}  // namespace zeq::tools
