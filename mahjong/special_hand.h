// The interpretation under test as the characters' hands read it: the sets and winning kind the
// win evaluation worked out already, the standard yaku scored, and the small readings the hands
// share (a set by one of its tiles, the kinds present, the triplets, the runs by place). It
// only refers to what the evaluation holds, so the yaku and the yakuman rows of every reading
// get it for a few stores.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/hand_facts.h"
#include "mahjong/interpretation.h"
#include "mahjong/player.h"
#include "mahjong/yaku_record.h"

namespace zeq {

struct SpecialHand {
  SpecialHand(const Player& player, HandShape handShape, const HandSets& sets, TileKind winning,
              bool isConcealed, const YakuRecord* standardYaku)
      : p(player), shape(handShape), yaku(standardYaku), hs(sets), win(winning), concealed(isConcealed) {}
  // The reading the evaluation scores: its sets, and the win's kind and concealment.
  SpecialHand(const WinFacts& winFacts, const ReadingFacts& reading, const YakuRecord* standardYaku)
      : SpecialHand(winFacts.p, reading.shape, reading.hs, winFacts.winning, winFacts.concealed,
                    standardYaku) {
    facts = &winFacts;
    readingFacts = &reading;
  }

  const Player& p;
  HandShape shape;
  // The standard slots filled before the characters' yaku; null while the yakuman are tested.
  const YakuRecord* yaku;
  const HandSets& hs;
  TileKind win;
  bool concealed;

  bool HasSets() const { return shape == HandShape::kSets; }
  // A pair and four sets, or seven pairs: the tiles stand in the set words.
  bool HasTiles() const { return shape != HandShape::kNoSets; }
  int Standard(int slot) const { return yaku != nullptr ? (*yaku)[static_cast<size_t>(slot)] : 0; }
  const SetView& Set(int i) const { return hs.set[static_cast<size_t>(i)]; }
  bool HasChi() const { return readingFacts != nullptr ? readingFacts->anyChi : AnyCalledChi(); }
  // Four sets or more, every one a triplet (the all-triplets yaku).
  bool AllTriplets() const;
  // Copies of the winning kind visible on the table (CountVisibleTile), counted once a win.
  int SeenOfWinningKind() const;

 private:
  bool AnyCalledChi() const;

  const WinFacts* facts = nullptr;
  const ReadingFacts* readingFacts = nullptr;
};

// Where a set is read by one tile: a called set's tile 1 or 2 (0 or 1 here) and a concealed
// set's first or middle tile.
enum class SetTileAt : int { kFirst = 0, kMiddle = 1 };
TileKind SetKind(const SetView& s, int calledTile, SetTileAt concealed);
// The kinds of the sets read that way.
KindMask SetKinds(const SpecialHand& h, int calledTile, SetTileAt concealed);

// The kinds of the pair and the sets (a called set's tiles 1-3, every concealed tile).
KindMask TileKinds(const SpecialHand& h);
// True when every tile of the pair and the sets (a called set's tiles 1-3) is in `allowed`.
bool AreAllTilesAmong(const SpecialHand& h, KindMask allowed);

// The triplet kinds of the sets (pons and kans by tile 1, concealed sets whose first and last
// tiles are equal), ascending; the count is returned.
int CollectTriplets(const SpecialHand& h, std::array<TileKind, 4>& kinds);

// The runs into four places: place i below the number of melds holds meld i's first tile when
// it is a chi, the rest the concealed sets in order; 0 is an empty place (a pon, kan or triplet).
std::array<TileKind, 4> CollectRunPlaces(const SpecialHand& h);

// The concealed tiles as kinds (the hand, plus the discard on a ron), sorted in hand order;
// the count is returned.
int ConcealedKindsInHandOrder(const Player& p, std::array<TileKind, kHandSlots + 1>& kinds);

}  // namespace zeq
