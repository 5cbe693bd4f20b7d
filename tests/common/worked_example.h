#pragma once
// The worked example, f(x) = x*x-4 on 0 to 5 with precision 0.001 and
// "Auto" ticked, as the default build (800x600, large fonts) shows it: the
// plot rectangle, the pixels of the first chord and marker in whole-window
// pixels, and the rows of the list. Every layer's tests hold the program to
// these same numbers, so they live here once.

#include <cstdint>

#include "pixel.h"
#include "plot_rect.h"

namespace kalmerostin::test {

// The plot rectangle of the default build; the plot tests draw every
// function on it.
inline constexpr PlotRect plotRect86lf = makePlotRect(261, 60, 490, 444);

// The curve rises from the rectangle's bottom left corner to its top right
// one. The first chord joins the two the other way round; the first marker
// stands at the first point, x = 0.8, from the x axis down to the curve.
// Neither line paints its `to` pixel.
inline constexpr PixelPoint curveStart{261, 504};
inline constexpr PixelPoint curveEnd{751, 60};
inline constexpr LineSegment firstChord{curveEnd, curveStart};
inline constexpr LineSegment firstMarker{{339, 432}, {339, 492}};

// The plot area after the run, pixel by pixel where it tells most.
struct PixelProbe {
    const char* what;
    PixelPoint at;
    Rgb colour;
};

inline constexpr PixelProbe workedExampleProbes[] = {
    {"first pixel of the first chord", firstChord.from, blue},
    {"first chord, near its start", {741, 69}, blue},
    {"middle of the first chord, away from every other line", {506, 282}, blue},
    {"the first chord's unpainted end, the curve's first point", firstChord.to, red},
    {"first pixel of the first marker, over the x axis", firstMarker.from, grey},
    {"inside the first marker", {339, 450}, grey},
    {"inside the first marker, lower", {339, 460}, grey},
    {"last painted pixel of the first marker", {339, 491}, grey},
    {"the first marker's unpainted end, on the curve", firstMarker.to, red},
    {"x axis", {700, 432}, black},
    {"y axis at x = 0", {261, 200}, black},
    {"below the x axis, right of the curve", {700, 480}, white},
};

// The list after the run: twelve steps, the last one converged.
inline constexpr const char* workedExampleRows[] = {
    "x=0.80000      |      f(x)=-3.360000", "x=1.37931      |      f(x)=-2.097503",
    "x=1.70811      |      f(x)=-1.082366", "x=1.86946      |      f(x)=-0.505118",
    "x=1.94299      |      f(x)=-0.224785", "x=1.97537      |      f(x)=-0.097924",
    "x=1.98941      |      f(x)=-0.042265", "x=1.99545      |      f(x)=-0.018168",
    "x=1.99805      |      f(x)=-0.007796", "x=1.99916      |      f(x)=-0.003343",
    "x=1.99964      |      f(x)=-0.001433", "x=1.99985      |      f(x)=-0.000614",
};
inline constexpr char workedExampleSolution[] = "Wyznaczono miejsce zerowe funkcji w punkcie x=1.99985";

}  // namespace kalmerostin::test
