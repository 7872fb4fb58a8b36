/*
 * Gathers what the scoring of a win asks about repeatedly, so that it is worked out once. WinFacts
 * takes the player and round state as they stand at construction, while the reading collectors
 * turn sets into bit masks and lists. Concealed sets and melds pass through the same helper, so
 * both kinds of facts are built alike.
 */
#include "mahjong/hand_facts.h"

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "mahjong/yaku_tests.h"

namespace zeq {

// Keeps a reference to the player but copies the round's values, so later changes to the round do
// not show here.
WinFacts::WinFacts(const Player& player) : p(player) {
  const RoundState& rs = GetRoundState();
  rules.words = GetGameOptions()->working;
  melds = CountMelds(p);
  concealed = IsConcealed(p) != 0;
  tsumo = IsSelfDrawn(p);
  ron = IsRonWin(p);
  winning = WinningKind(p);
  roundWind = KindOf(GetRoundWindTile());
  // A seat outside 1 to 4 gives 0, which CountFu tests for before comparing the pair.
  seatWind = p.seatWind >= 1 && p.seatWind <= 4 ? kSuitWind | static_cast<TileKind>(p.seatWind - 1) : 0;
  discard = KindOf(rs.currentDiscard);
  wallEmpty = rs.liveTilesLeft <= 0;
  firstDraw = HasNoDiscards(p);
  firstGoRound = firstDraw && rs.callsThisHand == 0;
  honba = rs.honba;
  robbingKanWindow = rs.robbingKanWindow != 0;
  riichi = ScoreRiichi(p);
  redFives = CountRedFives(p, rules);
  bool ids = false;
  for (uint32_t w : p.specialYaku) ids = ids || (w & 0x0FFFFFFFu) != 0;
  special = ids && rules.On(kRuleSpecialYaku);
  if (special) {
    const auto word = [&](size_t w) { return uint64_t{p.specialYaku[w] & 0x0FFFFFFFu}; };
    // Five 28-bit words are packed end to end into two of 64. Word 2 straddles them: its low 8
    // bits fill bits 56 to 63 here, and its bit 8 becomes bit 0 of the next.
    specialIds[0] = word(0) | word(1) << 28 | word(2) << 56;
    specialIds[1] = word(2) >> 8 | word(3) << 20 | word(4) << 48;
  }
}

namespace {

void AddSetKinds(ReadingFacts& r, const SetView& s) {
  r.tiles |= TileBit(s.a) | TileBit(s.b) | TileBit(s.c);
  r.middles |= KindBit(s.b);
  if (s.IsTriplet()) r.triplets[static_cast<size_t>(r.tripletCount++)] = s.a;
  if (s.IsRun()) r.runStarts |= TileBit(s.a);
  r.anyChi = r.anyChi || s.IsChi();
}

}  // namespace

ReadingFacts CollectReading(const Player& p) {
  ReadingFacts r;
  r.hs = GatherSets(p);
  r.shape = ShapeOf(p);
  r.pair = p.pair[0];
  r.tiles = TileBit(r.pair);
  for (int i = 0; i < r.hs.count; ++i) AddSetKinds(r, r.hs.set[static_cast<size_t>(i)]);
  return r;
}

ReadingFacts MeldFacts(const Player& p) {
  ReadingFacts r;
  const int melds = CountMelds(p);
  for (int i = 0; i < melds; ++i) AddSetFacts(r, CalledSetView(p.meldKinds[static_cast<size_t>(i)]));
  r.hs.melds = melds;
  return r;
}

// The set is appended without a bounds check, so the caller must leave room in the array.
void AddSetFacts(ReadingFacts& r, const SetView& s) {
  r.hs.set[static_cast<size_t>(r.hs.count++)] = s;
  AddSetKinds(r, s);
}

WorkCopyFacts CollectWorkCopy(const Player& p) {
  // The count stops at the first empty slot, whereas the kinds below are taken from the whole
  // array.
  WorkCopyFacts w;
  while (w.tiles < kHandSlots && p.workHand[static_cast<size_t>(w.tiles)] != 0) ++w.tiles;
  for (TileCode t : p.workHand) w.kinds |= KindBit(t);
  return w;
}

}  // namespace zeq
