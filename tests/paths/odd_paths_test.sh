#!/bin/sh
# The project builds, installs and tests the same wherever it lies: in a
# build folder whose name has a space, Polish letters, a quote and a
# dollar, the parts of the build that name paths (the manual pages, the
# staged install of the package, the Polish locale) are made and come out
# as in the ordinary build; the staged install and the copy of the batch
# tool lie under a folder of a long name starting with a dash, inside a
# folder only its owner may enter, and the saves' checks that run as
# another user pass from there.
#   odd_paths_test.sh SOURCE_DIR BUILD_DIR
# BUILD_DIR is the ordinary release build, already built. The odd build is
# configured from the same preset one level below SOURCE_DIR, as build/
# is, so that the shared compiler cache serves it whole and it costs the
# links only. A double quote or a semicolon in a folder's name is left
# out: Qt's own CMake package files cannot be found through such a path,
# which scripts/configure.sh says before anything is built.
set -u
source=$1 plain=$2
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

# The name of a folder as a user may give it; the dollar is followed by a
# name the shell knows, so that an unquoted expansion would show.
odd_name="Moje projekty źródła 'ćwiczenia' \$HOME"
build="$source/build-$odd_name"
work=$(mktemp -d)
trap 'rm -rf "$work" "$build"' EXIT
[ "$(stat -c %a "$work")" = 700 ] || chmod 700 "$work"
deep="$work/-$odd_name/$(printf 'katalog-o-bardzo-długiej-nazwie-%s/' 1 2 3 4 5 6)ząb"
mkdir -p "$deep"

log=$work/log
run() {
    "$@" >"$log" 2>&1 || {
        fail "$* (exit $?):"
        cat "$log"
        exit 1
    }
}

# The program, its manual pages and the packaging files.
cd "$source" || exit 1
run cmake --preset release -B "$build" -DBUILD_TESTING=OFF -DKALMEROSTIN_BENCH=OFF
run cmake --build "$build"
for page in kalmerostin-batch.1 kalmerostin.1; do
    cmp -s "$build/packaging/$page" "$plain/packaging/$page" ||
        fail "$page made in \"$build\" differs from the ordinary build's"
done

# The staged install holds what the ordinary build's does.
run env DESTDIR="$deep/stage" cmake --install "$build" --prefix /usr
run env DESTDIR="$work/plain-stage" cmake --install "$plain" --prefix /usr
listing() { (cd "$1" && find . | LC_ALL=C sort); }
[ "$(listing "$deep/stage")" = "$(listing "$work/plain-stage")" ] ||
    fail "the staged install under \"$deep\" holds other files than the ordinary build's"
for page in kalmerostin-batch.1.gz kalmerostin.1.gz; do
    cmp -s "$deep/stage/usr/share/man/man1/$page" "$work/plain-stage/usr/share/man/man1/$page" ||
        fail "the installed $page differs from the ordinary build's"
done

# The search paths of what is installed there, read by the suite's own check.
find "$deep/stage/usr/bin" "$deep/stage/usr/lib" -type f -perm -u+x >"$work/binaries"
run cmake -DBINARIES="$work/binaries" -DBUILD_DIR="$build" -DPREFIX="$deep/search-path-root" \
    -DREADELF=readelf -P "$source/tests/hardening/search_path_test.cmake"

# The Polish locale, made by the test build.
run cmake -DBUILD_TESTING=ON "$build"
run cmake --build "$build" --target polish_locale
point=$(LOCPATH="$build/locale" LC_ALL=pl_PL.UTF-8 locale decimal_point 2>&1)
[ "$point" = "," ] || fail "the locale built in \"$build\" gives the decimal point \"$point\""

# The saves, with the checks as another user, run from the private folder,
# and a message names a file by its whole path, however long.
cp "$build/kalmerostin-batch" "$deep/kalmerostin-batch"
"$deep/kalmerostin-batch" --script "$deep/none.txt" >/dev/null 2>"$work/err"
grep -qF -- "--script: nie można odczytać \"$deep/none.txt\": No such file or directory" "$work/err" ||
    fail "a missing script is not named by its whole path: $(cat "$work/err")"
sh "$source/tests/batch/check_saves.sh" "$deep/kalmerostin-batch"
status=$?
# 77: no mount namespace here, as batch.saves itself then says.
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || fail "the saves' checks from \"$deep\""

[ "$failed" -eq 0 ] && echo "the build, its install, the locale and the saves hold in \"$build\" and \"$deep\""
exit "$failed"
