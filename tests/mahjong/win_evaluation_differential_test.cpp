// The win evaluation against its reference copy (tests/mahjong/reference/, the evaluation as it
// stood before it was made faster): on every question seeded matches ask and on every complete
// hand of one suit, both must leave the same answer and the same Player records word for word
// (best YakuRecord, yakuman table, the layout put back, the riichi candidates, every flag), the
// same round state, and the same payments when the win is settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/game_options.h"
#include "mahjong/hand_search.h"
#include "mahjong/match_hooks.h"
#include "mahjong/payments.h"
#include "mahjong/player.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/win_evaluation.h"
#include "mahjong/winning_forms.h"
#include "tests/mahjong/reference/hand_search.h"
#include "tests/mahjong/reference/rule_checks.h"
#include "tests/mahjong/reference/win_evaluation.h"
#include "tests/mahjong/reference/winning_forms.h"
#include "tests/table_driver/win_corpus.h"

namespace zeq::test {
namespace {

static_assert(std::has_unique_object_representations_v<Player>, "Players are compared byte for byte");

using Table = std::array<Player, 4>;

// Everything a question may change: the four records, the round and the option words.
struct Outcome {
  int answer = 0;
  Table players{};
  RoundState round{};
};

// Whether the records a Player's note calls clear are clear.
bool NoteHolds(const Player& p) {
  const auto zero = [](const auto& words) {
    return std::all_of(words.begin(), words.end(), [](int32_t w) { return w == 0; });
  };
  return p.recordsClear == 0 || (zero(p.yakumanTable) && zero(p.liveYaku) && zero(p.bestYaku));
}

// The first word where two records differ, by its offset in Player. The game's note that its
// records are clear is its own (the reference keeps none): it is held to the records instead.
std::string FirstDifference(const Player& reference, const Player& game) {
  if (!NoteHolds(game)) return "the records are not clear as noted";
  Player a = reference, b = game;
  a.recordsClear = b.recordsClear = 0;
  if (std::memcmp(&a, &b, sizeof a) == 0) return {};
  const auto* x = reinterpret_cast<const int32_t*>(&a);
  const auto* y = reinterpret_cast<const int32_t*>(&b);
  for (size_t i = 0; i < sizeof(Player) / 4; ++i) {
    if (x[i] != y[i]) {
      std::ostringstream s;
      s << "word at byte " << 4 * i << " of Player: " << x[i] << " vs " << y[i];
      return s.str();
    }
  }
  return {};
}

// Runs `ask` on a fresh copy of the situation `set` lays out, then settles the win when
// `settle` and the answer says there is one.
Outcome Run(const std::function<void(Table&)>& set, const std::function<int(Player&)>& ask, int seat,
            bool settle) {
  Outcome o;
  ResetRoundState();
  set(o.players);
  o.answer = ask(o.players[static_cast<size_t>(seat)]);
  if (settle && o.answer > 0) SettleWin(o.players[static_cast<size_t>(seat)]);
  o.round = GetRoundState();
  return o;
}

// Both evaluations on one situation; false (with a failure naming `what`) when they differ.
bool Agree(const std::function<void(Table&)>& set, const std::function<int(Player&)>& reference,
           const std::function<int(Player&)>& game, int seat, bool settle, const std::string& what) {
  const Outcome r = Run(set, reference, seat, settle);
  const Outcome g = Run(set, game, seat, settle);
  bool same = r.answer == g.answer;
  EXPECT_EQ(r.answer, g.answer) << what;
  for (size_t i = 0; i < 4; ++i) {
    const std::string diff = FirstDifference(r.players[i], g.players[i]);
    EXPECT_EQ(diff, "") << what << ", record " << i;
    same = same && diff.empty();
  }
  // The round's pointers name each outcome's own records: compare what they do not hold.
  const auto roundWords = [](const Outcome& o) {
    RoundState rs = o.round;
    const auto index = [&o](const Player* p) {
      for (size_t i = 0; i < 4; ++i)
        if (p == &o.players[i]) return reinterpret_cast<Player*>(i + 1);
      return static_cast<Player*>(nullptr);
    };
    rs.discarder = index(rs.discarder);
    for (Player*& p : rs.players) p = index(p);
    return rs;
  };
  const RoundState ra = roundWords(r), ga = roundWords(g);
  const bool roundSame = std::memcmp(&ra, &ga, sizeof ra) == 0;
  EXPECT_TRUE(roundSame) << what << ": the round state differs";
  return same && roundSame;
}

class WinEvaluationDifferentialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMatchHooks(nullptr);
    saved_ = GetGameOptions()->working;
  }
  void TearDown() override {
    GetGameOptions()->working = saved_;
    ResetRoundState();
  }

