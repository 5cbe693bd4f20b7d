#pragma once
// The marks of a scan for zeros on the plot, drawn over what is there: a
// zero as a small green cross where the curve meets the x axis, a touching
// zero as an orange diamond there, and a pole as a dashed magenta upright
// over the plot's height, where its asymptote stands. Where the x axis is
// off the plot, the crosses and diamonds sit on the plot's nearer edge.

#include <vector>

#include "pixel.h"
#include "plot_frame.h"
#include "plot_rect.h"
#include "scan.h"

namespace kalmerostin {

struct MarkLine {
    LineSegment line;  // its `from` pixel painted, its `to` pixel not
    Rgb colour;
    friend bool operator==(const MarkLine&, const MarkLine&) = default;
};

// The lines of the marks of `findings` on a plot of `frame` in `rect`, every
// pixel of them within the drawing area; a finding whose column has no
// pixel (a degenerate frame) has no mark.
std::vector<MarkLine> scanMarks(const PlotFrame& frame, const PlotRect& rect, const std::vector<ScanFinding>& findings);

}  // namespace kalmerostin
