// A computer's decision on random 14-tile hands: the aim of its first discard, the keep-values
// of that aim and the discard itself, as DiscardForComputer makes it on every turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "mahjong/cpu_player.h"
#include "mahjong/draw_discard.h"
#include "mahjong/round_state.h"
#include "mahjong/wall.h"

namespace {

using zeq::kHandSlots;
using zeq::TileCode;

std::vector<std::array<TileCode, kHandSlots>> RandomHands(size_t count) {
  zeq::ResetRoundState();
  zeq::BuildTileSet();
  std::array<TileCode, zeq::kWallSize> tiles = zeq::GetRoundState().orderedTileSet;
  std::mt19937 generator(1234);
  std::vector<std::array<TileCode, kHandSlots>> hands(count);
  for (auto& hand : hands) {
    std::shuffle(tiles.begin(), tiles.end(), generator);
    std::copy_n(tiles.begin(), kHandSlots, hand.begin());
  }
  return hands;
}

// Every river tile a hand of discards would have shown, so the visible-copy passes have work.
void SeedVisibleCounts(std::mt19937& generator) {
  auto& counts = zeq::GetRoundState().visibleCounts;
  for (int& c : counts) c = static_cast<int>(generator() % 4);
}

void BM_CpuDecision(benchmark::State& state) {
  const auto hands = RandomHands(1024);
  zeq::Player player;
  player.isComputer = 1;
  player.personality = 0x20108FFF;
  player.seatWind = 2;
  zeq::RoundState& rs = zeq::GetRoundState();
  rs.roundWind = 1;
  rs.players = {&player, nullptr, nullptr, nullptr};
  std::mt19937 generator(99);
  SeedVisibleCounts(generator);
  size_t next = 0;
  for (auto _ : state) {
    player.hand = hands[next++ % hands.size()];
    player.river[0] = 0;  // a first discard: the aim is chosen again
    zeq::DiscardForComputer(player);
    benchmark::DoNotOptimize(player.river[0]);
    if (next % hands.size() == 0) SeedVisibleCounts(generator);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CpuDecision);

// The keep-values and pick alone, under each aim.
void BM_CpuScoringByAim(benchmark::State& state) {
  const auto hands = RandomHands(1024);
  zeq::Player player;
  player.isComputer = 1;
  player.cpuAim = static_cast<zeq::CpuAim>(state.range(0));
  player.aimSuit = 2;
  for (int k = 0; k < 9; ++k) player.threeColourTargets[k] = static_cast<int32_t>(zeq::kTileKindOrder[k * 3]);
  std::mt19937 generator(7);
  SeedVisibleCounts(generator);
  size_t next = 0;
  for (auto _ : state) {
    player.hand = hands[next++ % hands.size()];
    benchmark::DoNotOptimize(zeq::ScoreDiscardsForAim(player));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CpuScoringByAim)
    ->Arg(zeq::kAimPlain)
    ->Arg(zeq::kAimRuns)
    ->Arg(zeq::kAimAllSimples)
    ->Arg(zeq::kAimValueHonours)
    ->Arg(zeq::kAimThreeColour)
    ->Arg(zeq::kAimPairs)
    ->Arg(zeq::kAimHalfFlush)
    ->Arg(zeq::kAimFullFlush)
    ->Arg(zeq::kAimSevenPairs)
    ->Arg(zeq::kAimHalfFlushTriplets);

}  // namespace
