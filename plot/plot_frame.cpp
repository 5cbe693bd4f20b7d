#include "plot/plot_frame.h"

#include "core/functions.h"
#include "core/single.h"
#include "plot/pixel.h"

namespace kalmerostin {

float sampleAbscissa(const PlotFrame& frame, float start, std::int32_t i) {
    // The first sample is start itself, also when an infinite step would
    // make 0 * step a NaN.
    if (i == 0) return start;
    return single(static_cast<double>(i) * frame.step + start);
}

PlotFrame computePlotFrame(float start, float end, int index, const PlotRect& rect, bool* noFunction) {
    PlotFrame f;
    f.span = single(static_cast<double>(end) - start);
    f.step = single(static_cast<double>(f.span) / rect.plotWidth);

    const double first = evaluate(sampleAbscissa(f, start, 0), index, noFunction);
    f.ymin = f.ymax = single(first);
    for (std::int32_t i = 1; i <= rect.plotWidth; ++i) {
        const double y = evaluate(sampleAbscissa(f, start, i), index, noFunction);
        // Unrounded values are compared with the stored float extremes, so a
        // value that rounds to the current extreme still replaces it.
        if (y > f.ymax) f.ymax = single(y);
        if (y < f.ymin) f.ymin = single(y);
    }

    f.yspan = single(static_cast<double>(f.ymax) - f.ymin);
    f.yPerPixel = single(static_cast<double>(f.yspan) / rect.plotHeight);
    f.x0 = single(rect.plotLeft - (static_cast<double>(start) / f.span) * rect.plotWidth);
    f.y0 = single(rect.plotTop + (static_cast<double>(f.ymax) / f.yspan) * rect.plotHeight);
    return f;
}

std::optional<std::int32_t> valueColumn(const PlotFrame& frame, float v) {
    return toPixel(frame.x0 + static_cast<double>(v) / frame.step);
}

std::optional<std::int32_t> valueRow(const PlotFrame& frame, const PlotRect& rect, double y) {
    return toPixel(rect.plotTop + (frame.ymax - y) / frame.yPerPixel);
}

std::optional<std::int32_t> axisColumn(const PlotFrame& frame) { return toPixel(frame.x0); }

std::optional<std::int32_t> axisRow(const PlotFrame& frame) { return toPixel(frame.y0); }

}  // namespace kalmerostin
