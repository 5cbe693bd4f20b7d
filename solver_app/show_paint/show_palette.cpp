#include "show_palette.h"

#include <algorithm>
#include <cmath>

namespace kalmerostin {

namespace {

// The relative luminance of sRGB colour `c`.
double luminance(const QColor& c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

namespace {
ShowScheme scheme = ShowScheme::Default;
}  // namespace

const ShowPalette& showPalette(ShowScheme which) {
    static const ShowPalette normal;
    static const ShowPalette high = [] {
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
        p.lineScale = 2;
        return p;
    }();
    return which == ShowScheme::HighContrast ? high : normal;
}

void setShowScheme(ShowScheme which) { scheme = which; }
ShowScheme showScheme() { return scheme; }
const ShowPalette& showPalette() { return showPalette(scheme); }

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace kalmerostin
