/*
 * Builds two constant palettes once, on first use, and hands out references to them, picked by a
 * given scheme or the program's current one.
 */
#include "show_palette.h"

namespace kalmerostin {

const ShowPalette& showPalette(ShowScheme which) {
    static const ShowPalette normal;
    static const ShowPalette high = [] {
        // Starts from the plain colours: a field not set below, such as ground, axis or text, is
        // the same in both schemes.
        ShowPalette p;
        p.curve = {190, 0, 0};
        p.chord = {0, 0, 190};
        p.earlierChord = {50, 50, 170};
        p.marker = {80, 80, 80};
        p.currentMarker = {0, 0, 0};
        p.band = {215, 215, 255};
        p.bandEdge = {0, 0, 140};
        p.projection = {190, 215, 235};
        p.projectionEdge = {0, 90, 90};
        p.grid = {110, 110, 110};
        p.frame = {0, 0, 0};
        p.mark = {0, 100, 40};
        p.scaled = {110, 30, 130};
        p.moved = {150, 60, 0};
        p.quietText = {30, 30, 30};
        p.warning = {140, 40, 0};
        p.guessRight = {0, 100, 0};
        p.guessWrong = {170, 0, 0};
        // Light enough to stay 3:1 from the dark one, dark enough for the
        // deeper band.
        p.overlaySecond = {0, 132, 90};
        p.lineScale = 2;
        return p;
    }();
    return which == ShowScheme::HighContrast ? high : normal;
}

// Reads the scheme at each call; a reference kept across a change still names the old palette.
const ShowPalette& showPalette() { return showPalette(showScheme()); }

}  // namespace kalmerostin
