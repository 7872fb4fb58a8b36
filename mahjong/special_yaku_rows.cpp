// The characters' special yaku, one test per YakuRecord slot 37..108. A set is read by the tile
// each hand names (a called set's tile 1 or 2, a concealed set's first or middle tile); those
// readings are the characters' own rules and stay exactly as they are, quirks included.
#include <algorithm>
#include <array>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_rows.h"
#include "mahjong/yaku_slots.h"
#include "mahjong/yaku_tests.h"

namespace zeq {
namespace {

constexpr int ClosedOpen(const SpecialHand& h, int closed, int open) { return h.concealed ? closed : open; }
// Every bit of `want` must be present, so an empty `want` passes any mask; a caller whose wanted
// kind may be missing has to check that first.
bool Includes(KindMask m, KindMask want) { return (m & want) == want; }
bool WallIsEmpty() { return GetRoundState().liveTilesLeft <= 0; }

// ---- Waits and winning tiles.

bool IsNakedWait(const SpecialHand& h) { return h.hs.melds == 4 && CountHandTiles(h.p) <= 2; }
// The wait needs four melds, concealed kans among them, and at most two tiles left: one before a
// ron, two after a self-draw. This test ignores how the win came, so it can score beside either of
// the next two.
int NakedSingleWait(const SpecialHand& h) { return IsNakedWait(h) ? 1 : 0; }
int NakedSingleWaitSelfDrawn(const SpecialHand& h) { return IsNakedWait(h) && IsSelfDrawn(h.p) ? 1 : 0; }
int NakedSingleWaitOnDiscard(const SpecialHand& h) { return IsNakedWait(h) && IsRonWin(h.p) ? 1 : 0; }
// Faces count from 0, so 7 is the eight; the same offset holds in the face tests and face masks
// below.
int WinOnEightOfCharacters(const SpecialHand& h) { return h.win == (kSuitCharacters | 7) ? 1 : 0; }

// A triplet of the winning five passes as well as 4-5-6, because only tile 1 of each place is
// compared.
int FiveInTheMiddle(const SpecialHand& h) {
  if (!h.HasSets() || FaceOf(h.win) != 4) return 0;
  for (int k = 0; k < 4; ++k)
    if (SetTile(h.p, k, 1) == h.win) return 1;
  return 0;
}

int ConcealedKanMade(const SpecialHand& h) { return h.p.madeConcealedKan != 0 ? 1 : 0; }
int WhiteDragonOnLastTile(const SpecialHand& h) { return WallIsEmpty() && h.win == kWhiteDragon ? 1 : 0; }
// kSuitCircles alone is the one of circles, since face 0 adds nothing to the suit bits.
int OneOfCirclesOnLastTile(const SpecialHand& h) { return WallIsEmpty() && h.win == kSuitCircles ? 4 : 0; }
int WinOnNorth(const SpecialHand& h) { return h.win == kNorth ? 4 : 0; }

int SingleWaitOnPair(const SpecialHand& h) { return h.HasSets() && h.p.pair[0] == h.win ? 1 : 0; }

// The last copy of the winning kind: two seen and two in the pair, or three seen and the fourth
// won inside a run on a one-sided wait.
int LastCopyOfWinningTile(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  const bool inPair = h.p.pair[0] == h.win;
  bool oneSidedRun = false;
  if (IsNumberTile(h.win)) {
    const uint32_t face = FaceOf(h.win);
    // Starts after the melds, because a called set cannot be the one the winning tile finished.
    for (int i = h.hs.melds; i < h.hs.count && !oneSidedRun; ++i) {
      const SetView& s = h.Set(i);
      // One-sided means the middle tile of a run, a 3 ending 1-2-3 (face 2) or a 7 opening 7-8-9
      // (face 6). The 3 of 3-4-5 does not count.
      oneSidedRun = s.IsRun() && (s.b == h.win || (face == 2 && s.c == h.win) || (face == 6 && s.a == h.win));
    }
  }
  // The tiles seen are counted over every river and meld: only for a hand of either shape.
  if (!inPair && !oneSidedRun) return 0;
  const int seen = h.SeenOfWinningKind();
  return (seen == 2 && inPair) || (seen == 3 && oneSidedRun) ? 1 : 0;
}

// Indicators lie on every second slot down the wall: three of them are read at firstSlot,
// firstSlot - 2 and firstSlot - 4. Empty slots are passed over, and the walk ends before a
// negative index.
bool IsDoraOfIndicators(TileKind win, int firstSlot, int indicators) {
  const RoundState& rs = GetRoundState();
  for (int i = 0; i < indicators; ++i) {
    const int slot = firstSlot - 2 * i;
    if (slot < 0) break;
    const TileCode indicator = rs.wall[static_cast<size_t>(slot)];
    if (KindOf(indicator) != 0 && DoraKindFor(indicator) == win) return true;
  }
  return false;
}

int WinningTileIsDora(const SpecialHand& h) {
  const TileCode t = h.p.winningTile;
  // A red five scores by itself only when the option for its suit is on; otherwise the tile still
  // goes through the indicator checks below.
  uint32_t redSuits = 0;
  if (IsRuleOn(kRuleRedFivesCharacters)) redSuits |= kSuitCharacters;
  if (IsRuleOn(kRuleRedFivesCircles)) redSuits |= kSuitCircles;
  if (IsRuleOn(kRuleRedFivesBamboo)) redSuits |= kSuitBamboo;
  if ((t & kTileRedFive) != 0 && FaceOf(t) == 4 && (SuitOf(t) & redSuits) != 0) return 1;
  const RoundState& rs = GetRoundState();
  // With the option on, two kans and no extra dora give 2 + 0 + 1 = 3 indicators to compare; with
  // it off, only the first.
  const int dora = IsRuleOn(kRuleKanDoraForWinningTile) ? rs.kanCount + rs.extraDoraCount + 1 : 1;
  if (IsDoraOfIndicators(h.win, kFirstDoraIndicatorSlot, dora)) return 1;
  if (h.p.riichi != 1 || !IsRuleOn(kRuleUraDora)) return 0;
  // Unlike the dora count, the ura indicators follow the kans while the option is set.
  const int ura = IsRuleOn(kRuleFirstUraIndicatorOnly) ? rs.kanCount + 1 : 1;
  return IsDoraOfIndicators(h.win, kFirstDoraIndicatorSlot + 1, ura) ? 1 : 0;
}

// ---- Honour sets.

int WhiteDragonAndThreesOfBamboo(const SpecialHand& h) {
  // Counts tile by tile: a white dragon set with a triplet of 3 of bamboo gives 1 + 3 = 4, with a
  // single 2-3-4 it gives 1 + 1 = 2. The pair is not looked at.
  if (!h.HasSets()) return 0;
  bool white = false;
  int threes = 0;
  for (int i = 0; i < h.hs.count; ++i)
    for (TileKind t : {h.Set(i).a, h.Set(i).b, h.Set(i).c}) {
      white = white || t == kWhiteDragon;
      threes += t == (kSuitBamboo | 2);
    }
  return white ? 1 + threes : 0;
}

int TwoDragonSetsAndDragonPair(const SpecialHand& h) {
  if (!h.HasSets() || SuitOf(h.p.pair[0]) != kSuitDragon) return 0;
  int dragons = 0;
  // One tile is enough to place a set, since a set stays within one suit.
  for (int i = 0; i < h.hs.count; ++i) dragons += SuitOf(h.Set(i).b) == kSuitDragon;
  return dragons == 2 ? 1 : 0;
}

int WhiteAndRedWithoutBambooOrCircles(const SpecialHand& h) {
  if (!h.HasTiles()) return 0;
  // Both dragons may stand in sets, in the pair or among seven pairs; characters, winds and the
  // green dragon may fill the rest.
  const KindMask m = TileKinds(h);
  const bool noBambooOrCircles = (m & (SuitKinds(kSuitBamboo) | SuitKinds(kSuitCircles))) == 0;
  return noBambooOrCircles && Includes(m, KindsOf(kWhiteDragon, kRedDragon)) ? 1 : 0;
}

// Two kinds among the sets, a called set read by `calledTile`, a concealed set by its middle.
int TwoSets(const SpecialHand& h, int calledTile, TileKind x, TileKind y) {
  return h.HasSets() && Includes(SetKinds(h, calledTile, SetTileAt::kMiddle), KindsOf(x, y)) ? 1 : 0;
}
// Honours form no runs, so for this hand and the next two it makes no difference which tile of a
// set is read.
int EastAndGreenDragon(const SpecialHand& h) { return TwoSets(h, 1, kEast, kGreenDragon); }
int SouthAndWhiteDragon(const SpecialHand& h) { return TwoSets(h, 1, kSouth, kWhiteDragon); }
int WestAndRedDragon(const SpecialHand& h) { return TwoSets(h, 0, kRedDragon, kWest); }
// Here the reading matters: a called 1-2-3 of circles is read by its 1 and counts, a concealed one
// is read by its 2 and does not. A triplet of ones counts either way.
int OneOfCirclesAndWhiteDragon(const SpecialHand& h) { return TwoSets(h, 0, kSuitCircles, kWhiteDragon); }

int ConcealedGreenAndRedDragons(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  KindMask m = 0;
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    // A concealed kan is stored among the melds, so it is let in by its meld kind; open melds add
    // nothing to the mask.
    if (s.meld == MeldKind::kConcealedKan) m |= KindBit(s.a);
    if (!s.IsCalled()) m |= KindBit(s.b);
  }
  return Includes(m, KindsOf(kGreenDragon, kRedDragon)) ? 1 : 0;
}

// Four wanted kinds take all four sets. A called 2-3-4 and a concealed 1-2-3 both give a 2, but a
// called 1-2-3 is read as its 1 and misses.
int TwosAndRedDragon(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  const KindMask want = KindsOf(kSuitCharacters | 1, kSuitCircles | 1, kSuitBamboo | 1, kRedDragon);
  return Includes(SetKinds(h, 0, SetTileAt::kMiddle), want) ? 1 : 0;
}

int SelfDrawnBambooWithConcealedRedDragon(const SpecialHand& h) {
  if (!h.HasSets() || IsRonWin(h.p) || SuitOf(h.win) != kSuitBamboo) return 0;
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    const bool concealedSet = s.meld == MeldKind::kConcealedKan || !s.IsCalled();
    if (concealedSet && s.a == kRedDragon && s.c == kRedDragon) return 1;
  }
  return 0;
}

