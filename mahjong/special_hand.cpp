/*
 * Gives the hand tests small readings of one interpretation, as kind masks, sorted kind lists or
 * run places. Questions about a set go through the gathered HandSets, while the concealed-tile
 * list reads the player's hand and the round's discard directly. Where the evaluation's facts are
 * attached, the all-triplets test and the count of visible tiles use them; without them both work
 * from the player or the table again.
 */
#include "mahjong/special_hand.h"

#include <algorithm>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/round_state.h"
#include "mahjong/yaku_tests.h"

namespace zeq {

bool SpecialHand::AnyCalledChi() const {
  for (int i = 0; i < hs.melds; ++i)
    if (Set(i).IsChi()) return true;
  return false;
}

bool SpecialHand::AllTriplets() const {
  if (readingFacts != nullptr) return ScoreAllTriplets(*facts, *readingFacts) != 0;
  return ScoreOnPlayer(ScoreAllTriplets, p) != 0;
}

int SpecialHand::SeenOfWinningKind() const {
  if (facts == nullptr) return CountVisibleTile(win);
  // A negative count means not counted yet; the first call stores it in the shared facts, so later
  // readings of the same win skip the count.
  if (facts->seenOfWinning < 0) facts->seenOfWinning = CountVisibleTile(win);
  return facts->seenOfWinning;
}

TileKind SetKind(const SetView& s, int calledTile, SetTileAt concealed) {
  if (s.IsCalled()) return calledTile == 0 ? s.a : s.b;
  return concealed == SetTileAt::kFirst ? s.a : s.b;
}

KindMask SetKinds(const SpecialHand& h, int calledTile, SetTileAt concealed) {
  KindMask m = 0;
  for (int i = 0; i < h.hs.count; ++i) m |= KindBit(SetKind(h.Set(i), calledTile, concealed));
  return m;
}

KindMask TileKinds(const SpecialHand& h) {
  KindMask m = KindBit(h.p.pair[0]) | KindBit(h.p.pair[1]);
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    m |= KindBit(s.a) | KindBit(s.b) | KindBit(s.c);
  }
  return m;
}

bool AreAllTilesAmong(const SpecialHand& h, KindMask allowed) {
  return h.p.pair[0] != 0 && (TileKinds(h) & ~allowed) == 0;
}

int CollectTriplets(const SpecialHand& h, std::array<TileKind, 4>& kinds) {
  int n = 0;
  for (int i = 0; i < h.hs.count; ++i)
    if (h.Set(i).IsTriplet()) kinds[static_cast<size_t>(n++)] = h.Set(i).a;
  // Only the first n entries are sorted, so the unused zeros stay behind the kinds found.
  std::sort(kinds.begin(), kinds.begin() + n);
  return n;
}

std::array<TileKind, 4> CollectRunPlaces(const SpecialHand& h) {
  std::array<TileKind, 4> places{};
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    if (s.IsCalled() ? s.IsChi() : s.IsRun()) places[static_cast<size_t>(i)] = s.a;
  }
  return places;
}

int ConcealedKindsInHandOrder(const Player& p, std::array<TileKind, kHandSlots + 1>& kinds) {
  int n = 0;
  for (TileCode t : p.hand)
    if (KindOf(t) != 0) kinds[static_cast<size_t>(n++)] = KindOf(t);
  if (p.canRon != 0 && KindOf(GetRoundState().currentDiscard) != 0)
    kinds[static_cast<size_t>(n++)] = KindOf(GetRoundState().currentDiscard);
  std::sort(kinds.begin(), kinds.begin() + n, [](TileKind a, TileKind b) { return SortsBefore(a, b); });
  return n;
}

}  // namespace zeq
