// The win evaluation on what real matches ask: the corpus recorded from seeded soak matches
// (tests/table_driver/win_corpus.h), built once when the first of these benchmarks starts.
// Arg 0: 0 the seats as they played (no special yaku), 1 the asked seat holds a character's
// three special yaku ids (naked wait, last copy of the winning tile, three nines and a five).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "mahjong/player.h"
#include "mahjong/rule_checks.h"
#include "mahjong/win_evaluation.h"
#include "tests/mahjong/reference/rule_checks.h"
#include "tests/mahjong/reference/win_evaluation.h"
#include "tests/table_driver/win_corpus.h"

namespace zeq {
namespace {

// About 1300 hands: some 200 MB of snapshots, built in about a second.
constexpr int kCorpusMatches = 100;

const test::WinCorpus& Corpus() {
  static const test::WinCorpus corpus = [] {
    test::WinCorpus c = test::BuildWinCorpus(kCorpusMatches);
    std::fprintf(stderr,
                 "win corpus: %d matches, %d hands, %zu tables (%zu seats, %zu rounds); %zu tsumo checks, "
                 "%zu ron offers, %zu riichi "
                 "checks, %zu tenpai checks, %zu complete hands\n",
                 c.matches, c.hands, c.tables.size(), c.seats.size(), c.rounds.size(), c.tsumoChecks.size(),
                 c.ronOffers.size(), c.riichiChecks.size(), c.tenpaiChecks.size(), c.completeHands.size());
    return c;
  }();
  return corpus;
}

void HoldCharacterIds(Player& p) {
  p.specialYaku = {};
  p.specialYaku[0] = (1u << 0) | (1u << 23);
  p.specialYaku[2] = 1u << (73 - 56);
}

// Runs `ask` on the seat of each question in turn, each on its table as recorded. The seats of
// a window of questions are laid out, and their round snapshots copied near, while the timer
// stands; each question then restores only the round state (a few hundred bytes) before it is
// asked.
template <typename Ask>
void AskEach(benchmark::State& state, const std::vector<test::CorpusQuestion>& questions, Ask ask) {
  const test::WinCorpus& corpus = Corpus();
  constexpr size_t kWindow = 64;
  struct Laid {
    std::array<Player, 4> players;
    test::RoundSnapshot round;
  };
  std::vector<Laid> window(kWindow);
  const bool character = state.range(0) != 0;
  size_t first = 0, next = 0, filled = 0, at = 0;
  for (auto _ : state) {
    if (at == filled) {
      state.PauseTiming();
      first = next;
      filled = std::min(kWindow, questions.size() - first);
      for (size_t k = 0; k < filled; ++k) {
        const test::CorpusQuestion& q = questions[first + k];
        test::RestoreSeats(corpus, q.table, window[k].players);
        window[k].round = corpus.rounds[corpus.tables[q.table].round];
        if (character) HoldCharacterIds(window[k].players[static_cast<size_t>(q.seat)]);
      }
      next = first + filled == questions.size() ? 0 : first + filled;
      at = 0;
      state.ResumeTiming();
    }
    const test::CorpusQuestion& q = questions[first + at];
    Laid& laid = window[at++];
    test::RestoreRound(laid.round, laid.players);
    benchmark::DoNotOptimize(ask(laid.players[static_cast<size_t>(q.seat)]));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["questions"] = static_cast<double>(questions.size());
}

// A complete hand, won by tsumo or offered for a ron, scored whole: hands per second.
void BM_CorpusEvaluateWin(benchmark::State& state) {
  AskEach(state, Corpus().completeHands, [](Player& p) {
    test::PrepareWinEvaluation(p);
    return EvaluateWin(p);
  });
}
BENCHMARK(BM_CorpusEvaluateWin)->Arg(0)->Arg(1);

// Each ...Reference benchmark asks the same questions of the reference copy of the evaluation as
// it stood before it was made faster (tests/mahjong/reference/), for the ratio in one run.
void BM_CorpusEvaluateWinReference(benchmark::State& state) {
  AskEach(state, Corpus().completeHands, [](Player& p) {
    test::PrepareWinEvaluation(p);
    return reference::EvaluateWin(p);
  });
}
BENCHMARK(BM_CorpusEvaluateWinReference)->Arg(0)->Arg(1);

// Every seat offered every discard of the corpus, as the claims ask after each discard.
void BM_CorpusCanRon(benchmark::State& state) { AskEach(state, Corpus().ronOffers, CanRon); }
BENCHMARK(BM_CorpusCanRon)->Arg(0)->Arg(1);

void BM_CorpusCanRonReference(benchmark::State& state) {
  AskEach(state, Corpus().ronOffers, reference::CanRon);
}
BENCHMARK(BM_CorpusCanRonReference)->Arg(0)->Arg(1);

// What AskEach itself costs over the complete hands and over the ron offers (the round
// restores and the loop), to be taken off the times above.
void BM_CorpusRestoreOnly(benchmark::State& state) {
  AskEach(state, state.range(1) == 0 ? Corpus().completeHands : Corpus().ronOffers,
          [](Player& p) { return p.seatWind; });
}
BENCHMARK(BM_CorpusRestoreOnly)->Args({0, 0})->Args({0, 1});

// Every draw of the corpus.
void BM_CorpusCanTsumo(benchmark::State& state) { AskEach(state, Corpus().tsumoChecks, CanTsumo); }
BENCHMARK(BM_CorpusCanTsumo)->Arg(0)->Arg(1);
void BM_CorpusCanTsumoReference(benchmark::State& state) {
  AskEach(state, Corpus().tsumoChecks, reference::CanTsumo);
}
BENCHMARK(BM_CorpusCanTsumoReference)->Arg(0)->Arg(1);

// Every computer's fourteen tiles before its discard.
void BM_CorpusCanDeclareRiichi(benchmark::State& state) {
  AskEach(state, Corpus().riichiChecks, CanDeclareRiichi);
}
BENCHMARK(BM_CorpusCanDeclareRiichi)->Arg(0)->Arg(1);
void BM_CorpusCanDeclareRiichiReference(benchmark::State& state) {
  AskEach(state, Corpus().riichiChecks, reference::CanDeclareRiichi);
}
BENCHMARK(BM_CorpusCanDeclareRiichiReference)->Arg(0)->Arg(1);

// Every hand just discarded from.
void BM_CorpusIsTenpai(benchmark::State& state) { AskEach(state, Corpus().tenpaiChecks, IsTenpai); }
BENCHMARK(BM_CorpusIsTenpai)->Arg(0)->Arg(1);
void BM_CorpusIsTenpaiReference(benchmark::State& state) {
  AskEach(state, Corpus().tenpaiChecks, reference::IsTenpai);
}
BENCHMARK(BM_CorpusIsTenpaiReference)->Arg(0)->Arg(1);

}  // namespace
}  // namespace zeq
