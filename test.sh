#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, builds everything
# and runs every test suite: once in build/, once more with the sanitizers
# in build-asan/; then runs the fuzzers of build-fuzz/ for a minute. The
# configurations are the presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
scripts/check_format.sh

jobs=$(nproc)

# One Release build serves the tests, the program and the benchmarks; its
# ctest runs each benchmark once, briefly, so they keep building and running
# (no timing decides anything here: bench/run.sh measures).
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# The whole tree again under the sanitizers, the Qt dialog and its monkey
# test included.
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# Fuzzing: the fuzzers built with clang, each run for 15 s on top of its
# seed corpus (fuzz/run.sh says how to run one for longer).
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
fuzz/run.sh build-fuzz 15
