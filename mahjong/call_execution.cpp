// Making a call: the meld is built, the tiles leave the hand, the called river tile is marked,
// the next discard is restricted, every one-shot chance ends and the caller speaks its line.
#include <array>

#include "mahjong/calls.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"

namespace zeq {
namespace {

constexpr TileCode kCalledTileFlags = kTileShown | kTileSideways;

// Where the discarder sits, seen from the caller.
enum class From { kNextSeat = 1, kOpposite = 2, kPreviousSeat = 3 };

From DiscarderRelation(const Player& caller, const Player& discarder) {
  return static_cast<From>(((discarder.seatIndex - caller.seatIndex) % 4 + 4) % 4);
}

TileCode AsMeldTile(TileCode handTile) { return (handTile & kDealtTileMask) | kTileShown; }

void EndEveryOneShot(Player& caller) {
  caller.oneShot = 0;
  for (Player* q : GetRoundState().players) {
    if (q != nullptr) q->oneShot = 0;
  }
}

void ClearCallOptions(Player& p) {
  p.chiOptions.fill(ChiOption{});
  p.chiOptionCount = 0;
  p.kanOptions.fill(KanOption{});
  p.kanOptionCount = 0;
  p.ponKind = 0;
}

// The hand slots holding `kind`, in hand order; returns how many were found (up to `out`'s size).
template <size_t N>
int FindSlotsOfKind(const Player& p, TileKind kind, std::array<int, N>& out) {
  int found = 0;
  for (int s = 0; s < kHandSlots && found < static_cast<int>(N); ++s) {
    if (p.hand[s] != 0 && KindOf(p.hand[s]) == kind) out[found++] = s;
  }
  return found;
}

// A call on the current discard can be made: a discard by another seat and a free meld place.
bool CanTakeDiscard(const Player& p) {
  const RoundState& rs = GetRoundState();
  return rs.currentDiscard != 0 && rs.discarder != nullptr && rs.discarder != &p &&
         DiscarderRelation(p, *rs.discarder) != static_cast<From>(0) && CountMelds(p) < kMaxMelds;
}

// The steps every call on a discard shares. Returns the called tile as it enters the meld.
TileCode ClaimDiscard(Player& p) {
  RoundState& rs = GetRoundState();
  Player& q = *rs.discarder;
  const int r = CountDiscards(q);
  if (r > 0) q.river[r - 1] |= kTileClaimed;
  EndEveryOneShot(p);
  ++rs.callsThisHand;
  return (rs.currentDiscard & kDealtTileMask) | kCalledTileFlags;
}

void MakeChi(Player& p, int option, bool pickedByHuman) {
  if (option < 0 || option >= p.chiOptionCount || option >= kMaxChiOptions || !CanTakeDiscard(p)) return;
  const ChiOption o = p.chiOptions[option];
  const bool slotsValid = o.kind != 0 && o.slotA >= 0 && o.slotA < kHandSlots && o.slotB >= 0 &&
                          o.slotB < kHandSlots && o.slotA != o.slotB;
  if (!slotsValid || KindOf(p.hand[o.slotA]) != o.tileA || KindOf(p.hand[o.slotB]) != o.tileB ||
      p.hand[o.slotA] == 0 || p.hand[o.slotB] == 0) {
    return;
  }
  RoundState& rs = GetRoundState();
  const TileKind called = KindOf(rs.currentDiscard);
  const TileCode d = ClaimDiscard(p);
  const TileCode a = AsMeldTile(p.hand[o.slotA]), b = AsMeldTile(p.hand[o.slotB]);
  // A chi is always from the previous seat, whose side of the meld is its last slot.
  Meld& meld = p.melds[CountMelds(p)];
  meld.kind = MeldKind::kChi;
  meld.tiles = pickedByHuman ? std::array<TileCode, 4>{a, b, d, 0} : std::array<TileCode, 4>{b, a, d, 0};
  p.swapCallKinds = SwapCallKindsAfterChi(called, o.tileA, o.tileB);
  p.hand[o.slotA] = 0;
  p.hand[o.slotB] = 0;
  SortHand(p);
  if (!pickedByHuman) {
    rs.currentDiscard = 0;
    p.canRon = 0;
    p.canTsumo = 0;
  }
  p.justCalled = 1;
  SpeakEventLine(CharacterEvent::kChi, p);
  ClearCallOptions(p);
}

}  // namespace

void ExecutePon(Player& p) {
  if (!CanTakeDiscard(p)) return;
  RoundState& rs = GetRoundState();
  const TileKind kind = KindOf(rs.currentDiscard);
  std::array<int, 2> slots{};
  if (FindSlotsOfKind(p, kind, slots) < 2) return;
  const From from = DiscarderRelation(p, *rs.discarder);
  const TileCode d = ClaimDiscard(p);
  const TileCode a = AsMeldTile(p.hand[slots[0]]), b = AsMeldTile(p.hand[slots[1]]);
  // The called tile lies on the side of the seat it came from.
  Meld& meld = p.melds[CountMelds(p)];
  meld.kind = MeldKind::kPon;
  switch (from) {
    case From::kNextSeat: meld.tiles = {d, b, a, 0}; break;
    case From::kOpposite: meld.tiles = {a, d, b, 0}; break;
    case From::kPreviousSeat: meld.tiles = {a, b, d, 0}; break;
  }
  p.hand[slots[0]] = 0;
  p.hand[slots[1]] = 0;
  // A new call starts a new restriction: only the pon's kind.
  p.swapCallKinds = {kind, 0, 0, 0};
  SortHand(p);
  p.justCalled = 1;
  p.canRon = 0;
  p.canTsumo = 0;
  SpeakEventLine(CharacterEvent::kPon, p);
  ClearCallOptions(p);
}

void ExecuteChi(Player& p, int option) { MakeChi(p, option, false); }

int ExecuteHumanChi(Player& p) {
  const int slot = PickedHandSlot();
  if (slot < 0) return 0;
  for (int k = 0; k < p.chiOptionCount && k < kMaxChiOptions; ++k) {
    if (p.chiOptions[k].kind != 0 && p.chiOptions[k].slotA == slot) {
      const int melds = CountMelds(p);
      MakeChi(p, k, true);
      return CountMelds(p) > melds ? 1 : 0;
    }
  }
  return 0;
}

void ExecuteOpenKan(Player& p) {
  if (!CanTakeDiscard(p)) return;
  RoundState& rs = GetRoundState();
  const TileKind kind = KindOf(rs.currentDiscard);
  std::array<int, 3> slots{};
  if (FindSlotsOfKind(p, kind, slots) < 3) return;
  const From from = DiscarderRelation(p, *rs.discarder);
  const TileCode d = ClaimDiscard(p);
  ++p.kansDeclared;
  rs.robbingKanWindow = 0;
  const TileCode a = AsMeldTile(p.hand[slots[0]]), b = AsMeldTile(p.hand[slots[1]]),
                 t = AsMeldTile(p.hand[slots[2]]);
  // A kan is laid out from its fourth slot on the right to its first on the left.
  Meld& meld = p.melds[CountMelds(p)];
  meld.kind = MeldKind::kOpenKan;
  switch (from) {
    case From::kNextSeat: meld.tiles = {a, b, t, d}; break;
    case From::kOpposite: meld.tiles = {a, d, t, b}; break;
    case From::kPreviousSeat: meld.tiles = {d, b, t, a}; break;
  }
  for (TileCode& h : p.hand) {
    if (h != 0 && KindOf(h) == kind) h = 0;
  }
  SortHand(p);
  // The discard is taken: it can no longer be won on, and a kan restricts no discard.
  p.canRon = 0;
  p.canTsumo = 0;
  p.swapCallKinds.fill(0);
  SpeakEventLine(CharacterEvent::kKan, p);
  ClearCallOptions(p);
}

void ExecuteAddedKan(Player& p, int kanOption) {
  if (kanOption < 0 || kanOption >= p.kanOptionCount || kanOption >= kMaxKanOptions) return;
  const TileKind kind = KindOf(p.kanOptions[kanOption].tile);
  Meld* pon = nullptr;
  for (int m = 0; m < CountMelds(p); ++m) {
    if (p.melds[m].kind == MeldKind::kPon && KindOf(p.melds[m].tiles[0]) == kind) {
      pon = &p.melds[m];
      break;
    }
  }
  std::array<int, 1> slot{};
  if (pon == nullptr || FindSlotsOfKind(p, kind, slot) < 1) return;
  EndEveryOneShot(p);
  ++p.kansDeclared;
  // The added kan can be robbed until the replacement tile is drawn.
  GetRoundState().robbingKanWindow = 1;
  const TileCode added = p.hand[slot[0]] & kDealtTileMask;
  p.hand[slot[0]] = 0;
  SortHand(p);
  int sideways = 2;
  for (int i = 0; i < 3; ++i) {
    if (pon->tiles[i] & kTileSideways) {
      sideways = i;
      break;
    }
  }
  pon->kind = MeldKind::kAddedKan;
  pon->tiles[3] = added;
  // The added tile lies beside the called one: that slot and the next are sideways.
  for (int i = 0; i < 4; ++i) {
    const TileCode base = (pon->tiles[i] & ~kTileSideways) | kTileShown;
    pon->tiles[i] = i == sideways || i == sideways + 1 ? base | kTileSideways : base;
  }
  SpeakEventLine(CharacterEvent::kKan, p);
  ClearCallOptions(p);
}

void ExecuteConcealedKan(Player& p, int kanOption) {
  if (kanOption < 0 || kanOption >= p.kanOptionCount || kanOption >= kMaxKanOptions ||
      CountMelds(p) >= kMaxMelds) {
    return;
  }
  const TileKind kind = KindOf(p.kanOptions[kanOption].tile);
  std::array<int, 4> slots{};
  if (FindSlotsOfKind(p, kind, slots) < 4) return;
  RoundState& rs = GetRoundState();
  const bool firstCallOfHand = rs.callsThisHand == 0;
  ++rs.callsThisHand;
  ++p.kansDeclared;
  rs.robbingKanWindow = 0;
  // Like every other call, a concealed kan ends every one-shot chance.
  EndEveryOneShot(p);
  Meld& meld = p.melds[CountMelds(p)];
  meld.kind = MeldKind::kConcealedKan;
  for (int i = 0; i < 4; ++i) {
    const TileCode shown = i == 0 || i == 3 ? kTileShown | kTileFaceDown : kTileShown;
    meld.tiles[i] = (p.hand[slots[i]] & kDealtTileMask) | shown;
    p.hand[slots[i]] = 0;
  }
  SortHand(p);
  SpeakEventLine(CharacterEvent::kKan, p);
  if (firstCallOfHand) p.madeConcealedKan = 1;
  ClearCallOptions(p);
}

int ExecuteHumanKan(Player& p) {
  p.justCalled = 0;
  const int slot = PickedHandSlot();
  if (slot < 0 || p.hand[slot] == 0) return 0;
  const TileKind kind = KindOf(p.hand[slot]);
  for (int k = 0; k < p.kanOptionCount && k < kMaxKanOptions; ++k) {
    if (KindOf(p.kanOptions[k].tile) != kind) continue;
    if (p.kanOptions[k].kind == MeldKind::kAddedKan) {
      ExecuteAddedKan(p, k);
      return 1;
    }
    if (p.kanOptions[k].kind == MeldKind::kConcealedKan) {
      ExecuteConcealedKan(p, k);
      return 1;
    }
  }
  return 0;
}

}  // namespace zeq
