// Whole headless matches through the Table with the test suite's scripted mouse (default
// rules, the computers' pause off): matches per second, and the mean time of one
// Table::Update apart from the chooser and the checks around it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/game_options.h"
#include "tests/table_driver/match_chooser.h"
#include "tests/table_driver/table_harness.h"

namespace {

void BM_WholeHeadlessMatch(benchmark::State& state) {
  zeq::test::TableHarness harness;
  zeq::test::SetOptionField(0, zeq::kOptionCpuWait, 0);
  zeq::test::MatchChooser chooser(harness);
  chooser.SetChecks(false);
  uint32_t seed = 1;
  for (auto _ : state) {
    const std::string failure = chooser.PlayMatch(seed++);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  const zeq::test::MatchStats& stats = chooser.Stats();
  state.counters["matches"] =
      benchmark::Counter(static_cast<double>(stats.matches), benchmark::Counter::kIsRate);
  state.counters["updates_per_match"] = static_cast<double>(stats.updates) / std::max(stats.matches, 1);
  state.counters["ns_per_update"] = static_cast<double>(chooser.UpdateTime().count()) /
                                    static_cast<double>(std::max<int64_t>(stats.updates, 1));
}
BENCHMARK(BM_WholeHeadlessMatch)->Unit(benchmark::kMillisecond);

}  // namespace
