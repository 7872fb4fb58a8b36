#include "mahjong/interpretation_search.h"

#include <algorithm>
#include <array>
#include <bit>

#include "mahjong/hand_facts.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/hand_search.h"
#include "mahjong/interpretation.h"
#include "mahjong/special_yaku.h"
#include "mahjong/yakuman_tests.h"

namespace zeq {
namespace {

// The concealed hand plus `extra`, counted: the tiles of each kind with the suits' keys and
// each group's tiles (CountedKinds), the kinds held (bit i for kTileKindOrder index i) and the
// tiles in all.
struct ConcealedCounts {
  CountedKinds hand;
  uint64_t kinds = 0;
  int total = 0;
};

// False when the tile count cannot be a winning hand beside the `melds`.
bool CountConcealedKinds(const Player& p, TileCode extra, int melds, ConcealedCounts& c) {
  c = {};
  const auto count = [&c](TileCode t) {
    const int i = KindOrderIndex(t);
    if (i < 0) return;
    c.hand.Add(t);
    c.kinds |= uint64_t{1} << i;
    ++c.total;
  };
  const int n = CountHandTiles(p);
  for (int i = 0; i < n; ++i) count(p.hand[static_cast<size_t>(i)]);
  count(extra);
  return c.total == kHandSlots - 3 * melds;
}

// True when `tile` is the only tile of its kind and no tile of its suit lies within two of it.
bool IsIsolated(const KindCounts& c, TileCode tile) {
  const int i = KindOrderIndex(tile);
  if (tile == 0 || i < 0 || c[static_cast<size_t>(i)] != 1) return false;
  if (i >= 27) return true;
  const int face = i % 9;
  for (int f = std::max(0, face - 2); f <= std::min(8, face + 2); ++f)
    if (f != face && c[static_cast<size_t>(i - face + f)] != 0) return false;
  return true;
}

// HasStandardReading(c), through the hint when it has the waits of c less the winning kind: a
// hand is a pair and sets exactly when the kind it was completed by is a wait of the rest.
bool HasStandardReadingWithHint(const Player& p, const KindCounts& c, StandardWaitsHint* hint) {
  const int k = KindOrderIndex(KindOf(p.winningTile));
  if (!hint || k < 0 || c[static_cast<size_t>(k)] == 0) return HasStandardReading(c);
  KindCounts without = c;
  --without[static_cast<size_t>(k)];
  if (!hint->known || hint->without != without) {
    hint->without = without;
    hint->waits = StandardWaits(without);
    hint->known = true;
  }
  return (hint->waits >> k & 1) != 0;
}

constexpr int kMaxRemembered = 48;

// The concealed tiles as kinds in hand order (kTileKindOrder order), empty slots last: the work
// copy that CopyHandToWorkArea makes of the same hand. `kinds`: the kinds c holds, `total` its
// tiles; `facts` the copy's WorkCopyFacts.
std::array<TileCode, kHandSlots> WorkCopyOf(const KindCounts& c, uint64_t kinds, int total,
                                            WorkCopyFacts& facts) {
  // Each kind is written four times over and the next one starts where its tiles end: no branch
  // on the counts while they are four at most and the tiles fit. The slack takes the last
  // kind's extra copies.
  std::array<TileCode, kHandSlots + 4> w{};
  size_t n = 0;
  facts.kinds = kinds;
  const bool fits = total <= kHandSlots;
  for (; kinds != 0; kinds &= kinds - 1) {
    const size_t i = static_cast<size_t>(std::countr_zero(kinds));
    const TileCode k = kTileKindOrder[i];
    if (fits && c[i] <= 4) {
      w[n] = w[n + 1] = w[n + 2] = w[n + 3] = k;
      n += c[i];
      continue;
    }
    for (int t = 0; t < c[i] && n < kHandSlots; ++t) w[n++] = k;
  }
  std::fill(w.begin() + static_cast<std::ptrdiff_t>(n), w.end(), TileCode{0});
  facts.tiles = static_cast<int>(n);
  std::array<TileCode, kHandSlots> copy;
  std::copy_n(w.begin(), kHandSlots, copy.begin());
  return copy;
}

struct Search {
  Search(Player& player, bool place, InterpretationVisitor visitor, void* ctx)
      : p(player),
        meldCount(CountMelds(player)),
        winning(WinningKind(player)),
        eachPlace(place),
        visit(visitor),
        context(ctx) {}

  Player& p;
  // Nothing changes the melds or the winning tile while the search runs.
  const int meldCount;
  const TileKind winning;
  bool eachPlace;
  InterpretationVisitor visit;
  void* context;
  std::array<TileCode, kHandSlots> work{};
  WorkCopyFacts workFacts;
  ReadingFacts melds;                  // MeldFacts, for the standard readings
  const KindCounts* counts = nullptr;  // the concealed tiles the standard readings lay out
  // Only the first seenCount entries are ever read.
  std::array<std::array<TileCode, 14>, kMaxRemembered> seen;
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

  void Visit() {
    p.workHand = work;
    visit(p, VisitFacts{VisitedReading(p), workFacts}, context);
  }

  // The reading is worked out once for all the places of the winning tile in it.
  void Offer() {
    if (!IsNew()) return;
    BeginVisit(p);
    OfferPlaces();
    EndVisit();
  }

