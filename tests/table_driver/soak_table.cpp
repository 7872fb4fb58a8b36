/*
 * Plays whole hands by calling the game's rule functions directly and checks the shared round
 * state as it goes. PlayHand deals, PlayTurns steps a phase variable through draw, own kans,
 * discard and claims until a step returns an ending, and SettleHand pays it out. The global round
 * state points at the four player records kept here, so one table at a time can be in play. The
 * first fault latches failed_; the steps then return Ending::kNone, the same value as for play
 * going on, so callers must test failed_ as well.
 */
#include "tests/table_driver/soak_table.h"

#include <algorithm>
#include <sstream>

#include "mahjong/calls.h"
#include "mahjong/cpu_player.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/payments.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/rule_options.h"
#include "mahjong/wall.h"
#include "mahjong/win_evaluation.h"
#include "platform/clock.h"
#include "tests/table_driver/table_invariants.h"

namespace zeq::test {
namespace {

constexpr uint32_t kComputerPersonality = 0x20108FFF;
// A hand has at most 70 draws, four kans and sixteen calls, each a few phases long.
constexpr int kMaxPhasesPerHand = 1000;
// Bounds the loop in SettleHand, so a counter that does not finish becomes a reported failure
// instead of a hang.
constexpr int kMaxScoreCounterSteps = 10000;

// Zero slots are empty and do not count. ComputerDiscard drops the swap-call check when this is
// false, since every tile left is then of a restricted kind.
bool HoldsAnAllowedDiscard(const Player& p) {
  return std::any_of(p.hand.begin(), p.hand.end(),
                     [&p](TileCode t) { return t != 0 && !IsSwapCallKind(p, KindOf(t)); });
}

}  // namespace

SoakTable::SoakTable(uint32_t seed, int kanChance, bool human)
    : rng_(seed), seed_(seed), kanChance_(kanChance) {
  SetMatchHooks(&pick_);
  // Each hand reseeds the game's generator from the clock: a manual clock makes every wall
  // of this table replayable from its seed.
  platform::UseManualClock(seed * 100000u);
  ResetRoundState();
  BuildTileSet();
  RoundState& rs = GetRoundState();
  for (int i = 0; i < 4; ++i) {
    Player& p = players_[i];
    p.personality = kComputerPersonality;
    p.isComputer = human && i == 0 ? 0 : 1;
    p.characterId = i;
    // The round state keeps raw pointers into players_, so this object has to stay in place while
    // the rules run.
    rs.players[i] = &p;
  }
  StartMatch();
}

// The hooks point at pick_, which dies with this object, and the clock is process-wide, so both
// are put back for whatever runs next.
SoakTable::~SoakTable() {
  SetMatchHooks(nullptr);
  platform::UseSystemClock();
}

void SoakTable::StartMatch() {
  for (Player& p : players_) ResetPlayerForMatch(p);
  // The seat draw: every match starts the dealer at another record.
  const int shift = stats_.matches % 4;
  // After five matches the shift is 1: record 0 gets the wind after east and record 3 gets east,
  // (3 + 1) % 4 = 0. PlayHand must count the finished match before calling StartMatch, or the
  // seats would repeat.
  for (int i = 0; i < 4; ++i)
    SetSeatWindFromTile(kEast + static_cast<TileKind>((i + shift) % 4), players_[i]);
  for (Player& p : players_) SetRelativeSeat(p.seatWind, players_[0].seatWind, p);
  totalPoints_ = PointTotal(GetRoundState());
}

void SoakTable::Deal() {
  RoundState& rs = GetRoundState();
  for (Player& p : players_) ResetPlayerForHand(p);
  // The manual clock stands still by itself; without this step the next shuffle could be seeded
  // with the same time and repeat the wall.
  platform::AdvanceManualClock(1);
  ShuffleWallForNewHand();
  for (Player& p : players_) {
    // Seat 2 takes wall tiles 2, 6, 10 up to 50, so the four hands share out the first 52 tiles
    // without overlap.
    for (int i = 0; i < 13; ++i) p.hand[i] = rs.wall[p.seatIndex + 4 * i] & kDealtTileMask;
    SortHand(p);
  }
  // Dealing copies tiles and leaves the wall array as it was, so this count covers the hands too.
  // CheckTiles compares against it for the rest of the hand.
  redFives_ = CountRedFivesInWall(rs);
  turn_ = 0;
  steps_ = 0;
  winner_ = nullptr;
}

// Claims lets turn_ run past 3, so it is reduced here: turn_ 7 means seat 3. A call sets turn_
// straight to the caller's seat.
Player& SoakTable::Mover() {
  for (Player& p : players_) {
    if (p.seatIndex == turn_ % 4) return p;
  }
  return players_[0];
}

// Asked at the next draw, not at the discard, so a ron on the fourth wind or on the fourth riichi
// tile comes first.
bool SoakTable::IsAbortiveDraw() const {
  const RoundState& rs = GetRoundState();
  // The same wind as all four first discards.
  bool sameWind = true;
  for (const Player& p : players_) {
    sameWind = sameWind && CountDiscards(p) == 1 && SuitOf(p.river[0]) == kSuitWind &&
               KindOf(p.river[0]) == KindOf(players_[0].river[0]);
  }
  if (sameWind) return true;
  // Four kans by one player let the hand go on; four spread over several players end it.
  const bool oneHasAllKans =
      std::any_of(players_.begin(), players_.end(), [](const Player& p) { return p.kansDeclared == 4; });
  if (rs.kanCount == 4 && !oneHasAllKans) return true;
  return std::all_of(players_.begin(), players_.end(), [](const Player& p) { return p.riichi != 0; });
}

bool SoakTable::PlayHand() {
  if (failed_) return false;
  Deal();
  if (!Check("deal", nullptr)) return false;
  const Ending ending = PlayTurns();
  if (failed_) return false;
  if (ending == Ending::kNone) {
    Fail("the hand ended without an ending");
    return false;
  }
  SettleHand(ending);
  if (!CheckPoints("settlement")) return false;
  // The table's placings after each hand: the fewest points place 4th, ties to later records.
  std::array<int32_t, 4> points{};
  for (int i = 0; i < 4; ++i) points[i] = players_[i].points;
  std::sort(points.begin(), points.end());
  int n = 4, smallest = 0;
  while (n > 0) {
    for (Player& p : players_) {
      // Points of 20000, 30000, 20000, 30000 give placings 4, 1, 3, 2: the first pass places
      // records 0, 2 and 3, the second record 1. Testing n first keeps points[4] from being read
      // once all are placed.
      if (n > 0 && p.points == points[smallest]) {
        p.placing = n--;
        ++smallest;
      }
    }
  }
  ++stats_.hands;
  if (AdvanceAfterHand()) {
    // This has to come before StartMatch, which resets the players and takes a new total to
    // compare with.
    if (!CheckPoints("match end")) return false;
    ++stats_.matches;
    StartMatch();
  }
  return !failed_;
}

SoakTable::Ending SoakTable::PlayTurns() {
  Phase phase = Phase::kDraw;
  for (; steps_ < kMaxPhasesPerHand; ++steps_) {
    Ending ending = Ending::kNone;
    switch (phase) {
      case Phase::kDraw:
        ending = DrawForTurn();
        phase = Phase::kAfterDraw;
        break;
      case Phase::kAfterDraw: {
        Player& p = Mover();
        // Set before the call because HumanAfterDraw may overwrite it: a human riichi makes its
        // discard there and goes straight to the claims.
        phase = Phase::kDiscard;
        ending = p.isComputer ? DeclareOwnKans(p) : HumanAfterDraw(p, phase);
        break;
      }
      case Phase::kDiscard: {
        Player& p = Mover();
        ending = p.isComputer ? ComputerDiscard(p) : HumanDiscard(p);
        phase = Phase::kClaims;
        break;
      }
      case Phase::kClaims: ending = Claims(phase); break;
    }
    if (ending != Ending::kNone || failed_) return ending;
  }
  Fail("the hand never ended");
  return Ending::kNone;
}

SoakTable::Ending SoakTable::ComputerDiscard(Player& p) {
  if (HasNineTerminalKinds(p) && RuleValue(kRuleNineTerminals) == kNineTerminalsAbort)
    return Ending::kAbortive;
  // A chi may leave a computer nothing but restricted kinds; its pick then throws any tile.
  DiscardContext before{p.riichi != 0, KindOf(p.hand[CountHandTiles(p) - 1]),
                        IsSwapCallRestricted(p) && HoldsAnAllowedDiscard(p), p.swapCallKinds};
  if (observer_) observer_->BeforeDiscard(p);
  if (CanDeclareRiichi(p)) {
    ++stats_.riichi;
    // The declaration discard is the candidates' commonest kind, called with or not.
    before.restricted = false;
    DiscardForRiichi(p);
  } else {
    DiscardForComputer(p);
  }
  if (Check("discard", nullptr)) CheckDiscardChoice(before, p);
  return Ending::kNone;
}

SoakTable::Ending SoakTable::DrawForTurn() {
  if (IsAbortiveDraw()) return Ending::kAbortive;
  Player& p = Mover();
  if (!p.isComputer) {
    p.chiOptions.fill(ChiOption{});
    p.ponKind = 0;
  }
  const int drew = DrawFromLiveWall(p);
  // The mover is passed only if a tile was drawn, as its hand is then one tile larger than the
  // others.
  if (!Check("draw", drew ? &p : nullptr)) return Ending::kNone;
  if (observer_ && drew) observer_->BeforeTsumoCheck(p);
  // The human's own draw is tested when its bar opens.
  if (p.isComputer && CanTsumo(p)) {
    EvaluateWin(p);
    winner_ = &p;
    return Ending::kTsumo;
  }
  return drew ? Ending::kNone : Ending::kExhaustive;
}

SoakTable::Ending SoakTable::DeclareOwnKans(Player& p) {
  while (kanChance_ > 0) {
    // Both kan tests fill the same option list, so the count starts from zero on each round. The
    // loop repeats because the replacement tile may allow another kan.
    p.kanOptionCount = 0;
    p.canAddedKan = CanAddedKan(p);
    p.canConcealedKan = CanConcealedKan(p);
    if (p.kanOptionCount == 0 || !Chance(kanChance_)) return Ending::kNone;
    const int k = static_cast<int>(rng_() % static_cast<uint32_t>(p.kanOptionCount));
    if (p.kanOptions[k].kind == MeldKind::kAddedKan) {
      ExecuteAddedKan(p, k);
    } else {
      ExecuteConcealedKan(p, k);
    }
    ++stats_.kans;
    const Ending ending = ReplacementDraw(p);
    if (ending != Ending::kNone || failed_) return ending;
  }
  return Ending::kNone;
}

// Kans skip the draw phase, since the tile comes from here. A human win on it is left to the bar,
// which HumanAfterDraw opens next.
SoakTable::Ending SoakTable::ReplacementDraw(Player& p) {
  if (!DrawReplacementTile(p)) {
    Fail("a kan was allowed without a replacement tile");
    return Ending::kNone;
  }
  ++stats_.replacementDraws;
  if (!Check("replacement draw", &p)) return Ending::kNone;
  if (observer_) observer_->BeforeTsumoCheck(p);
  if (p.isComputer && CanTsumo(p)) {
    EvaluateWin(p);
    winner_ = &p;
    return Ending::kTsumo;
  }
  return Ending::kNone;
}

// Ron is asked of all players before open kan, then pon, then chi, and the first taker ends the
// phase. The caller sets turn_ to its own seat: if seat 2 calls seat 0's discard, seat 1 is
// skipped and seat 3 draws after seat 2's discard.
SoakTable::Ending SoakTable::Claims(Phase& next) {
  const Player* discarder = GetRoundState().discarder;
  if (observer_ && discarder) observer_->BeforeClaims(*discarder);
  // One claim per discard: the first record that may claim is the only one asked.
  for (Player& q : players_) {
    if (&q == discarder || !CanRon(q)) continue;
    if (!q.isComputer) return HumanRon(q, next);
    winner_ = &q;
    return Ending::kRon;
  }
  // Only the human is ever offered an open kan; the driver takes it for a computer now and then.
  for (Player& q : players_) {
    const int offered = OfferKan(q);
    if (offered) return HumanClaim(q, next);
    if (!(q.canOpenKan && Chance(kanChance_))) continue;
    ExecuteOpenKan(q);
    ++stats_.kans;
    turn_ = q.seatIndex;
    next = Phase::kAfterDraw;
    return ReplacementDraw(q);
  }
  // A computer whose aim wants the pon or chi has made it inside the offer; it discards next.
  struct SetCall {
    int (*offer)(Player&);
    int* count;
    const char* step;
  };
  for (const SetCall& call :
       {SetCall{OfferPon, &stats_.pons, "pon"}, SetCall{OfferChi, &stats_.chis, "chi"}}) {
    for (Player& q : players_) {
      if (!call.offer(q)) continue;
      if (!q.isComputer) return HumanClaim(q, next);
      ++*call.count;
      turn_ = q.seatIndex;
      next = Phase::kDiscard;
      Check(call.step, &q);
      return Ending::kNone;
    }
  }
  ++turn_;
  next = Phase::kDraw;
  return Ending::kNone;
}

void SoakTable::SettleHand(Ending ending) {
  switch (ending) {
    case Ending::kTsumo:
    case Ending::kRon:
      ++(ending == Ending::kTsumo ? stats_.tsumo : stats_.ron);
      // A computer claims only wins worth points.
      if (winner_->isComputer && winner_->bestYaku[kYakuWordPoints] <= 0) {
        Fail("a computer won a hand worth " + std::to_string(winner_->bestYaku[kYakuWordPoints]) + " points");
        return;
      }
      SettleWin(*winner_);
      break;
    case Ending::kExhaustive:
      ++stats_.exhaustive;
      // The ordinary exhaustive payment is made only if the all-terminal-discards settlement did
      // not apply.
      if (!SettleAllTerminalDiscards()) SettleExhaustiveDraw();
      break;
    default: ++stats_.abortive; break;
  }
  for (int step = 0; step < kMaxScoreCounterSteps; ++step) {
    int done = 0;
    for (Player& p : players_) done += StepScoreCounter(p);
    // All four counters must report done in the same pass; PlayHand checks the point total after
    // that.
    if (done == 4) return;
  }
  Fail("the score counters never finished");
}

// toMove is the player holding an extra tile after a draw or call, or null when nobody does, as
// after a deal or discard.
bool SoakTable::Check(const char* step, const Player* toMove) {
  if (failed_) return false;
  const RoundState& rs = GetRoundState();
  for (const std::string& fault : {CheckHandSizes(rs, toMove), CheckLiveWall(rs)}) {
    if (!fault.empty()) return Fail(std::string(step) + ": " + fault);
  }
  return CheckTiles(step) && CheckPoints(step);
}

// Has to run after the discard, as it reads the newest river tile, while the context must be taken
// before it, when the drawn tile is still last in the hand.
bool SoakTable::CheckDiscardChoice(const DiscardContext& before, const Player& after) {
  const TileKind discarded = KindOf(after.river[CountDiscards(after) - 1]);
  // In riichi (declared before this turn) the drawn tile goes, whatever it is.
  if (before.inRiichi && discarded != before.lastTile) {
    return Fail("discard: a computer in riichi kept its drawn tile");
  }
  const bool forbidden =
      std::find(before.forbidden.begin(), before.forbidden.end(), discarded) != before.forbidden.end();
  if (before.restricted && forbidden) {
    std::ostringstream s;
    s << "discard: kind 0x" << std::hex << discarded << " discarded right after a call";
    return Fail(s.str());
  }
  return true;
}

bool SoakTable::CheckTiles(const char* step) {
  const std::string fault = CheckTileAccounting(GetRoundState(), redFives_);
  return fault.empty() || Fail(std::string(step) + ": " + fault);
}

bool SoakTable::CheckPoints(const char* step) {
  const std::string fault = CheckPointTotal(GetRoundState(), totalPoints_);
  return fault.empty() || Fail(std::string(step) + ": " + fault);
}

// Keeps the first fault, since later ones may just follow from it. Returning false lets a check
// end with "return Fail(...)".
bool SoakTable::Fail(const std::string& what) {
  if (!failed_) failure_ = Where(what.c_str());
  failed_ = true;
  return false;
}

// Hands and matches are counts of finished ones, so "hand 12" is the thirteenth. A replay needs
// the same kanChance and human settings besides the seed.
std::string SoakTable::Where(const char* step) const {
  std::ostringstream s;
  s << "seed " << seed_ << ", hand " << stats_.hands << " (match " << stats_.matches << "), phase " << steps_
    << ", " << step;
  return s.str();
}

}  // namespace zeq::test
