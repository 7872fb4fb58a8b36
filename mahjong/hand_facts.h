// What the scoring of a win reads, worked out once instead of by every yaku test: the facts
// that every reading of the hand shares (WinFacts: the option words, the round, how the hand
// was won, its dora and red fives) and those of one reading (ReadingFacts: its shape, sets and
// pair, with the kinds they hold as bitmasks). The yaku and yakuman tests read only these.
#pragma once

#include <array>
#include <cstdint>

#include "engine/game_options.h"
#include "mahjong/hand_search.h"
#include "mahjong/interpretation.h"
#include "mahjong/player.h"
#include "mahjong/rule_options.h"
#include "mahjong/tile.h"

namespace zeq {

// A set of kinds as bits, by kTileKindOrder index.
using KindMask = uint64_t;
constexpr KindMask KindBit(TileKind k) {
  const int i = KindOrderIndex(k);
  return i < 0 ? 0 : KindMask{1} << i;
}
template <typename... K>
constexpr KindMask KindsOf(K... k) {
  return (KindBit(k) | ...);
}
constexpr KindMask kWindKinds = KindsOf(kEast, kSouth, kWest, kNorth);
constexpr KindMask kDragonKinds = KindsOf(kWhiteDragon, kGreenDragon, kRedDragon);
constexpr KindMask kHonourKinds = kWindKinds | kDragonKinds;
// The nine kinds of a number suit (they follow one another in kTileKindOrder); none for
// anything else.
constexpr KindMask SuitKinds(TileKind suit) {
  const int first = KindOrderIndex(suit);
  return IsNumberTile(suit) && first >= 0 ? KindMask{0x1FF} << first : 0;
}
// Number tiles of any suit whose face is in `faces` (bit f for face f).
constexpr KindMask FacesOfNumberSuits(uint32_t faces) {
  KindMask m = 0;
  for (TileKind f = 0; f < 9; ++f)
    if ((faces >> f) & 1)
      m |= KindBit(kSuitCharacters | f) | KindBit(kSuitCircles | f) | KindBit(kSuitBamboo | f);
  return m;
}
constexpr KindMask kTerminalKinds = FacesOfNumberSuits(0x101);
constexpr KindMask kSimpleKinds = FacesOfNumberSuits(0x0FE);
constexpr KindMask kOrphanKinds = kTerminalKinds | kHonourKinds;
// Stands for an empty slot or anything that is no tile kind: no test of "all tiles among"
// accepts it.
constexpr KindMask kNoKindBit = KindMask{1} << 63;
constexpr KindMask TileBit(TileKind t) {
  const KindMask bit = KindBit(t);
  return bit != 0 ? bit : kNoKindBit;
}

// The working option words as they stood when the evaluation began; read like IsRuleOn.
struct RuleWords {
  std::array<uint32_t, kOptionWordCount> words{};

  uint32_t Value(OptionId id) const {
    const int word = OptionWordIndex(id);
    return word < 0 ? 0 : words[static_cast<size_t>(word)] & id & 0x0FFFFFFFu;
  }
  bool On(OptionId id) const { return Value(id) != 0; }
};

// The win itself, the same for every reading of the hand.
struct WinFacts {
  explicit WinFacts(const Player& player);

  const Player& p;
  RuleWords rules;
  int melds = 0;
  bool concealed = false;
  bool tsumo = false, ron = false;
  TileKind winning = 0;  // WinningKind
  TileKind roundWind = 0, seatWind = 0;
  TileKind discard = 0;  // the kind of the current discard
  bool wallEmpty = false;
  bool firstGoRound = false;  // no discard of its own and no call yet this hand
  bool firstDraw = false;     // no discard of its own
  int honba = 0;
  bool robbingKanWindow = false;
  int riichi = 0;    // the riichi yaku: 0, 1 or 2 for a double riichi
  int redFives = 0;  // red fives of the hand, its melds and a winning discard
  // Whether the seat holds special ids under the rule that lets them count.
  bool special = false;
  // The special ids held while `special` (else none): id n at bit n % 64 of word n / 64, read
  // once a win from Player::specialYaku (28 ids a word), for the rows of the ids to run.
  std::array<uint64_t, 2> specialIds{};
  // Set when every reading with sets or pairs lays out the same tiles (the readings of one
  // search): the first of them counts the dora for all (doraOfTiles, -1 until then).
  bool readingsShareTiles = false;
  mutable int doraOfTiles = -1;
  // Copies of the winning kind seen on the table, the same for every reading: counted when the
  // first reading asks (-1 until then).
  mutable int seenOfWinning = -1;
};

// One reading of the hand: the layout in Player::pair and Player::sets with the melds. Its sets
// are runs and triplets as the search lays them out.
struct ReadingFacts {
  HandShape shape = HandShape::kSets;
  HandSets hs;
  TileKind pair = 0;  // Player::pair[0]
  // Kinds (TileBit) of the pair's first tile and of the first three tiles of every set.
  KindMask tiles = 0;
  // Kinds of every set's middle tile (tile 2 of a called set).
  KindMask middles = 0;
  // Kinds (TileBit) of the first tile of every run (a chi or a concealed run).
  KindMask runStarts = 0;
  // The triplets (pons, kans, concealed triplets) by their first tile, in set order.
  std::array<TileKind, 4> triplets{};
  int tripletCount = 0;
  bool anyChi = false;
  // The concealed tiles counted by kind (kTileKindOrder index) when the interpretation search
  // laid this pair and sets out of them, which then hold every one of those tiles; else null.
  // Read only while the search visits the reading.
  const KindCounts* concealedCounts = nullptr;
};

ReadingFacts CollectReading(const Player& p);
// The facts of the melds alone (shape kSets, no pair yet), to which AddSetFacts adds each
// concealed set of a reading: what CollectReading answers for a reading the search lays out.
ReadingFacts MeldFacts(const Player& p);
// Appends set `s` to the reading, with its kinds and whether it is a triplet.
void AddSetFacts(ReadingFacts& r, const SetView& s);
// The same for concealed set k of a reading the search lays out from `set` (inline: the search
// adds every set of every reading).
inline void AddConcealedSetFacts(ReadingFacts& r, const CountedSet& set, int k) {
  // A run's three kinds follow one another in kTileKindOrder.
  const TileKind first = kTileKindOrder[set.first];
  const TileKind step = set.triplet ? 0 : 1;
  SetView& s = r.hs.set[static_cast<size_t>(r.hs.count++)];
  s = SetView{};
  s.a = first;
  s.b = first + step;
  s.c = first + 2 * step;
  s.concealedIndex = k;
  const KindMask bit = KindMask{1} << set.first;
  r.tiles |= set.triplet ? bit : 7 * bit;
  r.middles |= set.triplet ? bit : 2 * bit;
  r.runStarts |= set.triplet ? 0 : bit;
  if (set.triplet) r.triplets[static_cast<size_t>(r.tripletCount++)] = first;
}

// The work copy Player::workHand, which the yakuman of the concealed tiles read: its tiles up to
// the first empty slot, and the kinds of all its slots.
struct WorkCopyFacts {
  int tiles = 0;
  KindMask kinds = 0;
};
WorkCopyFacts CollectWorkCopy(const Player& p);
// The reading of `p` while the interpretation search visits it (worked out once per reading),
// else CollectReading into `scratch`.
const ReadingFacts& ReadingOf(const Player& p, ReadingFacts& scratch);
// The same inside a visitor of the interpretation search.
const ReadingFacts& VisitedReading(const Player& p);

}  // namespace zeq
