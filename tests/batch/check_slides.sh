#!/bin/sh
# Checks the slides the batch tool wrote, from the PDF as poppler reads it:
#   check_slides.sh PDF STEPS CAPTION [TEXT...]
# A title page (the method, the function, the result), an overview, then
# one landscape page a step: page k+2 says "krok k z STEPS" under CAPTION,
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
[ "$pages" -eq $((steps + 2)) ] || fail "$pages pages, expected $((steps + 2))"
# "Page size: 842 x 595 pts (A4)" for every page: wider than tall.
pdfinfo -f 1 -l "$pages" "$pdf" | awk '/^Page +[0-9]+ size:/ { n++; if ($4 <= $6) bad++ } END { exit !(n > 0 && bad == 0) }' ||
    fail "a page is not landscape"
images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
[ "$images" -eq 0 ] || fail "$images pictures in the file"

text=$(pdftotext -layout -f 1 -l 1 "$pdf" -)
for t in "Miejsce zerowe:" "przedział" "precyzja" "metoda" "wynik"; do
    echo "$text" | grep -qF -- "$t" || fail "title page: no \"$t\""
done
pdftotext -layout -f 2 -l 2 "$pdf" - | grep -qF -- "Przebieg: $caption" || fail "page 2 is no overview"
page=3
while [ "$page" -le "$pages" ]; do
    text=$(pdftotext -layout -f "$page" -l "$page" "$pdf" -)
    for t in "$caption" "krok $((page - 2)) z $steps" "Cały przedział" "Ruch kroku w powiększeniu"; do
        echo "$text" | grep -qF -- "$t" || fail "page $page: no \"$t\""
    done
    page=$((page + 1))
done
all=$(pdftotext -layout "$pdf" -)
for t in "$@"; do
    echo "$all" | grep -qF -- "$t" || fail "no \"$t\" in the text"
done
exit 0
