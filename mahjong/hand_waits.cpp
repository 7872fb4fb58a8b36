#include "mahjong/hand_waits.h"

#include <array>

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

uint64_t WorkOutWaits(const Kinds& kinds, bool concealed) {
  CountedKinds hand;
  for (const TileKind k : kinds) hand.Add(k);
  uint64_t waits = StandardWaits(hand);
  if (!concealed) return waits;
  // Six pairs and a single are seven kinds; thirteen orphans less one are twelve or thirteen.
  const int held = hand.Kinds();
  if (held == 7) waits |= SevenPairsWaits(hand.counts);
  if (held >= 12) waits |= ThirteenOrphansWaits(hand.counts);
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
  if (differs != 0) r = {kinds, concealed, true, WorkOutWaits(kinds, concealed)};
  return r.waits;
}

}  // namespace zeq
