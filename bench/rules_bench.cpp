// Tenpai and riichi eligibility on 14-tile hands: the checks the table runs for every player
// at an exhaustive draw and for the player to move on every turn. Random hands from the
// wall are rarely close to complete; the "near" hands are complete hands with one tile
// swapped, the case where the searches find most.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/wall.h"

namespace {

using zeq::kHandSlots;
using zeq::kTileKindOrder;
using zeq::TileCode;
using Hand = std::array<TileCode, kHandSlots>;

Hand Sorted(Hand hand) {
  zeq::Player p;
  p.hand = hand;
  zeq::SortHand(p);
  return p.hand;
}

std::vector<Hand> RandomHands(size_t count) {
  zeq::ResetRoundState();
  zeq::BuildTileSet();
  std::array<TileCode, zeq::kWallSize> tiles = zeq::GetRoundState().orderedTileSet;
  std::mt19937 generator(1234);
  std::vector<Hand> hands(count);
  for (Hand& hand : hands) {
    std::shuffle(tiles.begin(), tiles.end(), generator);
    std::copy_n(tiles.begin(), kHandSlots, hand.begin());
    hand = Sorted(hand);
  }
  return hands;
}

std::vector<Hand> NearHands(size_t count) {
  std::mt19937 generator(4321);
  std::vector<Hand> hands;
  while (hands.size() < count) {
    std::array<int, zeq::kTileKindCount> counts{};
    Hand hand{};
    int n = 0;
    auto take = [&](int index) {
      if (counts[index] >= 4) return false;
      ++counts[index];
      hand[n++] = kTileKindOrder[index];
      return true;
    };
    for (int tries = 0; n < 12 && tries < 50; ++tries) {
      const int k = static_cast<int>(generator() % 34);
      if (generator() % 2 && k < 27 && k % 9 <= 6) {
        if (counts[k] < 4 && counts[k + 1] < 4 && counts[k + 2] < 4) take(k), take(k + 1), take(k + 2);
      } else if (counts[k] <= 1) {
        take(k), take(k), take(k);
      }
    }
    const int pair = static_cast<int>(generator() % 34);
    if (n != 12 || counts[pair] > 2) continue;
    take(pair), take(pair);
    hand[generator() % kHandSlots] = kTileKindOrder[generator() % 34];
    hands.push_back(Sorted(hand));
  }
  return hands;
}

const std::vector<Hand>& HandsFor(const benchmark::State& state) {
  static const std::vector<Hand> random = RandomHands(1024);
  static const std::vector<Hand> near = NearHands(1024);
  return state.range(0) ? near : random;
}

void Label(benchmark::State& state) {
  state.SetLabel(state.range(0) ? "near" : "random");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// The thirteen tiles a player holds at the exhaustive draw: the hand without its last tile.
void BM_IsTenpai(benchmark::State& state) {
  const auto& hands = HandsFor(state);
  zeq::Player player;
  size_t next = 0;
  for (auto _ : state) {
    player.hand = hands[next++ % hands.size()];
    player.hand[kHandSlots - 1] = 0;
    benchmark::DoNotOptimize(zeq::IsTenpai(player));
  }
  Label(state);
}
BENCHMARK(BM_IsTenpai)->Arg(0)->Arg(1);

// The same question asked kind by kind and position by position through the shape tests.
void BM_TenpaiByPositions(benchmark::State& state) {
  const auto& hands = HandsFor(state);
  zeq::Player player;
  size_t next = 0;
  for (auto _ : state) {
    player.hand = hands[next++ % hands.size()];
    player.hand[kHandSlots - 1] = 0;
    int tenpai = 0;
    for (int k = 0; k < zeq::kTileKindCount && !tenpai; ++k) {
      for (int j = 0; j < kHandSlots && !tenpai; ++j)
        tenpai = zeq::IsCompleteWithPairAt(player, j, kTileKindOrder[k]);
    }
    benchmark::DoNotOptimize(tenpai);
  }
  Label(state);
}
BENCHMARK(BM_TenpaiByPositions)->Arg(0)->Arg(1);

void BM_CanDeclareRiichi(benchmark::State& state) {
  const auto& hands = HandsFor(state);
  zeq::ResetRoundState();
  zeq::GetRoundState().liveTilesLeft = 40;
  zeq::Player player;
  player.points = 25000;
  size_t next = 0;
  for (auto _ : state) {
    player.hand = hands[next++ % hands.size()];
    benchmark::DoNotOptimize(zeq::CanDeclareRiichi(player));
  }
  Label(state);
}
BENCHMARK(BM_CanDeclareRiichi)->Arg(0)->Arg(1);

}  // namespace
