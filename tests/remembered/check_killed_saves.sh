#!/bin/sh
# A save killed at each of its system calls in turn, as a SIGKILL or a
# power cut may stop it anywhere:
#   check_killed_saves.sh REMEMBER_EXPRESSIONS BATCH_TOOL
# strace delivers SIGKILL on entering the Nth call of one name, before the
# call runs; a first run under strace lists the calls of the save, from the
# first that names its file to the end. After every kill the file is the
# old one or the new one, whole; beside it there may be only what the
# README says a kill can leave: the lock of the remembered list, which the
# next save takes over, and the new file, whole, under the name and a
# suffix of six letters and digits, which the next save of the list takes
# away. Exit 77 (skipped) without strace.
set -u
remember=$1 batch=$2
command -v strace >/dev/null || {
    echo "no strace: skipped"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# calls FILE LOG: the calls of LOG from the first naming FILE on, one a
# line as NAME N: the Nth call of that name since the program started.
calls() {
    awk -v file="$1" '
        match($0, /^[0-9]+ +[a-z0-9_]+\(/) {
            name = substr($0, RSTART, RLENGTH - 1); sub(/^[0-9]+ +/, "", name)
            n[name]++
            if (index($0, file)) on = 1
            if (on) print name, n[name]
        }' "$2"
}

# killed_at NAME N COMMAND...: COMMAND killed on entering its Nth NAME.
killed_at() {
    name=$1 n=$2
    shift 2
    # Printing only that call's name keeps strace quick.
    strace -f -qq -o /dev/null -e signal=none -e "trace=$name" -e "inject=$name:signal=SIGKILL:when=$n" "$@" \
        >/dev/null 2>&1
}

# count_kill STATUS: counts a run killed, or one that ran to its end
# (under the sanitizers a few calls, such as their reads of /proc, come a
# varying number of times, so the Nth call of a name is not always the
# same one); kills_checked fails when too few runs were killed.
kills=0 runs=0
count_kill() {
    runs=$((runs + 1))
    [ "$1" -eq 137 ] && kills=$((kills + 1))
}
kills_checked() {
    echo "$1: $kills of $runs runs killed"
    [ $((kills * 10)) -ge $((runs * 9)) ] || fail "$1: only $kills of $runs runs killed"
    kills=0 runs=0
}

# The remembered list: "x" there, "y" remembered.
config=$work/config
list=$config/Kalmerostin/own-functions.txt
reset_list() {
    rm -rf "$config"
    mkdir -p "$config/Kalmerostin"
    printf 'x\n' >"$list"
}
export XDG_CONFIG_HOME="$config"
reset_list
strace -f -qq -o "$work/log" "$remember" y || fail "the remembered list under strace"
calls own-functions.txt "$work/log" >"$work/calls"
[ "$(wc -l <"$work/calls")" -gt 20 ] || fail "the list's save: only $(wc -l <"$work/calls") calls seen"
echo "the list's save: $(wc -l <"$work/calls") calls"
while read -r name n; do
    reset_list
    killed_at "$name" "$n" "$remember" y
    status=$?
    at="the list killed at $name #$n"
    count_kill "$status"
    content=$(cat "$list")
    [ "$content" = x ] || [ "$content" = "$(printf 'y\nx')" ] || fail "$at: the list holds \"$content\""
    for left in "$config"/Kalmerostin/* "$config"/Kalmerostin/.*; do
        case ${left##*/} in
        . | .. | own-functions.txt | own-functions.txt.lock) ;;
        own-functions.txt.[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9])
            [ "$(cat "$left")" = "$(printf 'y\nx')" ] || fail "$at: ${left##*/} is not the new list whole"
            echo "$at: the new list left beside it"
            ;;
        *) fail "$at: left ${left##*/}" ;;
        esac
    done
    # The next save takes over the lock and clears the leftover.
    "$remember" z || fail "$at: the next save failed"
    [ "$(ls -A "$config/Kalmerostin")" = own-functions.txt ] ||
        fail "$at: after the next save, left $(ls -A "$config/Kalmerostin")"
    head -n 1 "$list" | grep -qx z || fail "$at: the next save did not write"
done <"$work/calls"
kills_checked "the list"

# A file of the batch tool: "old" there, the step table written over it.
out=$work/out/table.csv
run="--function 1 --start 0 --end 5 --precision 0.001 --auto on --apply --compute --csv"
mkdir "$work/out"
# shellcheck disable=SC2086
"$batch" $run "$work/new.csv" >/dev/null || fail "the table to a new file"
printf old >"$out"
# shellcheck disable=SC2086
strace -f -qq -o "$work/log" "$batch" $run "$out" >/dev/null || fail "the table under strace"
calls "$out" "$work/log" >"$work/calls"
[ "$(wc -l <"$work/calls")" -gt 10 ] || fail "the table's save: only $(wc -l <"$work/calls") calls seen"
echo "the table's save: $(wc -l <"$work/calls") calls"
while read -r name n; do
    rm -rf "$work/out"
    mkdir "$work/out"
    printf old >"$out"
    # shellcheck disable=SC2086
    killed_at "$name" "$n" "$batch" $run "$out"
    status=$?
    at="the table killed at $name #$n"
    count_kill "$status"
    [ "$(cat "$out")" = old ] || cmp -s "$out" "$work/new.csv" || fail "$at: the file is neither old nor new"
    for left in "$work"/out/* "$work"/out/.*; do
        case ${left##*/} in
        . | .. | table.csv) ;;
        table.csv.[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9])
            cmp -s "$left" "$work/new.csv" || fail "$at: ${left##*/} is not the new file whole"
            echo "$at: the new file left beside it"
            ;;
        *) fail "$at: left ${left##*/}" ;;
        esac
    done
done <"$work/calls"
kills_checked "the table"

exit $failed
