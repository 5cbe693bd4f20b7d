#include "plot/curve.h"

#include "core/functions.h"

namespace kalmerostin {

std::vector<std::optional<PixelPoint>> curvePath(const PlotSamples& samples, const PlotRect& rect) {
    std::vector<std::optional<PixelPoint>> points;
    if (rect.plotWidth < 0 || samples.values.size() != static_cast<std::size_t>(rect.plotWidth) + 1) return points;
    points.resize(samples.values.size());
    // Locals, so that the stores need not be assumed to change them.
    const PlotFrame frame = samples.frame;
    const PlotRect r = rect;
    const double* const values = samples.values.data();
    std::optional<PixelPoint>* const out = points.data();
    for (std::int32_t i = 0; i <= r.plotWidth; ++i) {
        if (const auto row = valueRow(frame, r, values[i])) out[i] = PixelPoint{r.plotLeft + i, *row};
    }
    return points;
}

std::vector<std::optional<PixelPoint>> curvePath(const PlotFrame& frame, const PlotRect& rect, float start, int index) {
    PlotSamples samples{frame, {}};
    if (rect.plotWidth >= 0) {
        samples.values.reserve(static_cast<std::size_t>(rect.plotWidth) + 1);
        for (std::int32_t i = 0; i <= rect.plotWidth; ++i) {
            samples.values.push_back(evaluate(sampleAbscissa(frame, start, i), index));
        }
    }
    return curvePath(samples, rect);
}

}  // namespace kalmerostin
