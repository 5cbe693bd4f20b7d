#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree is not laid out as
# .clang-format says; `clang-format-14 -i FILE` lays one out.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for f in "${files[@]}"; do
  clang-format-14 --dry-run --Werror "$f" > /dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not laid out as .clang-format says (fix with: clang-format-14 -i FILE...):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
