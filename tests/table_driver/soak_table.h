// A small stand-in for the match table: four computer seats play whole hands through the
// rules' own functions, called in the order the table calls them (deal, draw, tsumo, riichi,
// discard, ron, kan, pon, chi, replacement draws, exhaustive and abortive draws, settlements,
// dealer rotation, match end). After every step it checks what must hold throughout a hand.
// Record 0 may be the human, whose choices the driver makes through the action bar's commands
// and scripted hand-tile picks. Tests and benchmarks share it; it reports in text, not through a
// test framework.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "mahjong/calls.h"
#include "mahjong/match_hooks.h"
#include "mahjong/player.h"

namespace zeq::test {

struct SoakStats {
  int hands = 0;
  int matches = 0;
  int tsumo = 0;
  int ron = 0;
  int exhaustive = 0;
  int abortive = 0;
  int riichi = 0;
  int pons = 0;
  int chis = 0;
  int kans = 0;
  int replacementDraws = 0;
};

// Told of each moment the table is about to ask the rules about a win, so that a caller can
// record what the rules are asked (the evaluation corpus of the benchmarks and the
// differential test).
struct SoakObserver {
  virtual ~SoakObserver() = default;
  // `mover` has drawn (or taken a replacement tile) and is asked whether it may win by tsumo.
  virtual void BeforeTsumoCheck(const Player& mover) {}
  // A computer `mover` with fourteen tiles is about to be asked about riichi and to discard.
  virtual void BeforeDiscard(const Player& mover) {}
  // `discarder` has discarded: the other seats are asked whether they may ron.
  virtual void BeforeClaims(const Player& discarder) {}
};

class SoakTable {
 public:
  // `kanChance` in percent: how often a seat that may declare a kan does (the computers never
  // call one of their own; the table's human would). With `human`, record 0 is the human.
  SoakTable(uint32_t seed, int kanChance, bool human);
  ~SoakTable();
  SoakTable(const SoakTable&) = delete;
  SoakTable& operator=(const SoakTable&) = delete;

  // Plays one hand from the deal to the next dealer; false once an invariant failed.
  bool PlayHand();
  const SoakStats& Stats() const { return stats_; }
  // Not owned; nullptr for none.
  void SetObserver(SoakObserver* observer) { observer_ = observer; }
  // The first failure: the seed, hand and step, and what did not hold.
  const std::string& Failure() const { return failure_; }

 private:
  enum class Phase { kDraw, kAfterDraw, kDiscard, kClaims };
  enum class Ending { kNone, kTsumo, kRon, kExhaustive, kAbortive };

  void StartMatch();
  void Deal();
  Ending PlayTurns();
  Ending DrawForTurn();
  Ending DeclareOwnKans(Player& p);
  Ending ReplacementDraw(Player& p);
  Ending Claims(Phase& next);
  Ending ComputerDiscard(Player& p);

  // The human's road (soak_human_seat.cpp): the bar's options, its commands and the picks.
  void PrepareHumanOptions(Player& h);
  Ending HumanAfterDraw(Player& h, Phase& next);
  Ending HumanRiichi(Player& h, Phase& next);
  bool HumanKan(Player& h);
  Ending HumanDiscard(Player& h);
  Ending HumanRon(Player& h, Phase& next);
  Ending HumanClaim(Player& h, Phase& next);
  Ending HumanCancel(Player& h, Phase& next);
  // Records the first failure; false.
  bool Fail(const std::string& what);
  bool IsAbortiveDraw() const;
  void SettleHand(Ending ending);
  Player& Mover();

  bool Chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
  // Each check reports a failure and returns false.
  bool Check(const char* step, const Player* toMove);
  // What the discard must respect, taken before it.
  struct DiscardContext {
    bool inRiichi;
    TileKind lastTile;
    bool restricted;
    std::array<TileKind, 4> forbidden;
  };
  bool CheckDiscardChoice(const DiscardContext& before, const Player& after);
  bool CheckTiles(const char* step);
  bool CheckPoints(const char* step);
  std::string Where(const char* step) const;

  std::array<Player, 4> players_{};
  std::mt19937 rng_;
  uint32_t seed_;
  int kanChance_;
  int turn_ = 0;
  int steps_ = 0;
  int redFives_ = 0;
  int64_t totalPoints_ = 0;
  Player* winner_ = nullptr;
  bool failed_ = false;
  SoakObserver* observer_ = nullptr;
  std::string failure_;
  SoakStats stats_;
  CallPrompt prompt_;

  // Answers the human's hand-tile pick with the slot the driver clicks (1..14, 0 none).
  struct ScriptedPick : MatchHooks {
    int PickHandTile() override { return slot; }
    int slot = 0;
  };
  ScriptedPick pick_;
};

}  // namespace zeq::test
