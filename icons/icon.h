#pragma once
// The program icon, shared by the launcher and the main program.

#include <QIcon>

// The icon in every raster size that is built (16 to 256 pixels). Raster
// only, so it shows even where Qt's SVG plugin is not installed.
QIcon kalmerostinIcon();

// The sizes up to 64 pixels, for windows: X11 hands a window manager every
// size of a window's icon, and the desktop takes larger ones from the
// installed theme.
QIcon kalmerostinWindowIcon();
