// One seat's whole state. The Table owns four (record 0 is the human); every rule is a free
// function over these records and the one RoundState.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/cpu_aim.h"
#include "mahjong/meld.h"
#include "mahjong/tile.h"
#include "mahjong/yaku_record.h"

namespace zeq {

constexpr int kHandSlots = 14;
constexpr int kRiverSlots = 36;
constexpr int kRiichiCandidateSlots = 1024;
constexpr int kPlayerTextBytes = 512;
constexpr int kSpecialYakuWords = 5;

struct Player {
  int32_t cpuLevel = 0;
  uint32_t personality = 0;
  int32_t characterId = 0;
  int32_t speechLineId = -1;  // -1: no line to show
  std::array<char, kPlayerTextBytes> speechText{};
  std::array<char, kPlayerTextBytes> name{};
  int32_t seatIndex = 0;  // turn seat 0..3 = seatWind - 1
  int32_t isComputer = 0;
  int32_t chiOptionCount = 0;
  int32_t kanOptionCount = 0;
  int32_t placing = 0;  // 1..4 once a match has been placed
  int32_t winsInMatch = 0;
  int32_t winsInEastRound = 0;
  // The character's three special yaku ids as bits: word id / 28, bit id % 28.
  std::array<uint32_t, kSpecialYakuWords> specialYaku{};
  int32_t screenSeat = 0;  // 0 the human, 1 next in turn, 2 opposite, 3 previous
  int32_t points = 0;
  int32_t pendingChange = 0;
  int32_t handChange = 0;
  int32_t placementBonus = 0;
  int32_t seatWind = 0;  // 1 East (dealer) .. 4 North; 0 before the seat draw
  int32_t kansDeclared = 0;
  YakumanTable yakumanTable{};
  YakuRecord liveYaku{};
  YakuRecord bestYaku{};
  int32_t furiten = 0;
  int32_t tenpai = 0;
  int32_t riichi = 0;
  int32_t oneShot = 0;
  int32_t replacementDraws = 0;
  std::array<int32_t, kHandSlots> keepValues{};
  int32_t lowestKeepValue = 0;
  int32_t justCalled = 0;
  // The decomposition under test: the pair, and four sets of three as three columns of four
  // (set k is sets[k], sets[4 + k], sets[8 + k]).
  std::array<TileCode, 2> pair{};
  std::array<TileCode, 12> sets{};
  // Where the winning tile sits in the decomposition under test: concealed set 0..3, 4 the
  // pair, -1 not known (the win evaluation tries each place it can take).
  int32_t winningSet = -1;
  std::array<TileCode, 12> bestDecomposition{};
  // 1 while yakumanTable, liveYaku and bestYaku are all zero as a refused ron or tsumo left
  // them, so that the next refusal need not clear them again; whatever writes one of them sets
  // it to 0 (the win evaluation does so as it starts). Next to the hand, which a refusal reads.
  int32_t recordsClear = 0;
  std::array<TileCode, kHandSlots> hand{};
  // From the hand to the win flags lies what a refused ron or tsumo reads and writes, in a few
  // neighbouring cache lines; the work copies, the river and the long lists come after.
  TileCode winningTile = 0;
  std::array<Meld, kMaxMelds> melds{};
  std::array<Meld, kMaxMelds> meldKinds{};  // the melds reduced to kinds
  CpuAim cpuAim = 0;
  int32_t aimSuit = 0;  // 1..3
  std::array<int32_t, 9> threeColourTargets{};
  // Kinds the player may not discard right after its chi or pon.
  std::array<TileKind, 4> swapCallKinds{};
  int32_t canPon = 0;
  int32_t canChi = 0;
  int32_t canOpenKan = 0;
  int32_t canConcealedKan = 0;
  int32_t canAddedKan = 0;
  // Win possible on the discard / the drawn tile; while a win is evaluated they say how it
  // was made.
  int32_t canRon = 0;
  int32_t canTsumo = 0;
  int32_t canRiichi = 0;
  int32_t madeConcealedKan = 0;
  int32_t doubledPaymentSeat = 0;
  std::array<uint32_t, kHandSlots> handFlags{};
  std::array<TileCode, kHandSlots> workHand{};
  std::array<TileCode, kHandSlots> workHand2{};
  std::array<TileCode, kRiverSlots> river{};
  // Parallel lists: discarding riichiDiscards[i] leaves a hand completed by riichiWaits[i].
  std::array<TileCode, kRiichiCandidateSlots> riichiWaits{};
  std::array<TileCode, kRiichiCandidateSlots> riichiDiscards{};
  std::array<KanOption, kMaxKanOptions> kanOptions{};
  std::array<ChiOption, kMaxChiOptions> chiOptions{};
  TileKind ponKind = 0;
};

}  // namespace zeq
