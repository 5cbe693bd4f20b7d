#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree is not laid out as
# .clang-format says; `clang-format-14 -i FILE` lays one out. One run of
# clang-format checks them all.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! report=$(clang-format-14 --dry-run --Werror "${files[@]}" 2>&1); then
  mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
  if [ ${#unformatted[@]} -eq 0 ]; then
    echo "$report" >&2
    exit 1
  fi
  echo "Not laid out as .clang-format says (fix with: clang-format-14 -i FILE...):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
