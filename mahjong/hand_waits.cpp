#include "mahjong/hand_waits.h"

#include <array>
#include <bit>

#include "mahjong/hand_search.h"
#include "mahjong/hand_shapes.h"

namespace zeq {
namespace {

using Kinds = std::array<TileKind, kHandSlots>;

struct Remembered {
  Kinds kinds{};
  bool concealed = false;
  bool known = false;
  uint64_t waits = 0;
};

// One per seat: the rules run on one thread. A seat index out of range shares the last one.
std::array<Remembered, 4> remembered;

// The kinds (bits by kTileKindOrder index) that are no terminal or honour.
constexpr uint64_t kSimpleKinds = [] {
  uint64_t m = 0;
  for (int i = 0; i < kTileKindCount; ++i)
    if (!IsTerminalOrHonour(kTileKindOrder[static_cast<size_t>(i)])) m |= uint64_t{1} << i;
  return m;
}();

// Worked out only when a seat's tiles changed: kept out of line, so that the common answer
// (the waits remembered) stays a few compares.
[[gnu::noinline]] uint64_t WorkOutWaits(Remembered& r, const Kinds& kinds, bool concealed) {
  CountedKinds hand;
  uint64_t held = 0, keys = 0;  // the kinds held, bits by index; the suits' keys
  uint32_t groupTiles = 0;
  for (const TileKind k : kinds) {
    const int i = KindOrderIndex(k);
    if (i < 0) continue;
    ++hand.counts[static_cast<size_t>(i)];
    keys += CountedKinds::KeysStep(i);
    groupTiles += CountedKinds::GroupTilesStep(i);
    held |= uint64_t{1} << i;
  }
  hand.keys = keys;
  hand.groupTiles = groupTiles;
  uint64_t waits = StandardWaits(hand);
  // Six pairs and a single are seven kinds; thirteen orphans less one are twelve or thirteen
  // kinds, none of them simple.
  if (concealed) {
    const int heldKinds = std::popcount(held);
    if (heldKinds == 7) waits |= SevenPairsWaits(hand.counts);
    if (heldKinds >= 12 && (held & kSimpleKinds) == 0) waits |= ThirteenOrphansWaits(hand.counts);
  }
  r = {kinds, concealed, true, waits};
  return waits;
}

}  // namespace

uint64_t HandWaits(const Player& p, int without) {
  Kinds kinds;
  for (size_t i = 0; i < kinds.size(); ++i) kinds[i] = KindOf(p.hand[i]);
  if (without >= 0 && without < kHandSlots) kinds[static_cast<size_t>(without)] = 0;
  const bool concealed = IsConcealed(p) != 0;
  Remembered& r = remembered[static_cast<size_t>(p.seatIndex) & 3];
  TileKind differs = r.known && r.concealed == concealed ? 0 : 1;
  for (size_t i = 0; i < kinds.size(); ++i) differs |= kinds[i] ^ r.kinds[i];
  return differs != 0 ? WorkOutWaits(r, kinds, concealed) : r.waits;
}

}  // namespace zeq
