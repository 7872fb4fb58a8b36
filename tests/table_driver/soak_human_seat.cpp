// The human's seat of the soak table: the driver opens the action bar where the table would,
// chooses among the commands FillCallPrompt enables and clicks hand tiles through the pick.
#include <algorithm>
#include <numeric>

#include "mahjong/calls.h"
#include "mahjong/cpu_player.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/rule_checks.h"
#include "mahjong/rule_options.h"
#include "mahjong/win_evaluation.h"
#include "tests/table_driver/soak_table.h"

namespace zeq::test {
namespace {

// The action bar's enable flags.
constexpr int kPromptPon = 3, kPromptChi = 4, kPromptKan = 5, kPromptRiichi = 6, kPromptTsumo = 7,
              kPromptRon = 8;

bool IsRiichiCandidate(const Player& h, TileKind kind) {
  for (TileCode d : h.riichiDiscards) {
    if (d == 0) break;
    if (KindOf(d) == kind) return true;
  }
  return false;
}

}  // namespace

void SoakTable::PrepareHumanOptions(Player& h) {
  CanDeclareRiichi(h);
  OfferChi(h);
  OfferPon(h);
  h.kanOptionCount = 0;
  h.canAddedKan = CanAddedKan(h);
  h.canConcealedKan = CanConcealedKan(h);
  if (!h.canAddedKan && !h.canConcealedKan) OfferKan(h);
  if (CanTsumo(h) || CanRon(h)) EvaluateWin(h);
  FillCallPrompt(prompt_, h);
}

SoakTable::Ending SoakTable::HumanAfterDraw(Player& h, Phase& next) {
  if (HasNineTerminalKinds(h)) {
    const uint32_t rule = RuleValue(kRuleNineTerminals);
    if (rule == kNineTerminalsAbort || (rule == kNineTerminalsOffer && Chance(50))) return Ending::kAbortive;
  }
  for (;;) {
    PrepareHumanOptions(h);
    const auto& f = prompt_.flags;
    if (f[kPromptTsumo] && Chance(80)) {
      SetWinningTile(h);
      EvaluateWin(h);
      h.furiten = 0;
      winner_ = &h;
      return Ending::kTsumo;
    }
    if (f[kPromptKan] && Chance(kanChance_)) {
      if (!HumanKan(h)) return Ending::kNone;
      const Ending ending = ReplacementDraw(h);
      if (ending != Ending::kNone || failed_) return ending;
      continue;
    }
    if (f[kPromptRiichi] && Chance(70)) return HumanRiichi(h, next);
    next = Phase::kDiscard;
    return Ending::kNone;
  }
}

SoakTable::Ending SoakTable::HumanRiichi(Player& h, Phase& next) {
  DeclareRiichi(h);
  ++stats_.riichi;
  const int n = CountHandTiles(h);
  // A click on a tile that would not keep the hand waiting is refused; the table waits on.
  for (int s = 0; s < n; ++s) {
    if (h.hand[s] == 0 || IsRiichiCandidate(h, KindOf(h.hand[s]))) continue;
    pick_.slot = s + 1;
    if (DiscardForHumanRiichi(h)) {
      Fail("a riichi discard that does not keep the hand waiting");
      return Ending::kNone;
    }
    break;
  }
  for (int s = 0; s < n; ++s) {
    if (h.hand[s] == 0 || !IsRiichiCandidate(h, KindOf(h.hand[s]))) continue;
    pick_.slot = s + 1;
    if (!DiscardForHumanRiichi(h)) {
      Fail("a riichi candidate refused");
      return Ending::kNone;
    }
    if (!Check("riichi discard", nullptr)) return Ending::kNone;
    next = Phase::kClaims;
    return Ending::kNone;
  }
  Fail("riichi offered without a candidate in the hand");
  return Ending::kNone;
}

bool SoakTable::HumanKan(Player& h) {
  const int kansBefore = h.kansDeclared;
  if (h.kanOptionCount > 1) {
    // KanChoice: a click on a tile of the option.
    const int k = static_cast<int>(rng_() % static_cast<uint32_t>(h.kanOptionCount));
    const TileKind kind = KindOf(h.kanOptions[k].tile);
    const auto slot = std::find_if(h.hand.begin(), h.hand.end(),
                                   [kind](TileCode t) { return t != 0 && KindOf(t) == kind; });
    pick_.slot = static_cast<int>(slot - h.hand.begin()) + 1;
    if (slot == h.hand.end() || !ExecuteHumanKan(h)) {
      Fail("a kan option whose tile the click does not make");
      return false;
    }
  } else if (h.kanOptions[0].kind == MeldKind::kConcealedKan) {
    ExecuteConcealedKan(h, 0);
  } else if (h.kanOptions[0].kind == MeldKind::kAddedKan) {
    ExecuteAddedKan(h, 0);
  } else {
    ExecuteOpenKan(h);
  }
  if (h.kansDeclared != kansBefore + 1) {
    Fail("the bar offered a kan that was not made");
    return false;
  }
  ++stats_.kans;
  return true;
}

SoakTable::Ending SoakTable::HumanDiscard(Player& h) {
  const DiscardContext before{h.riichi != 0, KindOf(h.hand[CountHandTiles(h) - 1]), IsSwapCallRestricted(h),
                              h.swapCallKinds};
  const int n = CountHandTiles(h);
  bool discarded = false;
  if (h.riichi) {
    pick_.slot = static_cast<int>(rng_() % 15);  // wherever the click lands, the drawn tile goes
    discarded = DiscardForHuman(h) == 1;
  } else {
    pick_.slot = 0;
    if (DiscardForHuman(h)) {
      Fail("a discard without a picked tile");
      return Ending::kNone;
    }
    // The player mostly clicks the tile a computer would throw (so its hands get somewhere),
    // now and then any tile; a refused click tries the next one.
    if (CountDiscards(h) == 0) ChooseCpuAim(h);
    const int choice = ScoreDiscardsForAim(h);
    std::array<int, kHandSlots> order{};
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.begin() + n, rng_);
    if (Chance(80)) std::swap(*std::find(order.begin(), order.end(), choice), order[0]);
    for (int i = 0; i < n && !discarded; ++i) {
      pick_.slot = order[i] + 1;
      const TileKind kind = KindOf(h.hand[order[i]]);
      discarded = DiscardForHuman(h) == 1;
      const bool forbidden =
          std::find(h.swapCallKinds.begin(), h.swapCallKinds.end(), kind) != h.swapCallKinds.end();
      if (!discarded && !(forbidden && !IsRuleOn(kRuleSwapCallAllowed))) {
        Fail("the human's discard was refused without a swap-call kind");
        return Ending::kNone;
      }
    }
  }
  if (!discarded) {
    Fail("the human had nothing it may discard");
    return Ending::kNone;
  }
  if (Check("human discard", nullptr)) CheckDiscardChoice(before, h);
  return Ending::kNone;
}

