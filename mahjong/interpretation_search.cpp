#include "mahjong/interpretation_search.h"

#include <array>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_search.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/interpretation.h"
#include "mahjong/special_yaku.h"
#include "mahjong/yakuman_tests.h"

namespace zeq {
namespace {

// Kind counts of the concealed hand plus `extra`; false when the tile count cannot be a
// winning hand beside the melds.
bool CountConcealedKinds(const Player& p, TileCode extra, KindCounts& c) {
  std::array<TileCode, kHandSlots + 1> tiles{};
  const int n = CountHandTiles(p);
  for (int i = 0; i < n; ++i) tiles[static_cast<size_t>(i)] = p.hand[static_cast<size_t>(i)];
  tiles[static_cast<size_t>(n)] = extra;
  c = CountKinds(tiles.data(), n + 1);
  int total = 0;
  for (uint8_t x : c) total += x;
  return total == kHandSlots - 3 * CountMelds(p);
}

constexpr int kMaxRemembered = 48;
constexpr int kMaxExtraReadings = 16;

struct Search {
  Player& p;
  bool eachPlace;
  InterpretationVisitor visit;
  void* context;
  std::array<std::array<TileCode, 14>, kMaxRemembered> seen{};
  int seenCount = 0;

  bool IsNew() {
    std::array<TileCode, 14> d{};
    d[0] = p.pair[0];
    d[1] = p.pair[1];
    for (size_t i = 0; i < 12; ++i) d[i + 2] = p.sets[i];
    for (int i = 0; i < seenCount; ++i)
      if (seen[static_cast<size_t>(i)] == d) return false;
    if (seenCount < kMaxRemembered) seen[static_cast<size_t>(seenCount++)] = d;
    return true;
  }

  void Offer() {
    if (!IsNew()) return;
    if (!eachPlace || ShapeOf(p) != HandShape::kSets) {
      p.winningSet = kWinningPlaceUnknown;
      visit(p, context);
      return;
    }
    const TileKind t = WinningKind(p);
    bool placed = false;
    if (p.pair[0] == t) {
      p.winningSet = kWinningInPair;
      visit(p, context);
      placed = true;
    }
    const int sets = 4 - CountMelds(p);
    for (int k = 0; k < sets; ++k) {
      if (SetTile(p, k, 0) != t && SetTile(p, k, 1) != t && SetTile(p, k, 2) != t) continue;
      bool repeat = false;  // an identical earlier set reads the same
      for (int e = 0; e < k && !repeat; ++e)
        repeat = SetTile(p, e, 0) == SetTile(p, k, 0) && SetTile(p, e, 1) == SetTile(p, k, 1) &&
                 SetTile(p, e, 2) == SetTile(p, k, 2);
      if (repeat) continue;
      p.winningSet = k;
      visit(p, context);
      placed = true;
    }
    if (!placed) {
      p.winningSet = kWinningPlaceUnknown;
      visit(p, context);
    }
  }

  void ClearDecomposition() {
    p.pair = {};
    p.sets = {};
  }
};

}  // namespace

bool MayBeCompleteHand(const Player& p, TileCode extra) {
  KindCounts c;
  if (!CountConcealedKinds(p, extra, c)) return false;
  if (CountMelds(p) == 0 && (IsSevenPairsCounts(c) || IsThirteenOrphansCounts(c))) return true;
  return HasStandardReading(c);
}

void ForEachInterpretation(Player& p, TileCode extra, bool eachPlace, InterpretationVisitor visit,
                           void* context) {
  Search search{p, eachPlace, visit, context};
  KindCounts c;
  const bool sized = CountConcealedKinds(p, extra, c);
  const bool seven = sized && CountMelds(p) == 0 && IsSevenPairsCounts(c);
  const bool orphans = sized && CountMelds(p) == 0 && IsThirteenOrphansCounts(c);
  const bool complete = sized && (seven || orphans || HasStandardReading(c));
  if (complete) {
    // The work copy is in kTileKindOrder order, so a kind's first slot is the count before it.
    std::array<int, 8> positions{};
    int count = 0;
    for (int i = 0, slot = 0; i < kTileKindCount; slot += c[static_cast<size_t>(i)], ++i)
      if (c[static_cast<size_t>(i)] >= 2 && count < static_cast<int>(positions.size()))
        positions[static_cast<size_t>(count++)] = slot;
    for (int i = 0; i < count; ++i)
      if (IsCompleteWithPairAt(p, positions[static_cast<size_t>(i)], extra)) search.Offer();
    for (int i = 0; i < count; ++i)
      if (IsCompleteWithPairAtTripletsFirst(p, positions[static_cast<size_t>(i)], extra)) search.Offer();
    for (int i = 0; i < count; ++i)
      for (int r = 0; r < kMaxExtraReadings; ++r) {
        if (!IsCompleteWithPairAtExtraReading(p, positions[static_cast<size_t>(i)], extra, r)) break;
        search.Offer();
      }
    if (seven && IsSevenPairs(p, extra)) search.Offer();
    // The extra tile goes into the empty slot after the hand (a drawn tile is in the hand).
    if (orphans && IsThirteenOrphans(p, kHandSlots - 1, extra) != 0) search.Offer();
  }
  // The winning shapes that no decomposition describes.
  if (extra == 0 && CountHandTiles(p) == kHandSlots && CountDiscards(p) == 0) {
    CopyHandToWorkArea(p);
    if (ScoreThirteenUnconnected(p)) {
      search.ClearDecomposition();
      search.Offer();
    }
  }
  if (IsSpecialWinningShape(p)) {
    search.ClearDecomposition();
    search.Offer();
  }
}

}  // namespace zeq
