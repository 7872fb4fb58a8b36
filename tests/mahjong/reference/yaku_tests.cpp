// Reference copy of the rules' win evaluation as it stood before it was made faster, in
// namespace zeq::reference: the differential test holds the game's evaluation to it word for
// word. Never edit it to follow a change of the game's evaluation.
#include "tests/mahjong/reference/yaku_tests.h"

#include <algorithm>
#include <array>

#include "mahjong/hand_helpers.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "tests/mahjong/reference/hand_shapes.h"
#include "tests/mahjong/reference/interpretation.h"

namespace zeq::reference {
namespace {

bool IsSimple(TileKind t) { return IsNumberTile(t) && !IsTerminal(t); }
bool IsDragon(TileKind t) { return SuitOf(t) == kSuitDragon; }

TileKind SeatWindTile(const Player& p) {
  // Seat winds 1 to 4 become faces 0 to 3 of the wind suit, so seat wind 3 gives face 2, West. A
  // value outside that range gives 0, which is no wind kind.
  return p.seatWind >= 1 && p.seatWind <= 4 ? kSuitWind | static_cast<TileKind>(p.seatWind - 1) : 0;
}
// The wind is taken from the round wind tile and not from the roundWind counter, because the match
// length can change it: in an East-North match the second round counts as North.
TileKind RoundWindKind() { return KindOf(GetRoundWindTile()); }

int ClosedOpen(const Player& p, int closed, int open) { return IsConcealed(p) ? closed : open; }

// The three tiles a set is read by (a kan's fourth tile is the same kind).
template <typename F>
bool AllSetTiles(const HandSets& hs, F&& f) {
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    if (!f(s.a) || !f(s.b) || !f(s.c)) return false;
  }
  // With no sets to look at the answer is true, so callers test the pair first and let it decide
  // on its own in that case.
  return true;
}

// The kinds of the triplets (pons and kans by tile 1, concealed triplets), up to four.
int TripletKinds(const HandSets& hs, std::array<TileKind, 4>& kinds) {
  // Only the first n places are written. ScoreThreeConsecutiveTriplets goes on to read all four,
  // so the array has to come in zeroed.
  int n = 0;
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    if (s.IsTriplet()) kinds[static_cast<size_t>(n++)] = s.a;
  }
  return n;
}

// Bit of a number suit: 1 characters, 2 circles, 4 bamboo; 0 otherwise.
int SuitBit(TileKind t) {
  switch (SuitOf(t)) {
    case kSuitCharacters: return 1;
    case kSuitCircles: return 2;
    case kSuitBamboo: return 4;
    default: return 0;
  }
}

// Kinds of the interpretation's tiles, by kTileKindOrder: the called sets (all four places),
// the concealed sets and the pair; for a shape without sets the concealed hand itself.
std::array<int, kTileKindCount> InterpretationKindCounts(const Player& p) {
  std::array<int, kTileKindCount> counts{};
  const auto add = [&counts](TileCode t) {
    const int i = KindOrderIndex(t);
    // Empty places hold 0, for example the fourth place of a called run or the set place a kan
    // leaves free, and must not count. A negative index means the kind is not in the order table.
    if (t != 0 && i >= 0) ++counts[static_cast<size_t>(i)];
  };
  const int melds = CountMelds(p);
  for (int i = 0; i < melds; ++i)
    for (TileCode t : p.meldKinds[static_cast<size_t>(i)].tiles) add(t);
  if (ShapeOf(p) == HandShape::kNoSets) {
    const int n = CountHandTiles(p);
    for (int i = 0; i < n; ++i) add(KindOf(p.hand[static_cast<size_t>(i)]));
    // On a ron the winning tile is not among the hand's own tiles, so it is added here, or a dora
    // on it would be lost.
    if (IsRonWin(p)) add(WinningKind(p));
  } else {
    for (TileCode t : p.sets) add(t);
    add(p.pair[0]);
    add(p.pair[1]);
  }
  return counts;
}