int SeatAndRoundWindSets(const SpecialHand& h) {
  if (!h.HasSets() || h.p.seatWind < 1 || h.p.seatWind > 4) return 0;
  const TileKind seat = kEast + static_cast<TileKind>(h.p.seatWind - 1);
  const KindMask round = KindBit(GetRoundWindTile());
  // When the seat wind is also the round wind the two bits are the same, and one set is enough. A
  // zero round bit is refused first, because Includes would let it pass unnoticed.
  return round != 0 && Includes(SetKinds(h, 0, SetTileAt::kMiddle), KindBit(seat) | round) ? 1 : 0;
}

int TheThreeOtherWinds(const SpecialHand& h) {
  const int seat = h.p.seatWind;
  if (!h.HasSets() || seat < 1 || seat > 4 || seat != GetRoundState().roundWind) return 0;
  // Reached only when the seat wind is also the round wind; for seat 1 in the first wind round the
  // others are South, West and North.
  const KindMask others = kWindKinds & ~KindBit(kEast + static_cast<TileKind>(seat - 1));
  return Includes(SetKinds(h, 0, SetTileAt::kFirst), others) ? ClosedOpen(h, 3, 2) : 0;
}

int ThreeWindSets(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  int winds = 0;
  for (int i = 0; i < h.hs.count; ++i) winds += SuitOf(SetKind(h.Set(i), 0, SetTileAt::kMiddle)) == kSuitWind;
  // A fourth wind set gives 0, and a pair of winds is not counted.
  return winds == 3 ? 2 : 0;
}

