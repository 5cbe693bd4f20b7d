#include "scan_marks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "worked_example.h"

namespace kalmerostin {
namespace {

constexpr PlotRect rect = test::plotRect86lf;

// Every pixel a line paints: from its `from` up to, not including, its `to`.
bool paintsWithin(const MarkLine& m, const PixelRect& area) {
    const PixelPoint a = m.line.from, b = m.line.to;
    auto inside = [&](PixelPoint p) {
        return p.column >= area.left && p.column < area.left + area.width && p.row >= area.top &&
               p.row < area.top + area.height;
    };
    // The lines of the marks are upright or diagonal: their last painted
    // pixel is one step short of `to`.
    const PixelPoint last{b.column - (b.column > a.column) + (b.column < a.column),
                          b.row - (b.row > a.row) + (b.row < a.row)};
    return inside(a) && inside(last);
}

TEST(ScanMarks, ZeroIsACrossOnTheAxisWhereTheCurveMeetsIt) {
    const PlotFrame frame = computePlotFrame(0, 5, 1, rect);
    const auto marks = scanMarks(frame, rect, {{ScanKind::Zero, 2, 1.9f, 2.1f}});
    ASSERT_EQ(marks.size(), 2u);
    const std::int32_t c = *valueColumn(frame, 2), r = *axisRow(frame);
    EXPECT_EQ(marks[0], (MarkLine{{{c - 4, r - 4}, {c + 5, r + 5}}, green}));
    EXPECT_EQ(marks[1], (MarkLine{{{c - 4, r + 4}, {c + 5, r - 5}}, green}));
}

TEST(ScanMarks, PoleIsADashedUprightOverThePlot) {
    const PlotFrame frame = computePlotFrame(0, 5, 1, rect);
    const auto marks = scanMarks(frame, rect, {{ScanKind::Pole, 1, 0.9f, 1.1f}});
    ASSERT_GT(marks.size(), 10u);
    for (const MarkLine& m : marks) {
        EXPECT_EQ(m.colour, magenta);
        EXPECT_EQ(m.line.from.column, *valueColumn(frame, 1));
        EXPECT_EQ(m.line.to.column, m.line.from.column);
        EXPECT_TRUE(paintsWithin(m, drawingArea(rect)));
    }
    EXPECT_EQ(marks.front().line.from.row, rect.plotTop);
    EXPECT_GE(marks.back().line.to.row, rect.plotBottom - 3);
}

// On 2.5..5, x*x-4 stays above the axis, which is then off the plot: the
// diamond of a touching zero sits on the bottom edge. At the interval's
// ends, on or off the axis, the marks reach no farther than the drawing
// area.
TEST(ScanMarks, StayInTheDrawingAreaWhereverTheFindingIs) {
    for (const float start : {0.0f, 2.5f}) {
        const float end = 5;
        const PlotFrame frame = computePlotFrame(start, end, 1, rect);
        const auto marks = scanMarks(frame, rect,
                                     {{ScanKind::Touch, start, start, start + 0.1f},
                                      {ScanKind::Zero, end, end - 0.1f, end},
                                      {ScanKind::Pole, end, end - 0.1f, end}});
        ASSERT_GT(marks.size(), 6u);
        for (const MarkLine& m : marks) EXPECT_TRUE(paintsWithin(m, drawingArea(rect)));
        const MarkLine& diamondTop = marks[0];
        EXPECT_EQ(diamondTop.colour, orange);
        EXPECT_EQ(diamondTop.line.from.column, rect.plotLeft + 1);
        if (start > 2) {
            EXPECT_EQ(diamondTop.line.to.row, rect.plotBottom - 2);
        }
    }
}

}  // namespace
}  // namespace kalmerostin
