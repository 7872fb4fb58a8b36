#include "mahjong/win_evaluation.h"

#include <cstddef>
#include <cstring>
#include <numeric>
#include <type_traits>

#include "mahjong/fu_points.h"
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

void ScoreInterpretation(Player& p, BestLayout& best) {
  // The search has laid the hand's work copy out already.
  const int yakuman = EvaluateYakumanOfWorkHand(p);
  YakuRecord& live = p.liveYaku;
  live = {};
  if (yakuman != 0) {
    const int code = YakumanCode(IsRuleOn(kRuleYakumanAddUp) ? yakuman : 1);
    live[kYakuWordHan] = code;
    live[kYakuWordCode] = code;
    live[kYakuWordPoints] = PointsForHanAndFu(p, 13);
  } else {
    FillYakuSlots(p, live);
    SumHan(p);
    live[kYakuWordFu] = CountFu(p);
    live[kYakuWordPoints] = PointsForHanAndFu(p, live[kYakuWordFu]);
  }
  // Only strictly more points replace the best, so of equal readings the first found stays.
  if (live[kYakuWordPoints] <= p.bestYaku[kYakuWordPoints]) return;
  p.bestYaku = live;
  p.bestDecomposition = p.sets;
  best.Keep(p);
  if (yakuman == 0) ClassifyLimitHand(p);
}

void ScoreEveryInterpretation(Player& p, TileCode extra, BestLayout& best) {
  ForEachInterpretation(p, extra, true, [&best](Player& q) { ScoreInterpretation(q, best); });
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

bool IsFirstGoRound(const Player& p) { return HasNoDiscards(p) && GetRoundState().callsThisHand == 0; }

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
  YakumanTable& t = p.yakumanTable;
  t = {};
  const HandShape shape = ShapeOf(p);
  const bool sets = shape == HandShape::kSets;
  const RoundState& rs = GetRoundState();
  t[kYakumanThirteenSidedOrphans] = ScoreThirteenSidedOrphans(p);
  t[kYakumanThirteenOrphans] = ScoreThirteenOrphans(p);
  if (sets) {
    t[kYakumanFourConsecutiveTripletsAndPair] = ScoreFourConsecutiveTripletsAndPair(p);
    t[kYakumanFourConsecutiveTriplets] = ScoreFourConsecutiveTriplets(p);
    t[kYakumanFourConcealedTriplets] = ScoreFourConcealedTriplets(p);
    t[kYakumanBigThreeDragons] = ScoreBigThreeDragons(p);
    t[kYakumanLittleFourWinds] = ScoreLittleFourWinds(p);
    t[kYakumanAllHonours] = ScoreAllHonours(p);
    t[kYakumanAllTerminals] = ScoreAllTerminals(p);
    t[kYakumanAllGreen] = ScoreAllGreen(p);
    t[kYakumanFourKans] = ScoreFourKans(p);
  }
  t[kYakumanNineGates] = ScoreNineGates(p);
  const bool firstGoRound = IsFirstGoRound(p);
  t[kYakumanEarthlyHand] = firstGoRound && p.seatWind != 1 && IsSelfDrawn(p);
  t[kYakumanHumanHand] = !IsRuleOn(kRuleNoHumanHand) && firstGoRound && p.seatWind != 1 && IsRonWin(p);
  t[kYakumanEighthHonba] = rs.honba >= 8 && IsRuleOn(kRuleEighthHonba);
  t[kYakumanThirteenUnconnected] = ScoreThirteenUnconnected(p);
  t[kYakumanCirclesWheel] = ScoreCirclesWheel(p);
  t[kYakumanCirclesWheelShifted] = ScoreCirclesWheelShifted(p);
  if (sets) {
    t[kYakumanFourIdenticalConcealedRuns] = ScoreFourIdenticalConcealedRuns(p);
    t[kYakumanHundredInCharacters] = ScoreHundredInCharacters(p);
    t[kYakumanBigFourWinds] = ScoreBigFourWinds(p);
  }
  if (firstGoRound && p.seatWind == 1) t[kYakumanHeavenlyHand] = IsRuleOn(kRuleHeavenlyHandSingle) ? 1 : 2;
  t[kYakumanPureNineGates] = ScorePureNineGates(p);
  if (!IsRuleOn(kRuleNoFourConcealedPairWait) && t[kYakumanFourConcealedTriplets] != 0 &&
      WinningKind(p) == p.pair[0])
    t[kYakumanFourConcealedPairWait] = 2;
  CountSpecialYakuman(p, shape, t);
  if (t[kYakumanPureNineGates] != 0) t[kYakumanNineGates] = 0;
  if (t[kYakumanThirteenSidedOrphans] != 0) t[kYakumanThirteenOrphans] = 0;
  if (t[kYakumanFourConcealedPairWait] != 0) t[kYakumanFourConcealedTriplets] = 0;
  return std::accumulate(t.begin(), t.end(), 0);
}