// ---- Combinations with the standard yaku.

int SimpleWinInStraightHalfFlush(const SpecialHand& h) {
  // The mask 7 turns both face 0 and face 8 into 0, so ones and nines drop out and twos to eights
  // remain. Honours have faces too, hence the number check before it.
  const bool simple = IsNumberTile(h.win) && (FaceOf(h.win) & 7) != 0;
  return h.Standard(kYakuHalfFlush) != 0 && h.Standard(kYakuStraight) != 0 && simple ? 1 : 0;
}

int HighTileInStraightWithoutFullFlush(const SpecialHand& h) {
  // Bit 4 is set in faces 4 to 7, so five to eight count as high; a nine is face 8 and does not.
  const bool high = IsNumberTile(h.win) && (FaceOf(h.win) & 4) != 0;
  return high && h.Standard(kYakuStraight) != 0 && h.Standard(kYakuFullFlush) == 0 ? 1 : 0;
}

int TwoConcealedTriplets(const SpecialHand& h) {
  return h.HasSets() && CountConcealedTriplets(h.p) >= 2 ? 1 : 0;
}

int NorthInStraightHalfFlush(const SpecialHand& h) {
  if (h.Standard(kYakuStraight) == 0 || h.Standard(kYakuHalfFlush) == 0) return 0;
  return h.p.pair[0] == kNorth || (SetKinds(h, 0, SetTileAt::kFirst) & KindBit(kNorth)) != 0 ? 2 : 0;
}

int GreenDragonWithCirclesStraight(const SpecialHand& h) {
  if (h.Standard(kYakuStraight) == 0) return 0;
  // The first tile shows the suit of a whole set. With bamboo and characters ruled out the
  // straight must be in circles, while other honours may stand beside the green dragon.
  const KindMask items = SetKinds(h, 0, SetTileAt::kFirst) | KindBit(h.p.pair[0]);
  if ((items & (SuitKinds(kSuitBamboo) | SuitKinds(kSuitCharacters))) != 0) return 0;
  return (items & KindBit(kGreenDragon)) != 0 ? 2 : 0;
}

int TwoDoubleRunsBonus(const SpecialHand& h) { return h.Standard(kYakuTwoDoubleRuns) != 0 ? 2 : 0; }

// ---- Calls.

int PonChiKanInOrder(const SpecialHand& h) {
  // The place in meldKinds stands for the order of the calls; a fourth meld or a self-drawn win
  // fails the test.
  const auto& m = h.p.meldKinds;
  const bool kan = m[2].kind == MeldKind::kOpenKan || m[2].kind == MeldKind::kConcealedKan;
  return CountMelds(h.p) == 3 && m[0].kind == MeldKind::kPon && m[1].kind == MeldKind::kChi && kan &&
                 IsRonWin(h.p)
             ? 1
             : 0;
}

// ---- Tiles of the whole hand.

int EightsAndNines(const SpecialHand& h) {
  // An example is 888 of circles won on the 8, a pair of 8 of bamboo and 999 in any suit. The pair
  // cannot share the triplet's suit, as a kind has only four copies.
  if (!h.HasSets() || !h.concealed || FaceOf(h.win) != 7 || FaceOf(h.p.pair[0]) != 7) return 0;
  bool nines = false, winning = false;
  // Melds are passed over, so a concealed kan serves neither as the eights nor as the nines.
  for (int i = h.hs.melds; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    if (!s.IsTriplet()) continue;
    nines = nines || FaceOf(s.a) == 8;
    winning = winning || s.a == h.win;
  }
  return nines && winning ? 1 : 0;
}

int TwoSuitsOnly(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  uint32_t suits = SuitOf(h.p.pair[0]);
  for (int i = 0; i < h.hs.count; ++i) suits |= SuitOf(SetKind(h.Set(i), 0, SetTileAt::kMiddle));
  if ((suits & kHonourSuits) != 0) return 0;
  const uint32_t numbers = suits & kNumberSuits;
  // Each suit is one bit. Clearing the lowest with numbers - 1 leaves something only if there are
  // two or more suits, and the last comparison takes out all three.
  return numbers != 0 && (numbers & (numbers - 1)) != 0 && numbers != kNumberSuits ? 1 : 0;
}

int AllFiveKinds(const SpecialHand& h) {
  if (!h.HasTiles()) return 0;
  uint32_t suits = SuitOf(h.p.pair[0]);
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    suits |= SuitOf(s.a);
    // Concealed places are read in full because in seven pairs one set word holds tiles of two
    // pairs, which may differ in suit. A called set is of one suit, so its first tile is enough.
    if (!s.IsCalled()) suits |= SuitOf(s.b) | SuitOf(s.c);
  }
  return suits == (kHonourSuits | kNumberSuits) ? 2 : 0;
}

