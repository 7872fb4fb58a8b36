// The characters' special yakuman, one test per YakumanTable slot 24..36 and 57..64.
#include <algorithm>
#include <array>

#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_rows.h"
#include "mahjong/yaku_tests.h"

namespace zeq {
namespace {

// Tests a finished hand for each special yakuman and lists the tests in one table, from which the
// scorer can take them by special id. A test gets a SpecialHand, reads its player, set views and
// winning tile, sometimes the shared round state too, and returns 0 for no match or a positive
// value of 1 or 2. Tests of a similar kind share a helper that takes the allowed or required kinds
// as a bit mask. None of them changes the hand.
constexpr TileKind kOneOfCircles = kSuitCircles | 0;
// Faces count from 0 within a suit, so 6 is the seven here. The face masks further down follow the
// same rule: bit 4 is the five and bit 8 the nine.
constexpr TileKind kSevenOfBamboo = kSuitBamboo | 6;
constexpr KindMask kNines = KindsOf(kSuitCharacters | 8, kSuitCircles | 8, kSuitBamboo | 8);

// No chi, and the pair, every called set's tile 1 and every concealed tile are in `allowed`.
int AmongWithoutChi(const SpecialHand& h, KindMask allowed) {
  if (!h.HasTiles() || h.HasChi() || h.p.pair[0] == 0) return 0;
  KindMask m = KindBit(h.p.pair[0]);
  for (int i = 0; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    m |= KindBit(s.a);
    // Without chi a called set is one kind repeated, so its first tile speaks for it; a concealed
    // set may be a run and needs all three.
    if (!s.IsCalled()) m |= KindBit(s.b) | KindBit(s.c);
  }
  return (m & ~allowed) == 0 ? 1 : 0;
}

int DragonsEastSouthAndBamboo159(const SpecialHand& h) {
  return AmongWithoutChi(
      h, kDragonKinds | KindsOf(kEast, kSouth, kSuitBamboo | 0, kSuitBamboo | 4, kSuitBamboo | 8));
}
int GreenDragonWindsAndEvenCirclesWithoutChi(const SpecialHand& h) {
  return AmongWithoutChi(
      h, KindBit(kGreenDragon) | kWindKinds | KindsOf(kSuitCircles | 1, kSuitCircles | 3, kSuitCircles | 7));
}

// All triplets without a chi, every set (called tile 1, concealed first tile) in `sets`, the
// three nines among them when asked, the pair in `pairs`.
int TripletsOf(const SpecialHand& h, KindMask sets, bool threeNines, KindMask pairs) {
  if (!h.HasSets() || !h.AllTriplets() || h.HasChi()) return 0;
  const KindMask m = SetKinds(h, 0, SetTileAt::kFirst);
  // The first test refuses any set outside the list; the second needs all three nine bits present,
  // since a hand of fives alone would pass the first.
  if ((m & ~sets) != 0 || (threeNines && (m & kNines) != kNines)) return 0;
  return (KindBit(h.p.pair[0]) & pairs) != 0 ? 1 : 0;
}
int ThreeNinesAndAFive(const SpecialHand& h) {
  return TripletsOf(h, FacesOfNumberSuits(0b100010000), true, FacesOfNumberSuits(0b10000));
}
int ThreeNinesAndAnEight(const SpecialHand& h) {
  return TripletsOf(h, FacesOfNumberSuits(0b110000000), true, FacesOfNumberSuits(0b10000000));
}
int EastAndThreeNines(const SpecialHand& h) {
  // The nines need no separate demand: four triplets drawn from four allowed kinds must use each
  // once, as a kind has only four tiles.
  return TripletsOf(h, kNines | KindBit(kEast), false, KindBit(kRedDragon));
}

// The concealed hand of the first draw: no discard yet and fourteen tiles.
int FirstDrawKinds(const Player& p, std::array<TileKind, kHandSlots + 1>& kinds) {
  if (CountDiscards(p) != 0 || CountHandTiles(p) != kHandSlots) return 0;
  return ConcealedKindsInHandOrder(p, kinds);
}

int FourteenUnconnectedTiles(const SpecialHand& h) {
  std::array<TileKind, kHandSlots + 1> k{};
  const int n = FirstDrawKinds(h.p, k);
  if (n == 0) return 0;
  // Only neighbours are compared, so this relies on hand order being ascending. In one suit 1 4 7
  // passes, while 1 3 fails on a + 2; the equality test also catches paired honours.
  for (int i = 0; i + 1 < n; ++i) {
    const TileKind a = k[static_cast<size_t>(i)], b = k[static_cast<size_t>(i + 1)];
    if (a == b || (IsNumberTile(a) && (b == a + 1 || b == a + 2))) return 0;
  }
  return 1;
}

int SteppingByTwo(const SpecialHand& h) {
  std::array<TileKind, kHandSlots + 1> k{};
  const int n = FirstDrawKinds(h.p, k);
  if (n == 0) return 0;
  for (int i = 0; i < n; ++i)
    if (IsHonour(k[static_cast<size_t>(i)])) return 0;
  for (int i = 0; i + 1 < n; ++i) {
    const TileKind a = k[static_cast<size_t>(i)], b = k[static_cast<size_t>(i + 1)];
    // A change of suit may start at any face. A suit holds at most five such tiles (1 3 5 7 9), so
    // fourteen need all three suits, split 5, 5 and 4.
    if (SuitOf(a) == SuitOf(b) && b != a + 2) return 0;
  }
  return 1;
}

int ReplacementTileInRiichi(const SpecialHand& h, TileCode tile) {
  return h.p.riichi != 0 && h.p.replacementDraws != 0 && h.p.winningTile == tile ? 1 : 0;
}
int ReplacementSevenOfBambooInRiichi(const SpecialHand& h) {
  return ReplacementTileInRiichi(h, kSevenOfBamboo);
}
int ReplacementOneOfCirclesInRiichi(const SpecialHand& h) {
  return ReplacementTileInRiichi(h, kOneOfCircles);
}

int SouthAndWestInOppositeSeat(const SpecialHand& h) {
  const int round = GetRoundState().roundWind, seat = h.p.seatWind;
  // Round and seat must be the two different winds, one each way round; holding the same wind for
  // both does not count.
  if (!h.HasSets() || !((round == 2 && seat == 3) || (round == 3 && seat == 2))) return 0;
  const KindMask want = KindsOf(kSouth, kWest, kRedDragon);
  return (SetKinds(h, 0, SetTileAt::kFirst) & want) == want ? 1 : 0;
}

int DoubleRiichiOnLastDiscard(const SpecialHand& h) {
  const bool lastDiscard =
      IsRuleOn(kRuleLastDiscardWin) && GetRoundState().liveTilesLeft <= 0 && IsRonWin(h.p);
  return lastDiscard && ScoreRiichi(h.p) == 2 ? 1 : 0;
}

int ConcealedEastKanAndTwoSidedWait(const SpecialHand& h) {
  // Melds come first in the set list, so four of them leave no concealed run to hold the wait.
  if (!h.HasSets() || h.hs.melds >= 4) return 0;
  int eastKans = 0;
  for (int i = 0; i < h.hs.melds; ++i) {
    const SetView& s = h.Set(i);
    // Chi is not refused here, and a concealed kan passes only if it is of East.
    if (s.meld == MeldKind::kPon || s.meld == MeldKind::kOpenKan || s.meld == MeldKind::kAddedKan) return 0;
    if (s.meld == MeldKind::kConcealedKan) {
      if (s.a != kEast) return 0;
      ++eastKans;
    }
  }
  if (eastKans == 0) return 0;
  bool twoSided = false;
  for (int i = h.hs.melds; i < h.hs.count; ++i) {
    const SetView& s = h.Set(i);
    if (s.IsTriplet()) return 0;
    // The win must be at an end of a run and the two tiles held must be open on both sides. 4 5 6
    // won on 4 counts; 7 8 9 won on 7 and 1 2 3 won on 3 are edge waits and do not.
    twoSided = twoSided || (s.a == h.win && FaceOf(s.c) != 8) || (s.c == h.win && FaceOf(s.a) != 0);
  }
  return twoSided ? 1 : 0;
}

int NakedWaitOnWhiteDragon(const SpecialHand& h) {
  // Two tiles are left after a self-draw but one on a ron, where the discard is not in the hand
  // slots, hence <= 2.
  return CountMelds(h.p) == 4 && CountHandTiles(h.p) <= 2 && h.win == kWhiteDragon ? 1 : 0;
}

int FourRunsSteppingByTwo(const SpecialHand& h) {
  if (!h.HasSets() || h.hs.count != 4) return 0;
  std::array<uint32_t, 4> faces{};
  for (int i = 0; i < 4; ++i) {
    const SetView& s = h.Set(i);
    if (s.IsCalled() ? !s.IsChi() : !s.IsRun()) return 0;
    if (!IsNumberTile(s.a) || SuitOf(s.a) != SuitOf(h.Set(0).a)) return 0;
    faces[static_cast<size_t>(i)] = FaceOf(s.a);
  }
  // Sets may come in any order, so the starts are sorted first; 0 2 4 6 means 123, 345, 567 and
  // 789.
  std::sort(faces.begin(), faces.end());
  return faces == std::array<uint32_t, 4>{0, 2, 4, 6} ? 1 : 0;
}

int DealersReplacementWinBeforeFirstDiscard(const SpecialHand& h) {
  return h.p.seatWind == 1 && CountDiscards(h.p) == 0 && h.p.replacementDraws != 0 ? 1 : 0;
}

// Counted over the hand slots as they stand, so a discard that would be a four or a six is
// not among them.
int TwosToEightsWithFourFoursAndSixes(const SpecialHand& h) {
  if (!h.concealed || !h.HasTiles()) return 0;
  std::array<int, 9> faces{};
  for (TileCode t : h.p.hand)
    if (KindOf(t) != 0 && FaceOf(t) < 9) ++faces[FaceOf(t)];
  for (int f : {1, 2, 4, 6, 7})
    if (faces[static_cast<size_t>(f)] == 0) return 0;
  // Indexes 3 and 5 are the four and the six. Together with one each of 2, 3, 5, 7 and 8 this
  // fixes thirteen tiles.
  if (faces[3] < 4 || faces[5] < 4) return 0;
  // Asked last: the full flush test reads the whole win.
  return ScoreOnPlayer(ScoreFullFlush, h.p) != 0 ? 1 : 0;
}

int FourConcealedKansOnLastTile(const SpecialHand& h) {
  return h.concealed && CountMelds(h.p) == 4 && GetRoundState().liveTilesLeft <= 0 ? 1 : 0;
}

int DoubleRiichiWithLastTileSelfDraw(const SpecialHand& h) {
  return ScoreRiichi(h.p) == 2 && ScoreLastTileSelfDraw(h.p) == 1 ? 2 : 0;
}

// The seven-pairs layout holding the four winds and the three dragons in hand order.
int SevenPairsOfSevenHonours(const SpecialHand& h) {
  const auto& s = h.p.sets;
  const bool honours = s[0] == kEast && s[8] == kSouth && s[5] == kWest && s[2] == kNorth &&
                       s[10] == kWhiteDragon && s[7] == kGreenDragon && h.p.pair[0] == kRedDragon;
  return honours && h.shape == HandShape::kSevenPairs ? 2 : 0;
}

int KansCovering(const SpecialHand& h, KindMask kinds) {
  KindMask m = 0;
  for (int i = 0; i < h.hs.melds; ++i)
    if (h.Set(i).IsKan()) m |= KindBit(h.Set(i).a);
  // Every wanted kind must be a kan; further kans of other kinds do no harm. With no melds the
  // mask stays 0 and fails.
  return (m & kinds) == kinds ? 2 : 0;
}
int ThreeDragonKans(const SpecialHand& h) { return KansCovering(h, kDragonKinds); }
int FourWindKans(const SpecialHand& h) { return KansCovering(h, kWindKinds); }

// Indexed by special id - 71; ids 84..103 name no hand.
}  // namespace

// Position is the key, so the empty rows must stay: thirteen rows and twenty blanks put id 104 at
// index 33, slot 57.
constexpr std::array<SpecialRow, kLastSpecialYakumanId - kFirstSpecialYakumanId + 1> kSpecialYakumanRows = {{
    {24, DragonsEastSouthAndBamboo159},
    {25, GreenDragonWindsAndEvenCirclesWithoutChi},
    {26, ThreeNinesAndAFive},
    {27, ThreeNinesAndAnEight},
    {28, EastAndThreeNines},
    {29, FourteenUnconnectedTiles},
    {30, SteppingByTwo},
    {31, ReplacementSevenOfBambooInRiichi},
    {32, ReplacementOneOfCirclesInRiichi},
    {33, SouthAndWestInOppositeSeat},
    {34, DoubleRiichiOnLastDiscard},
    {35, ConcealedEastKanAndTwoSidedWait},
    {36, NakedWaitOnWhiteDragon},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {57, FourRunsSteppingByTwo},
    {58, DealersReplacementWinBeforeFirstDiscard},
    {59, TwosToEightsWithFourFoursAndSixes},
    {60, FourConcealedKansOnLastTile},
    {61, DoubleRiichiWithLastTileSelfDraw},
    {62, SevenPairsOfSevenHonours},
    {63, ThreeDragonKans},
    {64, FourWindKans},
}};

}  // namespace zeq
