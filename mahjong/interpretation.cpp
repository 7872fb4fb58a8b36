/*
 * Turns the decomposition laid out in a player into sets, a shape and tile values that the yaku
 * tests can read. While a visit is open, GatherSets, ShapeOf and ReadingOf answer from one shared
 * reading if asked about the same Player object, matched by address; otherwise they work from the
 * player's current fields. A change to the decomposition during a visit therefore goes unseen
 * until the next BeginVisit.
 */
#include "mahjong/interpretation.h"

#include "mahjong/hand_facts.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"

namespace zeq {

namespace {

// The reading the search is visiting: read by every test, worked out once.
const Player* gVisited = nullptr;
ReadingFacts gVisitedReading;

// Empty concealed sets are skipped, so a set's index in the result can differ from its
// concealedIndex.
HandSets CollectSets(const Player& p) {
  HandSets out;
  out.melds = CountMelds(p);
  for (int i = 0; i < out.melds; ++i)
    out.set[static_cast<size_t>(out.count++)] = CalledSetView(p.meldKinds[static_cast<size_t>(i)]);
  for (int k = 0; k < 4 - out.melds; ++k) {
    if (SetTile(p, k, 0) == 0) continue;
    SetView& s = out.set[static_cast<size_t>(out.count++)];
    s.a = SetTile(p, k, 0);
    s.b = SetTile(p, k, 1);
    s.c = SetTile(p, k, 2);
    s.concealedIndex = k;
  }
  return out;
}

// Reads the columns back set by set, so sets[0], sets[4], sets[8] become t[0] to t[2]. Equal
// neighbouring pairs are refused: four of a kind is not two pairs.
bool IsSevenPairsLayout(const Player& p) {
  TileKind t[14];
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) t[k * 3 + i] = SetTile(p, k, i);
  t[12] = p.pair[0];
  t[13] = p.pair[1];
  for (int i = 0; i < 14; i += 2) {
    if (t[i] == 0 || t[i] != t[i + 1]) return false;
    if (i + 2 < 14 && t[i + 1] == t[i + 2]) return false;
  }
  return true;
}

HandShape ShapeOfLayout(const Player& p) {
  if (p.pair[0] == 0) return HandShape::kNoSets;
  return CountMelds(p) == 0 && IsSevenPairsLayout(p) ? HandShape::kSevenPairs : HandShape::kSets;
}

}  // namespace

SetView CalledSetView(const Meld& m) {
  SetView s;
  s.a = m.tiles[0];
  s.b = m.tiles[1];
  s.c = m.tiles[2];
  s.d = m.tiles[3];
  s.meld = m.kind;
  return s;
}

HandSets GatherSets(const Player& p) { return &p == gVisited ? gVisitedReading.hs : CollectSets(p); }

void BeginVisit(const Player& p) {
  // Cleared first so that a helper asked about this player while the reading is collected cannot
  // answer from the previous one.
  gVisited = nullptr;
  gVisitedReading = CollectReading(p);
  gVisited = &p;
}

ReadingFacts& BeginVisit(const Player& p, const ReadingFacts& reading) {
  gVisitedReading = reading;
  gVisited = &p;
  return gVisitedReading;
}

void EndVisit() { gVisited = nullptr; }

HandShape ShapeOf(const Player& p) { return &p == gVisited ? gVisitedReading.shape : ShapeOfLayout(p); }

const ReadingFacts& VisitedReading(const Player& p) {
  // Outside a visit, the reading as it is laid out.
  if (&p != gVisited) BeginVisit(p);
  return gVisitedReading;
}

// The result may refer to `scratch`, which must then outlive it; during a visit `scratch` is left
// untouched.
const ReadingFacts& ReadingOf(const Player& p, ReadingFacts& scratch) {
  if (&p == gVisited) return gVisitedReading;
  scratch = CollectReading(p);
  return scratch;
}

TileKind WinningKind(const Player& p) {
  // While the marked white dragon stands for another kind, that kind is in its hand slot.
  if ((p.winningTile & kTileMarkedWhite) != 0 && p.canTsumo != 0) {
    const int n = CountHandTiles(p);
    if (n > 0) return KindOf(p.hand[static_cast<size_t>(n - 1)]);
  }
  return KindOf(p.winningTile);
}

// Places are not closed up: with two melds, concealed set 1 goes to place 3 even if place 2 holds
// 0.
std::array<TileKind, 4> RunPlaces(const Player& p) {
  std::array<TileKind, 4> places{};
  const int melds = CountMelds(p);
  for (int i = 0; i < melds; ++i) {
    const Meld& m = p.meldKinds[static_cast<size_t>(i)];
    if (m.kind == MeldKind::kChi) places[static_cast<size_t>(i)] = m.tiles[0];
  }
  for (int k = 0; k < 4 - melds; ++k) {
    const TileKind a = SetTile(p, k, 0), c = SetTile(p, k, 2);
    if (a != 0 && a != c) places[static_cast<size_t>(melds + k)] = a;
  }
  return places;
}

int SumOfNumbers(const Player& p) {
  // Zero marks an absent tile and must add nothing, such as the fourth tile of a concealed set. A
  // run of faces 0, 1, 2 adds 1 + 2 + 3 = 6.
  const auto value = [](TileKind t) { return t == 0 ? 0 : static_cast<int>(FaceOf(t)) + 1; };
  int sum = value(p.pair[0]) + value(p.pair[1]);
  const HandSets hs = GatherSets(p);
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    sum += value(s.a) + value(s.b) + value(s.c) + value(s.d);
  }
  return sum;
}

}  // namespace zeq