int CountDoraOfIndicators(const std::array<int, kTileKindCount>& counts, int firstSlot, int indicators) {
  const RoundState& rs = GetRoundState();
  int n = 0;
  for (int i = 0; i < indicators; ++i) {
    // Indicators lie two slots apart, going down. From slot F the dora are read at F, F-2, F-4,
    // while ScoreDora starts the ura dora at F+1 and so reads F+1, F-1, F-3, the places in
    // between.
    const int slot = firstSlot - 2 * i;
    if (slot < 0) break;
    const TileCode indicator = rs.wall[static_cast<size_t>(slot)];
    if (KindOf(indicator) == 0) continue;
    const int index = KindOrderIndex(DoraKindFor(indicator));
    // An indicator adds one for each tile of its dora kind. Two indicators naming the same kind
    // therefore count those tiles twice: three such tiles give 6.
    if (index >= 0) n += counts[static_cast<size_t>(index)];
  }
  return n;
}

int CountRedFives(const Player& p) {
  // The suit constants are single bits, so the suits switched on are gathered in one mask that
  // isRed tests with a single AND.
  uint32_t suits = 0;
  if (IsRuleOn(kRuleRedFivesCharacters)) suits |= kSuitCharacters;
  if (IsRuleOn(kRuleRedFivesCircles)) suits |= kSuitCircles;
  if (IsRuleOn(kRuleRedFivesBamboo)) suits |= kSuitBamboo;
  if (suits == 0) return 0;
  const auto isRed = [suits](TileCode t) {
    // Faces start at 0, so face 4 is the five. The flag alone is not enough: the suit's own option
    // must be on as well.
    return (t & kTileRedFive) != 0 && FaceOf(t) == 4 && (SuitOf(t) & suits) != 0;
  };
  int n = 0;
  // The red flag sits on the real tiles, so this reads Player::melds and the hand, not the kinds
  // that InterpretationKindCounts works from.
  for (const Meld& m : p.melds)
    for (TileCode t : m.tiles) n += isRed(t);
  const int tiles = CountHandTiles(p);
  for (int i = 0; i < tiles; ++i) n += isRed(p.hand[static_cast<size_t>(i)]);
  if (IsRonWin(p)) n += isRed(p.winningTile);
  return n;
}

}  // namespace

int ScoreAllRuns(const Player& p) {
  if (IsRuleOn(kRuleNoPinfuOnSelfDraw) && IsSelfDrawn(p) && IsConcealed(p)) return 0;
  // A concealed kan leaves a set place empty, which counts as a triplet.
  if (CountMelds(p) != 0) return 0;
  for (int k = 0; k < 4; ++k) {
    const TileKind a = SetTile(p, k, 0);
    // A run has different first and second tiles. Equal ones mean a triplet, and 0 means an empty
    // place; either rules the yaku out.
    if (a == 0 || a == SetTile(p, k, 1)) return 0;
  }
  const TileKind pair = p.pair[0];
  if (IsDragon(pair) || pair == RoundWindKind() || pair == SeatWindTile(p)) return 0;
  const TileKind t = WinningKind(p);
  const auto twoSided = [&p, t](int k) {
    const TileKind a = SetTile(p, k, 0), c = SetTile(p, k, 2);
    // The winning tile must be an end of the run, and the other side must have been open too.
    // Completing 4-5-6 with the 4 passes, since the 7 would also have won. Completing 7-8-9 with
    // the 7 fails because c is face 8, 1-2-3 with the 3 fails because a is face 0, and a middle
    // tile matches neither end.
    return (t == a && FaceOf(c) != 8) || (t == c && FaceOf(a) != 0);
  };
  // When the winning place is known, only that set is judged, even if the same tile would fit
  // another run two-sided. The search through all four sets below is for an unknown place.
  if (p.winningSet >= 0 && p.winningSet < 4) return twoSided(p.winningSet) ? 1 : 0;
  if (p.winningSet == kWinningInPair) return 0;
  for (int k = 0; k < 4; ++k)
    if (twoSided(k)) return 1;
  return 0;
}

int ScoreAllSimples(const Player& p) {
  if (!IsConcealed(p) && !IsRuleOn(kRuleOpenAllSimples)) return 0;
  if (!IsSimple(p.pair[0])) return 0;
  return AllSetTiles(GatherSets(p), IsSimple) ? 1 : 0;
}

