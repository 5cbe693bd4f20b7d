#!/bin/sh
# Every file the batch tool writes, into targets where a save can go wrong:
#   check_saves.sh TOOL
# A full disk, a disk that fills up half way and a read-only disk (small
# tmpfs mounts in a private mount namespace, which `unshare -rm` gives any
# user), a folder the user may not write in: exit 1, the reason in the
# message, the old file byte for byte as it was and no temporary file
# left. A FIFO, a device and standard output are written where they are,
# never replaced, and a FIFO no program reads is refused at once; the
# devices are bound into the namespace, as a faulty tool run by root
# could otherwise replace the system's /dev/full. As root, a file of
# another user keeps its owner and mode, and the checks of a user run
# again as nobody. A name is used byte for byte or refused. Exit 77
# (skipped) where no mount namespace can be made.
set -u
tool=$1
run="--function 1 --start 0 --end 5 --precision 0.001 --auto on --apply --compute"
outputs="csv png png-labels convergence-png pdf slides"
old="the old file, which a failed save must leave as it is"
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

# save OPTION FILE: runs the tool, its stderr in $err.
save() {
    # shellcheck disable=SC2086
    "$tool" $run "--$1" "$2" >/dev/null 2>"$err"
}

# expect_kept DIR OPTION REASON: saving over DIR/old fails with exit 1 and
# REASON on stderr; DIR still holds exactly what it held, old unchanged.
expect_kept() {
    dir=$1 option=$2 reason=$3
    before=$(ls -A "$dir")
    save "$option" "$dir/old"
    status=$?
    [ "$status" -eq 1 ] || fail "--$option in $dir: exit $status, expected 1"
    grep -q -- "--$option: nie można zapisać \"$dir/old\": $reason" "$err" ||
        fail "--$option in $dir: no \"$reason\" in: $(cat "$err")"
    [ "$(cat "$dir/old")" = "$old" ] || fail "--$option in $dir: the old file changed"
    [ "$(ls -A "$dir")" = "$before" ] || fail "--$option in $dir: left $(ls -A "$dir")"
}

# In a private mount namespace: the disks that fill up or are read-only,
# and the devices.
if [ "${1:-}" = --in-namespace ]; then
    tool=$2
    work=$(mktemp -d)
    err=$work/err
    mkdir "$work/disk"
    mount -t tmpfs -o size=256k tmpfs "$work/disk" || exit 2
    disk=$work/disk
    printf '%s' "$old" >"$disk/old"
    # Full: not one more block.
    dd if=/dev/zero of="$disk/fill" bs=4k 2>/dev/null
    for option in $outputs; do expect_kept "$disk" "$option" "Na dysku zabrakło miejsca"; done
    # Full half way through the report and the slides: their first writes
    # go through, the last ones do not (each is some 36 KB or more).
    rm "$disk/fill"
    dd if=/dev/zero of="$disk/room" bs=4k count=4 2>/dev/null
    dd if=/dev/zero of="$disk/fill" bs=4k 2>/dev/null
    rm "$disk/room"
    expect_kept "$disk" pdf "Na dysku zabrakło miejsca"
    expect_kept "$disk" slides "Na dysku zabrakło miejsca"
    rm "$disk/fill"
    # A disk mounted read-only.
    mount -t tmpfs -o remount,ro tmpfs "$disk" || exit 2
    for option in $outputs; do expect_kept "$disk" "$option" "Folder $disk jest na dysku tylko do odczytu"; done
    umount "$disk"

    # A device: written in place, its errors reported, never replaced. The
    # devices are bound onto files of our own, so that even a tool that
    # tried to replace them could not reach the system's /dev.
    for device in full null; do
        : >"$work/$device"
        mount --bind "/dev/$device" "$work/$device" || exit 2
    done
    for option in $outputs; do
        save "$option" "$work/full" && fail "--$option to /dev/full: exit 0"
        grep -q "Na dysku zabrakło miejsca" "$err" || fail "--$option to /dev/full: $(cat "$err")"
        [ -c "$work/full" ] || fail "--$option replaced /dev/full"
        save "$option" "$work/null" || fail "--$option to /dev/null: $(cat "$err")"
    done
    [ "$(ls -A "$work")" = "$(printf 'disk\nerr\nfull\nnull')" ] || fail "devices: left $(ls -A "$work")"
    umount "$work/full" "$work/null"
    rm -rf "$work"
    exit $failed
fi

if ! unshare -rm true 2>/dev/null; then
    echo "no private mount namespace here (unshare -rm): skipped"
    exit 77
fi
unshare -rm sh "$0" --in-namespace "$tool" || failed=1

work=$(mktemp -d)
err=$work/err
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# What each output writes to a regular file, to compare the others with.
mkdir "$work/regular"
for option in $outputs; do
    save "$option" "$work/regular/$option" || fail "--$option to a regular file: $(cat "$err")"
done

