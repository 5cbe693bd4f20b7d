#!/bin/sh
# A class's worksheets end to end, through the batch tool:
#   check_worksheets.sh BATCH TEMPLATE WORKDIR
# makes 30 worksheets from TEMPLATE, checks that the same seed makes the
# same class, that --check finds every entry of key.csv right, that every
# answer of key.csv is what a session of the batch tool on the same variant
# computes, and that a file of answers with known faults is graded with
# each fault at its line and of its kind. Then the refusals: no file of an
# earlier run replaced without --force, a template with a fault, one with
# no good variant, an answers file without its header.
set -u
batch=$1 template=$2 work=$3
export LC_ALL=C
rm -rf "$work"
mkdir -p "$work"
out=$work/class

fail() {
    echo "FAIL: $*"
    exit 1
}

"$batch" --worksheet "$template" --students 30 --seed 2027 --out "$out" >"$work/made" 2>"$work/err" ||
    fail "--worksheet: $(cat "$work/err")"
[ "$(cat "$work/made")" = "$(printf 'worksheets\t30\tvariants\t30')" ] || fail "made: $(cat "$work/made")"
[ -s "$work/err" ] && fail "unexpected: $(cat "$work/err")"
for n in $(seq -w 1 30); do
    sheet=$out/student-$n.pdf
    [ "$(pdfinfo "$sheet" | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "$sheet is not one page"
    function=$(awk -F, -v s="$n" '$1 == s { print $2 }' "$out/variants.csv")
    pdftotext "$sheet" - | tr -d '\n' | grep -qF "Nr $n" || fail "$sheet has no number $n"
    pdftotext "$sheet" - | grep -qF "f(x) = $function" || fail "$sheet has not f(x) = $function"
done
[ "$(wc -l <"$out/variants.csv")" -eq 31 ] || fail "variants.csv has not 30 rows"
[ "$(wc -l <"$out/key.csv")" -eq 91 ] || fail "key.csv has not 90 rows"
[ "$(head -1 "$out/key.csv")" = "student,step,a,b,x,fx,moved" ] || fail "key.csv header"
pdftotext "$out/key.pdf" - | grep -qF "Nr 30" || fail "key.pdf has no student 30"

"$batch" --worksheet "$template" --students 30 --seed 2027 --out "$work/again" >/dev/null || fail "again"
cmp -s "$out/variants.csv" "$work/again/variants.csv" || fail "the same seed gave other variants"
cmp -s "$out/key.csv" "$work/again/key.csv" || fail "the same seed gave another key"

# The key is right by its own check...
"$batch" --check "$out/key.csv" --variants "$out/variants.csv" >"$work/checked" || fail "--check of the key"
awk -F'\t' '$1 != "student" || $3 != 15 || $4 != 15 { bad = 1 } END { exit bad || NR != 30 }' "$work/checked" ||
    fail "the key is not all right: $(cat "$work/checked")"

# ... and is what a session of each variant computes, pressing "Licz" once
# more for the end the last step moved.
tail -n +2 "$out/variants.csv" | while IFS=, read -r student function start end precision method steps rest; do
    "$batch" --expression "$function" --start "$start" --end "$end" --precision "$precision" --method "$method" \
        --apply --compute --compute --compute --compute --csv "$work/run.csv" >/dev/null || fail "session of $student"
    awk -F, -v s="$student" '
        NR == FNR { if (FNR > 1) { a[FNR - 1] = $2; b[FNR - 1] = $3; x[FNR - 1] = $4; fx[FNR - 1] = $5 } next }
        $1 == s {
            k = $2
            want = sprintf("%.4f,%.4f,%.4f,%.4g,%s", a[k], b[k], x[k], fx[k], a[k + 1] != a[k] ? "a" : "b")
            got = $3 "," $4 "," $5 "," $6 "," $7
            if (got != want) { print "student " s " step " k ": key " got ", session " want; bad = 1 }
            rows++
        }
        END { exit bad || rows != 3 }' "$work/run.csv" "$out/key.csv" || fail "key.csv differs from the sessions"
done || exit 1

# Answers with known faults, made from the key, and the lines the check
# must print for them.
awk -F, -v OFS=, -v faults="$work/faults.csv" -v expected="$work/expected" '
    function answer(line) { print line > faults; written++ }
    function expect(line) { print line > expected }
    function tab(a, b, c, d, e, f, g) { return a "\t" b "\t" c "\t" d "\t" e "\t" f "\t" g }
    NR == 1 { answer($0); next }
    {
        s = $1; k = $2
        if (k == 1) { a1 = $3; b1 = $4; x1 = $5; m1 = $7 }
        right[s] += 5
    }
    s == "01" && k == 1 {
        other = $7 == "a" ? "b" : "a"
        expect(tab("wrong", s, k, "moved", other, $7, "wrong-end")); $7 = other; right[s]--
    }
    s == "02" && k == 1 {
        mid = sprintf("%.4f", ($3 + $4) / 2)
        expect(tab("wrong", s, k, "x", mid, $5, "midpoint")); $5 = mid; right[s]--
    }
    s == "03" && k == 2 {
        negated = substr($6, 1, 1) == "-" ? substr($6, 2) : "-" $6
        expect(tab("wrong", s, k, "fx", negated, $6, "sign")); $6 = negated; right[s]--
    }
    s == "04" && k == 3 { expect("missing\t" s "\t" k); right[s] -= 5; next }
    s == "05" && k == 1 { $6 = "abc"; expect("bad\t" written + 1 "\tfx \"abc\" is no number"); right[s]-- }
    s == "06" && k == 2 {
        # Step 1 replaced the other end.
        wa = m1 == "a" ? a1 : x1; wb = m1 == "a" ? x1 : b1
        expect(tab("wrong", s, k, "a", wa, $3, "wrong-end")); expect(tab("wrong", s, k, "b", wb, $4, "wrong-end"))
        $3 = wa; $4 = wb; right[s] -= 2
    }
    { answer($0) }
    s == "07" && k == 1 { first = written; answer($0); expect("bad\t" written "\tstudent 07 step 1 repeats line " first) }
    END {
        answer("31,1,2,3,2.5,1,a"); expect("bad\t" written "\tunknown student 31")
        for (s in right) expect("student\t" s "\t" right[s] "\t15")
    }' "$out/key.csv"
"$batch" --check "$work/faults.csv" --variants "$out/variants.csv" --report "$work/report.pdf" >"$work/graded" ||
    fail "--check of the faults"
sort "$work/graded" >"$work/graded.sorted"
sort "$work/expected" >"$work/expected.sorted"
diff "$work/expected.sorted" "$work/graded.sorted" || fail "the faults were not graded as expected"
pdftotext "$work/report.pdf" - | grep -qF "błąd znaku" || fail "the report names no sign error"

# Nothing of an earlier run is replaced without --force.
sums=$(cd "$out" && md5sum ./*)
"$batch" --worksheet "$template" --students 30 --seed 1 --out "$out" >/dev/null 2>"$work/err" && fail "replaced the class"
[ $? -eq 2 ] || fail "a refusal to replace is not status 2"
grep -q -- "--force" "$work/err" || fail "the refusal does not name --force: $(cat "$work/err")"
[ "$sums" = "$(cd "$out" && md5sum ./*)" ] || fail "a refused run changed the class"
"$batch" --worksheet "$template" --students 30 --seed 1 --out "$out" --force >/dev/null || fail "--force"
cmp -s "$out/variants.csv" "$work/again/variants.csv" && fail "--force with another seed kept the variants"

# A template's fault names its line; no good variant is refused; neither
# writes anything. The reasons are Polish unless --lang en, as the tool's
# other messages.
sed 's/^steps = 3$/steps = three/' "$template" >"$work/bad.txt"
"$batch" --worksheet "$work/bad.txt" --students 3 --out "$work/none" 2>"$work/err" && fail "took a bad template"
[ $? -eq 2 ] || fail "a bad template is not status 2"
grep -q "bad.txt:11: steps musi być liczbą całkowitą od 1 do 30" "$work/err" || fail "bad template: $(cat "$work/err")"
"$batch" --lang en --worksheet "$work/bad.txt" --students 3 --out "$work/none" 2>"$work/err" && fail "took a bad template"
grep -q "bad.txt:11: steps must be a whole number from 1 to 30" "$work/err" || fail "bad template: $(cat "$work/err")"
sed 's/^c = .*/c = 30/' "$template" >"$work/nozero.txt"
"$batch" --worksheet "$work/nozero.txt" --students 3 --out "$work/none" --lang en 2>"$work/err" &&
    fail "took no good variant"
[ $? -eq 2 ] || fail "no good variant is not status 2"
grep -q "no variant of the 7 tried" "$work/err" || fail "no good variant: $(cat "$work/err")"
[ -e "$work/none" ] && fail "a refused template wrote $work/none"

printf 'name,x\nAla,1\n' >"$work/noheader.csv"
"$batch" --check "$work/noheader.csv" --variants "$out/variants.csv" 2>"$work/err" && fail "took answers without student"
grep -q 'wiersz 1: brak kolumny "student"' "$work/err" || fail "answers without student: $(cat "$work/err")"
exit 0