int ScorePureDoubleRun(const Player& p) {
  if (!IsConcealed(p)) return 0;
  // Called sets, concealed kans included, take up places, so with one concealed kan only places 0
  // to 2 are compared.
  const int sets = 4 - CountMelds(p);
  for (int i = 0; i < sets; ++i) {
    // Without this, two empty places would compare as equal and score.
    if (SetTile(p, i, 0) == 0) continue;
    for (int j = i + 1; j < sets; ++j)
      if (SetTile(p, i, 0) == SetTile(p, j, 0) && SetTile(p, i, 1) == SetTile(p, j, 1) &&
          SetTile(p, i, 2) == SetTile(p, j, 2))
        return 1;
  }
  return 0;
}

int ScoreValueHonours(const Player& p) {
  const HandSets hs = GatherSets(p);
  const TileKind round = RoundWindKind(), seat = SeatWindTile(p);
  int han = 0;
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    if (s.IsChi() || !s.IsTriplet()) continue;
    // The three terms add up: an East triplet held by the East seat in the East round gives 0 + 1
    // + 1 = 2, a dragon triplet gives 1.
    han += IsDragon(s.a) + (s.a == round) + (s.a == seat);
  }
  return han;
}

int ScoreRiichi(const Player& p) {
  // This is the one open hand that may score riichi. It needs exactly one call, and that call a
  // pon.
  const bool onePonOnly =
      IsRuleOn(kRuleRiichiAfterOnePon) && CountMelds(p) == 1 && p.melds[0].kind == MeldKind::kPon;
  if (!IsConcealed(p) && !onePonOnly) return 0;
  if (p.riichi == 0) return 0;
  if (IsRuleOn(kRuleDoubleRiichiAsSingle)) return 1;
  // The mark on the first tile of the river means riichi was declared with the first discard,
  // which makes it a double riichi.
  return (p.river[0] & kTileRiichiDiscard) != 0 ? 2 : 1;
}

int ScoreDora(const Player& p) {
  const RoundState& rs = GetRoundState();
  const std::array<int, kTileKindCount> counts = InterpretationKindCounts(p);
  int n = CountRedFives(p);
  // One indicator is open from the start, and each kan and each extra dora adds another: two kans
  // and no extra give three indicators.
  n += CountDoraOfIndicators(counts, kFirstDoraIndicatorSlot, rs.kanCount + rs.extraDoraCount + 1);
  // Open hands stop here, so a riichi declared after one pon earns neither ura dora nor the paired
  // extra dora below.
  if (!IsConcealed(p)) return n;
  if (p.riichi == 1 && IsRuleOn(kRuleUraDora)) {
    const int ura = IsRuleOn(kRuleFirstUraIndicatorOnly) ? 1 : rs.kanCount + 1;
    n += CountDoraOfIndicators(counts, kFirstDoraIndicatorSlot + 1, ura);
  }
  // There is no check for a negative index here, so this may only be asked for kinds that are in
  // the order table.
  const auto count = [&counts](TileKind k) { return counts[static_cast<size_t>(KindOrderIndex(k))]; };
  // Tiles count in couples, so the smaller number decides: two 7 circles with three 1 bamboo give
  // 2, and either kind alone gives 0.
  if (IsRuleOn(kRuleExtraDoraSevenCirclesOneBamboo)) n += std::min(count(0x806), count(0x400));
  if (IsRuleOn(kRuleExtraDoraSevenCirclesNineCharacters)) n += std::min(count(0x806), count(0x1008));
  return n;
}

int ScoreAllTriplets(const Player& p) {
  const HandSets hs = GatherSets(p);
  if (hs.count < 4) return 0;
  for (int i = 0; i < hs.count; ++i)
    if (!hs.set[static_cast<size_t>(i)].IsTriplet()) return 0;
  return 2;
}

int ScoreOutsideHand(const Player& p) {
  if (!IsTerminalOrHonour(p.pair[0])) return 0;
  const HandSets hs = GatherSets(p);
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    // One terminal or honour in the set is enough, so 1-2-3 passes and 2-3-4 fails. Honours are
    // allowed here, which is the difference from ScorePureOutsideHand.
    if (IsSimple(s.a) && IsSimple(s.b) && IsSimple(s.c)) return 0;
  }
  return ClosedOpen(p, 2, 1);
}

