/*
 * Maps samples to pixels, a sample's index being its column offset from plotLeft.
 */
#include "curve.h"

namespace kalmerostin {

std::vector<std::optional<PixelPoint>> curvePath(const PlotSamples& samples, const PlotRect& rect) {
    std::vector<std::optional<PixelPoint>> points(samples.values.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A NaN gap has no row: its entry stays nullopt, so later points keep their columns.
        if (const auto row = valueRow(samples.frame, rect, samples.values[i])) {
            points[i] = PixelPoint{rect.plotLeft + static_cast<std::int32_t>(i), *row};
        }
    }
    return points;
}

}  // namespace kalmerostin
