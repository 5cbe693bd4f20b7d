#!/bin/sh
# On a real X server, the launcher's window and a build's carry the one
# window class that the desktop entry names as its StartupWMClass, so that a
# dock groups them under the entry.
#   window_class_test.sh LAUNCHER BUILD DESKTOP_FILE
set -u
launcher=$1 build=$2 desktop=$3
expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$expected" ] || { echo "FAIL: $desktop has no StartupWMClass"; exit 1; }

work=$(mktemp -d)
pids=
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

status=0
for program in "$launcher" "$build"; do
    "$program" &
    pid=$!
    pids="$pids $pid"
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    [ -n "$window" ] || { echo "FAIL: no window from $program"; exit 1; }
    # WM_CLASS(STRING) = "instance", "class"
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
    echo "$program: $(xprop -id "$window" WM_CLASS)"
    [ "$class" = "$expected" ] || { echo "FAIL: window class \"$class\", the desktop entry expects \"$expected\""; status=1; }
done
exit $status
