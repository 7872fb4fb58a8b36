#include "mahjong/fu_points.h"

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/interpretation.h"
#include "mahjong/round.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_yaku.h"
#include "mahjong/yaku_slots.h"

namespace zeq {
namespace {

bool IsDealer(const Player& p) { return p.seatWind == 1; }

int RoundUpTo100(int v) { return (v + 99) / 100 * 100; }

// The yaku slots: two runs of words, one on each side of the fu and points words.
static_assert(kYakuWordFu < kYakuFirstSpecial && kYakuLastSpecial < kYakuRecordWords);
int SumOfWords(const YakuRecord& r, int first, int end) {
  int sum = 0;
  for (int w = first; w < end; ++w) sum += r[static_cast<size_t>(w)];
  return sum;
}

// The fu a set adds for a triplet: 4 concealed, 8 of terminals or honours; an open triplet half.
int TripletFu(TileKind t, bool open) {
  const int fu = IsTerminalOrHonour(t) ? 8 : 4;
  return open ? fu / 2 : fu;
}

// True when a concealed set of the reading holds a tile of kind `t`.
bool AnySetHolds(const Player& p, TileKind t) {
  for (TileCode k : p.sets)
    if (k == t) return true;
  return false;
}

// The wait of the winning tile where it sits: 2 fu for a single, closed or edge wait. The pair
// is a single wait only while no set holds the winning kind: 33m 345m on 3m could as well have
// waited on 45m, and the table gives a wait that can be read either way no fu.
int WaitFu(const WinFacts& f, int place) {
  const Player& p = f.p;
  const TileKind t = f.winning;
  if (place == kWinningInPair) return AnySetHolds(p, t) ? 0 : 2;
  const TileKind a = SetTile(p, place, 0), b = SetTile(p, place, 1), c = SetTile(p, place, 2);
  if (a == c) return 0;  // a triplet: the wait on two pairs
  if (t == b) return 2;
  if (t == a && FaceOf(c) == 8) return 2;
  if (t == c && FaceOf(c) == 2) return 2;
  return 0;
}

// Without a known place: 2 fu when any reading of the winning tile is a single, closed or
// edge wait.
int AnyWaitFu(const WinFacts& f) {
  const Player& p = f.p;
  for (int k = 0; k < 4; ++k)
    if (SetTile(p, k, 0) != 0 && WaitFu(f, k) != 0) return 2;
  return p.pair[0] == f.winning ? WaitFu(f, kWinningInPair) : 0;
}

// Word 0 := `sum`, unless the han are the dora's alone.
void SetHanTotal(YakuRecord& r, int sum) {
  if (sum == r[kYakuDora]) {
    r = {};
    return;
  }
  r[kYakuWordHan] = sum;
}

}  // namespace

void SumHanOfRecord(YakuRecord& r) {
  SetHanTotal(r, SumOfWords(r, kYakuFullyConcealedSelfDraw, kYakuWordFu) +
                     SumOfWords(r, kYakuFirstSpecial, kYakuLastSpecial + 1));
}

void SumHanOfFilledSlots(YakuRecord& r, const WinFacts& facts) {
  int special = r[kYakuConsecutiveReplacementTiles];
  if (facts.special) special += SumOfHeldSpecialYaku(facts, r);
  SetHanTotal(r, SumOfWords(r, kYakuFullyConcealedSelfDraw, kYakuWordFu) + special);
}

void SumHan(Player& p) {
  p.recordsClear = 0;
  SumHanOfRecord(p.liveYaku);
}

int CountFu(const Player& p) { return CountFu(WinFacts(p)); }

int CountFu(const WinFacts& f) {
  const Player& p = f.p;
  if (p.liveYaku[kYakuSevenPairs] != 0) return 50;
  const bool concealed = f.concealed;
  const bool ron = f.ron;
  const bool pinfu = p.liveYaku[kYakuAllRuns] != 0;
  int fu = ron && concealed ? 30 : 20;
  if (f.tsumo && !pinfu) fu += 2;
  const int melds = f.melds;
  for (int k = 0; k < 4 - melds; ++k) {
    const TileKind a = SetTile(p, k, 0);
    if (a == 0 || a != SetTile(p, k, 2)) continue;
    // A triplet that the discard completed counts as open.
    fu += TripletFu(a, ron && p.winningSet == k);
  }
  for (int i = 0; i < melds; ++i) {
    const Meld& m = p.meldKinds[static_cast<size_t>(i)];
    const int honour = IsTerminalOrHonour(m.tiles[0]) ? 2 : 1;
    switch (m.kind) {
      case MeldKind::kPon: fu += 2 * honour; break;
      case MeldKind::kOpenKan:
      case MeldKind::kAddedKan: fu += 8 * honour; break;
      case MeldKind::kConcealedKan: fu += 16 * honour; break;
      default: break;
    }
  }
  const TileKind pair = p.pair[0];
  if (pair != 0) {
    if (SuitOf(pair) == kSuitDragon) fu += 2;
    if (pair == f.roundWind) fu += 2;
    if (f.seatWind != 0 && pair == f.seatWind) fu += 2;
    // A pinfu reading waits on both sides of a run: no wait fu.
    if (!pinfu) fu += p.winningSet == kWinningPlaceUnknown ? AnyWaitFu(f) : WaitFu(f, p.winningSet);
  }
  fu = (fu + 9) / 10 * 10;
  // An open hand won on a discard without any fu of its own still counts 30.
  if (ron && !concealed && fu == 20) fu = 30;
  return fu;
}

int ManganPoints(bool dealer) { return dealer ? 12000 : 8000; }
int YakumanPoints(bool dealer) { return dealer ? 48000 : 32000; }

int PointsForHanAndFu(const Player& p, int fu) {
  const int h = p.liveYaku[kYakuWordHan];
  const bool dealer = IsDealer(p);
  if (h == 0 || h == -1) {
    switch (RuleValue(kRuleFalseWinPenalty)) {
      case kFalseWinDealer12000Others8000: return dealer ? -12000 : -8000;
      case kFalseWinAll12000: return -12000;
      default: return 0;
    }
  }
  if (h > kYakumanCodeBase) {
    const int n = h >= kYakumanCodeTenOrMore ? 10 : h - kYakumanCodeBase;
    return n * YakumanPoints(dealer);
  }
  if (h < 0) return 0;
  if (h <= 4) {
    // The program's tables are the base-points formula rounded up to 100, capped at mangan;
    // fu that no hand produces give 0 for one or two han and mangan for three or four.
    if (fu < 20 || fu % 10 != 0) return h <= 2 ? 0 : ManganPoints(dealer);
    const long base = static_cast<long>(fu) << (2 + h);
    const int points = RoundUpTo100(static_cast<int>(base * (dealer ? 6 : 4)));
    return points < ManganPoints(dealer) ? points : ManganPoints(dealer);
  }
  const int mangan = ManganPoints(dealer);
  if (h == 5) return mangan;
  if (h <= 7) return mangan * 3 / 2;
  if (h <= 9) return mangan * 2;
  if (h <= 12) return mangan * 3;
  return YakumanPoints(dealer);
}

void ClassifyLimitHand(Player& p) {
  p.recordsClear = 0;
  const int points = p.bestYaku[kYakuWordPoints];
  const int mangan = ManganPoints(IsDealer(p));
  int label = kLimitNone;
  if (points == mangan)
    label = kLimitMangan;
  else if (points == mangan * 3 / 2)
    label = kLimitHaneman;
  else if (points == mangan * 2)
    label = kLimitBaiman;
  else if (points == mangan * 3)
    label = kLimitSanbaiman;
  else if (points == mangan * 4)
    label = kLimitYakuman;
  else if (points == -12000 || (points == -8000 && !IsDealer(p))) {
    const bool furitenRon = IsRonWin(p) && p.bestYaku[kYakuWordFuritenPenalty] == 1;
    label = furitenRon ? kLimitFuritenRonPenalty : kLimitPenalty;
  }
  p.bestYaku[kYakuWordCode] = label;
}

}  // namespace zeq
