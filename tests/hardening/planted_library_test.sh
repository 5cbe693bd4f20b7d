#!/bin/sh
# A library planted in the current folder is never loaded: PROGRAM runs as
# normal from a folder that holds a planted copy under the name of every
# library it needs.
#   planted_library_test.sh PLANT PROGRAM COMMAND [ARG...]
# PLANT is a library that ends the process when loaded; COMMAND (which runs
# PROGRAM) must succeed from the planted folder. The plant is first shown
# to work: with the folder on LD_LIBRARY_PATH, PROGRAM must fail.
set -u
plant=$1 program=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The libraries the plant itself needs stay the system's, or it could not
# be loaded at all.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'; }
own=$(needed "$plant")
count=0
for name in $(needed "$program"); do
    if ! echo "$own" | grep -qxF "$name"; then
        cp "$plant" "$work/$name"
        count=$((count + 1))
    fi
done
[ "$count" -gt 0 ] || { echo "FAIL: nothing to plant for $program"; exit 1; }
echo "planted $count libraries: $(ls "$work" | tr '\n' ' ')"

if LD_LIBRARY_PATH=$work "$program" --help >/dev/null 2>&1; then
    echo "FAIL: $program ran with the planted libraries on LD_LIBRARY_PATH; the plant proves nothing"
    exit 1
fi

cd "$work" || exit 1
"$@" || { echo "FAIL: $program does not run as normal from a folder with planted libraries"; exit 1; }