void FillYakuSlots(const Player& p, YakuRecord& r) {
  const RoundState& rs = GetRoundState();
  const HandShape shape = ShapeOf(p);
  const bool sets = shape == HandShape::kSets;
  // Seven pairs are read only by the yaku that apply to pairs; a special shape has no sets.
  const bool tiles = shape != HandShape::kNoSets;
  const bool concealed = IsConcealed(p) != 0;
  const bool tsumo = IsSelfDrawn(p), ron = IsRonWin(p);
  const bool wallEmpty = rs.liveTilesLeft <= 0;
  const auto slot = [&r](int s) -> int32_t& { return r[static_cast<size_t>(s)]; };

  slot(kYakuFullyConcealedSelfDraw) = concealed && tsumo;
  if (sets) slot(kYakuAllRuns) = ScoreAllRuns(p);
  if (tiles) slot(kYakuAllSimples) = ScoreAllSimples(p);
  if (sets) {
    slot(kYakuPureDoubleRun) = ScorePureDoubleRun(p);
    slot(kYakuValueHonours) = ScoreValueHonours(p);
  }
  slot(kYakuRiichi) = ScoreRiichi(p);
  slot(kYakuOneShot) = IsRuleOn(kRuleOneShot) && concealed && p.oneShot != 0;
  slot(kYakuReplacementTileWin) = IsRuleOn(kRuleReplacementTileWin) && p.replacementDraws == 1;
  slot(kYakuRobbingKan) = IsRuleOn(kRuleRobbingKan) && rs.robbingKanWindow != 0;
  slot(kYakuLastTileSelfDraw) = ScoreLastTileSelfDraw(p);
  slot(kYakuLastDiscardWin) = IsRuleOn(kRuleLastDiscardWin) && wallEmpty && ron;
  slot(kYakuDora) = ScoreDora(p);
  if (sets) {
    slot(kYakuAllTriplets) = ScoreAllTriplets(p);
    slot(kYakuOutsideHand) = ScoreOutsideHand(p);
    slot(kYakuThreeColourRuns) = ScoreThreeColourRuns(p);
    slot(kYakuStraight) = ScoreStraight(p);
    slot(kYakuThreeColourTriplets) = ScoreThreeColourTriplets(p);
  }
  if (tiles) slot(kYakuAllTerminalsAndHonours) = ScoreAllTerminalsAndHonours(p);
  if (sets) {
    slot(kYakuThreeConcealedTriplets) = ScoreThreeConcealedTriplets(p);
    slot(kYakuThreeKans) = ScoreThreeKans(p);
    slot(kYakuLittleThreeDragons) = ScoreLittleThreeDragons(p);
  }
  slot(kYakuSevenPairs) = shape == HandShape::kSevenPairs;
  if (sets) {
    slot(kYakuThreeConsecutiveTriplets) = ScoreThreeConsecutiveTriplets(p);
    slot(kYakuThreeIdenticalRuns) = ScoreThreeIdenticalRuns(p);
    slot(kYakuTwoDoubleRuns) = ScoreTwoDoubleRuns(p);
  }
  if (tiles) slot(kYakuHalfFlush) = ScoreHalfFlush(p);
  if (sets) slot(kYakuPureOutsideHand) = ScorePureOutsideHand(p);
  // The seat wind of East always has a discard of its own before it can win on one.
  if (IsRuleOn(kRuleFirstTurnRon) && IsFirstGoRound(p) && ron && p.seatWind != 1) slot(kYakuFirstTurnRon) = 4;
  if (tiles) slot(kYakuFullFlush) = ScoreFullFlush(p);
  CountSpecialYaku(p, shape, r);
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
