#include "plot/curve.h"

#include "core/functions.h"

namespace kalmerostin {

std::vector<std::optional<PixelPoint>> curvePath(const PlotFrame& frame, const PlotRect& rect, float start,
                                                 int index) {
    std::vector<std::optional<PixelPoint>> points;
    if (rect.plotWidth < 0) return points;
    points.reserve(static_cast<std::size_t>(rect.plotWidth) + 1);
    for (std::int32_t i = 0; i <= rect.plotWidth; ++i) {
        const double y = evaluate(sampleAbscissa(frame, start, i), index);
        if (const auto row = valueRow(frame, rect, y)) {
            points.push_back(PixelPoint{rect.plotLeft + i, *row});
        } else {
            points.push_back(std::nullopt);
        }
    }
    return points;
}

}  // namespace kalmerostin
