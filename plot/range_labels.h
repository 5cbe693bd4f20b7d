#pragma once

#include <string>

#include "plot_frame.h"

namespace kalmerostin {

// Texts of the four range labels, each value with one decimal. Start and end
// are shown as entered, also when start is the greater.
struct RangeLabels {
    std::string xMin;
    std::string xMax;
    std::string yMax;
    std::string yMin;
};

RangeLabels rangeLabels(float start, float end, const PlotFrame& frame);

}  // namespace kalmerostin
