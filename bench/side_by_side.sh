#!/usr/bin/env bash
# Times the win checks of an older commit beside this tree's, on the same corpus and the same
# benchmark code, one after the other on one core.
#   bash bench/side_by_side.sh [BASE_COMMIT] [ROUNDS]
# BASE_COMMIT (default 2b234c5, the evaluation before it was made faster) is checked out in a
# scratch folder, this tree's corpus driver and win-corpus benchmark are laid over it (without
# the reference twins, which the old tree does not have), and both trees' zeq-bench are built
# with their own build settings. Then the two programs run alternately ROUNDS times (default 5),
# and the median over the rounds of each benchmark's median is printed with the ratio, the median
# of the rounds' own ratios (the machine's speed drifts between rounds more than within one),
# and, for the complete hands and the ron offers, the ratio net of the harness's own cost per
# question (BM_CorpusRestoreOnly: restoring the round state before each question).
# ZEQ_BENCH_CPU picks the core (default: the last one); ZEQ_SCRATCH the scratch folder;
# ZEQ_BENCH_FILTER the benchmarks (keep BM_CorpusRestoreOnly in it for the net ratios).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
base_commit="${1:-2b234c5}"
rounds="${2:-5}"
cpu="${ZEQ_BENCH_CPU:-$(($(nproc) - 1))}"
scratch="${ZEQ_SCRATCH:-${TMPDIR:-/tmp}/zeq-side-by-side}"
filter="${ZEQ_BENCH_FILTER:-BM_Corpus(EvaluateWin|CanRon|CanTsumo|CanDeclareRiichi|IsTenpai|RestoreOnly)/}"
jobs="${ZEQ_JOBS:-$(nproc)}"

base="$scratch/base"
if [ ! -d "$base/.git" ]; then
  mkdir -p "$scratch"
  git clone -q "$root" "$base"
fi
git -C "$base" checkout -q --force "$base_commit"
git -C "$base" clean -q -fdx -e build

# The corpus is recorded by this tree's driver; the old tree's evaluation plays the matches, so
# both record the same questions as long as the results are unchanged.
for f in win_corpus.h win_corpus.cpp soak_table.h soak_table.cpp; do
  cp "$root/tests/table_driver/$f" "$base/tests/table_driver/$f"
done
rm -f "$base"/bench/*.cpp
awk '/tests\/mahjong\/reference\// { next }
     /^void BM_[A-Za-z]*Reference\(/ { skip = 1 }
     !skip { print }
     skip && /^BENCHMARK\(BM_[A-Za-z]*Reference\)/ { skip = 0 }' \
  "$root/bench/win_corpus_bench.cpp" >"$base/bench/win_corpus_bench.cpp"
cat >"$base/bench/CMakeLists.txt" <<'EOF'
find_package(benchmark REQUIRED)
add_executable(zeq-bench win_corpus_bench.cpp)
target_link_libraries(zeq-bench PRIVATE zeq_table_driver benchmark::benchmark benchmark::benchmark_main zeq_warnings)
EOF

for tree in "$base" "$root"; do
  (cd "$tree" && cmake --preset default >/dev/null && cmake --build --preset default -j "$jobs" --target zeq-bench >/dev/null)
done

run() {
  taskset -c "$cpu" "$1/build/default/bench/zeq-bench" --benchmark_filter="$filter" \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -v who="$2" -v round="$3" '$1 ~ /_median$/ { sub(/_median$/, "", $1); print who, $1, $2, round }'
}
results="$scratch/results.txt"
: >"$results"
for ((i = 1; i <= rounds; i++)); do
  echo "round $i of $rounds" >&2
  run "$base" base "$i" >>"$results"
  run "$root" head "$i" >>"$results"
done

echo "ns per question, median of $rounds rounds; base $base_commit, head $(git -C "$root" rev-parse --short HEAD)"
printf "%-28s %9s %9s %7s %9s %9s\n" benchmark base head ratio "of rounds" net
awk '
  function median(list,    a, n, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  # The harness cost measured over the same questions: the complete hands and the ron offers.
  function harness(name) {
    if (name ~ /^BM_CorpusEvaluateWin\//) return "BM_CorpusRestoreOnly/0/0"
    if (name ~ /^BM_CorpusCanRon\//) return "BM_CorpusRestoreOnly/0/1"
    return ""
  }
  { t[$1, $2, $4] = $3; times[$1, $2] = times[$1, $2] " " $3; names[$2] = 1; if ($4 > rounds) rounds = $4 }
  END {
    for (name in names) {
      if (name ~ /RestoreOnly/) continue
      perRound = ""; net = ""; h = harness(name)
      for (r = 1; r <= rounds; r++) {
        if (!(("base", name, r) in t) || !(("head", name, r) in t)) continue
        perRound = perRound " " t["base", name, r] / t["head", name, r]
        if (h != "") net = net " " (t["base", name, r] - t["base", h, r]) / (t["head", name, r] - t["head", h, r])
      }
      b = median(times["base", name]); hd = median(times["head", name])
      printf "%-28s %9.1f %9.1f %6.2fx %8.2fx %8s\n", name, b, hd, b / hd, median(perRound),
        net == "" ? "-" : sprintf("%.2fx", median(net))
    }
  }' "$results" | sort
