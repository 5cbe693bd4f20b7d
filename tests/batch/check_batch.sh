#!/bin/sh
# Runs the batch tool once and checks all it did:
#   check_batch.sh TOOL golden FILE [ARG...]
#     exit 0, nothing on stderr, standard output byte for byte as FILE
#   check_batch.sh TOOL error TEXT [ARG...]
#     exit 2, nothing on standard output, one line on stderr containing TEXT
# BATCH_STDIN names a file for standard input. With KALMEROSTIN_UPDATE_GOLDEN=1
# a golden FILE is rewritten instead: read the difference before committing.
set -u
tool=$1 kind=$2 expected=$3
shift 3
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

"$tool" "$@" <"${BATCH_STDIN:-/dev/null}" >"$out" 2>"$err"
status=$?

fail() {
    echo "FAIL: $*"
    echo "--- stderr:"; cat "$err"
    exit 1
}

case $kind in
golden)
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ -s "$err" ] && fail "unexpected output on stderr"
    if [ "${KALMEROSTIN_UPDATE_GOLDEN:-}" = 1 ]; then
        cp "$out" "$expected"
        echo "rewrote $expected"
        exit 0
    fi
    if ! cmp -s "$out" "$expected"; then
        diff -u "$expected" "$out" | head -n 60
        fail "trace differs from $expected"
    fi
    ;;
error)
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
    [ -s "$out" ] && fail "a trace was printed before the error"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "expected exactly one line on stderr"
    grep -qF -- "$expected" "$err" || fail "stderr lacks: $expected"
    cat "$err"
    ;;
*)
    fail "unknown check $kind"
    ;;
esac