SoakTable::Ending SoakTable::HumanRon(Player& h, Phase& next) {
  const bool wasFuriten = h.furiten != 0;
  PrepareHumanOptions(h);
  // A ron refused as furiten would be paid as a penalty: taken now and then.
  const bool penalty = h.bestYaku[0] < 0;
  if (wasFuriten && !penalty) {
    Fail("a ron in furiten was not refused");
    return Ending::kNone;
  }
  if (prompt_.flags[kPromptRon] && Chance(penalty ? 10 : 90)) {
    SetWinningTile(h);
    EvaluateWin(h);
    winner_ = &h;
    return Ending::kRon;
  }
  return HumanCancel(h, next);
}

SoakTable::Ending SoakTable::HumanClaim(Player& h, Phase& next) {
  PrepareHumanOptions(h);
  const auto& f = prompt_.flags;
  int commands[3], count = 0;
  for (int c : {kPromptPon, kPromptChi, kPromptKan}) {
    if (f[c]) commands[count++] = c;
  }
  if (count == 0 || Chance(30)) return HumanCancel(h, next);
  const int command = commands[rng_() % static_cast<uint32_t>(count)];
  const int meldsBefore = CountMelds(h);
  turn_ = h.seatIndex;
  if (command == kPromptKan) {
    if (!HumanKan(h)) return Ending::kNone;
    next = Phase::kAfterDraw;
    return ReplacementDraw(h);
  }
  if (command == kPromptPon) {
    ExecutePon(h);
    ++stats_.pons;
  } else if (h.chiOptionCount > 1) {
    // ChiChoice: a click on the first partner tile of one of the options.
    const int k = static_cast<int>(rng_() % static_cast<uint32_t>(h.chiOptionCount));
    pick_.slot = h.chiOptions[k].slotA + 1;
    if (!ExecuteHumanChi(h)) {
      Fail("a chi option whose first tile the click does not make");
      return Ending::kNone;
    }
    ++stats_.chis;
  } else {
    ExecuteChi(h, 0);
    ++stats_.chis;
  }
  if (CountMelds(h) != meldsBefore + 1) {
    Fail("the bar offered a call that was not made");
    return Ending::kNone;
  }
  next = Phase::kDiscard;
  Check("human call", &h);
  return Ending::kNone;
}

SoakTable::Ending SoakTable::HumanCancel(Player& h, Phase& next) {
  MarkRiichiFuriten(h);
  // Play passes to the seat after the discarder, with no further claim on the discard.
  ++turn_;
  next = Phase::kDraw;
  return Ending::kNone;
}

}  // namespace zeq::test
