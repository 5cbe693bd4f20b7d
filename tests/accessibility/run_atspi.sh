#!/bin/sh
# Runs a pyatspi script against a build of the program on a real
# accessibility stack of its own: an X server without a screen with a
# window manager, a private session bus and the AT-SPI bus on it. Everything it starts it stops, by
# its own process id, and every wait has a limit.
#   run_atspi.sh PROGRAM SCRIPT [ARG...]
set -eu
program=$1
script=$2
shift 2

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# -displayfd: the server picks a free display and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ]; then echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; fi
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The program's settings and the accessibility bus's files in the scratch
# folder, never the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# A window manager, as on a desktop: it hands the keyboard back to the
# dialog when a message box or another window closes.
timeout -k 5 240 dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
  bus=$!
  openbox --sm-disable >"$0/openbox.log" 2>&1 &
  wm=$!
  status=0
  timeout -k 5 200 /usr/bin/python3 "$@" || status=$?
  kill $wm $bus 2>/dev/null || true
  exit $status
' "$work" "$script" "$program" "$@"
