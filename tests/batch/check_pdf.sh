#!/bin/sh
# Checks a lab report the batch tool wrote as a PDF file, from its text as
# poppler reads it back:
#   check_pdf.sh PDF PAGES ROWS TRACE [TEXT...]
# PAGES is the number of pages, or N+ for at least N. The step table holds
# ROWS lines "k a b x f(x) x-digits |b-a| error", numbered 1 to ROWS in
# order, each page that holds any under the table's header; with a TRACE
# (a golden trace, or - for none) their x and f(x) are those of its rows,
# digit for digit. Each TEXT stands somewhere in the text. The file holds
# no picture: the plot and the chart are vectors, and every text is text.
# Every page keeps to its body: nothing in the margins or between the body
# and the footer, and the convergence chart, when there is one, stands
# whole on one page.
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
general='-?[0-9.]+(e[-+][0-9]+)?'
# The error is empty without a reference zero.
row="^[0-9]+ $numbers $numbers $numbers $numbers $general $general( $general)?$"
header='k a b x f(x) x, pełne cyfry |b − a| |xₖ − x\*|'
found=$(grep -cE "$row" "$text")
[ "$found" -eq "$rows" ] || fail "$found step rows, expected $rows"
grep -E "$row" "$text" | awk '$1 != NR { exit 1 }' ||
    fail "the steps are not numbered 1 to $rows in order"

# Every page with steps starts them under the header.
page=1
while [ "$page" -le "$count" ]; do
    onPage=$(pdftotext -layout -f "$page" -l "$page" "$pdf" - | sed 's/^ *//; s/  */ /g; s/ $//')
    if echo "$onPage" | grep -qE "$row"; then
        echo "$onPage" | grep -qx "$header" || fail "page $page has steps without the header"
    fi
    # Nothing drawn off the page's body, read from the page in grey at
    # 72 dpi (a point a pixel): the margins of 15 mm (42.5 px) and the
    # band between the body's end (the paper less 23 mm) and the footer's
    # text, which stands at the bottom of its 8 mm.
    for band in "0 0 595 41" "0 0 41 842" "555 0 40 842" "0 801 595 41" "0 778 595 9"; do
        set -- $band
        ink=$(pdftoppm -f "$page" -l "$page" -r 72 -gray -x "$1" -y "$2" -W "$3" -H "$4" "$pdf" |
            tail -n +4 | tr -d '\377' | wc -c)
        [ "$ink" -eq 0 ] || fail "page $page: $ink pixels drawn in the band $band off the page's body"
    done
    page=$((page + 1))
done

# The chart's title, its axis and its legend on one page, once.
chartPages=$(for p in $(seq 1 "$count"); do
    pdftotext -f "$p" -l "$p" "$pdf" - | grep -q 'Zbieżność:' && echo "$p"
done)
if [ -n "$chartPages" ]; then
    [ "$(echo "$chartPages" | wc -l)" -eq 1 ] || fail "the chart's title on pages $chartPages"
    onChartPage=$(pdftotext -f "$chartPages" -l "$chartPages" "$pdf" -)
    echo "$onChartPage" | grep -q 'krok' || fail "the chart's axis is not on its page $chartPages"
    echo "$onChartPage" | grep -q '(lista kroków)' || fail "the chart's legend is not on its page $chartPages"
fi

if [ "$trace" != - ]; then
    expected=$(awk -F'\t' '$1 == "row" { print $2 }' "$trace" | sed 's/^x=//; s/ *| *f(x)=/ /')
    actual=$(grep -E "$row" "$text" | awk '{ print $4 " " $5 }')
    [ "$expected" = "$actual" ] || fail "the steps' x and f(x) differ from the trace's rows"
fi
exit 0
