#!/usr/bin/env bash
# cmake --preset PRESET, and once more afresh where its build folder was
# configured with another generator: a checkout built before the presets
# moved to Ninja would otherwise stop at cmake's "Does not match the
# generator used previously" until someone deletes the folder's cache.
#   scripts/configure.sh PRESET [CMAKE_OPTION...]
set -uo pipefail
cd "$(dirname "$0")/.."

# CMake splits its lists on a semicolon, and Qt's CMake package files are
# not found through a path with a double quote: say so before a build
# fails far from the cause. Any other name works.
case $PWD in
  *\"* | *\;*)
    echo "The project lies in \"$PWD\", whose path holds a double quote or a semicolon," \
      "which CMake and Qt cannot build in. Clone or move it to a folder without them." >&2
    exit 1 ;;
esac

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --preset "$@" > "$log" 2>&1
status=$?
if [ $status -ne 0 ] && grep -q "Does not match the generator used previously" "$log"; then
  echo "The build folder of preset $1 was made with another generator; configuring it afresh." >&2
  exec cmake --preset "$@" --fresh
fi
cat "$log"
exit $status
