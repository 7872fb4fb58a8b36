#include "mahjong/hand_waits.h"

namespace zeq {
namespace {

// Entries by a hash of the hand: the few hands a table asks about at a time rarely share one.
constexpr size_t kEntries = 64;
std::array<HandWaits, kEntries> gMemo = [] {
  std::array<HandWaits, kEntries> memo{};
  // No hand holds these tiles: every entry is worked out on first use.
  for (HandWaits& w : memo) w.hand.fill(~TileCode{0});
  return memo;
}();

size_t EntryOf(const std::array<TileCode, kHandSlots>& hand) {
  uint64_t h = 0;
  for (const TileCode t : hand) h = (h ^ t) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(h >> 58) % kEntries;
}

}  // namespace

const HandWaits& WaitsOfHand(const Player& p) {
  HandWaits& w = gMemo[EntryOf(p.hand)];
  if (w.hand == p.hand) return w;
  w.hand = p.hand;
  w.counts = CountKinds(p.hand.data(), kHandSlots);
  w.tiles = 0;
  for (const uint8_t n : w.counts) w.tiles += n;
  w.standard = StandardWaits(w.counts);
  w.sevenPairs = SevenPairsWaits(w.counts);
  w.orphans = ThirteenOrphansWaits(w.counts);
  return w;
}

}  // namespace zeq
