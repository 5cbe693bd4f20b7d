#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite:
# once in build/, once more with the sanitizers in build-asan/; then runs
# the fuzzers of build-fuzz/ for a minute.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh

jobs=$(nproc)

# One Release build serves the tests, the program and the benchmarks; its
# ctest runs each benchmark once, briefly, so they keep building and running
# (no timing decides anything here: bench/run.sh measures).
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKALMEROSTIN_WERROR=ON -DKALMEROSTIN_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The whole tree again under the sanitizers, the Qt dialog and its monkey
# test included. Undefined float-to-int conversions are not in
# -fsanitize=undefined. A leak inside a system library (Qt, fontconfig)
# would be suppressed by name in the file, none is so far; ours are all
# reported. -O1 and line tables only: the reports keep their file and line,
# and the build runs about a fifth faster than with full debug information.
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DKALMEROSTIN_WERROR=ON -DKALMEROSTIN_CORE_ONLY=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/hardening/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Fuzzing: the fuzzers built with clang, each run for 15 s on top of its
# seed corpus (fuzz/run.sh says how to run one for longer).
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKALMEROSTIN_FUZZ=ON -DKALMEROSTIN_WERROR=ON -DBUILD_TESTING=OFF
cmake --build build-fuzz --target fuzzers -j "$jobs"
fuzz/run.sh build-fuzz 15