// The mask limits the tiles and demands none of them: a hand of allowed circles without the dragon
// scores the same.
int AmongTiles(const SpecialHand& h, KindMask allowed, int han) {
  return h.HasTiles() && AreAllTilesAmong(h, allowed) ? han : 0;
}
int WhiteDragonAndOddCircles(const SpecialHand& h) {
  // With faces counted from 0 these are the circles 1, 3, 5, 6, 7 and 9.
  constexpr KindMask kAllowed = KindsOf(kWhiteDragon, kSuitCircles | 0, kSuitCircles | 2, kSuitCircles | 4,
                                        kSuitCircles | 5, kSuitCircles | 6, kSuitCircles | 8);
  return AmongTiles(h, kAllowed, 2);
}
int GreenDragonWindsAndEvenCircles(const SpecialHand& h) {
  // The circles here are 2, 4 and 8; a 6 is outside the mask and fails the hand.
  constexpr KindMask kAllowed =
      KindBit(kGreenDragon) | kWindKinds | KindsOf(kSuitCircles | 1, kSuitCircles | 3, kSuitCircles | 7);
  return AmongTiles(h, kAllowed, 2);
}

int OnesSevensEightsSouthAndWest(const SpecialHand& h) {
  if (!h.HasSets() || h.hs.count != 4) return 0;
  // Bit n of the face mask allows face n in each number suit, so bits 0, 6 and 7 stand for 1, 7
  // and 8.
  const KindMask allowed = FacesOfNumberSuits(0b11000001) | KindsOf(kWhiteDragon, kSouth, kWest);
  KindMask m = KindBit(h.p.pair[0]);
  for (int i = 0; i < 4; ++i) {
    if (!h.Set(i).IsTriplet()) return 0;
    m |= KindBit(h.Set(i).a);
  }
  return h.p.pair[0] != 0 && (m & ~allowed) == 0 ? 2 : 0;
}

// The triplet kinds sorted: the lower two of one suit, the upper two of one suit, the same two
// faces in each.
bool AreTwoNumbersInTwoSuits(const std::array<TileKind, 4>& t) {
  // The 3 and 7 of circles with the 3 and 7 of characters sort to faces 2, 6, 2, 6. The two suits
  // need no check for being different, since equal ones would take six copies of a kind.
  return SuitOf(t[0]) == SuitOf(t[1]) && SuitOf(t[2]) == SuitOf(t[3]) && FaceOf(t[0]) == FaceOf(t[2]) &&
         FaceOf(t[1]) == FaceOf(t[3]);
}

int TwoNumbersInTwoSuits(const SpecialHand& h) {
  std::array<TileKind, 4> t{};
  if (!h.HasSets() || h.hs.count != 4 || CollectTriplets(h, t) != 4) return 0;
  return AreTwoNumbersInTwoSuits(t) ? 2 : 0;
}

// As above, the concealed triplets counted as for three concealed triplets: one that the
// discard completed is not concealed.
int TwoNumbersInTwoSuitsFourTriplets(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  std::array<TileKind, 4> t{};
  int n = 0;
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    if (!s.IsTriplet()) continue;
    // Leaving out the triplet the discard finished keeps n at 3 at most, so the hand fails; a ron
    // on the pair keeps all four.
    if (!s.IsCalled() && IsRonWin(h.p)) {
      // When the winning place is not recorded, the set is recognised by the discard's kind
      // instead of its index.
      const bool byDiscard = h.p.winningSet == kWinningPlaceUnknown
                                 ? s.a == KindOf(GetRoundState().currentDiscard)
                                 : h.p.winningSet == s.concealedIndex;
      if (byDiscard) continue;
    }
    t[static_cast<size_t>(n++)] = s.a;
  }
  if (n != 4) return 0;
  std::sort(t.begin(), t.end());
  return AreTwoNumbersInTwoSuits(t) ? 2 : 0;
}

// Compares place by place: 2-3-4 of bamboo fits 2-3-4 of circles, but not a second 2-3-4 of
// bamboo.
bool SameNumbersInOtherSuit(const SetView& x, const SetView& y) {
  const std::array<TileKind, 3> a{x.a, x.b, x.c}, b{y.a, y.b, y.c};
  for (size_t i = 0; i < 3; ++i)
    if (FaceOf(a[i]) != FaceOf(b[i]) || SuitOf(a[i]) == SuitOf(b[i])) return false;
  return true;
}

int PairedSuits(const SpecialHand& h) {
  // Sets are paired by their place and no other pairing is tried, so their order matters. With no
  // melds, set 0 goes with set 2 and set 1 with set 3; any meld count other than 0 or 2 scores
  // nothing.
  if (!h.HasSets() || !h.concealed || h.hs.count != 4) return 0;
  if (h.hs.melds == 0)
    return SameNumbersInOtherSuit(h.Set(0), h.Set(2)) && SameNumbersInOtherSuit(h.Set(1), h.Set(3)) ? 2 : 0;
  // Two concealed kans: the two concealed sets pair up, and so do the two kans.
  if (h.hs.melds == 2)
    return SameNumbersInOtherSuit(h.Set(2), h.Set(3)) && SameNumbersInOtherSuit(h.Set(0), h.Set(1)) ? 2 : 0;
  return 0;
}

// ---- Triplets.

int EvenTriplets(const SpecialHand& h) {
  if (!h.HasSets() || h.hs.count != 4 || h.HasChi()) return 0;
  for (int i = 0; i < 4; ++i) {
    const SetView& s = h.Set(i);
    // Odd faces are the even numbers 2, 4, 6 and 8. The pair is left out of the test and may be of
    // any kind.
    if (!s.IsTriplet() || !IsNumberTile(s.a) || FaceOf(s.a) % 2 != 1) return 0;
  }
  return 2;
}

