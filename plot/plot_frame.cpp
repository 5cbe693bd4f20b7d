#include "plot_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "single.h"

namespace kalmerostin {

PlotSamples samplePlot(float start, float end, const Function& function, const PlotRect& rect) {
    PlotSamples samples;
    PlotFrame& f = samples.frame;
    f.span = single(static_cast<double>(end) - start);
    f.step = single(static_cast<double>(f.span) / rect.plotWidth);

    // The five built in have a value everywhere; they keep the frame they
    // have always had, also where a huge abscissa makes a value overflow.
    const bool gaps = function.isOwn();
    bool first = true;
    const std::int32_t last = std::max(rect.plotWidth, 0);
    samples.values.reserve(static_cast<std::size_t>(last) + 1);
    for (std::int32_t i = 0; i <= last; ++i) {
        double y = function(sampleAbscissa(f, start, i));
        if (gaps && !std::isfinite(single(y))) {
            if (!std::isnan(y)) samples.overflow = true;
            samples.values.push_back(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        samples.values.push_back(y);
        // The first sample sets both extremes. Unrounded values are compared
        // with the stored float extremes, so a value that rounds to the
        // current extreme still replaces it.
        if (first) {
            first = false;
            f.ymin = f.ymax = single(y);
            continue;
        }
        if (y > f.ymax) f.ymax = single(y);
        if (y < f.ymin) f.ymin = single(y);
    }
    if (first) {
        samples.hasValues = false;
        f.ymin = f.ymax = std::numeric_limits<float>::quiet_NaN();
    }

    f.yspan = single(static_cast<double>(f.ymax) - f.ymin);
    f.yPerPixel = single(static_cast<double>(f.yspan) / rect.plotHeight);
    f.x0 = single(rect.plotLeft - (static_cast<double>(start) / f.span) * rect.plotWidth);
    f.y0 = single(rect.plotTop + (static_cast<double>(f.ymax) / f.yspan) * rect.plotHeight);
    return samples;
}

PlotFrame computePlotFrame(float start, float end, const Function& function, const PlotRect& rect) {
    return samplePlot(start, end, function, rect).frame;
}

}  // namespace kalmerostin
