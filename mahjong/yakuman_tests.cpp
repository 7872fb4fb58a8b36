#include "mahjong/yakuman_tests.h"

#include <algorithm>
#include <array>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/interpretation.h"
#include "mahjong/rule_options.h"

namespace zeq {
namespace {

bool IsWind(TileKind t) { return SuitOf(t) == kSuitWind; }

bool AnyChi(const HandSets& hs) {
  for (int i = 0; i < hs.melds; ++i)
    if (hs.set[static_cast<size_t>(i)].IsChi()) return true;
  return false;
}

// The kind each set is read by for the wind and dragon yakuman: a called set by tile 2, a
// concealed set by its middle tile.
int CountSetsOfKinds(const HandSets& hs, TileKind lo, TileKind hi, uint32_t& seen) {
  int n = 0;
  for (int i = 0; i < hs.count; ++i) {
    const TileKind t = hs.set[static_cast<size_t>(i)].b;
    if (t >= lo && t <= hi) {
      seen |= 1u << (t - lo);
      ++n;
    }
  }
  return n;
}

// The work copy's occupied slots (kinds in hand order).
int WorkTiles(const Player& p) {
  int n = 0;
  while (n < kHandSlots && p.workHand[static_cast<size_t>(n)] != 0) ++n;
  return n;
}

bool IsOrphanKind(TileKind t) { return IsTerminalOrHonour(t); }

bool HasAllOrphanKinds(const Player& p) {
  static constexpr TileKind kOrphans[13] = {0x1000, 0x1008, 0x800, 0x808, 0x400, 0x408, 0x200,
                                            0x201,  0x202,  0x203, 0x100, 0x101, 0x102};
  for (TileKind k : kOrphans)
    if (std::find(p.workHand.begin(), p.workHand.end(), k) == p.workHand.end()) return false;
  return true;
}

// Face counts of the work copy when all fourteen tiles are of one number suit that nine gates
// accepts; false otherwise.
bool NineGatesCounts(const Player& p, std::array<int, 9>& faces) {
  if (WorkTiles(p) != kHandSlots) return false;
  const uint32_t suit = IsRuleOn(kRuleNineGatesAnySuit) ? SuitOf(p.workHand[0]) : kSuitCharacters;
  if ((suit & kNumberSuits) == 0) return false;
  faces = {};
  for (TileKind t : p.workHand) {
    if (SuitOf(t) != suit) return false;
    ++faces[FaceOf(t) % 9];
  }
  if (faces[0] < 3 || faces[8] < 3) return false;
  for (int f = 1; f <= 7; ++f)
    if (faces[static_cast<size_t>(f)] < 1) return false;
  return true;
}

// Exactly two of each circles kind from face `from` to face `from + 6`.
bool IsCirclesPairsRun(const Player& p, uint32_t from) {
  if (WorkTiles(p) != kHandSlots) return false;
  for (int i = 0; i < kHandSlots; ++i)
    if (p.workHand[static_cast<size_t>(i)] != (kSuitCircles | (from + static_cast<uint32_t>(i / 2))))
      return false;
  return true;
}

// The four sets are number triplets (no chi) with kinds stepping by one; their kinds sorted.
bool FourConsecutiveTriplets(const HandSets& hs, std::array<TileKind, 4>& kinds) {
  if (hs.count != 4 || AnyChi(hs)) return false;
  for (int i = 0; i < 4; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    if (!s.IsTriplet() || !IsNumberTile(s.a)) return false;
    kinds[static_cast<size_t>(i)] = s.a;
  }
  std::sort(kinds.begin(), kinds.end());
  for (size_t i = 1; i < 4; ++i)
    if (kinds[i] != kinds[i - 1] + 1) return false;
  return true;
}

}  // namespace

int ScoreThirteenOrphans(const Player& p) {
  bool pair = false;
  for (int i = 0; i + 1 < kHandSlots; ++i) {
    const TileKind t = p.workHand[static_cast<size_t>(i)];
    if (t != 0 && t == p.workHand[static_cast<size_t>(i + 1)] && IsOrphanKind(t)) pair = true;
  }
  return pair && HasAllOrphanKinds(p) ? 1 : 0;
}

int ScoreThirteenSidedOrphans(const Player& p) {
  if (IsRuleOn(kRuleNoThirteenSidedOrphans) || ScoreThirteenOrphans(p) == 0) return 0;
  const TileKind t = WinningKind(p);
  return std::count(p.workHand.begin(), p.workHand.end(), t) == 2 ? 2 : 0;
}

int ScoreFourConcealedTriplets(const Player& p) {
  if (ShapeOf(p) != HandShape::kSets) return 0;
  const int melds = CountMelds(p);
  for (int i = 0; i < melds; ++i)
    if (p.meldKinds[static_cast<size_t>(i)].kind != MeldKind::kConcealedKan) return 0;
  if (IsRonWin(p)) {
    const bool onPair =
        p.winningSet == kWinningPlaceUnknown ? p.pair[0] == WinningKind(p) : p.winningSet == kWinningInPair;
    if (!onPair) return 0;
  }
  for (int k = 0; k < 4 - melds; ++k)
    if (SetTile(p, k, 0) == 0 || SetTile(p, k, 0) != SetTile(p, k, 1)) return 0;
  return 1;
}

int ScoreBigThreeDragons(const Player& p) {
  uint32_t seen = 0;
  CountSetsOfKinds(GatherSets(p), kWhiteDragon, kRedDragon, seen);
  return seen == 7 ? 1 : 0;
}

int ScoreLittleFourWinds(const Player& p) {
  if (!IsWind(p.pair[0])) return 0;
  uint32_t seen = 1u << (p.pair[0] - kEast);
  CountSetsOfKinds(GatherSets(p), kEast, kNorth, seen);
  return seen == 15 ? 1 : 0;
}

int ScoreAllHonours(const Player& p) {
  // Honour triplets only: seven pairs of the seven honours are a character's own hand.
  if (!IsHonour(p.pair[0]) || ShapeOf(p) != HandShape::kSets) return 0;
  const HandSets hs = GatherSets(p);
  if (hs.count != 4 || AnyChi(hs)) return 0;
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    if (!IsHonour(s.a) || !IsHonour(s.b) || !IsHonour(s.c) || s.a != s.b) return 0;
  }
  return 1;
}

