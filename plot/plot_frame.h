#pragma once
// Sampling a function over the interval into the scale of the plot, and the
// mapping of abscissas to columns and of function values to rows.

#include <cstdint>
#include <optional>
#include <vector>

#include "evaluated_function.h"
#include "pixel.h"
#include "plot_rect.h"
#include "single.h"

namespace kalmerostin {

struct PlotFrame {
    float span = 0;       // end - start
    float step = 0;       // abscissa step from one pixel column to the next
    float ymin = 0;       // least sampled value
    float ymax = 0;       // greatest sampled value
    float yspan = 0;      // ymax - ymin
    float yPerPixel = 0;  // function-value step from one pixel row to the next
    float x0 = 0;         // fractional column of abscissa 0
    float y0 = 0;         // fractional row of function value 0
};

// A frame with the function's values at its plotWidth + 1 sample columns,
// left to right. The function is pure, so the curve is drawn from these
// values rather than from a second round of evaluations.
struct PlotSamples {
    PlotFrame frame;
    std::vector<double> values;  // NaN where an own function leaves a gap
    // Some sample of an own function has a value on the plot: without one
    // the frame's extremes are NaN and nothing has a row.
    bool hasValues = true;
    // Some sample of an own function was left out for a value beyond the
    // floats the scale is kept in.
    bool overflow = false;
};

// Evaluates the function at plotWidth + 1 samples. An own function may
// have no value at a sample (sqrt(x) for x < 0), or one that no float
// holds (exp(x) for x > 88.7, 1/x at 0): such a sample is a gap in the
// curve, and the frame comes from the samples that have values.
PlotSamples samplePlot(float start, float end, const Function& function, const PlotRect& rect);
PlotFrame computePlotFrame(float start, float end, const Function& function, const PlotRect& rect);

// Abscissa of sample column i: i * step + start, rounded to float.
inline float sampleAbscissa(const PlotFrame& frame, float start, std::int32_t i) {
    // The first sample is start itself, also when an infinite step would
    // make 0 * step a NaN.
    if (i == 0) return start;
    return single(static_cast<double>(i) * frame.step + start);
}

// These give no pixel when the frame is degenerate (start = end, or all
// samples equal) and the coordinate has no finite value.
inline std::optional<std::int32_t> valueColumn(const PlotFrame& frame, float v) {
    return toPixel(frame.x0 + static_cast<double>(v) / frame.step);
}
inline std::optional<std::int32_t> valueRow(const PlotFrame& frame, const PlotRect& rect, double y) {
    return toPixel(rect.plotTop + (frame.ymax - y) / frame.yPerPixel);
}
inline std::optional<std::int32_t> axisColumn(const PlotFrame& frame) { return toPixel(frame.x0); }
inline std::optional<std::int32_t> axisRow(const PlotFrame& frame) { return toPixel(frame.y0); }

}  // namespace kalmerostin
