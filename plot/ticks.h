#pragma once
// The two axes with their tick marks.
//
// Tick k of an axis stands at the value k * spacing. The ticks are counted
// from 0 up to the largest multiple at the positive end and from 0 down to
// the negative end; those whose pixel position lies inside the plot
// rectangle (bounds included) are returned, in order of counting, upward or
// rightward first. The tick at 0 belongs to both counts and so comes twice.
//
// The count can be astronomically long (function 2 on -1e6..1e6 has some
// 10^10 multiples of its spacing), so it is never walked one by one: the
// positions are monotone in k, which lets a binary search find the k that
// land inside the rectangle and, from each tick, the next k that lands on
// another pixel. Every position is still computed with the exact formula
// of the walk; ticks that fall on the same pixel as their neighbour are
// returned once.

#include <optional>
#include <vector>

#include "pixel.h"
#include "plot_frame.h"
#include "plot_rect.h"

namespace kalmerostin {

// The spacing from the tick ladder, or nothing when the value is too small
// for every rung (then the caller chooses; see chooseTickSpacings).
std::optional<float> yTickSpacing(float yspan);
std::optional<float> xTickSpacing(float span);

struct TickSpacings {
    float y = 0;
    float x = 0;
};

// Spacings for one drawing. Without a rung the y axis takes yspan itself and
// the x axis the spacing the y axis got when it was drawn, else yspan.
TickSpacings chooseTickSpacings(const PlotFrame& frame, bool yAxisDrawn);

// The axis first, then its ticks. Empty when the axis has no pixel.
std::vector<LineSegment> yAxisLines(const PlotFrame& frame, const PlotRect& rect, float spacing);
std::vector<LineSegment> xAxisLines(const PlotFrame& frame, const PlotRect& rect, float start, float end,
                                    float spacing);

}  // namespace kalmerostin
