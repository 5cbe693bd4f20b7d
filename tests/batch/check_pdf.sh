#!/bin/sh
# Checks a lab report the batch tool wrote as a PDF file, from its text as
# poppler reads it back:
#   check_pdf.sh PDF PAGES ROWS TRACE [TEXT...]
# PAGES is the number of pages, or N+ for at least N. The step table holds
# ROWS lines "k a b x f(x)", numbered 1 to ROWS in order, each page that
# holds any under the table's header; with a TRACE (a golden trace, or -
# for none) their x and f(x) are those of its rows, digit for digit. Each
# TEXT stands somewhere in the text. The file holds no picture: the plot
# and the chart are vectors, and every text is text.
set -u
pdf=$1 pages=$2 rows=$3 trace=$4
shift 4
text=$(mktemp)
trap 'rm -f "$text"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

[ -s "$pdf" ] || fail "no file $pdf"
count=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
case $pages in
*+) [ "$count" -ge "${pages%+}" ] || fail "$count pages, expected at least ${pages%+}" ;;
*) [ "$count" -eq "$pages" ] || fail "$count pages, expected $pages" ;;
esac

images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
[ "$images" -eq 0 ] || fail "$images pictures in the file"

# One line a table row, its cells one blank apart.
pdftotext -layout "$pdf" - | sed 's/^ *//; s/  */ /g; s/ $//' >"$text"
for t in "$@"; do
    grep -qF -- "$t" "$text" || fail "no \"$t\" in the text"
done

numbers='-?[0-9]+\.[0-9]+'
found=$(grep -cE "^[0-9]+ $numbers $numbers $numbers $numbers$" "$text")
[ "$found" -eq "$rows" ] || fail "$found step rows, expected $rows"
grep -E "^[0-9]+ $numbers $numbers $numbers $numbers$" "$text" | awk '$1 != NR { exit 1 }' ||
    fail "the steps are not numbered 1 to $rows in order"

# Every page with steps starts them under the header.
page=1
while [ "$page" -le "$count" ]; do
    onPage=$(pdftotext -layout -f "$page" -l "$page" "$pdf" - | sed 's/^ *//; s/  */ /g; s/ $//')
    if echo "$onPage" | grep -qE "^[0-9]+ $numbers $numbers $numbers $numbers$"; then
        echo "$onPage" | grep -qx 'k a b x f(x)' || fail "page $page has steps without the header"
    fi
    page=$((page + 1))
done

if [ "$trace" != - ]; then
    expected=$(awk -F'\t' '$1 == "row" { print $2 }' "$trace" | sed 's/^x=//; s/ *| *f(x)=/ /')
    actual=$(grep -E "^[0-9]+ $numbers $numbers $numbers $numbers$" "$text" | awk '{ print $4 " " $5 }')
    [ "$expected" = "$actual" ] || fail "the steps' x and f(x) differ from the trace's rows"
fi
exit 0
