#include "plot/plot_frame.h"

#include <algorithm>

#include "core/functions.h"
#include "core/single.h"

namespace kalmerostin {

PlotSamples samplePlot(float start, float end, int index, const PlotRect& rect, bool* noFunction) {
    PlotSamples samples;
    PlotFrame& f = samples.frame;
    std::vector<double>& values = samples.values;
    f.span = single(static_cast<double>(end) - start);
    f.step = single(static_cast<double>(f.span) / rect.plotWidth);

    values.resize(rect.plotWidth >= 0 ? static_cast<std::size_t>(rect.plotWidth) + 1 : 1);
    // Three loops, so that only the evaluations cross a call: the
    // abscissas (floats, kept exactly as doubles), the values in their
    // place, and the extremes.
    double* const out = values.data();
    const std::int32_t last = std::max(rect.plotWidth, 0);
    for (std::int32_t i = 0; i <= last; ++i) out[i] = sampleAbscissa(f, start, i);
    for (std::int32_t i = 0; i <= last; ++i) out[i] = evaluate(static_cast<float>(out[i]), index, noFunction);
    float ymin = single(out[0]), ymax = ymin;
    for (std::int32_t i = 1; i <= rect.plotWidth; ++i) {
        // Unrounded values are compared with the stored float extremes, so a
        // value that rounds to the current extreme still replaces it.
        const double y = out[i];
        if (y > ymax) ymax = single(y);
        if (y < ymin) ymin = single(y);
    }
    f.ymin = ymin;
    f.ymax = ymax;

    f.yspan = single(static_cast<double>(f.ymax) - f.ymin);
    f.yPerPixel = single(static_cast<double>(f.yspan) / rect.plotHeight);
    f.x0 = single(rect.plotLeft - (static_cast<double>(start) / f.span) * rect.plotWidth);
    f.y0 = single(rect.plotTop + (static_cast<double>(f.ymax) / f.yspan) * rect.plotHeight);
    return samples;
}

PlotFrame computePlotFrame(float start, float end, int index, const PlotRect& rect, bool* noFunction) {
    return samplePlot(start, end, index, rect, noFunction).frame;
}

}  // namespace kalmerostin
