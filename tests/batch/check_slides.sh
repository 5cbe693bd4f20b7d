#!/bin/sh
# Checks the slides the batch tool wrote, from the PDF as poppler reads it:
#   check_slides.sh PDF STEPS CAPTION [TEXT...]
# One landscape page a step; page k says "krok k z STEPS" under CAPTION,
# with both plots' headings; each TEXT stands somewhere in the text. The
# plots are vectors and every text is text: the file holds no picture.
set -u
pdf=$1 steps=$2 caption=$3
shift 3

fail() {
    echo "FAIL: $*"
    exit 1
}

[ -s "$pdf" ] || fail "no file $pdf"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" -eq "$steps" ] || fail "$pages pages, expected $steps"
# "Page size: 842 x 595 pts (A4)" for every page: wider than tall.
pdfinfo -f 1 -l "$pages" "$pdf" | awk '/^Page +[0-9]+ size:/ { n++; if ($4 <= $6) bad++ } END { exit !(n > 0 && bad == 0) }' ||
    fail "a page is not landscape"
images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
[ "$images" -eq 0 ] || fail "$images pictures in the file"

page=1
while [ "$page" -le "$pages" ]; do
    text=$(pdftotext -layout -f "$page" -l "$page" "$pdf" -)
    for t in "$caption" "krok $page z $steps" "Cały przedział" "Przedział kroku w powiększeniu"; do
        echo "$text" | grep -qF -- "$t" || fail "page $page: no \"$t\""
    done
    page=$((page + 1))
done
all=$(pdftotext -layout "$pdf" -)
for t in "$@"; do
    echo "$all" | grep -qF -- "$t" || fail "no \"$t\" in the text"
done
exit 0
