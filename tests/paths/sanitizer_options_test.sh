#!/bin/sh
# The sanitizers' options of the test preset hold wherever the project
# lies: LSAN_OPTIONS as ctest sets it, with the project's folder replaced
# by one whose name has a space, Polish letters, a quote and a dollar (and
# the suppressions copied there), is read by a sanitized program, which
# runs as it does with the options as they are.
#   sanitizer_options_test.sh SOURCE_DIR PROGRAM [ARG...]
set -u
source=$1
shift
case ${LSAN_OPTIONS:-} in
  *"$source"*) ;;
  *) echo "FAIL: LSAN_OPTIONS does not name the project's folder: \"${LSAN_OPTIONS:-}\""; exit 1 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
odd="$work/Moje projekty źródła 'ćwiczenia' \$HOME"
mkdir -p "$odd/tests/hardening"
cp "$source/tests/hardening/lsan.supp" "$odd/tests/hardening/"

# The plain replacement of one text by another, with no pattern in either.
options=$(SOURCE=$source ODD=$odd awk 'BEGIN {
    s = ENVIRON["LSAN_OPTIONS"]; from = ENVIRON["SOURCE"]; to = ENVIRON["ODD"]; out = ""
    while ((i = index(s, from)) > 0) { out = out substr(s, 1, i - 1) to; s = substr(s, i + length(from)) }
    print out s }')
if ! LSAN_OPTIONS=$options "$@" >"$work/out" 2>&1; then
    echo "FAIL: with LSAN_OPTIONS=$options:"
    cat "$work/out"
    exit 1
fi
echo "LSAN_OPTIONS=$options is read"
