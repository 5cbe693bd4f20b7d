#!/usr/bin/env bash
# Runs the benchmarks properly and prints the table of goals: for every
# figure its median, what it is compared with, the ratio of the two taken in
# the same run, the goal and whether it holds. The machine may be shared and
# busy, so nothing is judged on an absolute time; the repetitions of the
# in-process benchmarks are interleaved, and the figures of a few
# microseconds also get their instruction count under callgrind, which does
# not move with the load.
#
#   bench/run.sh            build in build-bench/ (Release), run, print the table
#   bench/run.sh --keep DIR also keep the raw results in DIR
#
# Exits with 1 when a goal does not hold, 2 when a benchmark fails to run.
set -euo pipefail
cd "$(dirname "$0")/.."

keep=""
if [ "${1:-}" = "--keep" ] && [ -n "${2:-}" ]; then
  keep=$2
fi

# valgrind counts instructions; the peer is Debian's python3 with matplotlib.
scripts/deps.sh valgrind python3 python3-matplotlib

build=build-bench
scripts/configure.sh bench > /dev/null
cmake --build --preset bench -j "$(nproc)" > /dev/null

out=$(mktemp -d /tmp/kalmerostin-bench.XXXXXX)
trap 'rm -rf "$out"' EXIT
bin=$build/bench
export QT_QPA_PLATFORM=offscreen
# run NAME BINARY ARGS...: its JSON into $out/NAME.json; what it prints
# only when it fails.
run() {
  local name=$1 binary=$2
  shift 2
  if ! "$bin/$binary" "$@" --benchmark_enable_random_interleaving=true \
      --benchmark_out="$out/$name.json" --benchmark_out_format=json > "$out/$name.log" 2>&1; then
    cat "$out/$name.log" >&2
    exit 2
  fi
}

echo "Presses without widgets..." >&2
run presses press_bench --benchmark_repetitions=15 --benchmark_min_time=0.05
echo "Licz in the dialog..." >&2
run dialog dialog_bench --benchmark_repetitions=7 --benchmark_min_time=0.2
echo "The presentation window..." >&2
run show show_bench --benchmark_repetitions=7 --benchmark_min_time=0.2
echo "Whole processes..." >&2
run process process_bench --benchmark_repetitions=5

echo "Instruction counts..." >&2
"$bin"/count_instructions --inputs > "$out/inputs.tsv"
runs=10
: > "$out/instructions.tsv"
while IFS=$'\t' read -r name _; do
  for what in apply floor scan; do
    collected=$(valgrind --tool=callgrind --toggle-collect='*measuredRuns*' --callgrind-out-file=/dev/null \
      "$bin"/count_instructions "$what" "$name" "$runs" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
    printf '%s/%s\t%s\n' "$what" "$name" "$((collected / runs))" >> "$out/instructions.tsv"
  done
done < "$out/inputs.tsv"
# The presentation's redraw at 100 % and at 200 %, per redraw.
for scale in 1 2; do
  collected=$(valgrind --tool=callgrind --toggle-collect='*measuredRuns*' --callgrind-out-file=/dev/null \
    "$bin"/show_bench --count "$scale" "$runs" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  printf 'show/redraw at %s\t%s\n' "$scale" "$((collected / runs))" >> "$out/instructions.tsv"
done
for what in scan sampler; do
  collected=$(valgrind --tool=callgrind --toggle-collect='*measuredRuns*' --callgrind-out-file=/dev/null \
    "$bin"/count_instructions oscillation "$what" "$runs" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  printf 'oscillation/%s\t%s\n' "$what" "$((collected / runs))" >> "$out/instructions.tsv"
done
collected=$(valgrind --tool=callgrind --toggle-collect='*measuredPress*' --callgrind-out-file=/dev/null \
  "$bin"/dialog_bench --count-press "$runs" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
printf 'licz/201 steps\t%s\n' "$((collected / runs))" >> "$out/instructions.tsv"

# The presentation's redraw beside other methods, two and six panels.
for panels in 2 6; do
  collected=$(valgrind --tool=callgrind --toggle-collect='*measuredRuns*' --callgrind-out-file=/dev/null \
    "$bin"/show_bench --count-compared "$panels" "$runs" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  printf 'show/redraw of %s panels\t%s\n' "$panels" "$((collected / runs))" >> "$out/instructions.tsv"
done

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp "$out"/* "$keep"/
fi

echo >&2
status=0
python3 bench/report.py "$out" | tee "$out/table.txt"
grep -q '^Goals that do not hold' "$out/table.txt" && status=1
exit $status
