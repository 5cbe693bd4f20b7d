#pragma once
// The presentation's colours, in one place: the window, its slides and its
// figures draw with them, and a scheme of other colours replaces them all
// at once. Every graphic mark stands out at least 3:1 from the ground it is
// drawn on and every text 4.5:1 (the contrast ratio of WCAG 2), because a
// projector washes out what a screen shows: the grid and the earlier
// chords are therefore darker than the dialog's.

#include <QColor>

#include "colour_scheme.h"

namespace kalmerostin {

struct ShowPalette {
    QColor ground{255, 255, 255};
    QColor curve{220, 0, 0};
    QColor chord{0, 0, 255};
    QColor earlierChord{96, 96, 224};
    QColor marker{118, 118, 118};
    QColor currentMarker{80, 80, 80};
    // The step's bracket: a light tint, so the marks on it keep their
    // contrast, between edges that have theirs against the white.
    QColor band{232, 232, 255};
    QColor bandEdge{80, 80, 220};
    // ITP's projection interval, a deeper tint inside the band, and its
    // midpoint.
    QColor projection{214, 232, 244};
    QColor projectionEdge{0, 110, 110};
    QColor grid{128, 128, 128};
    QColor frame{100, 100, 100};
    QColor axis{0, 0, 0};
    // The findings of a scan.
    QColor mark{0, 120, 60};
    // A repair's scaled value over the kept end.
    QColor scaled{150, 60, 170};
    // The end that moved this step, from its old place to its new.
    QColor moved{200, 90, 0};
    QColor text{0, 0, 0};
    // The panel's captions and the hints: a dark grey.
    QColor quietText{80, 80, 80};
    QColor warning{160, 50, 0};
    // The exercise's verdicts.
    QColor guessRight{0, 130, 0};
    QColor guessWrong{200, 0, 0};
    // Two runs over one plot: a dark and a light colour, each 3:1 from the
    // ground and from the other, drawn solid and dashed as well.
    QColor overlayFirst{0, 0, 140};
    QColor overlaySecond{0, 150, 100};
    QColor statusGround{240, 240, 240};
    QColor statusText{30, 30, 30};
    // How much thicker than the plain scheme's its lines are drawn.
    double lineScale = 1;
};

// The palette of a scheme: the plain one, or one of darker colours and
// lines twice as thick, every mark 4.5:1 against white.
const ShowPalette& showPalette(ShowScheme scheme);
// The colours the presentation draws with now, in the program's scheme.
const ShowPalette& showPalette();

using ShowColours = ShowPalette;
inline const ShowColours& showColours(ShowScheme scheme) { return showPalette(scheme); }

}  // namespace kalmerostin