int ScoreThreeColourRuns(const Player& p) {
  const HandSets hs = GatherSets(p);
  std::array<int, 9> suitsByFace{};
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    // Runs are grouped by the face they start on. 2-3-4 in all three suits puts 1 | 2 | 4 = 7 into
    // entry 1; a repeat in one suit changes nothing.
    if (s.IsRun()) suitsByFace[FaceOf(s.a) % 9] |= SuitBit(s.a);
  }
  for (int bits : suitsByFace)
    if (bits == 7) return ClosedOpen(p, 2, 1);
  return 0;
}

int ScoreStraight(const Player& p) {
  const HandSets hs = GatherSets(p);
  std::array<int, 3> startsBySuit{};  // bit 0: 1-2-3, bit 1: 4-5-6, bit 2: 7-8-9
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    const uint32_t face = FaceOf(s.a);
    // Only runs starting on face 0, 3 or 6 can be part of the straight, so 2-3-4 is passed over.
    if (!s.IsRun() || face % 3 != 0 || face > 6) continue;
    const int bit = SuitBit(s.a);
    // Suit bits 1, 2 and 4 shift down to indexes 0, 1 and 2. A 7-8-9 starts on face 6 and sets bit
    // 2, and all three runs in one suit make 7.
    if (bit != 0) startsBySuit[static_cast<size_t>(bit >> 1)] |= 1 << (face / 3);
  }
  for (int starts : startsBySuit)
    if (starts == 7) return ClosedOpen(p, 2, 1);
  return 0;
}

int ScoreThreeColourTriplets(const Player& p) {
  std::array<TileKind, 4> kinds{};
  const int n = TripletKinds(GatherSets(p), kinds);
  // An honour triplet has suit bit 0, so it adds nothing, although its face shares an entry with
  // number tiles.
  std::array<int, 9> suitsByFace{};
  for (int i = 0; i < n; ++i)
    suitsByFace[FaceOf(kinds[static_cast<size_t>(i)]) % 9] |= SuitBit(kinds[static_cast<size_t>(i)]);
  for (int bits : suitsByFace)
    if (bits == 7) return 2;
  return 0;
}

int ScoreAllTerminalsAndHonours(const Player& p) {
  if (!IsTerminalOrHonour(p.pair[0])) return 0;
  return AllSetTiles(GatherSets(p), IsTerminalOrHonour) ? 2 : 0;
}

int CountConcealedTriplets(const Player& p) {
  const int melds = CountMelds(p);
  int n = 0;
  for (int i = 0; i < melds; ++i) n += p.meldKinds[static_cast<size_t>(i)].kind == MeldKind::kConcealedKan;
  for (int k = 0; k < 4 - melds; ++k) {
    const TileKind a = SetTile(p, k, 0);
    // A run or an empty place is no triplet.
    if (a == 0 || a != SetTile(p, k, 1)) continue;
    if (IsRonWin(p)) {
      // A triplet that the discard completed is open.
      const bool completedByDiscard = p.winningSet == kWinningPlaceUnknown
                                          ? a == KindOf(GetRoundState().currentDiscard)
                                          : p.winningSet == k;
      if (completedByDiscard) continue;
    }
    ++n;
  }
  return n;
}

int ScoreThreeConcealedTriplets(const Player& p) { return CountConcealedTriplets(p) >= 3 ? 2 : 0; }

int ScoreThreeKans(const Player& p) {
  const HandSets hs = GatherSets(p);
  if (hs.melds < 3) return 0;
  int kans = 0;
  // The called sets come first in HandSets, so the first hs.melds entries are enough to find the
  // kans.
  for (int i = 0; i < hs.melds; ++i) kans += hs.set[static_cast<size_t>(i)].IsKan();
  return kans >= 3 ? 2 : 0;
}

int ScoreLittleThreeDragons(const Player& p) {
  if (!IsDragon(p.pair[0])) return 0;
  const HandSets hs = GatherSets(p);
  int dragons = 0;
  // Looking at the first tile is enough, because a dragon cannot be part of a run.
  for (int i = 0; i < hs.count; ++i) dragons += IsDragon(hs.set[static_cast<size_t>(i)].a);
  return dragons >= 2 ? 2 : 0;
}

int ScoreSevenPairs(const Player& p) { return ShapeOf(p) == HandShape::kSevenPairs ? 1 : 0; }

