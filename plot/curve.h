#pragma once

#include <optional>
#include <vector>

#include "pixel.h"
#include "plot_frame.h"
#include "plot_rect.h"

namespace kalmerostin {

// One point per sample column, plotLeft to plotRight: the curve is a move to
// the first and a line to each following one. A point without a finite row
// (all samples equal, so yPerPixel is 0) is nullopt: the lines to and from
// it are not drawn.
std::vector<std::optional<PixelPoint>> curvePath(const PlotSamples& samples, const PlotRect& rect);

}  // namespace kalmerostin