 private:
  std::array<uint32_t, kOptionWordCount> saved_{};
};

// The special yaku ids a seat is asked with: as it played, a character's three, every id.
void HoldIds(Player& p, int which) {
  if (which == 1) {
    p.specialYaku = {};
    p.specialYaku[0] = (1u << 0) | (1u << 23);
    p.specialYaku[2] = 1u << (73 - 56);
  } else if (which == 2) {
    p.specialYaku = {0x0FFFFFFF, 0x0FFFFFFF, 0x0FFFFFFF, 0x0FFFFFFF, 0};
  }
}

// About 20 matches: some 40000 questions of each kind, each asked three ways.
constexpr int kCorpusMatches = 20;

TEST_F(WinEvaluationDifferentialTest, EveryQuestionOfSeededMatches) {
  const WinCorpus corpus = BuildWinCorpus(kCorpusMatches);
  ASSERT_GT(corpus.completeHands.size(), 100u);
  struct Kind {
    const char* name;
    const std::vector<CorpusQuestion>* questions;
    std::function<int(Player&)> reference, game;
    bool settle;
  };
  const auto evaluate = [](int (*f)(Player&)) {
    return [f](Player& p) {
      PrepareWinEvaluation(p);
      return f(p);
    };
  };
  const Kind kinds[] = {
      {"EvaluateWin", &corpus.completeHands, evaluate(reference::EvaluateWin), evaluate(EvaluateWin), true},
      {"CanRon", &corpus.ronOffers, reference::CanRon, CanRon, true},
      {"CanTsumo", &corpus.tsumoChecks, reference::CanTsumo, CanTsumo, true},
      {"CanDeclareRiichi", &corpus.riichiChecks, reference::CanDeclareRiichi, CanDeclareRiichi, false},
      {"IsTenpai", &corpus.tenpaiChecks, reference::IsTenpai, IsTenpai, false},
      {"HasYakuOnEveryWait", &corpus.completeHands,
       [](Player& p) {
         PrepareWinEvaluation(p);
         return reference::EvaluateWin(p) != 0 ? 2 + reference::HasYakuOnEveryWait(p) : 0;
       },
       [](Player& p) {
         PrepareWinEvaluation(p);
         return EvaluateWin(p) != 0 ? 2 + HasYakuOnEveryWait(p) : 0;
       },
       false},
  };
  for (const Kind& k : kinds) {
    int asked = 0;
    for (size_t i = 0; i < k.questions->size(); ++i) {
      const CorpusQuestion& q = (*k.questions)[i];
      for (int ids = 0; ids < 3; ++ids) {
        const auto set = [&](Table& players) {
          RestoreTable(corpus, q.table, players);
          HoldIds(players[static_cast<size_t>(q.seat)], ids);
        };
        const std::string what =
            std::string(k.name) + " question " + std::to_string(i) + ", ids " + std::to_string(ids);
        ASSERT_TRUE(Agree(set, k.reference, k.game, q.seat, k.settle, what));
        ++asked;
      }
    }
    EXPECT_GT(asked, 0) << k.name;
  }
}

// Counts per face of one suit that make fourteen tiles, four of a face at most.
void ForEachFourteenOfOneSuit(const std::function<void(const std::array<int, 9>&)>& f) {
  std::array<int, 9> c{};
  const auto walk = [&](auto& self, int face, int left) -> void {
    if (face == 8) {
      if (left > 4) return;
      c[8] = left;
      f(c);
      return;
    }
    for (int n = 0; n <= std::min(4, left); ++n) {
      c[static_cast<size_t>(face)] = n;
      self(self, face + 1, left - n);
    }
  };
  walk(walk, 0, 14);
}

