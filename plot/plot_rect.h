#pragma once

#include <cstdint>

#include "pixel.h"

namespace kalmerostin {

// The plot rectangle of a build, in pixels of the whole dialog window.
// `plotWidth` + 1 sample columns run from `plotLeft` to `plotRight`.
struct PlotRect {
    std::int32_t plotLeft = 0;
    std::int32_t plotTop = 0;
    std::int32_t plotWidth = 0;
    std::int32_t plotHeight = 0;
    std::int32_t plotRight = 0;   // plotLeft + plotWidth
    std::int32_t plotBottom = 0;  // plotTop + plotHeight
    friend bool operator==(const PlotRect&, const PlotRect&) = default;
};

constexpr PlotRect makePlotRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    return {left, top, width, height, left + width, top + height};
}

// Every pixel the drawing of a plot can reach, and what a wipe clears: the
// rectangle and three pixels around it, where the ticks of an axis on its
// edge end.
constexpr PixelRect drawingArea(const PlotRect& r) {
    return {r.plotLeft - 3, r.plotTop - 3, r.plotWidth + 6, r.plotHeight + 6};
}

}  // namespace kalmerostin
