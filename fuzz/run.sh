#!/usr/bin/env bash
# Runs every fuzzer of a fuzzing build for a bounded time on top of its
# seed corpus, and prints how many inputs each one tried.
#   fuzz/run.sh BUILD_DIR SECONDS_EACH [FUZZER...]
# New inputs go to BUILD_DIR/fuzz/work/NAME (kept between runs, so coverage
# grows from one run to the next), crashes to BUILD_DIR/fuzz/artifacts/.
# A crash, a sanitizer report or an input slower than -timeout makes the
# run fail; replay it with: BUILD_DIR/fuzz/NAME ARTIFACT
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
seconds=$2
shift 2
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(edit_number plot_geometry session plot_image expression worksheet)

summary=()
for name in "${names[@]}"; do
  exe=$build/fuzz/${name}_fuzzer
  if [ ! -x "$exe" ]; then
    echo "fuzz/run.sh: $exe is not built" >&2
    exit 1
  fi
  work=$build/fuzz/work/$name
  artifacts=$build/fuzz/artifacts
  mkdir -p "$work" "$artifacts"
  log=$build/fuzz/$name.log
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  echo "fuzzing $name for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$name-" "${dict[@]}" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz/run.sh: $name failed; the input is in $artifacts (log: $log)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  summary+=("$name: ${runs:-?} inputs, no failure")
done
printf 'fuzzing: %s\n' "${summary[@]}"
