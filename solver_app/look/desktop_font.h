#pragma once
// How much larger than Qt's own default the desktop asks text to be: the
// windows beside the dialog whose text is sized by themselves (the
// presentation, the chart, the help) grow with the desktop's font as the
// widgets of every window do, and never shrink below their own size.
// The dialog's text keeps the size its build gives it.

#include <QFont>

namespace kalmerostin {

// The application font's size over Qt's default, 9 points at 96 dots an
// inch, at least 1: a desktop font of 13.5 points, or 9 points at 144
// dots an inch, gives 1.5. For text sized in pixels.
double desktopTextScale();
// The same for text sized in points, which the screen's dots an inch
// already enlarge: the application font's points over 9, at least 1.
double desktopPointScale();
// `font` enlarged by the desktop's scale, in its own unit.
QFont desktopScaled(QFont font);

}  // namespace kalmerostin
