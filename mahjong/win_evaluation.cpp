#include "mahjong/win_evaluation.h"

#include <cstddef>
#include <cstring>
#include <numeric>
#include <optional>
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

  void Keep(const Player& p) {
    pair = p.pair;
    sets = p.sets;
    winningSet = p.winningSet;
    yakuman = p.yakumanTable;
    found = true;
  }
  void Restore(Player& p) const {
    if (!found) return;
    p.pair = pair;
    p.sets = sets;
    p.winningSet = winningSet;
    p.yakumanTable = yakuman;
  }
};

void ScoreInterpretation(Player& p, const WinFacts& facts, const WorkCopyFacts& work, BestLayout& best) {
  // The search has laid the hand's work copy out already.
  ReadingFacts scratch;
  const ReadingFacts& reading = ReadingOf(p, scratch);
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
    SumHanOfFilledSlots(live, facts.special);
    live[kYakuWordFu] = CountFu(facts);
    live[kYakuWordPoints] = PointsForHanAndFu(p, live[kYakuWordFu]);
  }
  // Only strictly more points replace the best, so of equal readings the first found stays.
  if (live[kYakuWordPoints] <= p.bestYaku[kYakuWordPoints]) return;
  p.bestYaku = live;
  p.bestDecomposition = p.sets;
  best.Keep(p);
  if (yakuman == 0) ClassifyLimitHand(p);
}

// Every reading of the hand holding `extra` scored. The facts of the win are worked out once
// for all of them, and so is the work copy, which the search lays out the same for each.
void ScoreEveryInterpretation(Player& p, TileCode extra, BestLayout& best) {
  WinFacts facts(p);
  facts.readingsShareTiles = true;
  std::optional<WorkCopyFacts> work;
  ForEachInterpretation(p, extra, true, [&](Player& q) {
    if (!work) work = CollectWorkCopy(q);
    ScoreInterpretation(q, facts, *work, best);
  });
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
  ReadingFacts scratch;
  return EvaluateYakumanOf(WinFacts(p), ReadingOf(p, scratch), CollectWorkCopy(p), p);
}

int EvaluateYakumanOf(const WinFacts& f, const ReadingFacts& r, const WorkCopyFacts& w, Player& p) {
  YakumanTable& t = p.yakumanTable;
  t = {};
  const bool sets = r.shape == HandShape::kSets;
  t[kYakumanThirteenSidedOrphans] = ScoreThirteenSidedOrphans(f, w);
  t[kYakumanThirteenOrphans] = ScoreThirteenOrphans(f, w);
  if (sets) {
    t[kYakumanFourConsecutiveTripletsAndPair] = ScoreFourConsecutiveTripletsAndPair(f, r);
    t[kYakumanFourConsecutiveTriplets] = ScoreFourConsecutiveTriplets(f, r);
    t[kYakumanFourConcealedTriplets] = ScoreFourConcealedTriplets(f, r);
    t[kYakumanBigThreeDragons] = ScoreBigThreeDragons(f, r);
    t[kYakumanLittleFourWinds] = ScoreLittleFourWinds(f, r);
    t[kYakumanAllHonours] = ScoreAllHonours(f, r);
    t[kYakumanAllTerminals] = ScoreAllTerminals(f, r);
    t[kYakumanAllGreen] = ScoreAllGreen(f, r);
    t[kYakumanFourKans] = ScoreFourKans(f, r);
  }
  t[kYakumanNineGates] = ScoreNineGates(f, w);
  const bool firstGoRound = f.firstGoRound;
  t[kYakumanEarthlyHand] = firstGoRound && p.seatWind != 1 && f.tsumo;
  t[kYakumanHumanHand] = !f.rules.On(kRuleNoHumanHand) && firstGoRound && p.seatWind != 1 && f.ron;
  t[kYakumanEighthHonba] = f.honba >= 8 && f.rules.On(kRuleEighthHonba);
  t[kYakumanThirteenUnconnected] = ScoreThirteenUnconnected(p);
  t[kYakumanCirclesWheel] = ScoreCirclesWheel(f, w);
  t[kYakumanCirclesWheelShifted] = ScoreCirclesWheelShifted(f, w);
  if (sets) {
    t[kYakumanFourIdenticalConcealedRuns] = ScoreFourIdenticalConcealedRuns(f, r);
    t[kYakumanHundredInCharacters] = ScoreHundredInCharacters(f, r);
    t[kYakumanBigFourWinds] = ScoreBigFourWinds(f, r);
  }
  if (firstGoRound && p.seatWind == 1) t[kYakumanHeavenlyHand] = f.rules.On(kRuleHeavenlyHandSingle) ? 1 : 2;
  t[kYakumanPureNineGates] = ScorePureNineGates(f, w);
  if (!f.rules.On(kRuleNoFourConcealedPairWait) && t[kYakumanFourConcealedTriplets] != 0 &&
      f.winning == p.pair[0])
    t[kYakumanFourConcealedPairWait] = 2;
  if (f.special) CountSpecialYakuman(p, r.shape, t);
  if (t[kYakumanPureNineGates] != 0) t[kYakumanNineGates] = 0;
  if (t[kYakumanThirteenSidedOrphans] != 0) t[kYakumanThirteenOrphans] = 0;
  if (t[kYakumanFourConcealedPairWait] != 0) t[kYakumanFourConcealedTriplets] = 0;
  return std::accumulate(t.begin(), t.end(), 0);
}

