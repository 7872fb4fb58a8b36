// The win evaluation runs for every discard at every seat and for every draw: complete hands
// (scoring every interpretation) and waiting hands offered every kind (mostly not complete).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "engine/game_options.h"
#include "mahjong/player.h"
#include "mahjong/round_state.h"
#include "mahjong/win_evaluation.h"
#include "mahjong/winning_forms.h"

namespace zeq {
namespace {

// A random complete 14-tile hand: a pair and four runs or triplets, no kind more than four
// times, in hand order.
std::array<TileCode, kHandSlots> RandomCompleteHand(std::mt19937& rng) {
  for (;;) {
    std::array<int, kTileKindCount> counts{};
    const auto add = [&counts](int i, int n) { counts[static_cast<size_t>(i)] += n; };
    std::uniform_int_distribution<int> kind(0, kTileKindCount - 1);
    add(kind(rng), 2);
    for (int s = 0; s < 4; ++s) {
      const int k = kind(rng);
      if (k < 27 && k % 9 <= 6 && rng() % 2 == 0) {
        add(k, 1), add(k + 1, 1), add(k + 2, 1);
      } else {
        add(k, 3);
      }
    }
    bool ok = true;
    for (int c : counts) ok = ok && c <= 4;
    if (!ok) continue;
    std::array<TileCode, kHandSlots> hand{};
    int n = 0;
    for (int i = 0; i < kTileKindCount; ++i)
      for (int c = 0; c < counts[static_cast<size_t>(i)]; ++c)
        hand[static_cast<size_t>(n++)] = kTileKindOrder[static_cast<size_t>(i)];
    return hand;
  }
}

struct BenchRound {
  std::array<Player, 4> players{};
  BenchRound() {
    ResetRoundState();
    GetGameOptions()->working = kDefaultOptionWords;
    RoundState& rs = GetRoundState();
    rs.roundWind = 1;
    rs.liveTilesLeft = 40;
    for (size_t i = 0; i < 4; ++i) {
      players[i].seatWind = static_cast<int32_t>(i + 1);
      players[i].isComputer = 1;
      players[i].river[0] = 0x100 | 2;
      rs.players[i] = &players[i];
    }
    rs.wall[130] = 0x1004;
  }
};

// Arg 0 of the evaluation benchmarks: the special yaku ids the seat holds. 0 none, 1 three as a
// character holds them (naked wait, last copy of the winning tile, three nines and a five),
// 2 every id (the bound of what the characters' hands can cost).
void HoldSpecialIds(Player& p, int64_t which) {
  p.specialYaku = {};
  if (which == 1) {
    p.specialYaku[0] = (1u << 0) | (1u << 23);
    p.specialYaku[2] = 1u << (73 - 56);
  } else if (which == 2) {
    p.specialYaku = {0x0FFFFFFF, 0x0FFFFFFF, 0x0FFFFFFF, 0x0FFFFFFF, 0};
  }
}

void DealSelfDrawn(Player& p, const std::array<TileCode, kHandSlots>& hand) {
  p.hand = hand;
  p.canTsumo = 1;
  p.canRon = 0;
  p.winningTile = p.hand[13];
}

// `kind` discarded by another player, for a ron by `p`.
void OfferDiscard(Player& p, const std::array<TileCode, kHandSlots>& hand, TileKind kind) {
  p.hand = hand;
  GetRoundState().currentDiscard = kind;
  p.canRon = 1;
  p.canTsumo = 0;
  p.winningTile = kind;
}

void BM_EvaluateWinCompleteHands(benchmark::State& state) {
  BenchRound round;
  std::mt19937 rng(1234);
  std::vector<std::array<TileCode, kHandSlots>> hands(1024);
  for (auto& h : hands) {
    h = RandomCompleteHand(rng);
    std::swap(h[rng() % 13], h[13]);  // any tile may be the drawn one
  }
  Player& p = round.players[1];
  HoldSpecialIds(p, state.range(0));
  size_t i = 0;
  for (auto _ : state) {
    DealSelfDrawn(p, hands[i++ % hands.size()]);
    benchmark::DoNotOptimize(EvaluateWin(p));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_EvaluateWinCompleteHands)->Arg(0)->Arg(1)->Arg(2);

// A waiting hand (a complete hand less one tile) offered each of the 34 kinds as a discard,
// as the claims after every discard ask it.
void BM_EvaluateWinTenpaiEveryKind(benchmark::State& state) {
  BenchRound round;
  std::mt19937 rng(99);
  std::vector<std::array<TileCode, kHandSlots>> hands(256);
  for (auto& h : hands) {
    h = RandomCompleteHand(rng);
    std::swap(h[rng() % 14], h[13]);
    h[13] = 0;
  }
  Player& p = round.players[1];
  HoldSpecialIds(p, state.range(0));
  GetRoundState().discarder = &round.players[0];
  size_t i = 0;
  for (auto _ : state) {
    const auto& h = hands[i++ % hands.size()];
    for (TileKind k : kTileKindOrder) {
      OfferDiscard(p, h, k);
      benchmark::DoNotOptimize(EvaluateWin(p));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTileKindCount);
}
BENCHMARK(BM_EvaluateWinTenpaiEveryKind)->Arg(0)->Arg(1)->Arg(2);

// Waiting hands won by ron on each of their waits: every reading of a complete hand, with the
// furiten test of a ron.
void BM_EvaluateWinOnEveryWait(benchmark::State& state) {
  BenchRound round;
  std::mt19937 rng(5);
  Player& p = round.players[1];
  HoldSpecialIds(p, state.range(0));
  GetRoundState().discarder = &round.players[0];
  struct Win {
    std::array<TileCode, kHandSlots> hand;
    TileKind wait;
  };
  std::vector<Win> wins;
  while (wins.size() < 512) {
    auto h = RandomCompleteHand(rng);
    std::swap(h[rng() % 14], h[13]);
    h[13] = 0;
    for (TileKind k : kTileKindOrder) {
      OfferDiscard(p, h, k);
      if (EvaluateWin(p) != 0) wins.push_back({h, k});
    }
  }
  size_t i = 0;
  for (auto _ : state) {
    const Win& w = wins[i++ % wins.size()];
    OfferDiscard(p, w.hand, w.wait);
    benchmark::DoNotOptimize(EvaluateWin(p));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_EvaluateWinOnEveryWait)->Arg(0)->Arg(1)->Arg(2);

// The yaku-on-every-wait rule on complete hands won by self-draw.
void BM_HasYakuOnEveryWait(benchmark::State& state) {
  BenchRound round;
  GetGameOptions()->working[3] &= ~0x1u;
  std::mt19937 rng(7);
  std::vector<std::array<TileCode, kHandSlots>> hands(512);
  for (auto& h : hands) h = RandomCompleteHand(rng);
  Player& p = round.players[1];
  size_t i = 0;
  for (auto _ : state) {
    DealSelfDrawn(p, hands[i++ % hands.size()]);
    if (EvaluateWin(p) != 0) benchmark::DoNotOptimize(HasYakuOnEveryWait(p));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_HasYakuOnEveryWait);

}  // namespace
}  // namespace zeq