int OddTripletsInOneSuit(const SpecialHand& h) {
  // The full flush keeps honours out, so the face test below meets numbers only; even faces are 1,
  // 3, 5, 7 and 9. The pair's face is not tested.
  if (h.Standard(kYakuAllTriplets) == 0 || h.Standard(kYakuFullFlush) == 0 || h.HasChi()) return 0;
  for (int i = 0; i < h.hs.count; ++i)
    if (FaceOf(h.Set(i).a) % 2 != 0) return 0;
  return 2;
}

int SteppingTriplets(const SpecialHand& h, TileKind step) {
  std::array<TileKind, 4> t{};
  const int n = h.HasSets() ? CollectTriplets(h, t) : 0;
  for (int i = 0; i < n; ++i) {
    const TileKind k = t[static_cast<size_t>(i)];
    // Keeps the steps inside one suit: with step 3 only 1, 2 and 3 can start (1-4-7 to 3-6-9),
    // with step 2 the numbers 1 to 5.
    if (!IsNumberTile(k) || FaceOf(k) + 2 * step > 8) continue;
    const auto end = t.begin() + n;
    if (std::find(t.begin(), end, k + step) != end && std::find(t.begin(), end, k + 2 * step) != end)
      return 2;
  }
  return 0;
}
int TripletsSteppingByTwo(const SpecialHand& h) { return SteppingTriplets(h, 2); }
int TripletsSteppingByThree(const SpecialHand& h) { return SteppingTriplets(h, 3); }

// Three of `kinds` (ascending), in that order, meet `fits`.
template <typename F>
bool HasOrderedTriple(const std::array<TileKind, 4>& kinds, int n, F fits) {
  // The indices rise, so list order is kept and a spare or repeated kind between the fitting ones
  // does no harm. Four kinds give at most four triples.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      for (int l = j + 1; l < n; ++l)
        if (fits(kinds[static_cast<size_t>(i)], kinds[static_cast<size_t>(j)], kinds[static_cast<size_t>(l)]))
          return true;
  return false;
}

// Honour triplets of face 0 (the white dragon, East) sort first and serve as the 1.
int OneFiveAndNineTriplets(const SpecialHand& h) {
  std::array<TileKind, 4> t{};
  const int n = h.HasSets() ? CollectTriplets(h, t) : 0;
  // Suits are not compared, yet the sort order counts: 1 of bamboo, 5 of circles and 9 of
  // characters fit, but with the 5 in characters and the 9 in circles the nine comes first and
  // they do not.
  const auto fits = [](TileKind a, TileKind b, TileKind c) {
    return FaceOf(a) == 0 && FaceOf(b) == 4 && FaceOf(c) == 8;
  };
  return HasOrderedTriple(t, n, fits) ? 2 : 0;
}

// Sorted by kind, so the faces must rise from bamboo to circles to characters.
int ThreeSuitConsecutiveTriplets(const SpecialHand& h) {
  std::array<TileKind, 4> all{}, t{};
  const int count = h.HasSets() ? CollectTriplets(h, all) : 0;
  int n = 0;
  // Honours are taken out first, as the face of East would otherwise pass for a one and that of
  // South for a two.
  for (int i = 0; i < count; ++i)
    if (IsNumberTile(all[static_cast<size_t>(i)])) t[static_cast<size_t>(n++)] = all[static_cast<size_t>(i)];
  const auto fits = [](TileKind a, TileKind b, TileKind c) {
    return FaceOf(b) == FaceOf(a) + 1 && FaceOf(c) == FaceOf(a) + 2 && SuitOf(a) != SuitOf(b) &&
           SuitOf(b) != SuitOf(c) && SuitOf(a) != SuitOf(c);
  };
  return HasOrderedTriple(t, n, fits) ? 2 : 0;
}

int ThreesFivesAndSevens(const SpecialHand& h) {
  if (h.Standard(kYakuAllTriplets) == 0) return 0;
  // Bits 2, 4 and 6 are the numbers 3, 5 and 7. The sets are all triplets here, so one tile stands
  // for each, and the pair has to fit too.
  const KindMask allowed = FacesOfNumberSuits(0b1010100);
  return h.p.pair[0] != 0 && ((SetKinds(h, 0, SetTileAt::kFirst) | KindBit(h.p.pair[0])) & ~allowed) == 0 ? 4
                                                                                                          : 0;
}

// ---- Runs.

int TwoDoubleRunsWithCalls(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  const std::array<TileKind, 4> r = CollectRunPlaces(h);
  // An empty place is 0 and must match nothing, or two triplets would pass for a double run.
  const auto same = [&r](int x, int y) {
    return r[static_cast<size_t>(x)] != 0 && r[static_cast<size_t>(x)] == r[static_cast<size_t>(y)];
  };
  // These are the three ways to split four places into two pairs. Starts 2, 5, 2, 5 in one suit
  // match through (0, 2) and (1, 3); four identical runs match as well.
  return (same(0, 1) && same(2, 3)) || (same(0, 2) && same(1, 3)) || (same(0, 3) && same(1, 2)) ? 2 : 0;
}

int FourIdenticalRuns(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  const std::array<TileKind, 4> r = CollectRunPlaces(h);
  // The check for 0 keeps out four triplets, whose places are all empty and therefore equal.
  return r[0] != 0 && r[1] == r[0] && r[2] == r[0] && r[3] == r[0] ? ClosedOpen(h, 3, 2) : 0;
}