void FillYakuSlots(const Player& p, YakuRecord& r) {
  ReadingFacts scratch;
  FillYakuSlotsOf(WinFacts(p), ReadingOf(p, scratch), r);
}

void FillYakuSlotsOf(const WinFacts& f, const ReadingFacts& reading, YakuRecord& r) {
  const Player& p = f.p;
  const HandShape shape = reading.shape;
  const bool sets = shape == HandShape::kSets;
  // Seven pairs are read only by the yaku that apply to pairs; a special shape has no sets.
  const bool tiles = shape != HandShape::kNoSets;
  const bool concealed = f.concealed;
  const bool tsumo = f.tsumo, ron = f.ron;
  const auto slot = [&r](int s) -> int32_t& { return r[static_cast<size_t>(s)]; };
  const RuleWords& rules = f.rules;

  slot(kYakuFullyConcealedSelfDraw) = concealed && tsumo;
  if (sets) slot(kYakuAllRuns) = ScoreAllRuns(f, reading);
  if (tiles) slot(kYakuAllSimples) = ScoreAllSimples(f, reading);
  if (sets) {
    slot(kYakuPureDoubleRun) = ScorePureDoubleRun(f, reading);
    slot(kYakuValueHonours) = ScoreValueHonours(f, reading);
  }
  slot(kYakuRiichi) = f.riichi;
  slot(kYakuOneShot) = rules.On(kRuleOneShot) && concealed && p.oneShot != 0;
  slot(kYakuReplacementTileWin) = rules.On(kRuleReplacementTileWin) && p.replacementDraws == 1;
  slot(kYakuRobbingKan) = rules.On(kRuleRobbingKan) && f.robbingKanWindow;
  slot(kYakuLastTileSelfDraw) = ScoreLastTileSelfDraw(f);
  slot(kYakuLastDiscardWin) = rules.On(kRuleLastDiscardWin) && f.wallEmpty && ron;
  slot(kYakuDora) = ScoreDora(f, reading);
  if (sets) {
    slot(kYakuAllTriplets) = ScoreAllTriplets(f, reading);
    slot(kYakuOutsideHand) = ScoreOutsideHand(f, reading);
    slot(kYakuThreeColourRuns) = ScoreThreeColourRuns(f, reading);
    slot(kYakuStraight) = ScoreStraight(f, reading);
    slot(kYakuThreeColourTriplets) = ScoreThreeColourTriplets(f, reading);
  }
  if (tiles) slot(kYakuAllTerminalsAndHonours) = ScoreAllTerminalsAndHonours(f, reading);
  if (sets) {
    slot(kYakuThreeConcealedTriplets) = ScoreThreeConcealedTriplets(f, reading);
    slot(kYakuThreeKans) = ScoreThreeKans(f, reading);
    slot(kYakuLittleThreeDragons) = ScoreLittleThreeDragons(f, reading);
  }
  slot(kYakuSevenPairs) = ScoreSevenPairs(f, reading);
  if (sets) {
    slot(kYakuThreeConsecutiveTriplets) = ScoreThreeConsecutiveTriplets(f, reading);
    slot(kYakuThreeIdenticalRuns) = ScoreThreeIdenticalRuns(f, reading);
    slot(kYakuTwoDoubleRuns) = ScoreTwoDoubleRuns(f, reading);
  }
  if (tiles) slot(kYakuHalfFlush) = ScoreHalfFlush(f, reading);
  if (sets) slot(kYakuPureOutsideHand) = ScorePureOutsideHand(f, reading);
  // The seat wind of East always has a discard of its own before it can win on one.
  if (rules.On(kRuleFirstTurnRon) && f.firstGoRound && ron && p.seatWind != 1) slot(kYakuFirstTurnRon) = 4;
  if (tiles) slot(kYakuFullFlush) = ScoreFullFlush(f, reading);
  if (f.special) CountSpecialYaku(p, shape, r);
  if (p.replacementDraws >= 2) slot(kYakuConsecutiveReplacementTiles) = p.replacementDraws;

  if (slot(kYakuAllTerminalsAndHonours) != 0) slot(kYakuOutsideHand) = 0;
  if (slot(kYakuTwoDoubleRuns) != 0) {
    slot(kYakuPureDoubleRun) = 0;
    slot(kYakuSevenPairs) = 0;
  }
  if (slot(kYakuPureOutsideHand) != 0) slot(kYakuOutsideHand) = 0;
  if (slot(kYakuReplacementTileWin) != 0 || slot(kYakuConsecutiveReplacementTiles) != 0)
    slot(kYakuLastTileSelfDraw) = 0;
}

int EvaluateWin(Player& p) {
  if (p.winningTile == kMarkedWhiteDragon && p.riichi != 0 && IsSelfDrawn(p) && p.oneShot == 1)
    return EvaluateWinWithMarkedTile(p);
  ClearRecords(p);
  // A hand holding its winning tile counts 3n + 2 tiles; on a ron the discard is the extra one.
  const TileCode extra = CountHandTiles(p) % 3 == 2 ? 0 : GetRoundState().currentDiscard;
  PrepareMeldKinds(p);
  BestLayout best;
  ScoreEveryInterpretation(p, extra, best);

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
