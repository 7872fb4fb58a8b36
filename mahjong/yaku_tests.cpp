/*
 * Scores one reading of a winning mahjong hand for the standard and optional yaku, each test
 * answering its han or 0. FillYakuSlotsOf drives the tests: it picks them by the reading's shape,
 * stores the results in the record, lets the special yaku be counted, and last clears slots that
 * another yaku replaces. The tests draw on two sources that must describe the same reading: the
 * masks and set views in ReadingFacts, and the set places laid out in the Player, read through
 * SetTile. The dora count is kept in WinFacts so that readings sharing their tiles reuse it. Faces
 * are zero-based: 0 is a one, 8 a nine.
 */
#include "mahjong/yaku_tests.h"

#include <algorithm>
#include <array>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/interpretation.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_yaku.h"
#include "mahjong/yaku_slots.h"

namespace zeq {
namespace {

bool IsSimple(TileKind t) { return IsNumberTile(t) && !IsTerminal(t); }
bool IsDragon(TileKind t) { return SuitOf(t) == kSuitDragon; }

// Callers pass an open value one han below the closed one.
int ClosedOpen(const WinFacts& f, int closed, int open) { return f.concealed ? closed : open; }

// Every tile of the pair and of the sets' first three tiles is among `allowed`.
bool AllTilesAmong(const ReadingFacts& r, KindMask allowed) { return (r.tiles & ~allowed) == 0; }

// Bit of a number suit: 1 characters, 2 circles, 4 bamboo; 0 otherwise.
int SuitBit(TileKind t) {
  // The results are separate bits, so ORing them over several sets gives 7 exactly when all three
  // suits occur.
  switch (SuitOf(t)) {
    case kSuitCharacters: return 1;
    case kSuitCircles: return 2;
    case kSuitBamboo: return 4;
    default: return 0;
  }
}

// The runs of a reading: every set that is not a triplet (a chi or a concealed run).
int CountRuns(const ReadingFacts& r) { return r.hs.count - r.tripletCount; }

// Tiles of kind `k` in the interpretation: the called sets (all four places), the concealed
// sets and the pair; for a shape without sets the concealed hand itself.
int CountOfKind(const WinFacts& f, const ReadingFacts& r, TileKind k) {
  const Player& p = f.p;
  // A reading the search laid out holds a kind only where one of its sets' first three tiles,
  // or its pair, is of that kind.
  if (f.readingsShareTiles && r.shape != HandShape::kNoSets && (r.tiles & KindBit(k)) == 0) return 0;
  int n = 0;
  for (int i = 0; i < f.melds; ++i)
    for (TileCode t : p.meldKinds[static_cast<size_t>(i)].tiles) n += KindOf(t) == k;
  const int index = KindOrderIndex(k);
  // The ready counts replace the walk over the concealed sets and the pair. A kind outside the
  // order table has no index and takes the slower walk below.
  if (r.concealedCounts != nullptr && r.shape == HandShape::kSets && index >= 0)
    return n + (*r.concealedCounts)[static_cast<size_t>(index)];
  // With no sets laid out, the hand array is counted directly. The winning discard is not in that
  // array, so a ron adds it separately.
  if (r.shape == HandShape::kNoSets) {
    const int tiles = CountHandTiles(p);
    for (int i = 0; i < tiles; ++i) n += KindOf(p.hand[static_cast<size_t>(i)]) == k;
    if (f.ron) n += f.winning == k;
  } else {
    for (TileCode t : p.sets) n += KindOf(t) == k;
    n += (KindOf(p.pair[0]) == k) + (KindOf(p.pair[1]) == k);
  }
  return n;
}

// DoraKindFor of every kind, by kTileKindOrder index: no division per indicator.
constexpr std::array<TileKind, kTileKindCount> kDoraOfKind = [] {
  std::array<TileKind, kTileKindCount> t{};
  for (size_t i = 0; i < t.size(); ++i) t[i] = DoraKindFor(kTileKindOrder[i]);
  return t;
}();

template <typename CountOf>
int CountDoraOfIndicators(const RoundState& rs, CountOf count, int firstSlot, int indicators) {
  int n = 0;
  for (int i = 0; i < indicators; ++i) {
    // Indicators lie two wall slots apart, going down: from slot s, three of them are read at s, s
    // - 2 and s - 4. Starting one slot higher reads the ura dora from the slots in between.
    const int slot = firstSlot - 2 * i;
    if (slot < 0) break;
    const TileCode indicator = rs.wall[static_cast<size_t>(slot)];
    if (KindOf(indicator) == 0) continue;
    const int index = KindOrderIndex(indicator);
    const TileKind dora = index >= 0 ? kDoraOfKind[static_cast<size_t>(index)] : DoraKindFor(indicator);
    // Each indicator adds on its own, so two indicators that point to the same kind count each of
    // its tiles twice.
    if (KindOrderIndex(dora) >= 0) n += count(dora);
  }
  return n;
}

// The dora, red fives, ura dora and extra dora of a reading whose tiles of a kind `count` gives.
template <typename CountOf>
int CountDora(const WinFacts& f, CountOf count) {
  const RoundState& rs = GetRoundState();
  // Red fives are counted apart from the indicators: a red five whose kind is also dora counts for
  // both.
  int n = f.redFives;
  n += CountDoraOfIndicators(rs, count, kFirstDoraIndicatorSlot, rs.kanCount + rs.extraDoraCount + 1);
  // An open hand stops here, because the ura dora and both extra dora need a concealed one.
  if (!f.concealed) return n;
  if (f.p.riichi == 1 && f.rules.On(kRuleUraDora)) {
    const int ura = f.rules.On(kRuleFirstUraIndicatorOnly) ? 1 : rs.kanCount + 1;
    n += CountDoraOfIndicators(rs, count, kFirstDoraIndicatorSlot + 1, ura);
  }
  // The smaller count is the number of complete couples: three seven circles with two one bamboo
  // add 2.
  if (f.rules.On(kRuleExtraDoraSevenCirclesOneBamboo)) n += std::min(count(0x806), count(0x400));
  if (f.rules.On(kRuleExtraDoraSevenCirclesNineCharacters)) n += std::min(count(0x806), count(0x1008));
  return n;
}

int CountConcealedTripletsOf(const Player& p, int melds, bool ron, TileKind discard) {
  int n = 0;
  for (int i = 0; i < melds; ++i) n += p.meldKinds[static_cast<size_t>(i)].kind == MeldKind::kConcealedKan;
  // Melds use up set places, so only the first 4 - melds concealed places are read.
  for (int k = 0; k < 4 - melds; ++k) {
    const TileKind a = SetTile(p, k, 0);
    // Two tiles are enough to tell a triplet, since the first two tiles of a run differ; 0 marks
    // an empty place.
    if (a == 0 || a != SetTile(p, k, 1)) continue;
    // A self-draw keeps every concealed triplet. On a ron the recorded winning place decides which
    // one is lost; when that place is unknown, a triplet of the discard's kind is taken as the one
    // it completed.
    if (ron) {
      // A triplet that the discard completed is open.
      const bool completedByDiscard = p.winningSet == kWinningPlaceUnknown ? a == discard : p.winningSet == k;
      if (completedByDiscard) continue;
    }
    ++n;
  }
  return n;
}

}  // namespace

int ScoreAllRuns(const WinFacts& f, const ReadingFacts& r) {
  const Player& p = f.p;
  if (f.rules.On(kRuleNoPinfuOnSelfDraw) && f.tsumo && f.concealed) return 0;
  // A concealed kan leaves a set place empty, which counts as a triplet.
  if (f.melds != 0) return 0;
  for (int k = 0; k < 4; ++k) {
    const TileKind a = SetTile(p, k, 0);
    if (a == 0 || a == SetTile(p, k, 1)) return 0;
  }
  const TileKind pair = r.pair;
  // A pair of dragons, of the round wind or of the seat wind rules the yaku out. Another wind as
  // pair is allowed.
  if (IsDragon(pair) || pair == f.roundWind || pair == f.seatWind) return 0;
  const TileKind t = f.winning;
  // The winning tile must be an end of the run, and the wait must have been open at both sides.
  // 2-3-4 won on the 4 passes, as 2-3 also waited on the 1. 1-2-3 won on the 3 fails because its
  // first face is 0, and 7-8-9 won on the 7 fails because its last face is 8. A middle tile
  // matches neither end.
  const auto twoSided = [&p, t](int k) {
    const TileKind a = SetTile(p, k, 0), c = SetTile(p, k, 2);
    return (t == a && FaceOf(c) != 8) || (t == c && FaceOf(a) != 0);
  };
  // A known winning place settles the wait by itself, even if the same tile would fit another run
  // two-sided.
  if (p.winningSet >= 0 && p.winningSet < 4) return twoSided(p.winningSet) ? 1 : 0;
  if (p.winningSet == kWinningInPair) return 0;
  // With the place unknown, one run that the tile could have completed two-sided is enough.
  for (int k = 0; k < 4; ++k)
    if (twoSided(k)) return 1;
  return 0;
}

int ScoreAllSimples(const WinFacts& f, const ReadingFacts& r) {
  if (!f.concealed && !f.rules.On(kRuleOpenAllSimples)) return 0;
  return IsSimple(r.pair) && AllTilesAmong(r, kSimpleKinds) ? 1 : 0;
}

int ScorePureDoubleRun(const WinFacts& f, const ReadingFacts&) {
  if (!f.concealed) return 0;
  const Player& p = f.p;
  const int sets = 4 - f.melds;
  for (int i = 0; i < sets; ++i) {
    if (SetTile(p, i, 0) == 0) continue;
    // Two equal triplets would need six tiles of a kind, so a match here can only be a pair of
    // runs.
    for (int j = i + 1; j < sets; ++j)
      if (SetTile(p, i, 0) == SetTile(p, j, 0) && SetTile(p, i, 1) == SetTile(p, j, 1) &&
          SetTile(p, i, 2) == SetTile(p, j, 2))
        return 1;
  }
  return 0;
}

int ScoreValueHonours(const WinFacts& f, const ReadingFacts& r) {
  // Only an honour triplet is worth anything.
  if ((r.tiles & kHonourKinds) == 0) return 0;
  int han = 0;
  for (int i = 0; i < r.tripletCount; ++i) {
    const TileKind t = r.triplets[static_cast<size_t>(i)];
    han += IsDragon(t) + (t == f.roundWind) + (t == f.seatWind);
  }
  return han;
}

int ScoreRiichi(const Player& p) {
  if (p.riichi == 0) return 0;
  // By option, a hand whose sole meld is a pon may still score riichi although it is not
  // concealed.
  const bool onePonOnly =
      IsRuleOn(kRuleRiichiAfterOnePon) && CountMelds(p) == 1 && p.melds[0].kind == MeldKind::kPon;
  if (!IsConcealed(p) && !onePonOnly) return 0;
  if (IsRuleOn(kRuleDoubleRiichiAsSingle)) return 1;
  // Riichi declared with the very first discard is the double riichi. The option above has to be
  // tested first, as it reduces that case to 1.
  return (p.river[0] & kTileRiichiDiscard) != 0 ? 2 : 1;
}

int CountRedFives(const Player& p, const RuleWords& rules) {
  // The suit codes are themselves single bits, so the enabled suits combine into one mask that
  // isRed can test against.
  uint32_t suits = 0;
  if (rules.On(kRuleRedFivesCharacters)) suits |= kSuitCharacters;
  if (rules.On(kRuleRedFivesCircles)) suits |= kSuitCircles;
  if (rules.On(kRuleRedFivesBamboo)) suits |= kSuitBamboo;
  if (suits == 0) return 0;
  const auto isRed = [suits](TileCode t) {
    return (t & kTileRedFive) != 0 && FaceOf(t) == 4 && (SuitOf(t) & suits) != 0;
  };
  // Most hands hold no red five at all: one pass over the flags first.
  TileCode flags = IsRonWin(p) ? p.winningTile : 0;
  for (const Meld& m : p.melds)
    for (TileCode t : m.tiles) flags |= t;
  // This pass reads every slot of the hand array, used or not. It may therefore report a flag that
  // does not count, but it cannot miss one; the exact pass below stops at CountHandTiles.
  for (TileCode t : p.hand) flags |= t;
  if ((flags & kTileRedFive) == 0) return 0;
  int n = 0;
  for (const Meld& m : p.melds)
    for (TileCode t : m.tiles) n += isRed(t);
  const int tiles = CountHandTiles(p);
  for (int i = 0; i < tiles; ++i) n += isRed(p.hand[static_cast<size_t>(i)]);
  // The winning discard is not among the hand tiles, so a ron adds it here.
  if (IsRonWin(p)) n += isRed(p.winningTile);
  return n;
}

int ScoreDora(const WinFacts& f, const ReadingFacts& r) {
  const bool shared = f.readingsShareTiles && r.shape != HandShape::kNoSets;
  // A negative doraOfTiles means not counted yet. The cached value holds for every reading made of
  // the same tiles, however they are grouped; a shape without sets is counted from the hand and
  // stays out of the cache.
  if (shared && f.doraOfTiles >= 0) return f.doraOfTiles;
  const int dora = CountDora(f, [&f, &r](TileKind k) { return CountOfKind(f, r, k); });
  if (shared) f.doraOfTiles = dora;
  return dora;
}

int ScoreOnPlayer(int (*test)(const WinFacts&, const ReadingFacts&), const Player& p) {
  // Storage for the reading, which must live until the test returns. The WinFacts is a temporary
  // as well, so a dora count cached in it is not kept for the next call.
  ReadingFacts scratch;
  return test(WinFacts(p), ReadingOf(p, scratch));
}

int ScoreDora(const Player& p) { return ScoreOnPlayer(ScoreDora, p); }

int ScoreAllTriplets(const WinFacts&, const ReadingFacts& r) {
  // The check for four sets keeps a reading without sets from passing, where both counts would be
  // 0.
  return r.hs.count >= 4 && r.tripletCount == r.hs.count ? 2 : 0;
}

int ScoreOutsideHand(const WinFacts& f, const ReadingFacts& r) {
  if (!IsTerminalOrHonour(r.pair)) return 0;
  for (int i = 0; i < r.hs.count; ++i) {
    const SetView& s = r.hs.set[static_cast<size_t>(i)];
    // One terminal or honour is enough for a set: 1-2-3 passes through its first tile, 7-8-9
    // through its last, while 2-3-4 ends the test.
    if (IsSimple(s.a) && IsSimple(s.b) && IsSimple(s.c)) return 0;
  }
  return ClosedOpen(f, 2, 1);
}

int ScoreThreeColourRuns(const WinFacts& f, const ReadingFacts& r) {
  if (CountRuns(r) < 3) return 0;
  if ((r.runStarts & kNoKindBit) == 0) {
    // The same face starting a run in each suit: the suits' nine bits over one another.
    const KindMask m = r.runStarts;
    // For 2-3-4 in all suits, bits 1, 10 and 19 are set. The shifts by 9 and 18 bring the last two
    // down to bit 1, where all three meet.
    return (m & m >> 9 & m >> 18 & 0x1FF) != 0 ? ClosedOpen(f, 2, 1) : 0;
  }
  // Slower path for when a run start has no bit of its own in the mask: the suits are gathered per
  // starting face, and the modulo keeps the index inside the array.
  std::array<int, 9> suitsByFace{};
  for (int i = 0; i < r.hs.count; ++i) {
    const SetView& s = r.hs.set[static_cast<size_t>(i)];
    if (s.IsRun()) suitsByFace[FaceOf(s.a) % 9] |= SuitBit(s.a);
  }
  for (int bits : suitsByFace)
    if (bits == 7) return ClosedOpen(f, 2, 1);
  return 0;
}

int ScoreStraight(const WinFacts& f, const ReadingFacts& r) {
  if (CountRuns(r) < 3) return 0;
  if ((r.runStarts & kNoKindBit) == 0) {
    // Runs from faces 1, 4 and 7 of one suit: bits 0, 3 and 6 of its nine.
    const KindMask m = r.runStarts;
    // Without this mask the shifts could join two suits: 7-8-9 of the first suit with 1-2-3 and
    // 4-5-6 of the next sets bits 6, 9 and 12, which are also three apart.
    constexpr KindMask kFaceOneOfEachSuit = 1 | KindMask{1} << 9 | KindMask{1} << 18;
    return (m & m >> 3 & m >> 6 & kFaceOneOfEachSuit) != 0 ? ClosedOpen(f, 2, 1) : 0;
  }
  std::array<int, 3> startsBySuit{};  // bit 0: 1-2-3, bit 1: 4-5-6, bit 2: 7-8-9
  for (int i = 0; i < r.hs.count; ++i) {
    const SetView& s = r.hs.set[static_cast<size_t>(i)];
    const uint32_t face = FaceOf(s.a);
    // Only faces 0, 3 and 6 can start a part of the straight, and dividing them by 3 gives bits 0,
    // 1 and 2.
    if (!s.IsRun() || face % 3 != 0 || face > 6) continue;
    const int bit = SuitBit(s.a);
    // Shifting the suit bit right maps 1, 2 and 4 to the indices 0, 1 and 2.
    if (bit != 0) startsBySuit[static_cast<size_t>(bit >> 1)] |= 1 << (face / 3);
  }
  for (int starts : startsBySuit)
    if (starts == 7) return ClosedOpen(f, 2, 1);
  return 0;
}

int ScoreThreeColourTriplets(const WinFacts&, const ReadingFacts& r) {
  if (r.tripletCount < 3) return 0;
  std::array<int, 9> suitsByFace{};
  for (int i = 0; i < r.tripletCount; ++i) {
    const TileKind t = r.triplets[static_cast<size_t>(i)];
    // An honour triplet shares a face index with number tiles, but its suit bit is 0 and so leaves
    // the entry unchanged.
    suitsByFace[FaceOf(t) % 9] |= SuitBit(t);
  }
  for (int bits : suitsByFace)
    if (bits == 7) return 2;
  return 0;
}

int ScoreAllTerminalsAndHonours(const WinFacts&, const ReadingFacts& r) {
  return IsTerminalOrHonour(r.pair) && AllTilesAmong(r, kOrphanKinds) ? 2 : 0;
}

int CountConcealedTriplets(const Player& p) {
  return CountConcealedTripletsOf(p, CountMelds(p), IsRonWin(p), KindOf(GetRoundState().currentDiscard));
}

int ScoreThreeConcealedTriplets(const WinFacts& f, const ReadingFacts& r) {
  // The reading's count includes called triplets, so it is only a cheap upper bound before the
  // concealed ones are counted.
  if (r.tripletCount < 3) return 0;
  return CountConcealedTripletsOf(f.p, f.melds, f.ron, f.discard) >= 3 ? 2 : 0;
}

int ScoreThreeKans(const WinFacts&, const ReadingFacts& r) {
  const HandSets& hs = r.hs;
  if (hs.melds < 3) return 0;
  int kans = 0;
  for (int i = 0; i < hs.melds; ++i) kans += hs.set[static_cast<size_t>(i)].IsKan();
  return kans >= 3 ? 2 : 0;
}

int ScoreLittleThreeDragons(const WinFacts&, const ReadingFacts& r) {
  if (!IsDragon(r.pair)) return 0;
  int dragons = 0;
  // The pair already uses one dragon kind, so at most two sets can match. Their value honours are
  // scored separately and stay in the record beside this yaku.
  for (int i = 0; i < r.hs.count; ++i) dragons += IsDragon(r.hs.set[static_cast<size_t>(i)].a);
  return dragons >= 2 ? 2 : 0;
}

int ScoreSevenPairs(const WinFacts&, const ReadingFacts& r) {
  return r.shape == HandShape::kSevenPairs ? 1 : 0;
}

int ScoreThreeConsecutiveTriplets(const WinFacts& f, const ReadingFacts& r) {
  if (!f.rules.On(kRuleThreeConsecutiveTriplets) || r.tripletCount < 3) return 0;
  std::array<TileKind, 4> v = r.triplets;
  for (int i = 0; i < r.tripletCount; ++i)
    if (IsHonour(v[static_cast<size_t>(i)])) return 0;
  // Sorting puts empty places, which hold 0, in front: with three triplets only the combination 1,
  // 2, 3 can succeed, and the test for 0 rejects the others.
  std::sort(v.begin(), v.end());
  static constexpr int kCombos[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};
  for (const auto& c : kCombos) {
    const TileKind a = v[static_cast<size_t>(c[0])], b = v[static_cast<size_t>(c[1])],
                   d = v[static_cast<size_t>(c[2])];
    // Stepping by one cannot cross suits: 0x408 + 1 is 0x409, not the 0x800 that starts another
    // suit.
    if (a != 0 && b == a + 1 && d == b + 1) return 2;
  }
  return 0;
}

int ScoreThreeIdenticalRuns(const WinFacts& f, const ReadingFacts& r) {
  if (!f.rules.On(kRuleThreeIdenticalRuns) || CountRuns(r) < 3) return 0;
  const std::array<TileKind, 4> places = RunPlaces(f.p);
  // A start found in three of the four places must be in one of the first two, so only those are
  // tried.
  for (size_t i = 0; i < 2; ++i) {
    if (places[i] == 0) continue;
    const auto same = std::count(places.begin(), places.end(), places[i]);
    if (same >= 3) return ClosedOpen(f, 2, 1);
  }
  return 0;
}

int ScoreTwoDoubleRuns(const WinFacts& f, const ReadingFacts&) {
  if (f.melds != 0) return 0;
  const Player& p = f.p;
  const auto equal = [&p](int i, int j) {
    return SetTile(p, i, 0) != 0 && SetTile(p, i, 0) == SetTile(p, j, 0) &&
           SetTile(p, i, 1) == SetTile(p, j, 1) && SetTile(p, i, 2) == SetTile(p, j, 2);
  };
  // Only places 0 with 1 and 2 with 3 are compared, so equal runs have to be laid out next to each
  // other.
  if (!equal(0, 1) || !equal(2, 3)) return 0;
  if (!f.rules.On(kRuleFourIdenticalRunsAsTwoDoubleRuns)) {
    // Four identical runs match place by place and are refused unless the option allows them.
    // 2-3-4 twice with 3-4-5 twice differs in every place and keeps its 3 han.
    for (int i = 0; i < 3; ++i)
      if (SetTile(p, 0, i) == SetTile(p, 2, i)) return 0;
  }
  return 3;
}

int ScoreHalfFlush(const WinFacts& f, const ReadingFacts& r) {
  // The tiles of a called set are of one suit, or one honour.
  if ((r.tiles & kHonourKinds) == 0) return 0;
  int suits = 0;
  for (TileKind suit : {kSuitCharacters, kSuitCircles, kSuitBamboo})
    suits += (r.tiles & SuitKinds(suit)) != 0;
  // Honours alone give a suit count of 0 and score nothing. As an honour is required above, this
  // yaku and the full flush cannot both score.
  return suits == 1 ? ClosedOpen(f, 3, 2) : 0;
}

int ScorePureOutsideHand(const WinFacts& f, const ReadingFacts& r) {
  if (!IsTerminal(r.pair)) return 0;
  for (int i = 0; i < r.hs.count; ++i) {
    const SetView& s = r.hs.set[static_cast<size_t>(i)];
    // Stricter than the outside hand: one honour in a set fails the whole reading, and each set
    // needs a terminal.
    if (IsHonour(s.a) || IsHonour(s.b) || IsHonour(s.c)) return 0;
    if (!IsTerminal(s.a) && !IsTerminal(s.b) && !IsTerminal(s.c)) return 0;
  }
  return ClosedOpen(f, 3, 2);
}

int ScoreFullFlush(const WinFacts& f, const ReadingFacts& r) {
  // The pair names the suit that the other tiles must share; an honour pair has no suit bit and
  // ends the test.
  if (SuitBit(r.pair) == 0) return 0;
  return AllTilesAmong(r, SuitKinds(SuitOf(r.pair))) ? ClosedOpen(f, 6, 5) : 0;
}

int ScoreLastTileSelfDraw(const WinFacts& f) {
  return f.rules.On(kRuleLastTileSelfDraw) && f.wallEmpty && f.tsumo ? 1 : 0;
}

int ScoreLastTileSelfDraw(const Player& p) {
  // The same condition as the overload above, read from the current round and the Player, so no
  // WinFacts has to be built.
  return IsRuleOn(kRuleLastTileSelfDraw) && GetRoundState().liveTilesLeft <= 0 && IsSelfDrawn(p) ? 1 : 0;
}

// Every test above in slot order, then the rules by which one yaku clears another. The tests are
// small and each runs for every reading scored: they are inlined into this one body.
[[gnu::flatten]] void FillYakuSlotsOf(const WinFacts& f, const ReadingFacts& reading, YakuRecord& r) {
  const Player& p = f.p;
  const HandShape shape = reading.shape;
  const bool sets = shape == HandShape::kSets;
  // Seven pairs are read only by the yaku that apply to pairs; a special shape has no sets.
  const bool tiles = shape != HandShape::kNoSets;
  const bool concealed = f.concealed;
  const bool tsumo = f.tsumo, ron = f.ron;
  const auto slot = [&r](int s) -> int32_t& { return r[static_cast<size_t>(s)]; };
  const RuleWords& rules = f.rules;

  // Tests that do not suit the shape leave their slots untouched, and the clearing rules below
  // read some of those slots. The record must therefore arrive with them zeroed.
  slot(kYakuFullyConcealedSelfDraw) = concealed && tsumo;
  if (sets) slot(kYakuAllRuns) = ScoreAllRuns(f, reading);
  if (tiles) slot(kYakuAllSimples) = ScoreAllSimples(f, reading);
  if (sets) {
    slot(kYakuPureDoubleRun) = ScorePureDoubleRun(f, reading);
    slot(kYakuValueHonours) = ScoreValueHonours(f, reading);
  }
  slot(kYakuRiichi) = f.riichi;
  slot(kYakuOneShot) = rules.On(kRuleOneShot) && concealed && p.oneShot != 0;
  slot(kYakuReplacementTileWin) = rules.On(kRuleReplacementTileWin) && p.replacementDraws == 1;
  slot(kYakuRobbingKan) = rules.On(kRuleRobbingKan) && f.robbingKanWindow;
  slot(kYakuLastTileSelfDraw) = ScoreLastTileSelfDraw(f);
  slot(kYakuLastDiscardWin) = rules.On(kRuleLastDiscardWin) && f.wallEmpty && ron;
  // Dora is counted for every shape, including one without sets.
  slot(kYakuDora) = ScoreDora(f, reading);
  if (sets) {
    slot(kYakuAllTriplets) = ScoreAllTriplets(f, reading);
    slot(kYakuOutsideHand) = ScoreOutsideHand(f, reading);
    slot(kYakuThreeColourRuns) = ScoreThreeColourRuns(f, reading);
    slot(kYakuStraight) = ScoreStraight(f, reading);
    slot(kYakuThreeColourTriplets) = ScoreThreeColourTriplets(f, reading);
  }
  if (tiles) slot(kYakuAllTerminalsAndHonours) = ScoreAllTerminalsAndHonours(f, reading);
  if (sets) {
    slot(kYakuThreeConcealedTriplets) = ScoreThreeConcealedTriplets(f, reading);
    slot(kYakuThreeKans) = ScoreThreeKans(f, reading);
    slot(kYakuLittleThreeDragons) = ScoreLittleThreeDragons(f, reading);
  }
  slot(kYakuSevenPairs) = ScoreSevenPairs(f, reading);
  if (sets) {
    slot(kYakuThreeConsecutiveTriplets) = ScoreThreeConsecutiveTriplets(f, reading);
    slot(kYakuThreeIdenticalRuns) = ScoreThreeIdenticalRuns(f, reading);
    slot(kYakuTwoDoubleRuns) = ScoreTwoDoubleRuns(f, reading);
  }
  if (tiles) slot(kYakuHalfFlush) = ScoreHalfFlush(f, reading);
  if (sets) slot(kYakuPureOutsideHand) = ScorePureOutsideHand(f, reading);
  // The seat wind of East always has a discard of its own before it can win on one.
  if (rules.On(kRuleFirstTurnRon) && f.firstGoRound && ron && p.seatWind != 1) slot(kYakuFirstTurnRon) = 4;
  if (tiles) slot(kYakuFullFlush) = ScoreFullFlush(f, reading);
  if (f.special) CountSpecialYaku(f, reading, r);
  // Two or more replacement draws are worth their own number in han; exactly one is the optional
  // yaku above, so the two slots are never both filled here.
  if (p.replacementDraws >= 2) slot(kYakuConsecutiveReplacementTiles) = p.replacementDraws;

  // Such a hand has no set made only of simples, so it would pass the outside hand test too and be
  // paid twice.
  if (slot(kYakuAllTerminalsAndHonours) != 0) slot(kYakuOutsideHand) = 0;
  // Two double runs contain the single double run that was scored above.
  if (slot(kYakuTwoDoubleRuns) != 0) {
    slot(kYakuPureDoubleRun) = 0;
    slot(kYakuSevenPairs) = 0;
  }
  // Whatever passes the pure test also passes the looser outside hand test, so only the higher one
  // is kept.
  if (slot(kYakuPureOutsideHand) != 0) slot(kYakuOutsideHand) = 0;
  // A win on a replacement tile takes precedence over the last-tile self-draw.
  if (slot(kYakuReplacementTileWin) != 0 || slot(kYakuConsecutiveReplacementTiles) != 0)
    slot(kYakuLastTileSelfDraw) = 0;
}

}  // namespace zeq