int ShiftedRuns(const SpecialHand& h, bool oneSuit) {
  if (!h.HasSets()) return 0;
  std::array<TileKind, 4> starts = CollectRunPlaces(h);
  // Empty places sort to the front, so copying from the first nonzero start packs the runs. Bamboo
  // starts 4, 2, 3 with one triplet become 2, 3, 4 and n = 3.
  std::sort(starts.begin(), starts.end());
  const auto* first = std::find_if(starts.begin(), starts.end(), [](TileKind k) { return k != 0; });
  std::array<TileKind, 4> runs{};
  const int n = static_cast<int>(std::copy(first, starts.cend(), runs.begin()) - runs.begin());
  const auto fits = [oneSuit](TileKind a, TileKind b, TileKind c) {
    if (FaceOf(b) != FaceOf(a) + 1 || FaceOf(c) != FaceOf(a) + 2) return false;
    if (oneSuit) return SuitOf(a) == SuitOf(b) && SuitOf(b) == SuitOf(c);
    return SuitOf(a) != SuitOf(b) && SuitOf(b) != SuitOf(c) && SuitOf(a) != SuitOf(c);
  };
  return HasOrderedTriple(runs, n, fits) ? 2 : 0;
}
int ThreeSuitShiftedRuns(const SpecialHand& h) { return ShiftedRuns(h, false); }
int OneSuitShiftedRuns(const SpecialHand& h) { return ShiftedRuns(h, true); }

// The runs of the straight: every chi, and concealed runs starting on a 1, 4 or 7.
int MixedStraight(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  std::array<uint32_t, 3> suitsAt{};  // number suits with a run starting on 1, 4, 7
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    const bool run = s.IsCalled() ? s.IsChi() : s.IsRun();
    // Runs starting on 1, 4 and 7 have faces 0, 3 and 6, which divided by 3 give the indices 0, 1
    // and 2.
    if (run && FaceOf(s.a) % 3 == 0 && IsNumberTile(s.a)) suitsAt[FaceOf(s.a) / 3] |= SuitOf(s.a);
  }
  for (uint32_t x : {kSuitCharacters, kSuitCircles, kSuitBamboo})
    for (uint32_t y : {kSuitCharacters, kSuitCircles, kSuitBamboo}) {
      // The third suit is whatever x and y leave. With 1-2-3 of bamboo, 4-5-6 of characters and
      // 7-8-9 of circles, x is bamboo, y characters and z circles.
      const uint32_t z = kNumberSuits & ~x & ~y;
      if (x != y && (suitsAt[0] & x) && (suitsAt[1] & y) && (suitsAt[2] & z)) return ClosedOpen(h, 2, 1);
    }
  return 0;
}

int MirroredRuns(const SpecialHand& h) {
  if (!h.HasSets() || h.hs.count != 4 || SuitOf(h.p.pair[0]) != kSuitCircles) return 0;
  std::array<const SetView*, 2> bamboo{}, characters{};
  int nb = 0, nc = 0;
  for (int i = 0; i < 4; ++i) {
    const SetView& s = h.Set(i);
    if (s.IsCalled() ? !s.IsChi() : !s.IsRun()) return 0;
    if (SuitOf(s.a) == kSuitBamboo && nb < 2) {
      bamboo[static_cast<size_t>(nb++)] = &s;
    } else if (SuitOf(s.a) == kSuitCharacters && nc < 2) {
      characters[static_cast<size_t>(nc++)] = &s;
    } else {
      // A third run in one suit, or a run in circles, ends the test. Four sets that get past this
      // fill both arrays, so the pointers below are all set.
      return 0;
    }
  }
  // The second run must begin right after the first in set order, such as 2-3-4 then 5-6-7; the
  // other suit must then start and end on the same numbers.
  const auto follows = [](const std::array<const SetView*, 2>& r) { return r[1]->a == r[0]->c + 1; };
  const bool alike =
      FaceOf(bamboo[0]->a) == FaceOf(characters[0]->a) && FaceOf(bamboo[1]->c) == FaceOf(characters[1]->c);
  return follows(bamboo) && follows(characters) && alike ? 4 : 0;
}

int OneSuitAndItsDragon(const SpecialHand& h) {
  if (!h.HasSets() || h.p.pair[0] == 0) return 0;
  // The pair is the first item, followed by one tile for each set, so the dragon may be the pair
  // or a set.
  std::array<TileKind, 5> items{h.p.pair[0]};
  int n = 1;
  for (int i = 0; i < h.hs.count; ++i)
    items[static_cast<size_t>(n++)] = SetKind(h.Set(i), 0, SetTileAt::kFirst);
  uint32_t suits = 0;
  TileKind honour = 0;
  int honours = 0;
  for (int i = 0; i < n; ++i) {
    const TileKind k = items[static_cast<size_t>(i)];
    if (IsHonour(k)) {
      honour = k;
      ++honours;
    } else {
      suits |= SuitOf(k);
    }
  }
  if (honours != 1) return 0;
  // Only a single suit bit matches a branch; a mix of two suits, or a wind as the one honour,
  // scores nothing.
  const TileKind dragon = suits == kSuitBamboo       ? kRedDragon
                          : suits == kSuitCircles    ? kGreenDragon
                          : suits == kSuitCharacters ? kWhiteDragon
                                                     : 0;
  return dragon != 0 && honour == dragon ? 4 : 0;
}

// ---- Seven pairs.

// The seven pair kinds of the seven-pairs layout, or false when the hand is not laid out so.
bool SevenPairKinds(const SpecialHand& h, std::array<TileKind, 7>& kinds) {
  if (h.shape != HandShape::kSevenPairs) return false;
  for (int i = 0; i < 6; ++i) {
    const int t = 2 * i;  // tile t of the layout is set t / 3's tile t % 3
    // Pair 4, for example, starts at tile 8, which is tile 2 of set 2. One tile is read for a
    // pair, since both are alike.
    kinds[static_cast<size_t>(i)] = SetTile(h.p, t / 3, t % 3);
  }
  kinds[6] = h.p.pair[0];
  return true;
}

