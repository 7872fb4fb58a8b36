#include "mahjong/hand_helpers.h"

#include <array>
#include <bit>
#include <utility>

#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"

namespace zeq {
namespace {

constexpr TileCode kWithoutIdentityFlags = 0x0FFFFFFF;

// Insertion sort: stable, allocation-free, and fast on fourteen nearly sorted slots.
void SortSlots(std::array<TileCode, kHandSlots>& slots) {
  for (int i = 1; i < kHandSlots; ++i) {
    const TileCode t = slots[i];
    int j = i;
    for (; j > 0 && SortsBefore(t, slots[j - 1]); --j) slots[j] = slots[j - 1];
    slots[j] = t;
  }
}

int LastOccupiedSlot(const Player& p) {
  for (int i = kHandSlots - 1; i >= 0; --i) {
    if (p.hand[i]) return i;
  }
  return -1;
}

constexpr std::array<TileKind, 13> kTerminalAndHonourKinds = {
    0x1000, 0x1008, 0x800,  0x808,        0x400,        0x408,     kEast,
    kSouth, kWest,  kNorth, kWhiteDragon, kGreenDragon, kRedDragon};

}  // namespace

void SortHand(Player& p) { SortSlots(p.hand); }

void SortWorkHand(Player& p) { SortSlots(p.workHand); }

void InsertLastWorkTile(Player& p) {
  for (int i = kHandSlots - 2; i >= 0; --i) {
    if (SortsBefore(p.workHand[i + 1], p.workHand[i])) std::swap(p.workHand[i], p.workHand[i + 1]);
  }
}

void SortMeldKindTiles(Player& p) {
  for (Meld& meld : p.meldKinds) {
    auto& t = meld.tiles;
    if (!(t[0] | t[1] | t[2] | t[3])) continue;  // no meld: nothing to order
    for (int i = 0; i < 4; ++i) {
      for (int j = i + 1; j < 4; ++j) {
        if (t[i] && t[j] && t[j] < t[i]) std::swap(t[i], t[j]);
      }
    }
  }
}

void CopyHandToWorkArea(Player& p) {
  p.workHand = p.hand;
  if (p.canRon) p.workHand[kHandSlots - 1] = GetRoundState().currentDiscard;
  for (TileCode& t : p.workHand) t = KindOf(t);
  SortWorkHand(p);
}

int CountDiscards(const Player& p) {
  int n = 0;
  for (const TileCode t : p.river) n += KindOf(t) != 0;
  return n;
}

void SetWinningTile(Player& p) {
  if (p.canRon) {
    p.winningTile = GetRoundState().currentDiscard;
    return;
  }
  const int last = LastOccupiedSlot(p);
  p.winningTile = last >= 0 ? p.hand[last] : 0;
}

void MarkRiichiFuriten(Player& p) {
  if (p.canRon == 1 && p.riichi == 1) p.furiten = 1;
}

void RevealHand(Player& p) {
  for (TileCode& t : p.hand) {
    if (t) t |= kTileShown;
  }
}

int IsSpecialYakuUnavailable(uint32_t code, const Player& p) {
  // The seat's ids first: most seats hold none of the yaku asked about.
  const uint32_t word = code >> 28;
  if (word >= kSpecialYakuWords || (p.specialYaku[word] & code & 0x0FFFFFFF) == 0) return 1;
  return IsRuleOn(kRuleSpecialYaku) ? 0 : 1;
}

int HasNineTerminalKinds(const Player& p) {
  if (RuleValue(kRuleNineTerminals) == kNineTerminalsOff) return 0;
  if (CountDiscards(p) != 0 || CountHandTiles(p) != kHandSlots) return 0;
  int kinds = 0;
  for (const TileKind k : kTerminalAndHonourKinds) {
    for (const TileCode t : p.hand) {
      if (KindOf(t) == k) {
        ++kinds;
        break;
      }
    }
  }
  // Ten kinds, not nine: the house rule of this table.
  return kinds >= 10 ? 1 : 0;
}

int CountVisibleTile(TileKind kind) {
  // Only a real kind has copies; an empty slot then never matches, and the tests need no branch.
  if (kind == 0 || (kind & ~kKindMask) != 0) return 0;
  const RoundState& round = GetRoundState();
  int n = 0;
  // One compare a river tile, so that loop runs over four at once; the melds are counted the
  // same way as the twenty words they are (each a kind word and four tiles), less the kind
  // words that match. No branch on what a slot holds: empty slots never match.
  static_assert(sizeof(std::array<Meld, kMaxMelds>) == 5 * kMaxMelds * sizeof(TileCode));
  for (const Player* p : round.players) {
    if (!p) continue;
    for (const TileCode t : p->river) n += (t & (kKindMask | kTileClaimed)) == kind;
    for (const TileCode w : std::bit_cast<std::array<TileCode, 5 * kMaxMelds>>(p->melds))
      n += KindOf(w) == kind;
    for (const Meld& m : p->melds) n -= KindOf(static_cast<TileCode>(m.kind)) == kind;
  }
  const int indicators = round.kanCount + round.extraDoraCount + 1;
  for (int i = 0; i < indicators; ++i) {
    const int slot = kFirstDoraIndicatorSlot - 2 * i;
    if (slot < 0) break;
    n += KindOf(round.wall[slot]) == kind;
  }
  return n;
}

uint32_t ComputeHandTileHighlight(Player& p, int i) {
  if (i < 0 || i >= kHandSlots) return 0;
  if (GetGameOptions()->IsSet(kOptionHandsFaceUp)) p.handFlags[i] = kHandSlotFaceUp;
  const int h = GetMatchHooks().PickHandTile() - 1;
  const int n = CountHandTiles(p);
  if (p.screenSeat != 0) return p.handFlags[i];

  if (i == h && p.chiOptions[0].kind == 0 && p.hand[h]) p.handFlags[h] |= kHandSlotRaised;
  if (p.ponKind && KindOf(p.hand[i]) == p.ponKind) p.handFlags[i] |= kHandSlotCallCandidate;

  const auto plain = [&p](int slot) { return p.hand[slot] & kWithoutIdentityFlags; };
  for (const ChiOption& option : p.chiOptions) {
    if (option.kind == 0) continue;
    if (i == h && plain(i) == option.tileA) {
      p.handFlags[i] |= kHandSlotRaised;
      for (int j = i + 1; j < n; ++j) {
        if (plain(j) == option.tileB && plain(j) != plain(j - 1)) p.handFlags[j] |= kHandSlotRaised;
      }
    }
    // Of identical neighbouring tiles only the first is marked.
    if ((plain(i) == option.tileA || plain(i) == option.tileB) && (i == 0 || plain(i) != plain(i - 1))) {
      p.handFlags[i] |= kHandSlotCallCandidate;
    }
  }
  return p.handFlags[i];
}

}  // namespace zeq