  void OfferPlaces() {
    if (!eachPlace || ShapeOf(p) != HandShape::kSets) {
      p.winningSet = kWinningPlaceUnknown;
      Visit();
      return;
    }
    const TileKind t = winning;
    bool placed = false;
    if (p.pair[0] == t) {
      p.winningSet = kWinningInPair;
      Visit();
      placed = true;
    }
    const int sets = 4 - meldCount;
    for (int k = 0; k < sets; ++k) {
      if (SetTile(p, k, 0) != t && SetTile(p, k, 1) != t && SetTile(p, k, 2) != t) continue;
      bool repeat = false;  // an identical earlier set reads the same
      for (int e = 0; e < k && !repeat; ++e)
        repeat = SetTile(p, e, 0) == SetTile(p, k, 0) && SetTile(p, e, 1) == SetTile(p, k, 1) &&
                 SetTile(p, e, 2) == SetTile(p, k, 2);
      if (repeat) continue;
      p.winningSet = k;
      Visit();
      placed = true;
    }
    if (!placed) {
      p.winningSet = kWinningPlaceUnknown;
      Visit();
    }
  }

  // A reading of the sets with the pair of kTileKindOrder index `pairIndex`. Its facts are the
  // melds' and those of each set laid out: a pair and sets read as no other shape.
  void OfferReading(size_t pairIndex, const SetReading& reading) {
    const TileKind pair = kTileKindOrder[pairIndex];
    p.pair = {pair, pair};
    p.sets = {};
    for (int k = 0; k < reading.count; ++k) {
      const CountedSet& set = reading.sets[static_cast<size_t>(k)];
      const TileKind first = kTileKindOrder[set.first];
      const TileKind step = set.triplet ? 0 : 1;
      p.sets[static_cast<size_t>(k)] = first;
      p.sets[static_cast<size_t>(4 + k)] = first + step;
      p.sets[static_cast<size_t>(8 + k)] = first + 2 * step;
    }
    if (!IsNew()) return;
    ReadingFacts& facts = BeginVisit(p, melds);
    facts.concealedCounts = counts;
    facts.pair = pair;
    facts.tiles |= KindBit(pair);
    for (int k = 0; k < reading.count; ++k)
      AddConcealedSetFacts(facts, reading.sets[static_cast<size_t>(k)], k);
    OfferPlaces();
    EndVisit();
  }

  // Seven pairs laid out as the shape test lays them: six pairs through the set words in set
  // order, the seventh in the pair.
  void OfferSevenPairs() {
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 3; ++i)
        p.sets[static_cast<size_t>(i * 4 + k)] = work[static_cast<size_t>(3 * k + i)];
    p.pair = {work[12], work[13]};
    Offer();
  }

  void OfferWithoutSets() {
    p.pair = {};
    p.sets = {};
    Offer();
  }
};

// The standard readings with each pair in the order of the shape tests: the reading the
// complete test leaves at each pair (runs first, else triplets first, else the first of the
// others), then the triplets-first readings, then every other reading.
void OfferStandardReadings(Search& search, const PairReadings* pairs, int n) {
  for (int i = 0; i < n; ++i) {
    const PairReadings& r = pairs[i];
    if (r.runsFirst)
      search.OfferReading(r.pair, r.runs);
    else if (r.tripletsFirst)
      search.OfferReading(r.pair, r.triplets);
    else if (r.count > 0)
      search.OfferReading(r.pair, r.all[0]);
  }
  for (int i = 0; i < n; ++i) {
    const PairReadings& r = pairs[i];
    if (r.tripletsFirst) search.OfferReading(r.pair, r.triplets);
  }
  for (int i = 0; i < n; ++i) {
    const PairReadings& r = pairs[i];
    for (int k = 0; k < r.count; ++k) search.OfferReading(r.pair, r.all[static_cast<size_t>(k)]);
  }
}

}  // namespace

void ForEachInterpretation(Player& p, TileCode extra, bool eachPlace, InterpretationVisitor visit,
                           void* context, StandardWaitsHint* hint) {
  Search search(p, eachPlace, visit, context);
  ConcealedCounts counted;
  const KindCounts& c = counted.hand.counts;
  if (CountConcealedKinds(p, extra, search.meldCount, counted)) {
    const bool concealed = search.meldCount == 0;
    // Only a concealed hand can be seven pairs or thirteen orphans.
    const int kindCount = concealed ? std::popcount(counted.kinds) : 0;
    // Most discards touch no tile of the hand: alone they make no set and no pair.
    const bool connected = !IsIsolated(c, extra);
    std::array<PairReadings, 7> pairs;
    const int pairCount = connected && (hint == nullptr || HasStandardReadingWithHint(p, c, hint))
                              ? ListPairReadings(counted.hand, pairs.data(), static_cast<int>(pairs.size()))
                              : 0;
    const bool standard = pairCount > 0;
    // Seven pairs are seven kinds, thirteen orphans thirteen.
    const bool sevenPairs = connected && concealed && kindCount == 7 && IsSevenPairsCounts(c);
    const bool orphans = concealed && kindCount == 13 && IsThirteenOrphansCounts(c);
    // Thirteen unconnected tiles: only a fourteen-tile hand on the first draw.
    const bool firstDraw = extra == 0 && concealed && HasNoDiscards(p);
    if (standard || sevenPairs || orphans || firstDraw)
      search.work = WorkCopyOf(c, counted.kinds, counted.total, search.workFacts);
    if (standard) {
      // Without melds their facts are those of no set at all, as the search starts with.
      if (search.meldCount != 0) search.melds = MeldFacts(p);
      search.counts = &c;
      OfferStandardReadings(search, pairs.data(), pairCount);
    }
    if (sevenPairs) search.OfferSevenPairs();
    if (orphans) search.OfferWithoutSets();
    if (firstDraw) {
      p.workHand = search.work;
      if (ScoreThirteenUnconnected(p)) search.OfferWithoutSets();
    }
  }
  if (IsSpecialWinningShape(p)) {
    CountConcealedKinds(p, extra, search.meldCount, counted);
    search.work = WorkCopyOf(c, counted.kinds, counted.total, search.workFacts);
    search.OfferWithoutSets();
  }
}

}  // namespace zeq
