// Keep-values for every hand tile under the computer's aim, and the pick of the discard.
// Each aim's scorer is a sequence of a few passes over the work row; a pass adds to the
// keep-value of the hand slot of each entry it touches.
#include <algorithm>
#include <array>

#include "mahjong/cpu_player.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"

namespace zeq {
namespace {

bool IsSimple(TileKind k) { return k != 0 && IsNumberTile(k) && !IsTerminal(k); }
bool IsDragon(TileKind k) { return SuitOf(k) == kSuitDragon; }

class Scorer {
 public:
  explicit Scorer(Player& p) : p_(p), keep_(p.keepValues) { n_ = BuildCpuWorkRow(p, w_, true); }

  // Which one-above pairs count and how much; the two-above amount is always 4.
  enum class NeighbourRule {
    kFromSimplesTerminalAboveFour,  // only simples start; 4 when the upper tile is a terminal
    kSimplesOnlyFiveNoGap,          // 5 when both are simples, nothing else, no two-above case
    kLowerTerminalFour,             // 4 when the lower tile is a terminal
    kEitherTerminalFour,            // 4 when either is a terminal
    kUnlessBothSimplesFour,         // 4 unless both are simples
  };

  void NeighbourPass(NeighbourRule rule) {
    for (int i = 0; i < n_; ++i) {
      const TileKind a = w_[i];
      if (a == 0 || !IsNumberTile(a)) continue;
      if (rule == NeighbourRule::kFromSimplesTerminalAboveFour && !IsSimple(a)) continue;
      for (int j = i + 1; j < n_; ++j) {
        const TileKind b = w_[j];
        if (b == 0 || SuitOf(b) != SuitOf(a)) continue;
        if (b == a + 1) {
          AddBoth(i, j, OneAboveValue(rule, a, b));
        } else if (b == a + 2 && rule != NeighbourRule::kSimplesOnlyFiveNoGap) {
          AddBoth(i, j, 4);
        }
      }
    }
  }

  // s for every simple; r for each three tiles that form a run starting at a simple.
  void RunPass(int s, int r) {
    for (int i = 0; i < n_; ++i) {
      if (!IsSimple(w_[i])) continue;
      keep_[i] += s;
      for (int j = i + 1; j < n_; ++j) {
        if (w_[j] != w_[i] + 1) continue;
        for (int k = j + 1; k < n_; ++k) {
          if (w_[k] != w_[i] + 2) continue;
          keep_[i] += r;
          keep_[j] += r;
          keep_[k] += r;
        }
      }
    }
  }

  // Triplets of neighbours are worth 100 and leave the row; pairs 8 and stay.
  void WindowPass() {
    for (int i = 1; i + 1 < n_; ++i) {
      if (w_[i + 1] == 0) continue;
      if (w_[i + 1] == w_[i - 1]) {
        for (int k = i - 1; k <= i + 1; ++k) {
          keep_[k] += 100;
          w_[k] = 0;
        }
        continue;
      }
      if (w_[i + 1] == w_[i]) AddBoth(i, i + 1, 8);
      if (w_[i] != 0 && w_[i] == w_[i - 1]) AddBoth(i - 1, i, 8);
    }
  }

  // By how many of the kind have been discarded in this hand: 0, 1, 2, 3, 4 or more.
  void VisiblePass(const CpuWorkRow& row, const std::array<int, 5>& values) {
    const RoundState& rs = GetRoundState();
    for (int i = 0; i < n_; ++i) {
      const int index = KindOrderIndex(row[i]);
      if (row[i] == 0 || index < 0) continue;
      keep_[i] += values[std::min(rs.visibleCounts[index], 4)];
    }
  }

  template <typename Fn>
  void AddWhere(int amount, Fn&& pred) {
    for (int i = 0; i < n_; ++i) {
      if (w_[i] != 0 && pred(w_[i])) keep_[i] += amount;
    }
  }

  // Honours, tiles of the aim suit and the other number tiles get one amount each.
  void AddBySuitGroup(int honour, int aimSuit, int other) {
    for (int i = 0; i < n_; ++i) {
      const TileKind k = w_[i];
      if (k == 0) continue;
      keep_[i] += IsHonour(k) ? honour : IsOfAimSuit(p_, k) ? aimSuit : other;
    }
  }

  void ScoreValueHonours() {
    const int round = GetRoundState().roundWind;
    const TileKind roundWind = round == 1 ? kEast : round == 2 ? kSouth : 0;
    const TileKind seatWind = p_.seatWind >= 1 && p_.seatWind <= 4 ? kEast + p_.seatWind - 1 : 0;
    AddWhere(20, IsDragon);
    AddWhere(20, [roundWind](TileKind k) { return k == roundWind; });
    AddWhere(20, [seatWind](TileKind k) { return k == seatWind; });
    RunPass(2, 75);
    NeighbourPass(NeighbourRule::kLowerTerminalFour);
    WindowPass();
  }

