// The win evaluations real matches ask for, recorded from seeded soak matches: every tsumo check
// after a draw, every ron offer after a discard, every riichi check before a computer's discard
// and every tenpai question on a hand just discarded from. Built in memory in a second or so;
// the benchmarks and the differential test of the win evaluation read it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/game_options.h"
#include "mahjong/meld.h"
#include "mahjong/player.h"
#include "mahjong/round_state.h"
#include "mahjong/tile.h"

namespace zeq::test {

// What the rules read of a seat when they judge a win, a riichi or a wait.
struct SeatState {
  int32_t cpuLevel = 0;
  uint32_t personality = 0;
  int32_t characterId = 0;
  int32_t seatIndex = 0;
  int32_t isComputer = 0;
  std::array<uint32_t, kSpecialYakuWords> specialYaku{};
  int32_t screenSeat = 0;
  int32_t points = 0;
  int32_t pendingChange = 0;
  int32_t seatWind = 0;
  int32_t kansDeclared = 0;
  int32_t furiten = 0;
  int32_t tenpai = 0;
  int32_t riichi = 0;
  int32_t oneShot = 0;
  int32_t replacementDraws = 0;
  int32_t justCalled = 0;
  std::array<TileCode, kHandSlots> hand{};
  std::array<TileCode, kRiverSlots> river{};
  TileCode winningTile = 0;
  std::array<Meld, kMaxMelds> melds{};
  std::array<TileKind, 4> swapCallKinds{};
  int32_t madeConcealedKan = 0;
};

// The wall slots from here on hold the dead wall and every dora indicator a hand can turn.
constexpr int kSnapshotWallFrom = 112;

// The hand's state and the rule options at one moment.
struct RoundSnapshot {
  std::array<TileCode, kWallSize - kSnapshotWallFrom> wallTail{};
  std::array<int32_t, kTileKindCount> visibleCounts{};
  std::array<uint32_t, kOptionWordCount> options{};
  int32_t liveWallPosition = 0, liveTilesLeft = 0, kanCount = 0, extraDoraCount = 0;
  TileCode currentDiscard = 0;
  int32_t discarder = -1;  // record index, -1 none
  int32_t callsThisHand = 0, robbingKanWindow = 0, roundWind = 0, handNumber = 0, windRoundNumber = 0;
  int32_t honba = 0, riichiSticks = 0;
};

// The table at one moment, by index into WinCorpus::rounds and WinCorpus::seats: most steps
// change one seat, so the others are shared with the moments before.
struct TableSnapshot {
  uint32_t round = 0;
  std::array<uint32_t, 4> seats{};
};

// One question: the table it is asked on and the record asked.
struct CorpusQuestion {
  uint32_t table = 0;
  int32_t seat = 0;
};

struct WinCorpus {
  std::vector<SeatState> seats;
  std::vector<RoundSnapshot> rounds;
  std::vector<TableSnapshot> tables;
  std::vector<CorpusQuestion> tsumoChecks;    // a seat that has drawn: CanTsumo
  std::vector<CorpusQuestion> ronOffers;      // a seat offered a discard: CanRon
  std::vector<CorpusQuestion> riichiChecks;   // fourteen tiles before a discard: CanDeclareRiichi
  std::vector<CorpusQuestion> tenpaiChecks;   // the discarder's thirteen: IsTenpai
  std::vector<CorpusQuestion> completeHands;  // tsumo checks and ron offers whose hand is complete
  int matches = 0;
  int hands = 0;
};

// Plays at least `matches` whole matches, spread over a few rule sets and seeds (each table
// plays until its share of matches ends), and records every question. Asserts nothing: a table
// whose invariants fail stops early (the soak test reports such faults).
WinCorpus BuildWinCorpus(int matches);

// Sets the options, the fields of GetRoundState() a RoundSnapshot keeps (and the wall from
// kSnapshotWallFrom on) and the fields of `players` a SeatState keeps as the snapshot had them;
// the other fields stay as they are. RoundState::players point at `players`.
void RestoreTable(const WinCorpus& corpus, uint32_t table, std::array<Player, 4>& players);
// The two halves of RestoreTable: the seats into `players`, and the round state and options of
// the table's RoundSnapshot (with RoundState::players pointing at `players`).
void RestoreSeats(const WinCorpus& corpus, uint32_t table, std::array<Player, 4>& players);
void RestoreRound(const RoundSnapshot& round, std::array<Player, 4>& players);

// Prepares `p` as the evaluation of a complete hand sees it: on a ron (the hand is one tile
// short) Player::canRon and the winning tile set as CanRon sets them, else Player::canTsumo and
// the drawn tile, as CanTsumo sets them.
void PrepareWinEvaluation(Player& p);

}  // namespace zeq::test
