#include "mahjong/winning_forms.h"

#include <array>

#include "mahjong/fu_points.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/hand_waits.h"
#include "mahjong/interpretation.h"
#include "mahjong/interpretation_search.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_yaku.h"
#include "mahjong/win_evaluation.h"
#include "mahjong/yaku_slots.h"

namespace zeq {
namespace {

constexpr int kSingleYakumanCode = kYakumanCodeBase + 1;

// The slots of the winning situation rather than of the hand's shape; they never make the rule
// met on their own.
constexpr int kSituationalSlots[] = {kYakuFullyConcealedSelfDraw, kYakuReplacementTileWin, kYakuRobbingKan,
                                     kYakuLastTileSelfDraw,       kYakuLastDiscardWin,     kYakuDora};

// The record of one interpretation: a yakuman as word 0 = 0x101 alone, else its yaku slots
// and their han total.
YakuRecord EvaluateForm(Player& p, bool clearSituational, bool workHandReady) {
  YakuRecord r{};
  if ((workHandReady ? EvaluateYakumanOfWorkHand(p) : EvaluateYakuman(p)) != 0) {
    r[kYakuWordHan] = kSingleYakumanCode;
    return r;
  }
  EvaluateYakuForForm(p, r);
  if (clearSituational)
    for (int s : kSituationalSlots) r[static_cast<size_t>(s)] = 0;
  SumHanOfRecord(r);
  return r;
}

// The running intersection of form records: a slot survives only when every form has it.
struct CommonYaku {
  YakuRecord shared{};
  int forms = 0;
  bool allYakuman = true;

  void Add(const YakuRecord& f) {
    allYakuman = allYakuman && f[kYakuWordHan] == kSingleYakumanCode;
    if (forms++ == 0) {
      shared = f;
      return;
    }
    for (size_t w = 0; w < shared.size(); ++w)
      shared[w] = shared[w] != 0 && f[w] != 0 ? (shared[w] | f[w]) : 0;
  }
  int Result() {
    if (forms == 0) return 0;
    if (allYakuman) return 1;
    // A mix of yakuman and yaku forms shares no yaku slot.
    SumHanOfRecord(shared);
    return shared[kYakuWordHan] != 0 ? 1 : 0;
  }
};

// The work copy of a form: the base hand plus `kind`, in hand order.
void BuildFormWorkHand(Player& p, TileKind kind) {
  p.workHand = p.hand;
  if (p.canRon != 0) {
    p.workHand[kHandSlots - 1] = kind;
  } else {
    const int last = CountHandTiles(p) - 1;
    if (last >= 0) p.workHand[static_cast<size_t>(last)] = kind;
  }
  for (TileCode& t : p.workHand) t = KindOf(t);
  SortWorkHand(p);
}

// What the player and the round look like when `kind` completes the hand, and back.
struct FormHand {
  Player& p;
  RoundState& rs;
  const std::array<TileCode, kHandSlots> hand;
  const TileCode winningTile;
  const TileCode discard;