// The pairs beyond the needed kinds are free: four winds leave three of them open, three dragons
// leave four.
int SevenPairsHolding(const SpecialHand& h, KindMask needed) {
  std::array<TileKind, 7> k{};
  if (!SevenPairKinds(h, k)) return 0;
  KindMask m = 0;
  for (TileKind t : k) m |= KindBit(t);
  return Includes(m, needed) ? 3 : 0;
}
int SevenPairsOfFourWinds(const SpecialHand& h) { return SevenPairsHolding(h, kWindKinds); }
int SevenPairsOfThreeDragons(const SpecialHand& h) { return SevenPairsHolding(h, kDragonKinds); }

// Parity is that of the face counted from 0, so 0 asks for odd numbers and 1 for even ones. Suits
// may mix, but one honour fails the hand.
int SevenPairsOfFaceParity(const SpecialHand& h, uint32_t parity) {
  std::array<TileKind, 7> k{};
  if (!SevenPairKinds(h, k)) return 0;
  for (TileKind t : k)
    if (!IsNumberTile(t) || FaceOf(t) % 2 != parity) return 0;
  return 3;
}
int SevenPairsOfOddNumbers(const SpecialHand& h) { return SevenPairsOfFaceParity(h, 0); }
int SevenPairsOfEvenNumbers(const SpecialHand& h) { return SevenPairsOfFaceParity(h, 1); }

// ---- Sums and counts.

bool HasNoHonour(const SpecialHand& h) { return (TileKinds(h) & (kWindKinds | kDragonKinds)) == 0; }

// A total of 18 meets this test and the next one, and each writes its own slot.
int SmallTotal(const SpecialHand& h) {
  return h.HasTiles() && HasNoHonour(h) && SumOfNumbers(h.p) <= 19 ? 3 : 0;
}
int TotalOfEighteen(const SpecialHand& h) {
  return h.HasTiles() && HasNoHonour(h) && SumOfNumbers(h.p) == 18 ? 4 : 0;
}
int FullFlushTotalling88(const SpecialHand& h) {
  return h.Standard(kYakuFullFlush) != 0 && SumOfNumbers(h.p) == 88 ? 3 : 0;
}
int SingleSuitTotalOf88(const SpecialHand& h) {
  if (!h.HasTiles()) return 0;
  // The single suit is worked out from the tiles, without the full flush slot; an honour lies
  // outside each suit mask and fails it.
  const KindMask m = TileKinds(h);
  bool oneSuit = false;
  for (TileKind suit : {kSuitCharacters, kSuitCircles, kSuitBamboo})
    oneSuit = oneSuit || (m & ~SuitKinds(suit)) == 0;
  return oneSuit && SumOfNumbers(h.p) == 88 ? 1 : 0;
}

int OddFullFlush(const SpecialHand& h) {
  return h.Standard(kYakuFullFlush) != 0 && AreAllTilesAmong(h, FacesOfNumberSuits(0b101010101)) ? 3 : 0;
}

int NineGatesShape(const SpecialHand& h) {
  if (!h.HasSets()) return 0;
  // Kans are refused because the count below takes three tiles a set; chi and pon are allowed.
  for (int i = 0; i < h.hs.melds; ++i)
    if (h.Set(i).IsKan()) return 0;
  const KindMask m = TileKinds(h);
  bool oneSuit = false;
  for (TileKind s : {kSuitCharacters, kSuitCircles, kSuitBamboo})
    oneSuit = oneSuit || (m & ~SuitKinds(s)) == 0;
  if (!oneSuit) return 0;
  std::array<int, 9> faces{};
  const auto add = [&faces](TileKind t) { ++faces[FaceOf(t) % 9]; };
  add(h.p.pair[0]);
  add(h.p.pair[1]);
  for (int i = 0; i < h.hs.count; ++i) add(h.Set(i).a), add(h.Set(i).b), add(h.Set(i).c);
  // Three 1s, three 9s and one each of 2 to 8 make 13 tiles, and the fourteenth may be any of the
  // suit. The sets 111, 234, 678 and 999 with a pair of 5s pass.
  if (faces[0] < 3 || faces[8] < 3) return 0;
  for (size_t f = 1; f <= 7; ++f)
    if (faces[f] == 0) return 0;
  return 3;
}

// A terminal or honour in every set together with a tile of `face`, and a pair of `face`.
int OnesOrNinesInEverySet(const SpecialHand& h, uint32_t face) {
  // The pair is compared by face alone, so for face 0 a pair of East or white dragons passes like
  // a pair of ones.
  if (!h.HasSets() || h.hs.count != 4 || FaceOf(h.p.pair[0]) != face) return 0;
  for (int i = 0; i < 4; ++i) {
    const SetView& s = h.Set(i);
    bool outside = false, hasFace = false;
    for (TileKind t : {s.a, s.b, s.c}) {
      outside = outside || IsTerminalOrHonour(t);
      // Kind 0 marks an empty tile and must not be taken for a tile of face 0.
      hasFace = hasFace || (t != 0 && FaceOf(t) == face);
    }
    if (!outside || !hasFace) return 0;
  }
  return ClosedOpen(h, 6, 5);
}
int OnesInEverySet(const SpecialHand& h) { return OnesOrNinesInEverySet(h, 0); }
int NinesInEverySet(const SpecialHand& h) { return OnesOrNinesInEverySet(h, 8); }

