#!/bin/sh
# The presentation's figure as the batch tool writes it, in each format:
#   check_figure.sh BATCH FOLDER ACTION...
# a PNG of 1920x1080 unless told, of the size told; an SVG whose numbers
# are text; a one-page PDF whose numbers are text; the step chosen; a
# suffix of no figure format, a bad size, step or scale refused, leaving
# no file.
set -u
batch=$1 folder=$2
shift 2

fail() {
    echo "FAIL: $*"
    exit 1
}

# The width and height from a PNG's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

"$batch" "$@" --figure "$folder/f.png" >/dev/null || fail "no PNG written"
[ "$(png_size "$folder/f.png")" = 1920x1080 ] || fail "PNG of $(png_size "$folder/f.png")"
"$batch" "$@" --figure "$folder/small.PNG" --figure-size 800x600 --figure-scale 2.5 >/dev/null || fail "no small PNG"
[ "$(png_size "$folder/small.PNG")" = 800x600 ] || fail "small PNG of $(png_size "$folder/small.PNG")"

"$batch" "$@" --figure "$folder/f.svg" >/dev/null || fail "no SVG written"
grep -q "<svg" "$folder/f.svg" || fail "no SVG"
for t in "krok 12 z 12" "1.9998465" "-0.0006141427"; do
    grep -qF -- "$t" "$folder/f.svg" || fail "SVG: no text \"$t\""
done
"$batch" "$@" --figure "$folder/k3.svg" --figure-step 3 >/dev/null || fail "no SVG of step 3"
grep -qF "krok 3 z 12" "$folder/k3.svg" || fail "SVG of step 3 shows another"

"$batch" "$@" --figure "$folder/f.pdf" >/dev/null || fail "no PDF written"
[ "$(pdfinfo "$folder/f.pdf" | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "PDF not of one page"
pdftotext "$folder/f.pdf" - | grep -qF "1.9998465" || fail "PDF: the numbers are not text"

for bad in "--figure $folder/f.jpg" "--figure-size 10x10 --figure $folder/b.png" \
    "--figure-size 1920 --figure $folder/b.png" "--figure-step -1 --figure $folder/b.png" \
    "--figure-scale 5 --figure $folder/b.png" "--figure-scale 1,5 --figure $folder/b.png"; do
    # shellcheck disable=SC2086
    "$batch" "$@" $bad >/dev/null 2>&1 && fail "accepted: $bad"
done
[ ! -e "$folder/f.jpg" ] && [ ! -e "$folder/b.png" ] || fail "a refused figure left a file"
# The reason in the tool's language, Polish unless --lang en.
"$batch" "$@" --figure "$folder/f.jpg" 2>&1 >/dev/null | grep -qF "rozszerzenie nazwy pliku nie wskazuje formatu" ||
    fail "no Polish reason for a suffix of no figure format"
"$batch" --lang en "$@" --figure "$folder/f.jpg" 2>&1 >/dev/null | grep -qF "the file's suffix names no figure format" ||
    fail "no English reason for a suffix of no figure format"
echo "figures as they should be"