int ScoreThreeConsecutiveTriplets(const Player& p) {
  if (!IsRuleOn(kRuleThreeConsecutiveTriplets)) return 0;
  std::array<TileKind, 4> v{};
  const int n = TripletKinds(GatherSets(p), v);
  for (int i = 0; i < n; ++i)
    if (IsHonour(v[static_cast<size_t>(i)])) return 0;
  // Unused places are 0 and sort to the front. With three triplets the kinds end up in places 1 to
  // 3, where the last combination finds them.
  std::sort(v.begin(), v.end());
  static constexpr int kCombos[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};
  for (const auto& c : kCombos) {
    const TileKind a = v[static_cast<size_t>(c[0])], b = v[static_cast<size_t>(c[1])],
                   d = v[static_cast<size_t>(c[2])];
    if (a != 0 && b == a + 1 && d == b + 1) return 2;
  }
  return 0;
}

int ScoreThreeIdenticalRuns(const Player& p) {
  if (!IsRuleOn(kRuleThreeIdenticalRuns)) return 0;
  const std::array<TileKind, 4> places = RunPlaces(p);
  // Three equal runs among four places leave at most one other, so one of the first two places
  // must hold the repeated run.
  for (size_t i = 0; i < 2; ++i) {
    if (places[i] == 0) continue;
    const auto same = std::count(places.begin(), places.end(), places[i]);
    if (same >= 3) return ClosedOpen(p, 2, 1);
  }
  return 0;
}

int ScoreTwoDoubleRuns(const Player& p) {
  if (CountMelds(p) != 0) return 0;
  const auto equal = [&p](int i, int j) {
    return SetTile(p, i, 0) != 0 && SetTile(p, i, 0) == SetTile(p, j, 0) &&
           SetTile(p, i, 1) == SetTile(p, j, 1) && SetTile(p, i, 2) == SetTile(p, j, 2);
  };
  // Equal runs are expected side by side, in places 0-1 and 2-3. No other pairing is tried, so
  // this relies on the order in which the interpretation lists its sets.
  if (!equal(0, 1) || !equal(2, 3)) return 0;
  if (!IsRuleOn(kRuleFourIdenticalRunsAsTwoDoubleRuns)) {
    // Both halves are double runs here, and two runs that agree in one position are the same run.
    // A single match therefore means four identical runs.
    for (int i = 0; i < 3; ++i)
      if (SetTile(p, 0, i) == SetTile(p, 2, i)) return 0;
  }
  return 3;
}

int ScoreHalfFlush(const Player& p) {
  const HandSets hs = GatherSets(p);
  int suits = SuitBit(p.pair[0]);
  bool honour = IsHonour(p.pair[0]);
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    // All tiles of a called set share one suit or are all honours, so its first tile speaks for
    // it.
    const int n = s.IsCalled() ? 1 : 3;
    const TileKind tiles[3] = {s.a, s.b, s.c};
    for (int j = 0; j < n; ++j) {
      suits |= SuitBit(tiles[j]);
      honour |= IsHonour(tiles[j]);
    }
  }
  // Exactly one suit bit may be set. 0 would be honours only, and 3, 5, 6 or 7 mixes suits.
  return honour && (suits == 1 || suits == 2 || suits == 4) ? ClosedOpen(p, 3, 2) : 0;
}

int ScorePureOutsideHand(const Player& p) {
  if (!IsTerminal(p.pair[0])) return 0;
  const HandSets hs = GatherSets(p);
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    if (IsHonour(s.a) || IsHonour(s.b) || IsHonour(s.c)) return 0;
    if (!IsTerminal(s.a) && !IsTerminal(s.b) && !IsTerminal(s.c)) return 0;
  }
  return ClosedOpen(p, 3, 2);
}

int ScoreFullFlush(const Player& p) {
  const int suit = SuitBit(p.pair[0]);
  // An honour pair must be turned away here: honours have suit bit 0, so with suit 0 a hand of
  // nothing but honours would match below.
  if (suit == 0) return 0;
  const bool one = AllSetTiles(GatherSets(p), [suit](TileKind t) { return SuitBit(t) == suit; });
  return one ? ClosedOpen(p, 6, 5) : 0;
}

int ScoreLastTileSelfDraw(const Player& p) {
  return IsRuleOn(kRuleLastTileSelfDraw) && GetRoundState().liveTilesLeft <= 0 && IsSelfDrawn(p) ? 1 : 0;
}

}  // namespace zeq::reference
