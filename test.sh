#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, builds everything
# and runs every test suite: the release build in build/ (the program, its
# tests, each benchmark once, the X-server tests and the Debian package
# with lintian), then one clang build in build-asan/ that runs every suite
# again under the sanitizers, the monkey test among them, and each of the
# six fuzzers for 15 s. The configurations are the presets of
# CMakePresets.json; both builds go through ccache.
#
# A suite that passed on the very same sources (committed or not), build
# settings and installed packages is not run again, and says so;
# KALMEROSTIN_RETEST=1 ./test.sh runs it anyway.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
scripts/check_format.sh

jobs=$(nproc)

# What a suite's result depends on besides its build, which is made from
# it: the sources as they are in the working tree, untracked files
# included, the build's settings and the system's packages. Taken before
# the build, so that an edit made while it runs counts as a change. Empty
# outside a git checkout, where every suite always runs.
state_of() {
  local build=$1
  git rev-parse --verify -q HEAD >/dev/null 2>&1 || return 0
  {
    git rev-parse HEAD
    git -c color.ui=never diff --no-ext-diff --binary HEAD
    git ls-files -z --others --exclude-standard | xargs -0 -r sha256sum
    # The compiler as found, not as named: a compiler named on cmake's
    # command line is cached with another type and comment at the second
    # configure than at the first.
    grep -v -e '^//' -e '^CMAKE_CXX_COMPILER:' "$build/CMakeCache.txt"
    cat "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake /var/lib/dpkg/status
  } | sha256sum | cut -d' ' -f1
}

scripts/configure.sh release
release_state=$(state_of build)
cmake --build --preset release -j "$jobs"
scripts/configure.sh sanitize
sanitize_state=$(state_of build-asan)
cmake --build --preset sanitize -j "$jobs"

# run_suite PRESET BUILD_DIR STATE [CTEST_OPTION...]: ctest with PRESET,
# unless it passed on this very STATE.
run_suite() {
  local preset=$1 build=$2 state=$3 passed
  shift 3
  passed=$build/Testing/passed-state
  if [ -n "$state" ] && [ "${KALMEROSTIN_RETEST:-}" != 1 ] && [ "$(cat "$passed" 2>/dev/null)" = "$state" ]; then
    echo "The $preset tests passed on these very sources on $(date -r "$passed" '+%F %T'); not run again" \
      "(KALMEROSTIN_RETEST=1 ./test.sh runs them)."
    return 0
  fi
  rm -f "$passed"
  ctest --preset "$preset" "$@"
  [ -z "$state" ] || echo "$state" >"$passed"
}

# One Release build serves the tests, the program and the benchmarks; its
# ctest runs each benchmark once, briefly, so they keep building and running
# (no timing decides anything here: bench/run.sh measures).
run_suite release build "$release_state"
# The whole tree again under the sanitizers, the Qt dialog and its monkey
# test included, and the fuzzers (fuzz/run.sh runs one for longer). One
# test a core: the monkey test takes one for all its run.
run_suite sanitize build-asan "$sanitize_state" -j "$jobs"
