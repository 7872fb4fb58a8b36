// The aim a computer builds its hand towards, chosen once per hand from the shape of its tiles.
#include <array>

#include "mahjong/cpu_player.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"

namespace zeq {
namespace {

constexpr int kCharactersBase = 0, kCirclesBase = 9, kBambooBase = 18;
constexpr std::array<int, 3> kNumberSuitBases = {kCharactersBase, kCirclesBase, kBambooBase};
constexpr int kFirstDragonIndex = 31;

struct PairCount {
  int pairs = 0;
  int triplets = 0;
};

// Pairs and triplets among neighbouring tiles of the masked row; each tile counts once.
PairCount CountPairsAndTriplets(CpuWorkRow w, int n) {
  PairCount c;
  for (int i = 1; i + 1 < n; ++i) {
    if (w[i + 1] == 0) continue;
    if (w[i + 1] == w[i - 1]) {
      ++c.triplets;
      w[i - 1] = w[i] = w[i + 1] = 0;
      continue;
    }
    if (w[i + 1] == w[i]) {
      ++c.pairs;
      w[i] = w[i + 1] = 0;
    }
    if (w[i] != 0 && w[i] == w[i - 1]) {
      ++c.pairs;
      w[i - 1] = w[i] = 0;
    }
  }
  return c;
}

struct TileCounts {
  std::array<int, kTileKindCount> histogram{};
  int simples = 0;
  int characters = 0;
  int circles = 0;
  int bamboo = 0;
  int honours = 0;
};

TileCounts CountTiles(const Player& p) {
  TileCounts c;
  for (TileCode t : p.hand) {
    const int index = KindOrderIndex(t);
    if (t == 0 || index < 0) continue;
    ++c.histogram[index];
    if (IsHonour(t)) {
      ++c.honours;
      continue;
    }
    if (!IsTerminal(t)) ++c.simples;
    switch (SuitOf(t)) {
      case kSuitCharacters: ++c.characters; break;
      case kSuitCircles: ++c.circles; break;
      default: ++c.bamboo; break;
    }
  }
  return c;
}

// The half-flush suit: the first number suit that, with the honours, makes up most of the hand.
int HalfFlushSuit(const TileCounts& c) {
  const std::array<int, 3> counts = {c.characters, c.circles, c.bamboo};
  for (int s = 0; s < 3; ++s) {
    if (c.honours + counts[s] > 8 && counts[s] > 5) return s + 1;
  }
  return 0;
}

// The first start face whose three faces hold, in every number suit, two counts sharing a bit.
int ThreeColourStartFace(const TileCounts& c) {
  for (int k = 0; k <= 6; ++k) {
    bool every = true;
    for (int base : kNumberSuitBases) {
      const int a = c.histogram[base + k], b = c.histogram[base + k + 1], d = c.histogram[base + k + 2];
      if (((a & b) | (a & d) | (b & d)) == 0) {
        every = false;
        break;
      }
    }
    if (every) return k;
  }
  return -1;
}

bool HoldsValueHonourPair(const Player& p, const TileCounts& c) {
  if (p.seatWind >= 1 && p.seatWind <= 4 && c.histogram[KindOrderIndex(kEast + p.seatWind - 1)] >= 2) {
    return true;
  }
  // The round wind as the aim sees it: East, South, West for the first three rounds, none after.
  const int round = GetRoundState().roundWind;
  if (round >= 1 && round <= 3 && c.histogram[KindOrderIndex(kEast + round - 1)] >= 2) return true;
  for (int d = 0; d < 3; ++d) {
    if (c.histogram[kFirstDragonIndex + d] >= 2) return true;
  }
  return false;
}

CpuAim DecideAim(Player& p, const PairCount& pc, const TileCounts& c) {
  const auto wants = [&p](CpuAim bit) { return (p.personality & bit) != 0; };
  const int sets = pc.pairs + pc.triplets;
  if (wants(kAimFullFlush)) {
    if (c.characters > 9) return p.aimSuit = 1, kAimFullFlush;
    if (c.circles > 9) return p.aimSuit = 2, kAimFullFlush;
    if (c.bamboo > 9) return p.aimSuit = 3, kAimFullFlush;
  }
  const int halfFlushSuit = HalfFlushSuit(c);
  if (wants(kAimHalfFlushTriplets) && sets > 2 && halfFlushSuit != 0) {
    return p.aimSuit = halfFlushSuit, kAimHalfFlushTriplets;
  }
  if (wants(kAimHalfFlush) && halfFlushSuit != 0) return p.aimSuit = halfFlushSuit, kAimHalfFlush;
  if (wants(kAimPairs) && sets > 2) return kAimPairs;
  if (wants(kAimThreeColour)) {
    const int k = ThreeColourStartFace(c);
    if (k >= 0) {
      int t = 0;
      for (int base : kNumberSuitBases) {
        for (int f = 0; f < 3; ++f)
          p.threeColourTargets[t++] = static_cast<int32_t>(kTileKindOrder[base + k + f]);
      }
      return kAimThreeColour;
    }
  }
  if (wants(kAimSevenPairs) && pc.pairs > 4) return kAimSevenPairs;
  if (wants(kAimValueHonours) && HoldsValueHonourPair(p, c)) return kAimValueHonours;
  if (wants(kAimAllSimples) && c.simples >= 10) return kAimAllSimples;
  if (wants(kAimRuns) && pc.pairs < 2 && pc.triplets == 0) return kAimRuns;
  return kAimPlain;
}

}  // namespace

CpuAim ChooseCpuAim(Player& p) {
  SortHand(p);
  CpuWorkRow w;
  const int n = BuildCpuWorkRow(p, w, true);
  const PairCount pc = CountPairsAndTriplets(w, n);
  const TileCounts c = CountTiles(p);
  // A suit that fills half the hand is remembered before any step, later suits overwriting.
  if (c.bamboo > 6) p.aimSuit = 3;
  if (c.circles > 6) p.aimSuit = 2;
  if (c.characters > 6) p.aimSuit = 1;
  p.cpuAim = DecideAim(p, pc, c);
  return p.cpuAim;
}

}  // namespace zeq
