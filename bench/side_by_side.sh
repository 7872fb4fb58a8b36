#!/usr/bin/env bash
# Times the win checks of an older commit beside this tree's, on the same corpus and the same
# benchmark code, one after the other on one core.
#   bash bench/side_by_side.sh [BASE_COMMIT] [ROUNDS]
# BASE_COMMIT (default 2b234c5, the evaluation before it was made faster) is checked out in a
# scratch folder, this tree's corpus driver and win-corpus benchmark are laid over it (without
# the reference twins, which the old tree does not have), and both trees' zeq-bench are built
# with their own build settings. Then the two programs run alternately ROUNDS times (default 5),
# and the median over the rounds of each benchmark's median is printed with the ratio.
# ZEQ_BENCH_CPU picks the core (default: the last one); ZEQ_SCRATCH the scratch folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
base_commit="${1:-2b234c5}"
rounds="${2:-5}"
cpu="${ZEQ_BENCH_CPU:-$(($(nproc) - 1))}"
scratch="${ZEQ_SCRATCH:-${TMPDIR:-/tmp}/zeq-side-by-side}"
filter='BM_Corpus(EvaluateWin|CanRon|CanTsumo|CanDeclareRiichi|IsTenpai)/'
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
    awk -v who="$2" '$1 ~ /_median$/ { sub(/_median$/, "", $1); print who, $1, $2 }'
}
results="$scratch/results.txt"
: >"$results"
for ((i = 1; i <= rounds; i++)); do
  echo "round $i of $rounds" >&2
  run "$base" base >>"$results"
  run "$root" head >>"$results"
done

echo "ns per question, median of $rounds rounds; base $base_commit, head $(git -C "$root" rev-parse --short HEAD)"
printf "%-34s %10s %10s %7s\n" benchmark base head ratio
sort -k2,2 -k1,1 -k3,3n "$results" | awk '
  function median(list, n,    a, k) { n = split(list, a, " "); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  { times[$1 " " $2] = times[$1 " " $2] " " $3; names[$2] = 1 }
  END {
    for (name in names) {
      b = median(times["base " name]); h = median(times["head " name])
      printf "%-34s %10.1f %10.1f %6.2fx\n", name, b, h, b / h
    }
  }' | sort
