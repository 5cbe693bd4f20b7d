/*
 * Fills RangeLabels by position, yMax before yMin; swapped strings would still compile.
 */
#include "range_labels.h"

#include "c_format.h"

namespace kalmerostin {

RangeLabels rangeLabels(float start, float end, const PlotFrame& frame) {
    return {formatFixed(start, 1), formatFixed(end, 1), formatFixed(frame.ymax, 1), formatFixed(frame.ymin, 1)};
}

}  // namespace kalmerostin
