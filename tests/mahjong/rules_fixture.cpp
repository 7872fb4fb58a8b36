#include "tests/mahjong/rules_fixture.h"

#include <cstdlib>

namespace zeq::test {

// Turns the tests' hand spelling into tile codes by holding back digits until their suit letter
// arrives. Unfilled slots stay 0, and digits with no letter after them are dropped.
std::array<TileCode, kHandSlots> ParseHand(std::string_view text) {
  std::array<TileCode, kHandSlots> hand{};
  int n = 0;
  std::string_view digits;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (c == ' ') {
      start = i + 1;
      continue;
    }
    digits = text.substr(start, i - start);
    start = i + 1;
    for (const char d : digits) {
      TileCode t = 0;
      // '0' shares face 4 with '5'; the red flag is added below.
      const int face = d == '0' ? 4 : d - '1';
      switch (c) {
        case 'm': t = kSuitCharacters | face; break;
        case 'p': t = kSuitCircles | face; break;
        case 's': t = kSuitBamboo | face; break;
        // Honours split at face 4: 4z is wind 3, 5z is dragon 0.
        case 'z': t = face < 4 ? (kSuitWind | face) : (kSuitDragon | (face - 4)); break;
        default: std::abort();
      }
      if (d == '0') t |= kTileRedFive;
      if (n >= kHandSlots) std::abort();
      hand[n++] = t;
    }
  }
  return hand;
}

TileCode Tile(std::string_view text) { return ParseHand(text)[0]; }

}  // namespace zeq::test
