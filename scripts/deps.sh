#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not there yet.
# Run as root, or as a user who may use sudo. Extra package names can be
# given as arguments.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkgconf locales libmuparser-dev
  qt6-base-dev libqt6svg6
  # Boost.Math's root finder gives the reference zero, its minimiser serves
  # the scan for zeros; header-only, so the installed program needs nothing
  # of it.
  libboost-dev
  # GiNaC differentiates a function for Newton's method; its run-time library
  # comes with it through the package's dependencies.
  libginac-dev
  # Qt Charts' CMake files need Qt OpenGL's, which its package does not pull in.
  qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt Linguist's lupdate and lrelease, and their CMake functions: the
  # English translation.
  qt6-l10n-tools qt6-tools-dev
  # The step table as an XLSX workbook; the package depends on its run-time
  # library through dpkg-shlibdeps. Its pkg-config file links -lz, whose
  # development package it does not depend on. openpyxl reads the workbook
  # back in the tests, and LibreOffice Calc, run headless by a test, opens it
  # and the copied table as a person's spreadsheet would.
  libxlsxwriter-dev zlib1g-dev python3-openpyxl libreoffice-calc-nogui
  qt6-svg-dev dpkg-dev desktop-file-utils appstream qt6-translations-l10n
  help2man lintian xvfb x11-utils xdotool
  # pdfinfo, pdftotext and pdfimages read the printed report back in the tests.
  poppler-utils
  # Python's own evaluator checks own functions; strace kills a save at
  # each of its system calls.
  python3
  strace
  # The sanitizers name the lines of a report through llvm-symbolizer; without
  # it they warn on stderr, which the tests that expect a quiet run refuse.
  clang-14 libclang-rt-14-dev clang-format-14 llvm
  fonts-dejavu-extra
  # Qt Multimedia plays the presentation's audio trace on the desktop's
  # sound output; the package depends on its run-time library through
  # dpkg-shlibdeps. PulseAudio, a server of the test's own with a null sink,
  # is what the sound test plays to.
  qt6-multimedia-dev pulseaudio
  # The accessibility suite walks the program's tree over AT-SPI on a private
  # session bus, under a window manager.
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus openbox
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