// ---- The concealed hand itself.

int ConcealedHandKinds(const Player& p, std::array<TileKind, kHandSlots + 1>& kinds) {
  // An open hand answers 0, which both tests below treat as not met.
  return IsConcealed(p) ? ConcealedKindsInHandOrder(p, kinds) : 0;
}

// No shape is required, because IsSpecialWinningShape runs this test with HandShape::kNoSets to
// find out whether the hand wins at all.
int AllHonoursAnyShape(const SpecialHand& h) {
  std::array<TileKind, kHandSlots + 1> k{};
  const int n = ConcealedHandKinds(h.p, k);
  for (int i = 0; i < n; ++i)
    if (!IsHonour(k[static_cast<size_t>(i)])) return 0;
  // An empty list passes the loop untouched, so the count has to be checked here.
  return n > 0 ? 1 : 0;
}

int SevenHonoursAndSevenNumberRun(const SpecialHand& h) {
  std::array<TileKind, kHandSlots + 1> k{};
  // Needs kHandSlots concealed tiles, the discard included on a ron, which also makes the fixed
  // indices below valid.
  if (ConcealedHandKinds(h.p, k) != kHandSlots) return 0;
  // In hand order the seven number tiles come first, then the winds and the dragons.
  for (int i = 0; i < 7; ++i)
    if (k[static_cast<size_t>(7 + i)] !=
        (i < 4 ? kEast + static_cast<TileKind>(i) : kWhiteDragon + static_cast<TileKind>(i - 4)))
      return 0;
  // Starts 0 to 2 give the runs 1 to 7, 2 to 8 and 3 to 9; a higher start would go past the nine.
  for (TileKind suit : {kSuitCharacters, kSuitCircles, kSuitBamboo})
    for (TileKind start = 0; start <= 2; ++start) {
      bool run = true;
      for (TileKind i = 0; i < 7; ++i) run = run && k[i] == (suit | (start + i));
      if (run) return 4;
    }
  return 0;
}

// Fills the rows that score nothing: CountSpecialYaku calls the test of each held id without a
// null check, so a row cannot be left empty.
int NeverAwarded(const SpecialHand&) { return 0; }

}  // namespace

// Ids 51 and 52 sit in the slots of each other's neighbour.
constexpr std::array<SpecialRow, kSpecialYakuIds> kSpecialYakuRows = {{
    {37, NakedSingleWait},
    {38, NakedSingleWaitSelfDrawn},
    {39, NakedSingleWaitOnDiscard},
    {40, WinOnEightOfCharacters},
    {41, FiveInTheMiddle},
    {42, WhiteDragonAndThreesOfBamboo},
    {43, TwoDragonSetsAndDragonPair},
    {44, ConcealedKanMade},
    {45, EightsAndNines},
    {46, PonChiKanInOrder},
    {47, WhiteDragonOnLastTile},
    {48, WhiteAndRedWithoutBambooOrCircles},
    {49, EastAndGreenDragon},
    {50, SouthAndWhiteDragon},
    {51, WestAndRedDragon},
    {52, OneOfCirclesAndWhiteDragon},
    {53, ConcealedGreenAndRedDragons},
    {54, TwosAndRedDragon},
    {55, SelfDrawnBambooWithConcealedRedDragon},
    {56, SimpleWinInStraightHalfFlush},
    {57, TwoConcealedTriplets},
    {58, AllHonoursAnyShape},
    {59, NeverAwarded},
    {60, LastCopyOfWinningTile},
    {61, SingleWaitOnPair},
    {62, SeatAndRoundWindSets},
    {63, WinningTileIsDora},
    {64, TwoSuitsOnly},
    {65, HighTileInStraightWithoutFullFlush},
    {66, AllFiveKinds},
    {67, MixedStraight},
    {68, TheThreeOtherWinds},
    {69, ThreeWindSets},
    {70, TripletsSteppingByTwo},
    {71, TripletsSteppingByThree},
    {72, OneFiveAndNineTriplets},
    {73, EvenTriplets},
    {74, OddTripletsInOneSuit},
    {75, ThreeSuitConsecutiveTriplets},
    {76, TwoDoubleRunsWithCalls},
    {77, ThreeSuitShiftedRuns},
    {78, OneSuitShiftedRuns},
    {79, WhiteDragonAndOddCircles},
    {80, OnesSevensEightsSouthAndWest},
    {81, GreenDragonWindsAndEvenCircles},
    {82, NorthInStraightHalfFlush},
    {83, TwoNumbersInTwoSuits},
    {84, GreenDragonWithCirclesStraight},
    {85, PairedSuits},
    {86, SevenPairsOfFourWinds},
    {87, SevenPairsOfThreeDragons},
    {89, SevenPairsOfEvenNumbers},  // id 51
    {88, SevenPairsOfOddNumbers},   // id 52
    {90, FourIdenticalRuns},
    {91, SmallTotal},
    {92, NineGatesShape},
    {93, FullFlushTotalling88},
    {94, OddFullFlush},
    {95, TwoNumbersInTwoSuitsFourTriplets},
    {96, TotalOfEighteen},
    {97, ThreesFivesAndSevens},
    {98, SevenHonoursAndSevenNumberRun},
    {99, OneOfCirclesOnLastTile},
    {101, OneSuitAndItsDragon},
    {102, WinOnNorth},
    {103, MirroredRuns},
    {104, TwoDoubleRunsBonus},
    {105, NeverAwarded},
    {106, OnesInEverySet},
    {107, NinesInEverySet},
    {108, SingleSuitTotalOf88},
}};

}  // namespace zeq