  FormHand(Player& player, RoundState& round)
      : p(player),
        rs(round),
        hand(player.hand),
        winningTile(player.winningTile),
        discard(round.currentDiscard) {}
  ~FormHand() {
    p.hand = hand;
    p.winningTile = winningTile;
    rs.currentDiscard = discard;
  }
  // The extra tile of the form's shape tests.
  TileCode Complete(TileKind kind) {
    p.winningTile = kind;
    if (p.canRon != 0) {
      rs.currentDiscard = kind;
      return kind;
    }
    const int last = CountHandTiles(p) - 1;
    if (last >= 0) p.hand[static_cast<size_t>(last)] = kind;
    return 0;
  }
};

// In an open hand every call must matter: with the call replaced by a chi that makes no yaku,
// the evaluation must change.
int EveryCallCounts(Player& p) {
  const int melds = CountMelds(p);
  if (melds >= 4) return 1;
  const YakuRecord& b = p.bestYaku;
  for (int i = 0; i < melds; ++i) {
    PrepareMeldKinds(p);
    Meld& m = p.meldKinds[static_cast<size_t>(i)];
    m.kind = MeldKind::kChi;
    switch (SuitOf(p.sets[0])) {
      case kSuitBamboo: m.tiles[0] = 0x806, m.tiles[1] = 0x802, m.tiles[2] = 0x1003; break;
      case kSuitCircles: m.tiles[0] = 0x406, m.tiles[1] = 0x402, m.tiles[2] = 0x1003; break;
      default: m.tiles[0] = 0x806, m.tiles[1] = 0x802, m.tiles[2] = 0x403; break;
    }
    YakuRecord a = EvaluateForm(p, false, false);
    bool counts;
    if (b[kYakuWordHan] > kSingleYakumanCode) {
      counts = a[kYakuWordHan] != kSingleYakumanCode;
    } else {
      for (int w : {kYakuWordCode, kYakuDora, kYakuWordFu, kYakuWordPoints})
        a[static_cast<size_t>(w)] = b[static_cast<size_t>(w)];
      counts = a != b;
    }
    if (!counts) return 0;
  }
  return 1;
}

}  // namespace

void EvaluateYakuForForm(const Player& p, YakuRecord& record) { FillYakuSlots(p, record); }

int HasCommonYaku(std::span<const YakuRecord> forms) {
  CommonYaku common;
  for (const YakuRecord& f : forms) common.Add(f);
  return common.Result();
}

int IsFormCompleteWithPairAt(Player& p, int position, TileKind kind) {
  BuildFormWorkHand(p, kind);
  if (IsWorkHandCompleteWithPairAt(p, position)) return 1;
  return IsSevenPairs(p, kind) || IsSevenPairsAfterSwap(p, position, kind) ||
                 IsThirteenOrphans(p, position, kind)
             ? 1
             : 0;
}

int IsFormCompleteWithPairAtTripletsFirst(Player& p, int position, TileKind kind) {
  BuildFormWorkHand(p, kind);
  return IsWorkHandCompleteWithPairAtTripletsFirst(p, position);
}

int HasYakuOnEveryWait(Player& p) {
  if (IsRuleOn(kRuleYakuOnEveryWaitLifted) || p.riichi != 0) return 1;
  const std::array<TileCode, 2> pair = p.pair;
  const std::array<TileCode, 12> sets = p.sets;
  const int32_t winningSet = p.winningSet;
  const YakumanTable yakuman = p.yakumanTable;
  PrepareMeldKinds(p);

  CommonYaku common;
  {
    // Only the waits of the hand without its winning tile make forms, but for the first draw's
    // thirteen unconnected tiles and the characters' shape of honours, which no wait shows.
    const bool selfDrawn = p.canRon == 0;
    const bool onlyWaits = !(selfDrawn && HasNoDiscards(p)) && !MayScoreSpecialWinningShape(p);
    const uint64_t waits = onlyWaits ? HandWaits(p, selfDrawn ? CountHandTiles(p) - 1 : -1) : ~uint64_t{0};
    FormHand form(p, GetRoundState());
    StandardWaitsHint hint;
    for (size_t k = 0; k < kTileKindOrder.size(); ++k) {
      if ((waits >> k & 1) == 0) continue;
      const TileKind kind = kTileKindOrder[k];
      const TileCode extra = form.Complete(kind);
      // Each form is read once, with the winning tile's place left open as the rule counts it.
      ForEachInterpretation(
          p, extra, false, [&common](Player& q) { common.Add(EvaluateForm(q, true, true)); }, &hint);
    }
  }
  int result = common.Result();
  if (result != 0 && !IsConcealed(p)) {
    p.sets = p.bestDecomposition;
    p.pair = pair;
    p.winningSet = winningSet;
    result = EveryCallCounts(p);
  }
  p.pair = pair;
  p.sets = sets;
  p.winningSet = winningSet;
  p.yakumanTable = yakuman;
  PrepareMeldKinds(p);
  return result;
}

}  // namespace zeq
