#include "mahjong/rule_checks.h"

#include <algorithm>
#include <bit>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_search.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/hand_waits.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"

namespace zeq {
namespace {

constexpr int kRiichiCost = 1000;
constexpr int kRiichiMinLiveTiles = 4;

// The kinds (bits by kTileKindOrder index) that complete the hand at some pair position, in
// any shape the shape tests accept (seven pairs and thirteen orphans need a concealed hand).
uint64_t Waits(Player& p) {
  uint64_t waits = 0;
  if (CountHandTiles(p) >= kHandSlots) {
    // No free slot for the extra tile: ask position by position, as the shape tests do (no
    // check asks this of such a hand in play).
    for (int k = 0; k < kTileKindCount; ++k) {
      for (int j = 0; j < kHandSlots; ++j) {
        if (IsCompleteWithPairAt(p, j, kTileKindOrder[k])) {
          waits |= uint64_t{1} << k;
          break;
        }
      }
    }
    return waits;
  }
  return HandWaits(p);
}

// Every slot is counted, without stopping at the first match: the loop then runs over several
// slots at once. A slot of kind 0 holds a tile only when it carries flags.
bool RiverHolds(const Player& p, TileKind kind) {
  if (kind == 0)
    return std::any_of(p.river.begin(), p.river.end(), [](TileCode t) { return t != 0 && KindOf(t) == 0; });
  int held = 0;
  for (const TileCode t : p.river) held += KindOf(t) == kind;
  return held != 0;
}

bool MeetsRiichiMeldCondition(const Player& p) {
  if (IsRuleOn(kRuleRiichiAfterOnePon) && p.justCalled) {
    return CountMelds(p) == 1 && p.melds[0].kind == MeldKind::kPon;
  }
  return IsConcealed(p) != 0;
}

// Riichi declaration candidates: (wait, discard) pairs appended without ever running past the
// lists.
struct CandidateList {
  Player& p;
  int size = 0;
  void Append(TileKind wait, TileCode discard, int times = 1) {
    for (; times > 0 && size < kRiichiCandidateSlots; --times, ++size) {
      p.riichiWaits[size] = wait;
      p.riichiDiscards[size] = discard;
    }
  }
};

// Only CandidateList::Append writes the candidate lists, and never a zero: what an earlier
// check left is a run of entries from the start, and clearing that run clears the lists (eight
// kilobytes, which most hands would otherwise write over for a handful of entries).
void ClearCandidates(Player& p) {
  size_t n = 0;
  while (n < p.riichiWaits.size() && (p.riichiWaits[n] | p.riichiDiscards[n]) != 0) ++n;
  std::fill_n(p.riichiWaits.begin(), n, 0);
  std::fill_n(p.riichiDiscards.begin(), n, 0);
}

// How often the candidate hand is complete over all pair positions, counted the way the
// position-by-position search counts: per position one entry for a triplets-first reading and
// one for any reading at all.
int StandardCandidateEntries(const KindCounts& candidate) {
  const std::array<PairRest, kTileKindCount> rests = RestsAfterEachPair(candidate);
  int entries = 0;
  for (int p = 0; p < kTileKindCount; ++p) {
    if (candidate[p] < 2) continue;
    const int perPosition = rests[p].tripletsFirstEmpties + rests[p].splits;
    entries += (candidate[p] - 1) * perPosition;
  }
  return entries;
}

}  // namespace

int IsFuriten(Player& p) {
  const RoundState& round = GetRoundState();
  if (p.canTsumo) return 0;
  const TileKind discard = KindOf(round.currentDiscard);

  if (IsThirteenSidedOrphans(p)) {
    if (IsRuleOn(kRuleThirteenSidedFuritenOwnKind)) return RiverHolds(p, discard) ? 1 : 0;
    for (int i = 0; i < kTileKindCount; ++i) {
      if (IsTerminalOrHonour(kTileKindOrder[i]) && RiverHolds(p, kTileKindOrder[i])) return 1;
    }
    return 0;
  }

  // Furiten when a wait lies in the player's river or, out of riichi, is one of the latest
  // discards (the one just made aside). A hand has few waits: each is looked for in the river.
  const uint64_t waits = Waits(p);
  for (uint64_t w = waits; w != 0; w &= w - 1) {
    if (RiverHolds(p, kTileKindOrder[static_cast<size_t>(std::countr_zero(w))])) return 1;
  }
  if (p.riichi) return 0;
  for (const Player* q : round.players) {
    if (!q) continue;
    const int n = CountDiscards(*q);
    const TileKind k = n > 0 ? KindOf(q->river[static_cast<size_t>(n - 1)]) : 0;
    const int i = KindOrderIndex(k);
    if (k != 0 && k != discard && i >= 0 && (waits >> i & 1) != 0) return 1;
  }
  return 0;
}

int CanDeclareRiichi(Player& p) {
  const RoundState& round = GetRoundState();
  p.canRiichi = 0;
  if (CountHandTiles(p) % 3 != 2 || round.liveTilesLeft < kRiichiMinLiveTiles || p.points < kRiichiCost ||
      p.riichi) {
    return 0;
  }
  if (!MeetsRiichiMeldCondition(p)) return 0;

  ClearCandidates(p);
  CandidateList list{p};
  CountedKinds counted;
  for (const TileCode t : p.hand) counted.Add(t);
  const KindCounts& hand = counted.counts;
  const bool concealed = IsConcealed(p);
  // A candidate can only be complete when the kind drawn is a wait of the hand without the
  // discard.
  const std::array<uint64_t, kTileKindCount> waitsAfterDiscard = StandardWaitsAfterEachDiscard(counted);
  std::array<uint64_t, kTileKindCount> sevenPairsWaits{}, orphansWaits{};
  uint64_t anySpecial = 0;
  // Seven pairs after a discard need six kinds held twice or more, thirteen orphans all tiles
  // but the discard terminals and honours.
  int pairKinds = 0, simples = 0;
  for (int k = 0; k < kTileKindCount; ++k) {
    pairKinds += hand[k] >= 2;
    if (!IsTerminalOrHonour(kTileKindOrder[k])) simples += hand[k];
  }
  const bool mayBeSevenPairs = concealed && pairKinds >= 6, mayBeOrphans = concealed && simples <= 1;
  for (int d = 0; d < kTileKindCount && (mayBeSevenPairs || mayBeOrphans); ++d) {
    if (!hand[d]) continue;
    KindCounts rest = hand;
    --rest[d];
    if (mayBeSevenPairs) sevenPairsWaits[d] = SevenPairsWaits(rest);
    if (mayBeOrphans) orphansWaits[d] = ThirteenOrphansWaits(rest);
    anySpecial |= sevenPairsWaits[d] | orphansWaits[d];
  }
  std::array<int, kHandSlots> slotKinds;
  uint64_t anyWait = anySpecial;
  for (int m = 0; m < kHandSlots; ++m) {
    slotKinds[m] = KindOrderIndex(p.hand[m]);
    if (slotKinds[m] >= 0) anyWait |= waitsAfterDiscard[slotKinds[m]];
  }
  for (int k = 0; k < kTileKindCount; ++k) {
    if (!(anyWait >> k & 1)) continue;
    const TileKind wait = kTileKindOrder[k];
    // Every slot holding the same kind gives the same candidate; an empty slot never gives
    // a complete one.
    std::array<int, kTileKindCount> entriesByDiscard;
    entriesByDiscard.fill(-1);
    for (int m = 0; m < kHandSlots; ++m) {
      const int d = slotKinds[m];
      if (d < 0) continue;
      if (!(waitsAfterDiscard[d] >> k & 1)) continue;
      if (entriesByDiscard[d] < 0) {
        KindCounts candidate = hand;
        --candidate[d];
        ++candidate[k];
        entriesByDiscard[d] = StandardCandidateEntries(candidate);
      }
      list.Append(wait, p.hand[m], entriesByDiscard[d]);
    }
    if (!(anySpecial >> k & 1)) continue;
    for (int m = 0; m < kHandSlots; ++m) {
      const int d = slotKinds[m];
      if (d < 0) continue;
      if (sevenPairsWaits[d] >> k & 1) list.Append(wait, p.hand[m]);
      if (orphansWaits[d] >> k & 1) list.Append(wait, p.hand[m]);
    }
  }
  if (list.size == 0) return 0;
  if (p.isComputer) DeclareRiichi(p);
  p.canRiichi = 1;
  return 1;
}

void DeclareRiichi(Player& p) {
  p.points -= kRiichiCost;
  ++GetRoundState().riichiSticks;
  p.riichi = 1;
  SpeakEventLine(CharacterEvent::kRiichi, p);
}

int IsTenpai(Player& p) {
  if (p.riichi) {
    p.tenpai = 1;
  } else {
    p.tenpai = Waits(p) != 0;
  }
  if (p.tenpai) RevealHand(p);
  return p.tenpai;
}

}  // namespace zeq
