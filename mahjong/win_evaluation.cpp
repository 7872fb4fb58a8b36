#include "mahjong/win_evaluation.h"

#include <cstddef>
#include <cstring>
#include <numeric>
#include <type_traits>

#include "mahjong/fu_points.h"
#include "mahjong/hand_facts.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/interpretation.h"
#include "mahjong/interpretation_search.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_yaku.h"
#include "mahjong/yaku_slots.h"
#include "mahjong/yaku_tests.h"
#include "mahjong/yakuman_tests.h"

namespace zeq {
namespace {

// The layout of the best interpretation, put back into the Player when the search ends so that
// the win display and the later rule checks read the hand as it was scored.
struct BestLayout {
  // Read only once `found` is set.
  std::array<TileCode, 2> pair;
  std::array<TileCode, 12> sets;
  int32_t winningSet = kWinningPlaceUnknown;
  YakumanTable yakuman;
  bool found = false;
  // The best points so far: those of Player::bestYaku once `found`, which is left as it was
  // until then (cleared only when no reading is worth anything).
  int32_t points = 0;
  // While no reading was scored after the best one, the Player's own yakuman table is the best
  // one's: it is copied aside only once another reading is about to overwrite it (most hands
  // have a single reading).
  bool tableInPlayer = false;

  // Before a reading writes the Player's yakuman table.
  void SaveTable(const Player& p) {
    if (!tableInPlayer) return;
    yakuman = p.yakumanTable;
    tableInPlayer = false;
  }
  void Keep(const Player& p) {
    pair = p.pair;
    sets = p.sets;
    winningSet = p.winningSet;
    tableInPlayer = true;
    found = true;
  }
  void Restore(Player& p) const {
    if (!found) return;
    p.pair = pair;
    p.sets = sets;
    p.winningSet = winningSet;
    if (!tableInPlayer) p.yakumanTable = yakuman;
  }
};

void ScoreInterpretation(Player& p, const WinFacts& facts, const WorkCopyFacts& work,
                         const ReadingFacts& reading, BestLayout& best) {
  // The search has laid the hand's work copy out already.
  best.SaveTable(p);
  const int yakuman = EvaluateYakumanOf(facts, reading, work, p);
  YakuRecord& live = p.liveYaku;
  live = {};
  if (yakuman != 0) {
    const int code = YakumanCode(facts.rules.On(kRuleYakumanAddUp) ? yakuman : 1);
    live[kYakuWordHan] = code;
    live[kYakuWordCode] = code;
    live[kYakuWordPoints] = PointsForHanAndFu(p, 13);
  } else {
    FillYakuSlotsOf(facts, reading, live);
    SumHanOfFilledSlots(live, facts);
    live[kYakuWordFu] = CountFu(facts);
    live[kYakuWordPoints] = PointsForHanAndFu(p, live[kYakuWordFu]);
  }
  // Only strictly more points replace the best, so of equal readings the first found stays.
  if (live[kYakuWordPoints] <= best.points) return;
  best.points = live[kYakuWordPoints];
  p.bestYaku = live;
  p.bestDecomposition = p.sets;
  best.Keep(p);
  if (yakuman == 0) ClassifyLimitHand(p);
}

// Every reading of the hand holding `extra` scored, the facts of the win worked out once for
// all of them. Answers whether it visited any.
bool ScoreEveryInterpretation(Player& p, TileCode extra, BestLayout& best) {
  WinFacts facts(p);
  facts.readingsShareTiles = true;
  bool visited = false;
  ForEachInterpretation(p, extra, true, [&](Player& q, const VisitFacts& v) {
    ScoreInterpretation(q, facts, v.work, v.reading, best);
    visited = true;
  });
  return visited;
}

// The three records lie one after the other in a Player: one wide clear for all of them.
static_assert(offsetof(Player, liveYaku) == offsetof(Player, yakumanTable) + sizeof(YakumanTable) &&
              offsetof(Player, bestYaku) == offsetof(Player, liveYaku) + sizeof(YakuRecord));
void ClearRecords(Player& p) {
  std::memset(p.yakumanTable.data(), 0, sizeof(YakumanTable) + 2 * sizeof(YakuRecord));
}

// From the fifth honba on a win may need two han.
bool FailsTwoHanMinimum(const Player& p) {
  return IsRuleOn(kRuleTwoHanFromFifthHonba) && GetRoundState().honba >= 5 && p.bestYaku[kYakuWordHan] < 2;
}

}  // namespace

void PrepareMeldKinds(Player& p) {
  // Most hands judged have no melds at all: nothing to reduce or order.
  static_assert(std::has_unique_object_representations_v<Meld>);
  static constexpr std::array<Meld, kMaxMelds> kNoMelds{};
  if (std::memcmp(p.melds.data(), kNoMelds.data(), sizeof kNoMelds) == 0) {
    p.meldKinds = kNoMelds;
    return;
  }
  for (size_t i = 0; i < p.melds.size(); ++i) {
    p.meldKinds[i].kind = p.melds[i].kind;
    for (size_t t = 0; t < 4; ++t) p.meldKinds[i].tiles[t] = KindOf(p.melds[i].tiles[t]);
  }
  SortMeldKindTiles(p);
}

int YakumanCode(int yakuman) { return yakuman >= 10 ? kYakumanCodeTenOrMore : kYakumanCodeBase + yakuman; }

int EvaluateYakuman(Player& p) {
  CopyHandToWorkArea(p);
  return EvaluateYakumanOfWorkHand(p);
}

int EvaluateYakumanOfWorkHand(Player& p) {
  p.recordsClear = 0;
  ReadingFacts scratch;
  return EvaluateYakumanOf(WinFacts(p), ReadingOf(p, scratch), CollectWorkCopy(p), p);
}

void FillYakuSlots(const Player& p, YakuRecord& r) {
  ReadingFacts scratch;
  FillYakuSlotsOf(WinFacts(p), ReadingOf(p, scratch), r);
}

int EvaluateWin(Player& p) {
  p.recordsClear = 0;
  if (p.winningTile == kMarkedWhiteDragon && p.riichi != 0 && IsSelfDrawn(p) && p.oneShot == 1)
    return EvaluateWinWithMarkedTile(p);
  // A hand holding its winning tile counts 3n + 2 tiles; on a ron the discard is the extra one.
  const TileCode extra = CountHandTiles(p) % 3 == 2 ? 0 : GetRoundState().currentDiscard;
  PrepareMeldKinds(p);
  BestLayout best;
  // Each reading scored writes the whole yakuman table and live record: without one they are
  // left cleared.
  if (!ScoreEveryInterpretation(p, extra, best)) {
    p.yakumanTable = {};
    p.liveYaku = {};
  }
  if (!best.found) p.bestYaku = {};

  if (p.bestYaku[kYakuWordHan] > 0 && !IsSelfDrawn(p)) {
    bool furiten = p.furiten == 1;
    if (!furiten && IsFuriten(p) == 1) {
      p.furiten = 1;
      furiten = true;
    }
    if (furiten) {
      best.Restore(p);
      p.bestYaku = {};
      p.yakumanTable = {};
      p.bestYaku[kYakuWordFuritenPenalty] = 1;
      p.bestYaku[kYakuWordHan] = p.liveYaku[kYakuWordHan] = -1;
      p.bestYaku[kYakuWordPoints] = PointsForHanAndFu(p, -1);
      ClassifyLimitHand(p);
      return -1;
    }
  }
  best.Restore(p);
  if (FailsTwoHanMinimum(p)) return 0;
  return p.bestYaku[kYakuWordHan];
}

int EvaluateWinWithMarkedTile(Player& p) {
  p.recordsClear = 0;
  ClearRecords(p);
  PrepareMeldKinds(p);
  const int s = CountHandTiles(p) - 1;
  if (s < 0) return 0;
  BestLayout best;
  // The yaku tests see the kind in the hand, while Player::winningTile keeps the marked tile.
  for (TileKind k : kTileKindOrder) {
    p.hand[static_cast<size_t>(s)] = k;
    ScoreEveryInterpretation(p, 0, best);
  }
  p.hand[static_cast<size_t>(s)] = p.winningTile;
  best.Restore(p);
  if (p.bestYaku[kYakuWordPoints] <= 0) {
    p.bestYaku[kYakuWordFalseWin] = 1;
    p.liveYaku = {};
    p.bestYaku[kYakuWordPoints] = PointsForHanAndFu(p, 0);
    ClassifyLimitHand(p);
  }
  if (FailsTwoHanMinimum(p)) return 0;
  return p.bestYaku[kYakuWordHan];
}

}  // namespace zeq
