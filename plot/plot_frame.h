#pragma once
// Sampling a function over the interval into the scale of the plot, and the
// mapping of abscissas to columns and of function values to rows.

#include <cstdint>
#include <optional>

#include "plot/plot_rect.h"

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

// Evaluates the function at plotWidth + 1 samples; evaluating the no-function
// entry raises *noFunction (see evaluate).
PlotFrame computePlotFrame(float start, float end, int index, const PlotRect& rect, bool* noFunction = nullptr);

// Abscissa of sample column i: i * step + start, rounded to float.
float sampleAbscissa(const PlotFrame& frame, float start, std::int32_t i);

// These give no pixel when the frame is degenerate (start = end, or all
// samples equal) and the coordinate has no finite value.
std::optional<std::int32_t> valueColumn(const PlotFrame& frame, float v);
std::optional<std::int32_t> valueRow(const PlotFrame& frame, const PlotRect& rect, double y);
std::optional<std::int32_t> axisColumn(const PlotFrame& frame);
std::optional<std::int32_t> axisRow(const PlotFrame& frame);

}  // namespace kalmerostin
