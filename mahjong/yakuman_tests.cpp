#include "mahjong/yakuman_tests.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/interpretation.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_yaku.h"
#include "mahjong/yaku_slots.h"

namespace zeq {
namespace {

bool IsWind(TileKind t) { return SuitOf(t) == kSuitWind; }

constexpr KindMask kGreenKinds = KindsOf(kGreenDragon, 0x401, 0x402, 0x403, 0x405, 0x407);

bool IsOrphanKind(TileKind t) { return IsTerminalOrHonour(t); }

bool HasAllOrphanKinds(const Player& p, const WorkCopyFacts& w) {
  // The kinds present are a quick necessary condition.
  if ((w.kinds & kOrphanKinds) != kOrphanKinds) return false;
  static constexpr TileKind kOrphans[13] = {0x1000, 0x1008, 0x800, 0x808, 0x400, 0x408, 0x200,
                                            0x201,  0x202,  0x203, 0x100, 0x101, 0x102};
  for (TileKind k : kOrphans)
    if (std::find(p.workHand.begin(), p.workHand.end(), k) == p.workHand.end()) return false;
  return true;
}

// Face counts of the work copy when all fourteen tiles are of one number suit that nine gates
// accepts; false otherwise.
bool NineGatesCounts(const WinFacts& f, const WorkCopyFacts& w, std::array<int, 9>& faces) {
  const Player& p = f.p;
  if (w.tiles != kHandSlots) return false;
  const uint32_t suit = f.rules.On(kRuleNineGatesAnySuit) ? SuitOf(p.workHand[0]) : kSuitCharacters;
  if ((suit & kNumberSuits) == 0) return false;
  // The kinds present are a quick necessary condition.
  if ((w.kinds & ~SuitKinds(suit)) != 0) return false;
  faces = {};
  for (TileKind t : p.workHand) {
    if (SuitOf(t) != suit) return false;
    ++faces[FaceOf(t) % 9];
  }
  if (faces[0] < 3 || faces[8] < 3) return false;
  for (size_t face = 1; face <= 7; ++face)
    if (faces[face] < 1) return false;
  return true;
}

// Exactly two of each circles kind from face `from` to face `from + 6`.
bool IsCirclesPairsRun(const Player& p, const WorkCopyFacts& w, uint32_t from) {
  if (w.tiles != kHandSlots) return false;
  for (int i = 0; i < kHandSlots; ++i)
    if (p.workHand[static_cast<size_t>(i)] != (kSuitCircles | (from + static_cast<uint32_t>(i / 2))))
      return false;
  return true;
}

// The four sets are number triplets (no chi) with kinds stepping by one; their kinds sorted.
bool FourConsecutiveTriplets(const ReadingFacts& r, std::array<TileKind, 4>& kinds) {
  if (r.hs.count != 4 || r.tripletCount != 4 || r.anyChi) return false;
  for (int i = 0; i < 4; ++i) {
    if (!IsNumberTile(r.triplets[static_cast<size_t>(i)])) return false;
    kinds[static_cast<size_t>(i)] = r.triplets[static_cast<size_t>(i)];
  }
  std::sort(kinds.begin(), kinds.end());
  for (size_t i = 1; i < 4; ++i)
    if (kinds[i] != kinds[i - 1] + 1) return false;
  return true;
}

// The four sets are triplets (no chi) whose tiles are all among `kinds`, with the pair too.
bool AllTripletsOf(const ReadingFacts& r, KindMask kinds) {
  if ((r.tiles & ~kinds) != 0 || r.hs.count != 4 || r.anyChi) return false;
  for (int i = 0; i < r.hs.count; ++i) {
    const SetView& s = r.hs.set[static_cast<size_t>(i)];
    if (s.a != s.b) return false;
  }
  return true;
}

// False only when no standard yakuman test can score the reading, from facts that cost a few
// mask tests: most winning hands are no yakuman, and this spares them every test. Each line
// covers the tests named beside it; any doubt answers true.
bool MayScoreYakuman(const WinFacts& f, const ReadingFacts& r, const WorkCopyFacts& w) {
  // Heavenly, earthly and human hand (the first go-round), thirteen unconnected (no discard of
  // its own); the eighth honba.
  if (f.firstDraw || f.honba >= 8) return true;
  // Thirteen orphans, thirteen-sided or not.
  if ((w.kinds & kOrphanKinds) == kOrphanKinds) return true;
  // Nine gates, pure or not, and the circles wheels: fourteen concealed tiles of one suit.
  if (w.tiles == kHandSlots &&
      ((w.kinds & ~SuitKinds(kSuitCharacters)) == 0 || (w.kinds & ~SuitKinds(kSuitCircles)) == 0 ||
       (w.kinds & ~SuitKinds(kSuitBamboo)) == 0))
    return true;
  // Four concealed triplets (and its pair wait), four consecutive triplets (and pair), four kans.
  if (r.tripletCount == 4 || r.hs.melds == 4) return true;
  // Big three dragons; big and little four winds (a set is read by its middle tile).
  if ((r.middles & kDragonKinds) == kDragonKinds ||
      ((r.middles | KindBit(r.pair)) & kWindKinds) == kWindKinds)
    return true;
  // All honours, all terminals, all green; hundred in characters (its sets of one suit, the
  // pair of any).
  if ((r.tiles & ~kHonourKinds) == 0 || (r.tiles & ~kTerminalKinds) == 0 || (r.tiles & ~kGreenKinds) == 0 ||
      (r.tiles & ~KindBit(r.pair) & ~SuitKinds(kSuitCharacters)) == 0)
    return true;
  // Four identical concealed runs: one middle kind.
  return f.melds == 0 && (r.middles & (r.middles - 1)) == 0;
}

}  // namespace

int ScoreThirteenOrphans(const WinFacts& f, const WorkCopyFacts& w) {
  const Player& p = f.p;
  if (!HasAllOrphanKinds(p, w)) return 0;
  for (int i = 0; i + 1 < kHandSlots; ++i) {
    const TileKind t = p.workHand[static_cast<size_t>(i)];
    if (t != 0 && t == p.workHand[static_cast<size_t>(i + 1)] && IsOrphanKind(t)) return 1;
  }
  return 0;
}

int ScoreThirteenSidedOrphans(const WinFacts& f, const WorkCopyFacts& w) {
  if (f.rules.On(kRuleNoThirteenSidedOrphans) || ScoreThirteenOrphans(f, w) == 0) return 0;
  return std::count(f.p.workHand.begin(), f.p.workHand.end(), f.winning) == 2 ? 2 : 0;
}

int ScoreFourConcealedTriplets(const WinFacts& f, const ReadingFacts& r) {
  const Player& p = f.p;
  if (r.shape != HandShape::kSets || r.tripletCount != 4) return 0;
  for (int i = 0; i < f.melds; ++i)
    if (p.meldKinds[static_cast<size_t>(i)].kind != MeldKind::kConcealedKan) return 0;
  if (f.ron) {
    const bool onPair =
        p.winningSet == kWinningPlaceUnknown ? r.pair == f.winning : p.winningSet == kWinningInPair;
    if (!onPair) return 0;
  }
  for (int k = 0; k < 4 - f.melds; ++k)
    if (SetTile(p, k, 0) == 0 || SetTile(p, k, 0) != SetTile(p, k, 1)) return 0;
  return 1;
}

int ScoreBigThreeDragons(const WinFacts&, const ReadingFacts& r) {
  // A set is read by its middle tile.
  return (r.middles & kDragonKinds) == kDragonKinds ? 1 : 0;
}

int ScoreLittleFourWinds(const WinFacts&, const ReadingFacts& r) {
  if (!IsWind(r.pair)) return 0;
  return ((r.middles | KindBit(r.pair)) & kWindKinds) == kWindKinds ? 1 : 0;
}

int ScoreAllHonours(const WinFacts&, const ReadingFacts& r) {
  // Honour triplets only: seven pairs of the seven honours are a character's own hand.
  if (!IsHonour(r.pair) || r.shape != HandShape::kSets) return 0;
  return AllTripletsOf(r, kHonourKinds) ? 1 : 0;
}

int ScoreAllTerminals(const WinFacts&, const ReadingFacts& r) {
  if (!IsTerminal(r.pair)) return 0;
  return AllTripletsOf(r, kTerminalKinds) ? 1 : 0;
}

int ScoreAllGreen(const WinFacts& f, const ReadingFacts& r) {
  if (r.pair == 0 || (r.tiles & ~kGreenKinds) != 0 || r.hs.count != 4) return 0;
  if (f.rules.On(kRuleAllGreenConcealedGreenDragon)) return 1;
  for (int i = 0; i < r.hs.count; ++i) {
    const SetView& s = r.hs.set[static_cast<size_t>(i)];
    if (!s.IsCalled() && (s.a == kGreenDragon || s.b == kGreenDragon || s.c == kGreenDragon)) return 0;
  }
  return 1;
}

int ScoreFourKans(const WinFacts&, const ReadingFacts& r) {
  if (r.hs.melds != 4) return 0;
  for (int i = 0; i < 4; ++i)
    if (!r.hs.set[static_cast<size_t>(i)].IsKan()) return 0;
  return 1;
}

int ScoreNineGates(const WinFacts& f, const WorkCopyFacts& w) {
  std::array<int, 9> faces{};
  return NineGatesCounts(f, w, faces) ? 1 : 0;
}

int ScorePureNineGates(const WinFacts& f, const WorkCopyFacts& w) {
  std::array<int, 9> faces{};
  if (f.rules.On(kRuleNoPureNineGates) || !NineGatesCounts(f, w, faces)) return 0;
  const uint32_t face = FaceOf(f.winning) % 9;
  const int wanted = face == 0 || face == 8 ? 4 : 2;
  return SuitOf(f.winning) == SuitOf(f.p.workHand[0]) && faces[face] == wanted ? 2 : 0;
}

int ScoreThirteenUnconnected(const Player& p) {
  if (IsRuleOn(kRuleNoThirteenUnconnected) || !HasNoDiscards(p) || CountHandTiles(p) != kHandSlots) return 0;
  if (CollectWorkCopy(p).tiles != kHandSlots) return 0;
  int pairAt = -1;
  for (int i = 0; i + 1 < kHandSlots && pairAt < 0; ++i)
    if (p.workHand[static_cast<size_t>(i)] == p.workHand[static_cast<size_t>(i + 1)]) pairAt = i;
  if (pairAt < 0) return 0;
  if (std::count(p.workHand.begin(), p.workHand.end(), p.workHand[static_cast<size_t>(pairAt)]) != 2)
    return 0;
  std::array<TileKind, 13> rest{};
  for (int i = 0, n = 0; i < kHandSlots; ++i)
    if (i != pairAt) rest[static_cast<size_t>(n++)] = p.workHand[static_cast<size_t>(i)];
  for (size_t i = 0; i < rest.size(); ++i)
    for (size_t j = i + 1; j < rest.size(); ++j) {
      if (rest[i] == rest[j]) return 0;
      if (IsNumberTile(rest[i]) && (rest[j] == rest[i] + 1 || rest[j] == rest[i] + 2)) return 0;
    }
  return 1;
}

int ScoreCirclesWheel(const WinFacts& f, const WorkCopyFacts& w) {
  return !f.rules.On(kRuleNoCirclesWheel) && IsCirclesPairsRun(f.p, w, 1) ? 1 : 0;
}

int ScoreCirclesWheelShifted(const WinFacts& f, const WorkCopyFacts& w) {
  if (f.rules.On(kRuleNoCirclesWheelShifted)) return 0;
  return IsCirclesPairsRun(f.p, w, 0) || IsCirclesPairsRun(f.p, w, 2) ? 1 : 0;
}

int ScoreFourConsecutiveTriplets(const WinFacts& f, const ReadingFacts& r) {
  std::array<TileKind, 4> kinds{};
  return !f.rules.On(kRuleNoFourConsecutiveTriplets) && FourConsecutiveTriplets(r, kinds) ? 1 : 0;
}

int ScoreFourIdenticalConcealedRuns(const WinFacts& f, const ReadingFacts&) {
  if (f.rules.On(kRuleNoFourIdenticalRuns) || f.melds != 0) return 0;
  const Player& p = f.p;
  for (int k = 0; k < 4; ++k) {
    const TileKind a = SetTile(p, k, 0), c = SetTile(p, k, 2);
    if (a == 0 || a == c || c != SetTile(p, 0, 2)) return 0;
  }
  return 1;
}

int ScoreHundredInCharacters(const WinFacts& f, const ReadingFacts& r) {
  if (f.rules.On(kRuleNoHundredInCharacters) || !IsNumberTile(r.pair) || r.hs.count != 4) return 0;
  for (int i = 0; i < r.hs.count; ++i)
    if (SuitOf(r.hs.set[static_cast<size_t>(i)].a) != kSuitCharacters) return 0;
  return SumOfNumbers(f.p) >= 100 ? 1 : 0;
}

int ScoreBigFourWinds(const WinFacts& f, const ReadingFacts& r) {
  // A set is read by its middle tile.
  if ((r.middles & kWindKinds) != kWindKinds) return 0;
  return f.rules.On(kRuleBigFourWindsSingle) ? 1 : 2;
}

int ScoreFourConsecutiveTripletsAndPair(const WinFacts& f, const ReadingFacts& r) {
  if (f.rules.On(kRuleNoFourConsecutiveTriplets) || f.rules.On(kRuleNoFourConsecutiveTripletsAndPair))
    return 0;
  std::array<TileKind, 4> kinds{};
  if (!FourConsecutiveTriplets(r, kinds)) return 0;
  const TileKind pair = r.pair;
  return pair != 0 && (pair + 1 == kinds[0] || pair == kinds[3] + 1) ? 2 : 0;
}

// Every test above in slot order, then the rules by which one yakuman clears another.
int EvaluateYakumanOf(const WinFacts& f, const ReadingFacts& r, const WorkCopyFacts& w, Player& p) {
  YakumanTable& t = p.yakumanTable;
  t = {};
  p.recordsClear = 0;
  // The characters' yakuman read no standard slot, and no rule below clears theirs.
  if (!MayScoreYakuman(f, r, w)) return CountSpecialYakuman(f, r, t);
  const bool sets = r.shape == HandShape::kSets;
  t[kYakumanThirteenSidedOrphans] = ScoreThirteenSidedOrphans(f, w);
  t[kYakumanThirteenOrphans] = ScoreThirteenOrphans(f, w);
  if (sets) {
    t[kYakumanFourConsecutiveTripletsAndPair] = ScoreFourConsecutiveTripletsAndPair(f, r);
    t[kYakumanFourConsecutiveTriplets] = ScoreFourConsecutiveTriplets(f, r);
    t[kYakumanFourConcealedTriplets] = ScoreFourConcealedTriplets(f, r);
    t[kYakumanBigThreeDragons] = ScoreBigThreeDragons(f, r);
    t[kYakumanLittleFourWinds] = ScoreLittleFourWinds(f, r);
    t[kYakumanAllHonours] = ScoreAllHonours(f, r);
    t[kYakumanAllTerminals] = ScoreAllTerminals(f, r);
    t[kYakumanAllGreen] = ScoreAllGreen(f, r);
    t[kYakumanFourKans] = ScoreFourKans(f, r);
  }
  t[kYakumanNineGates] = ScoreNineGates(f, w);
  const bool firstGoRound = f.firstGoRound;
  t[kYakumanEarthlyHand] = firstGoRound && p.seatWind != 1 && f.tsumo;
  t[kYakumanHumanHand] = !f.rules.On(kRuleNoHumanHand) && firstGoRound && p.seatWind != 1 && f.ron;
  t[kYakumanEighthHonba] = f.honba >= 8 && f.rules.On(kRuleEighthHonba);
  t[kYakumanThirteenUnconnected] = ScoreThirteenUnconnected(p);
  t[kYakumanCirclesWheel] = ScoreCirclesWheel(f, w);
  t[kYakumanCirclesWheelShifted] = ScoreCirclesWheelShifted(f, w);
  if (sets) {
    t[kYakumanFourIdenticalConcealedRuns] = ScoreFourIdenticalConcealedRuns(f, r);
    t[kYakumanHundredInCharacters] = ScoreHundredInCharacters(f, r);
    t[kYakumanBigFourWinds] = ScoreBigFourWinds(f, r);
  }
  if (firstGoRound && p.seatWind == 1) t[kYakumanHeavenlyHand] = f.rules.On(kRuleHeavenlyHandSingle) ? 1 : 2;
  t[kYakumanPureNineGates] = ScorePureNineGates(f, w);
  if (!f.rules.On(kRuleNoFourConcealedPairWait) && t[kYakumanFourConcealedTriplets] != 0 &&
      f.winning == p.pair[0])
    t[kYakumanFourConcealedPairWait] = 2;
  if (f.special) CountSpecialYakuman(f, r, t);
  if (t[kYakumanPureNineGates] != 0) t[kYakumanNineGates] = 0;
  if (t[kYakumanThirteenSidedOrphans] != 0) t[kYakumanThirteenOrphans] = 0;
  if (t[kYakumanFourConcealedPairWait] != 0) t[kYakumanFourConcealedTriplets] = 0;
  return std::accumulate(t.begin(), t.end(), 0);
}

}  // namespace zeq
