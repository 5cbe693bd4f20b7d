#pragma once
// The colours of a window of widgets beside the dialog. In the plain
// scheme the desktop's own, with whatever text falls short of 4.5:1 from
// its ground made darker or lighter until it does (Qt's own palette
// writes white on a light blue selection, 3.7:1); in the high-contrast
// scheme black on white, with a dark selection.

#include <QColor>
#include <QPalette>
#include <QString>

#include "colour_scheme.h"

namespace kalmerostin {

QPalette schemePalette(const QPalette& desktop, ShowScheme scheme);

// `colour` moved towards black or white, whichever lies further from
// `ground`, as little as makes it `least`:1 from it; as it is if it
// already stands out so far.
QColor readableOn(const QColor& colour, const QColor& ground, double least = 4.5);

// The style sheet of a warning's words: bold, in a red 4.5:1 from the
// window's ground in `palette`.
QString warningStyle(const QPalette& palette);

// The pairs of a palette held to 4.5:1: a text role and the ground it is
// written on.
struct PaletteTextPair {
    QPalette::ColorRole text;
    QPalette::ColorRole ground;
};
inline constexpr PaletteTextPair paletteTextPairs[] = {
    {QPalette::WindowText, QPalette::Window},         {QPalette::Text, QPalette::Base},
    {QPalette::Text, QPalette::AlternateBase},        {QPalette::ButtonText, QPalette::Button},
    {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::ToolTipText, QPalette::ToolTipBase},
    {QPalette::PlaceholderText, QPalette::Base},      {QPalette::Link, QPalette::Base},
    {QPalette::LinkVisited, QPalette::Base},
};

}  // namespace kalmerostin