  void ScoreThreeColour() {
    for (int32_t target : p_.threeColourTargets) {
      for (int i = 0; i < n_; ++i) {
        if (target != 0 && w_[i] == static_cast<TileKind>(target)) {
          keep_[i] += 100;
          w_[i] = 0;
          break;
        }
      }
    }
    NeighbourPass(NeighbourRule::kEitherTerminalFour);
    RunPass(2, 75);
    WindowPass();
  }

  void ScorePairs() {
    WindowPass();
    for (int i = 1; i < n_; ++i) {
      if (w_[i] != 0 && w_[i - 1] != 0 && SuitOf(w_[i]) == SuitOf(w_[i - 1])) keep_[i] += 1;
    }
    VisiblePass(w_, {5, 3, 0, -3, -5});
  }

  void ScoreSevenPairs() {
    for (int i = 0; i + 1 < n_; ++i) {
      if (w_[i] != 0 && w_[i] == w_[i + 1]) {
        AddBoth(i, i + 1, 200);
        w_[i] = w_[i + 1] = 0;
      }
    }
    // Three of a kind spoil seven pairs; the fresh row ignores the swap-call mask.
    CpuWorkRow fresh;
    BuildCpuWorkRow(p_, fresh, false);
    for (int i = 0; i + 2 < n_; ++i) {
      if (fresh[i] != 0 && fresh[i] == fresh[i + 1] && fresh[i] == fresh[i + 2]) keep_[i] -= 1000;
    }
    VisiblePass(fresh, {10, 5, 0, -25, -50});
  }

  void Run() {
    switch (p_.cpuAim) {
      case kAimPlain:
        NeighbourPass(NeighbourRule::kFromSimplesTerminalAboveFour);
        RunPass(0, 75);
        break;
      case kAimRuns:
        NeighbourPass(NeighbourRule::kSimplesOnlyFiveNoGap);
        RunPass(4, 75);
        AddWhere(-12, IsHonour);
        for (int i = 0; i + 1 < n_; ++i) {
          if (w_[i] != 0 && w_[i] == w_[i + 1]) AddBoth(i, i + 1, 5);
        }
        break;
      case kAimAllSimples:
        NeighbourPass(NeighbourRule::kLowerTerminalFour);
        RunPass(4, 75);
        AddWhere(-20, IsDragon);
        WindowPass();
        break;
      case kAimValueHonours: ScoreValueHonours(); break;
      case kAimThreeColour: ScoreThreeColour(); break;
      case kAimPairs: ScorePairs(); break;
      case kAimHalfFlushTriplets:
        AddBySuitGroup(50, 100, -200);
        WindowPass();
        break;
      case kAimHalfFlush:
        AddBySuitGroup(50, 300, -200);
        NeighbourPass(NeighbourRule::kUnlessBothSimplesFour);
        RunPass(2, 50);
        AddWhere(1, IsDragon);
        WindowPass();
        break;
      case kAimFullFlush:
        AddBySuitGroup(-300, 200, -300);
        NeighbourPass(NeighbourRule::kUnlessBothSimplesFour);
        RunPass(0, 75);
        WindowPass();
        break;
      case kAimSevenPairs: ScoreSevenPairs(); break;
      default: break;  // no aim yet: every tile is worth the same
    }
  }

 private:
  static int OneAboveValue(NeighbourRule rule, TileKind a, TileKind b) {
    switch (rule) {
      case NeighbourRule::kFromSimplesTerminalAboveFour: return IsTerminal(b) ? 4 : 5;
      case NeighbourRule::kSimplesOnlyFiveNoGap: return IsSimple(a) && IsSimple(b) ? 5 : 0;
      case NeighbourRule::kLowerTerminalFour: return IsTerminal(a) ? 4 : 5;
      case NeighbourRule::kEitherTerminalFour: return IsTerminal(a) || IsTerminal(b) ? 4 : 5;
      case NeighbourRule::kUnlessBothSimplesFour: return IsSimple(a) && IsSimple(b) ? 5 : 4;
    }
    return 0;
  }

  void AddBoth(int i, int j, int amount) {
    keep_[i] += amount;
    keep_[j] += amount;
  }

  Player& p_;
  std::array<int32_t, kHandSlots>& keep_;
  CpuWorkRow w_{};
  int n_ = 0;
};

}  // namespace

int ScoreDiscardsForAim(Player& p) {
  p.keepValues.fill(0);
  SortHand(p);
  Scorer(p).Run();
  return PickLowestValueTile(p);
}

int PickLowestValueTile(Player& p) {
  const int n = CountHandTiles(p);
  const bool restricted = IsSwapCallRestricted(p);
  // When every tile is of a restricted kind the restriction cannot hold; the lowest tile of
  // all goes then.
  for (bool skipRestricted : {restricted, false}) {
    int best = -1;
    for (int s = n - 1; s >= 0; --s) {
      if (p.hand[s] == 0) continue;
      if (skipRestricted && IsSwapCallKind(p, KindOf(p.hand[s]))) continue;
      if (best < 0 || p.keepValues[s] < p.keepValues[best]) best = s;
    }
    if (best >= 0) {
      p.lowestKeepValue = p.keepValues[best];
      return best;
    }
  }
  p.lowestKeepValue = 0;
  return 0;
}

}  // namespace zeq