int ScoreAllTerminals(const Player& p) {
  if (!IsTerminal(p.pair[0])) return 0;
  const HandSets hs = GatherSets(p);
  if (hs.count != 4 || AnyChi(hs)) return 0;
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    if (!IsTerminal(s.a) || !IsTerminal(s.b) || !IsTerminal(s.c) || s.a != s.b) return 0;
  }
  return 1;
}

int ScoreAllGreen(const Player& p) {
  const auto green = [](TileKind t) {
    return t == kGreenDragon || t == 0x401 || t == 0x402 || t == 0x403 || t == 0x405 || t == 0x407;
  };
  if (!green(p.pair[0])) return 0;
  const bool concealedGreenDragon = IsRuleOn(kRuleAllGreenConcealedGreenDragon);
  const HandSets hs = GatherSets(p);
  if (hs.count != 4) return 0;
  for (int i = 0; i < hs.count; ++i) {
    const SetView& s = hs.set[static_cast<size_t>(i)];
    for (TileKind t : {s.a, s.b, s.c}) {
      if (!green(t)) return 0;
      if (!s.IsCalled() && t == kGreenDragon && !concealedGreenDragon) return 0;
    }
  }
  return 1;
}

int ScoreFourKans(const Player& p) {
  const HandSets hs = GatherSets(p);
  if (hs.melds != 4) return 0;
  for (int i = 0; i < 4; ++i)
    if (!hs.set[static_cast<size_t>(i)].IsKan()) return 0;
  return 1;
}

int ScoreNineGates(const Player& p) {
  std::array<int, 9> faces{};
  return NineGatesCounts(p, faces) ? 1 : 0;
}

int ScorePureNineGates(const Player& p) {
  std::array<int, 9> faces{};
  if (IsRuleOn(kRuleNoPureNineGates) || !NineGatesCounts(p, faces)) return 0;
  const uint32_t face = FaceOf(WinningKind(p)) % 9;
  const int wanted = face == 0 || face == 8 ? 4 : 2;
  return SuitOf(WinningKind(p)) == SuitOf(p.workHand[0]) && faces[face] == wanted ? 2 : 0;
}

int ScoreThirteenUnconnected(const Player& p) {
  if (IsRuleOn(kRuleNoThirteenUnconnected) || !HasNoDiscards(p) || CountHandTiles(p) != kHandSlots) return 0;
  if (WorkTiles(p) != kHandSlots) return 0;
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

int ScoreCirclesWheel(const Player& p) {
  return !IsRuleOn(kRuleNoCirclesWheel) && IsCirclesPairsRun(p, 1) ? 1 : 0;
}

int ScoreCirclesWheelShifted(const Player& p) {
  if (IsRuleOn(kRuleNoCirclesWheelShifted)) return 0;
  return IsCirclesPairsRun(p, 0) || IsCirclesPairsRun(p, 2) ? 1 : 0;
}

int ScoreFourConsecutiveTriplets(const Player& p) {
  std::array<TileKind, 4> kinds{};
  return !IsRuleOn(kRuleNoFourConsecutiveTriplets) && FourConsecutiveTriplets(GatherSets(p), kinds) ? 1 : 0;
}

int ScoreFourIdenticalConcealedRuns(const Player& p) {
  if (IsRuleOn(kRuleNoFourIdenticalRuns) || CountMelds(p) != 0) return 0;
  for (int k = 0; k < 4; ++k) {
    const TileKind a = SetTile(p, k, 0), c = SetTile(p, k, 2);
    if (a == 0 || a == c || c != SetTile(p, 0, 2)) return 0;
  }
  return 1;
}

int ScoreHundredInCharacters(const Player& p) {
  if (IsRuleOn(kRuleNoHundredInCharacters) || !IsNumberTile(p.pair[0])) return 0;
  const HandSets hs = GatherSets(p);
  if (hs.count != 4) return 0;
  for (int i = 0; i < hs.count; ++i)
    if (SuitOf(hs.set[static_cast<size_t>(i)].a) != kSuitCharacters) return 0;
  return SumOfNumbers(p) >= 100 ? 1 : 0;
}

int ScoreBigFourWinds(const Player& p) {
  uint32_t seen = 0;
  CountSetsOfKinds(GatherSets(p), kEast, kNorth, seen);
  if (seen != 15) return 0;
  return IsRuleOn(kRuleBigFourWindsSingle) ? 1 : 2;
}

int ScoreFourConsecutiveTripletsAndPair(const Player& p) {
  if (IsRuleOn(kRuleNoFourConsecutiveTriplets) || IsRuleOn(kRuleNoFourConsecutiveTripletsAndPair)) return 0;
  std::array<TileKind, 4> kinds{};
  if (!FourConsecutiveTriplets(GatherSets(p), kinds)) return 0;
  const TileKind pair = p.pair[0];
  return pair != 0 && (pair + 1 == kinds[0] || pair == kinds[3] + 1) ? 2 : 0;
}

}  // namespace zeq