# A FIFO: written through to its reader, still a FIFO afterwards. The
# report and the slides hold their time of making, so they are compared
# by their ends.
mkfifo "$work/fifo"
for option in $outputs; do
    cat "$work/fifo" >"$work/read" &
    reader=$!
    # Until the reader has reached its open(), the FIFO has none, and the
    # save rightly says so at once: it is tried again meanwhile. A reader
    # that never gets its data is ended, so that the wait below returns.
    tries=1
    until save "$option" "$work/fifo"; do
        if [ "$tries" -ge 100 ] || ! grep -q "Nikt nie czyta z tego potoku" "$err"; then
            fail "--$option to a FIFO: $(cat "$err")"
            kill "$reader" 2>/dev/null
            break
        fi
        tries=$((tries + 1))
        sleep 0.05
    done
    if [ ! -p "$work/fifo" ]; then
        fail "--$option replaced the FIFO"
        kill "$reader"
        rm -f "$work/fifo"
        mkfifo "$work/fifo"
    fi
    wait "$reader"
    if [ "$option" = pdf ] || [ "$option" = slides ]; then
        head -c 5 "$work/read" | grep -q '%PDF-' && tail -c 6 "$work/read" | grep -q '%%EOF' ||
            fail "--$option to a FIFO: not a whole PDF"
    else
        cmp -s "$work/read" "$work/regular/$option" || fail "--$option to a FIFO: other bytes than to a file"
    fi
done

# A FIFO that no program reads: refused at once, not waited on for ever
# (the timeout turns a hang into a failure), and still a FIFO.
for option in $outputs; do
    timeout 20 "$tool" $run "--$option" "$work/fifo" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 1 ] && grep -q -- "--$option: nie można zapisać \"$work/fifo\": Nikt nie czyta z tego potoku" "$err" ||
        fail "--$option to a FIFO without a reader: exit $status, $(cat "$err")"
    [ -p "$work/fifo" ] || fail "--$option replaced the FIFO without a reader"
done

# A name is used as given or refused: an empty one, and one that is not
# UTF-8, which would come back from Qt as another name (two U+FFFD).
mkdir "$work/names"
for option in $outputs; do
    "$tool" $run "--$option" "" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 2 ] && grep -q -- "--$option: wartość FILE jest pusta" "$err" ||
        fail "--$option '': exit $status, $(cat "$err")"
    bad=$(printf '%s/names/\377\376.%s' "$work" "$option")
    "$tool" $run "--$option" "$bad" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 2 ] && grep -q -- "--$option: nazwa pliku .* nie jest poprawnym UTF-8" "$err" ||
        fail "--$option with a name not in UTF-8: exit $status, $(cat "$err")"
done
[ -z "$(ls -A "$work/names")" ] || fail "names not in UTF-8: wrote $(ls -A "$work/names")"

# Standard output: after the trace, in a pipe and in a file alike.
"$tool" $run --csv /dev/stdout | tail -n 13 | cmp -s - "$work/regular/csv" ||
    fail "--csv /dev/stdout to a pipe: not the table after the trace"
"$tool" $run --csv /dev/stdout >"$work/stdout"
grep -q "^labels" "$work/stdout" && tail -n 13 "$work/stdout" | cmp -s - "$work/regular/csv" ||
    fail "--csv /dev/stdout to a file: not the trace and then the table"

# A folder the user may not write in: root may, so the check runs as
# nobody there.
mkdir "$work/locked"
printf '%s' "$old" >"$work/locked/old"
if [ "$(id -u)" -ne 0 ]; then
    chmod 555 "$work/locked"
    for option in $outputs; do expect_kept "$work/locked" "$option" "Brak prawa zapisu w folderze"; done
    chmod 755 "$work/locked"
elif command -v setpriv >/dev/null; then
    chown 65534:65534 "$work/locked/old"
    chmod 777 "$work"
    # nobody runs a copy of the tool in a folder it may enter: the build's
    # own may lie in a folder only root enters (/root, a mktemp -d), and
    # the cases are about the folder written to, not the one run from.
    mkdir "$work/bin"
    cp "$tool" "$work/bin/kalmerostin-batch"
    chmod 755 "$work/bin" "$work/bin/kalmerostin-batch"
    as_nobody="$work/bin/kalmerostin-batch"
    for option in $outputs; do
        dir=$work/locked
        setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work" "$as_nobody" $run "--$option" "$dir/old" \
            >/dev/null 2>"$err"
        status=$?
        [ "$status" -eq 1 ] && grep -q "Brak prawa zapisu w folderze $dir" "$err" ||
            fail "--$option as nobody in a folder of root's: exit $status, $(cat "$err")"
        [ "$(cat "$dir/old")" = "$old" ] && [ "$(ls -A "$dir")" = old ] ||
            fail "--$option as nobody: the folder changed"
    done

    # Nor may a user take over another's file in a folder both may write in.
    mkdir "$work/shared"
    chmod 777 "$work/shared"
    printf '%s' "$old" >"$work/shared/old"
    setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work" "$as_nobody" $run --csv "$work/shared/old" \
        >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 1 ] && grep -q "Plik należy do innego użytkownika" "$err" ||
        fail "--csv as nobody over root's file: exit $status, $(cat "$err")"
    [ "$(cat "$work/shared/old")" = "$old" ] && [ "$(stat -c %u "$work/shared/old")" = 0 ] &&
        [ "$(ls -A "$work/shared")" = old ] || fail "--csv as nobody over root's file: taken over"
    chmod 755 "$work"

    # Root replacing another user's file keeps its owner, group and mode.
    printf '%s' "$old" >"$work/theirs.csv"
    chown 65534:65534 "$work/theirs.csv"
    chmod 640 "$work/theirs.csv"
    save csv "$work/theirs.csv" || fail "--csv over another user's file: $(cat "$err")"
    cmp -s "$work/theirs.csv" "$work/regular/csv" || fail "--csv over another user's file: not written"
    [ "$(stat -c '%u:%g %a' "$work/theirs.csv")" = "65534:65534 640" ] ||
        fail "--csv over another user's file: now $(stat -c '%u:%g %a' "$work/theirs.csv")"
fi

exit $failed