// A concealed hand of South in an East round, everybody's first discard made and one dora
// indicator turned: `tiles` won by tsumo of `win` (moved to the drawn slot) or, with `ron`,
// on East's discard of it.
void Seat(Table& players, const std::array<TileCode, kHandSlots>& tiles, TileCode win, bool ron) {
  RoundState& rs = GetRoundState();
  rs.roundWind = 1;
  rs.windRoundNumber = 1;
  rs.liveTilesLeft = 40;
  rs.wall[kFirstDoraIndicatorSlot] = kSuitCircles | 4;
  for (size_t i = 0; i < 4; ++i) {
    players[i].seatIndex = static_cast<int32_t>(i);
    players[i].seatWind = static_cast<int32_t>(i + 1);
    players[i].isComputer = 1;
    players[i].river[0] = kSuitWind | 3;
    rs.players[i] = &players[i];
  }
  Player& p = players[1];
  size_t n = 0;
  bool taken = false;
  for (TileCode t : tiles) {
    if (t == win && !taken) {
      taken = true;
      continue;
    }
    p.hand[n++] = t;
  }
  if (ron) {
    rs.discarder = &players[0];
    rs.currentDiscard = win;
    p.canRon = 1;
  } else {
    p.hand[n] = win;
    p.canTsumo = 1;
  }
  p.winningTile = win;
}

// Every complete hand of one number suit, concealed, won by tsumo of each kind it holds or by
// ron on each, for South in an East round with everybody's first discard made.
struct OneSuitCase {
  TileCode suit;
  bool ron;
};

class OneSuitDifferentialTest : public WinEvaluationDifferentialTest,
                                public ::testing::WithParamInterface<OneSuitCase> {};

TEST_P(OneSuitDifferentialTest, EveryCompleteHand) {
  GetGameOptions()->working = kDefaultOptionWords;
  const TileCode suit = GetParam().suit;
  const bool ron = GetParam().ron;
  int hands = 0;
  ForEachFourteenOfOneSuit([&](const std::array<int, 9>& c) {
    if (HasFatalFailure()) return;
    std::array<TileCode, kHandSlots> tiles{};
    size_t n = 0;
    for (size_t f = 0; f < 9; ++f)
      for (int k = 0; k < c[f]; ++k) tiles[n++] = suit | static_cast<TileCode>(f);
    KindCounts counts{};
    for (size_t f = 0; f < 9; ++f)
      counts[static_cast<size_t>(KindOrderIndex(suit)) + f] = static_cast<uint8_t>(c[f]);
    if (!reference::HasStandardReading(counts) && !reference::IsSevenPairsCounts(counts)) return;
    ++hands;
    for (size_t f = 0; f < 9; ++f) {
      if (c[f] == 0) continue;
      const auto set = [&](Table& players) { Seat(players, tiles, suit | static_cast<TileCode>(f), ron); };
      const std::string what = "hand " + std::to_string(hands) + (ron ? " ron on face " : " tsumo of face ") +
                               std::to_string(f + 1);
      ASSERT_TRUE(Agree(set, reference::EvaluateWin, EvaluateWin, 1, true, what));
    }
  });
  EXPECT_GT(hands, 10000);
}

// Six cases, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(NumberSuits, OneSuitDifferentialTest,
                         ::testing::Values(OneSuitCase{kSuitCharacters, false},
                                           OneSuitCase{kSuitCharacters, true},
                                           OneSuitCase{kSuitCircles, false}, OneSuitCase{kSuitCircles, true},
                                           OneSuitCase{kSuitBamboo, false}, OneSuitCase{kSuitBamboo, true}),
                         [](const ::testing::TestParamInfo<OneSuitCase>& param) {
                           const TileCode suit = param.param.suit;
                           return std::string(suit == kSuitCharacters ? "characters"
                                              : suit == kSuitCircles  ? "circles"
                                                                      : "bamboo") +
                                  (param.param.ron ? "_ron" : "_tsumo");
                         });

}  // namespace
}  // namespace zeq::test
