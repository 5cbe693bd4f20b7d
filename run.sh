#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program: the screen-mode
# launcher on a desktop, or the worked example through the batch tool where
# there is no display.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh

scripts/configure.sh release
cmake --build --preset release -j "$(nproc)"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/Kalmerostin_Start
fi

cat <<'TXT'
No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so here is the
worked example run without one: f(x) = x*x-4 on [0, 5], precision 0.001, "Auto".
TXT
build/kalmerostin-batch --function 1 --start 0 --end 5 --precision 0.001 --auto on \
  --apply --compute --png plot.png | sed -n 's/^row\t//p'
cat <<'TXT'

The plot with its 11 chords is in plot.png. On a desktop, ./run.sh opens the
launcher; pick a screen mode and press "Uruchom" (or start a build directly,
e.g. build/ScreenMode/Kalmerostin_86lf).
TXT
