#include "ticks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "curve.h"
#include "range_labels.h"
#include "worked_example.h"

namespace kalmerostin {

void PrintTo(const LineSegment& s, std::ostream* os) {
    *os << "(" << s.from.column << "," << s.from.row << ")-(" << s.to.column << "," << s.to.row << ")";
}

namespace {

constexpr PlotRect rect = test::plotRect86lf;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct LadderCase {
    const char* name;
    float value;
    std::optional<float> spacing;
};

// The first rung whose threshold the value strictly exceeds. The small
// thresholds are the double decimals, so the float under test may fall on
// either side of its decimal.
TEST(TickSpacing, YLadder) {
    const LadderCase cases[] = {
        {"far_above_top", 1e30f, 100000000.0f},
        {"infinite", inf, 100000000.0f},
        {"just_above_top", std::nextafter(200000000.0f, inf), 100000000.0f},
        {"top_threshold_goes_down", 200000000.0f, 10000000.0f},
        {"twenty_million", 20000000.0f, 1000000.0f},
        {"two_million", 2000000.0f, 100000.0f},
        {"two_hundred_thousand", 200000.0f, 10000.0f},
        {"twenty_thousand", 20000.0f, 1000.0f},
        {"two_thousand", 2000.0f, 100.0f},
        {"two_hundred", 200.0f, 10.0f},
        {"exactly_twenty", 20.0f, 1.0f},
        {"just_above_twenty", std::nextafter(20.0f, inf), 10.0f},
        {"exactly_two", 2.0f, 0.1f},
        {"float_point_two_is_above", 0.2f, 0.1f},
        {"float_point_oh_two_is_below", 0.02f, 0.001f},
        {"float_point_oh_oh_two_is_above", 0.002f, 0.001f},
        {"float_two_ten_thousandths_is_below", 0.0002f, 0.00001f},
        {"float_lowest_threshold_is_below", 0.00002f, std::nullopt},
        {"just_above_lowest", 0.0000201f, 0.00001f},
        {"zero", 0.0f, std::nullopt},
        {"negative", -5.0f, std::nullopt},
        {"not_a_number", nan, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(yTickSpacing(c.value), c.spacing);
    }
}

// The x ladder starts at the 2000 rung: a wider span never gets more than 1000.
TEST(TickSpacing, XLadder) {
    const LadderCase cases[] = {
        {"exactly_two_thousand", 2000.0f, 100.0f},
        {"just_above_two_thousand", std::nextafter(2000.0f, inf), 1000.0f},
        {"y_rung_not_used", 20000.0f, 1000.0f},
        {"million", 1000000.0f, 1000.0f},
        {"far_above", 1e30f, 1000.0f},
        {"infinite", inf, 1000.0f},
        {"ten", 10.0f, 1.0f},
        {"float_point_two_is_above", 0.2f, 0.1f},
        {"float_point_oh_two_is_below", 0.02f, 0.001f},
        {"float_lowest_threshold_is_below", 0.00002f, std::nullopt},
        {"start_above_end", -5.0f, std::nullopt},
        {"zero", 0.0f, std::nullopt},
        {"not_a_number", nan, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xTickSpacing(c.value), c.spacing);
    }
}

// Without a rung the y axis takes yspan itself; the x axis takes what the
// y axis got when there is a y axis, else yspan.
TEST(TickSpacing, ChosenWhenNoRungApplies) {
    struct Case {
        const char* name;
        float span;
        float yspan;
        bool yAxisDrawn;
        float y;
        float x;
    };
    const Case cases[] = {
        {"both_rungs", 5.0f, 25.0f, true, 10.0f, 1.0f},
        {"tiny_yspan", 5.0f, 0.00001f, true, 0.00001f, 1.0f},
        {"reversed_with_y_axis", -5.0f, 25.0f, true, 10.0f, 10.0f},
        {"reversed_without_y_axis", -5.0f, 25.0f, false, 10.0f, 25.0f},
        {"both_tiny_with_y_axis", 0.00001f, 0.000015f, true, 0.000015f, 0.000015f},
        {"both_tiny_without_y_axis", 0.00001f, 0.000015f, false, 0.000015f, 0.000015f},
        {"flat_reversed", -5.0f, 0.0f, true, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotFrame f;
        f.span = c.span;
        f.yspan = c.yspan;
        const TickSpacings s = chooseTickSpacings(f, c.yAxisDrawn);
        EXPECT_EQ(s.y, c.y);
        EXPECT_EQ(s.x, c.x);
    }
}

LineSegment yTick(const PlotFrame& f, std::int32_t row) {
    return {{static_cast<std::int32_t>(f.x0 - 3.0), row}, {static_cast<std::int32_t>(f.x0 + 3.0), row}};
}

LineSegment xTick(const PlotFrame& f, std::int32_t column) {
    return {{column, static_cast<std::int32_t>(f.y0 - 3.0)}, {column, static_cast<std::int32_t>(f.y0 + 3.0)}};
}

std::vector<LineSegment> yLines(const PlotFrame& f, const std::vector<std::int32_t>& rows) {
    const auto column = static_cast<std::int32_t>(f.x0);
    std::vector<LineSegment> lines{{{column, rect.plotTop}, {column, rect.plotBottom}}};
    for (std::int32_t r : rows) lines.push_back(yTick(f, r));
    return lines;
}

std::vector<LineSegment> xLines(const PlotFrame& f, const std::vector<std::int32_t>& columns) {
    const auto row = static_cast<std::int32_t>(f.y0);
    std::vector<LineSegment> lines{{{rect.plotLeft, row}, {rect.plotRight, row}}};
    for (std::int32_t c : columns) lines.push_back(xTick(f, c));
    return lines;
}

TEST(AxisLines, SquareOnZeroToFive) {
    const PlotFrame f = computePlotFrame(0.0f, 5.0f, 1, rect);
    const TickSpacings s = chooseTickSpacings(f, true);
    ASSERT_EQ(s.y, 10.0f);
    ASSERT_EQ(s.x, 1.0f);

    // The tick at 0 comes from both counts, so it is there twice.
    EXPECT_EQ(yAxisLines(f, rect, s.y), yLines(f, {432, 255, 77, 432}));
    EXPECT_EQ(xAxisLines(f, rect, 0.0f, 5.0f, s.x), xLines(f, {261, 359, 457, 555, 653, 751, 261}));
    EXPECT_EQ(yTick(f, 432), (LineSegment{{258, 432}, {264, 432}}));
    EXPECT_EQ(xTick(f, 359), (LineSegment{{359, 429}, {359, 435}}));
}

TEST(AxisLines, SineOnMinusFiveToFive) {
    const PlotFrame f = computePlotFrame(-5.0f, 5.0f, 3, rect);
    const TickSpacings s = chooseTickSpacings(f, true);
    ASSERT_EQ(s.y, 0.1f);
    ASSERT_EQ(s.x, 1.0f);

    EXPECT_EQ(xAxisLines(f, rect, -5.0f, 5.0f, s.x),
              xLines(f, {506, 555, 604, 653, 702, 751, 506, 457, 408, 359, 310, 261}));

    // k from 0 to 9 upward and from 0 to -9 downward: 0.999999821 / 0.1 is
    // just under 10.
    const auto y = yAxisLines(f, rect, s.y);
    ASSERT_EQ(y.size(), 1u + 10 + 10);
    EXPECT_EQ(y[1], yTick(f, 282));
    EXPECT_EQ(y[11], yTick(f, 282));
    for (std::size_t i = 2; i <= 10; ++i) EXPECT_LT(y[i].from.row, y[i - 1].from.row);
    for (std::size_t i = 12; i <= 20; ++i) EXPECT_GT(y[i].from.row, y[i - 1].from.row);
}

// The span is the float just below 0.02, so the spacing is 0.001 and the
// count stops at k = 19: twenty ticks, none at the right edge.
TEST(AxisLines, SineOnZeroToTwoHundredthsHasTwentyXTicks) {
    const PlotFrame f = computePlotFrame(0.0f, 0.02f, 3, rect);
    const TickSpacings s = chooseTickSpacings(f, true);
    ASSERT_EQ(s.x, 0.001f);
    const auto x = xAxisLines(f, rect, 0.0f, 0.02f, s.x);
    ASSERT_EQ(x.size(), 1u + 20 + 1);
    EXPECT_EQ(x[1].from.column, 261);
    for (std::size_t i = 2; i <= 20; ++i) EXPECT_GT(x[i].from.column, x[i - 1].from.column);
    EXPECT_LT(x[20].from.column, 751);
    EXPECT_EQ(x[21].from.column, 261);
}

// A frame built by hand so that positions are exact: ticks on every edge of
// the rectangle are returned.
PlotFrame exactFrame(float x0, float y0) {
    PlotFrame f;
    f.span = 490;
    f.step = 1;
    f.ymin = 0;
    f.ymax = 444;
    f.yspan = 444;
    f.yPerPixel = 1;
    f.x0 = x0;
    f.y0 = y0;
    return f;
}

TEST(AxisLines, TicksOnTheEdgesAreReturned) {
    const PlotFrame f = exactFrame(261, 504);
    EXPECT_EQ(yAxisLines(f, rect, 111), yLines(f, {504, 393, 282, 171, 60, 504}));
    EXPECT_EQ(xAxisLines(f, rect, 0, 490, 245), xLines(f, {261, 506, 751, 261}));
}

// The test is on the position, not on its pixel: 504.5 and 751.25 would
// truncate into the rectangle but lie outside it.
TEST(AxisLines, TicksJustBeyondTheEdgesAreNot) {
    const PlotFrame f = exactFrame(261.25f, 504.5f);
    EXPECT_EQ(yAxisLines(f, rect, 111), yLines(f, {393, 282, 171, 60}));
    EXPECT_EQ(xAxisLines(f, rect, 0, 490, 245), xLines(f, {261, 506, 261}));
}

// The count ends at the bound even where the next multiple would still lie
// inside the rectangle: k <= n, not rounded to the nearest.
TEST(AxisLines, CountStopsAtTheBound) {
    PlotFrame f = exactFrame(506, 282);
    f.ymax = 2.6f;
    f.ymin = -2.6f;
    EXPECT_EQ(yAxisLines(f, rect, 1), yLines(f, {282, 281, 280, 282, 283, 284}));
    EXPECT_EQ(xAxisLines(f, rect, -2.6f, 2.6f, 1), xLines(f, {506, 507, 508, 506, 505, 504}));
    // A bound on the wrong side of 0 gives no tick at all, not even at k = 0.
    f.ymin = 0.5f;
    EXPECT_EQ(yAxisLines(f, rect, 1), yLines(f, {282, 281, 280}));
    EXPECT_EQ(xAxisLines(f, rect, 0.5f, 2.6f, 1), xLines(f, {506, 507, 508}));
}

// All values above 0: the x axis row is below the plot, the downward count
// has a positive bound and gives nothing, and of the upward count only those
// that climb into the rectangle are returned: the first lands exactly on the
// bottom edge, the last on the top row.
TEST(AxisLines, ZeroRowBelowThePlot) {
    const PlotFrame f = computePlotFrame(-5.0f, -3.0f, 1, rect);
    ASSERT_GT(f.y0, rect.plotBottom);
    const auto y = yAxisLines(f, rect, chooseTickSpacings(f, true).y);
    ASSERT_EQ(y.size(), 1u + 17);  // k = 5 .. 21
    EXPECT_EQ(y[1].from.row, rect.plotBottom);
    EXPECT_EQ(y.back().from.row, rect.plotTop);
}

// The count as the drawing defines it, k by k from 0 to the bound, one tick
// per run of equal pixels: the reference for the searching walk.
std::vector<std::int32_t> walkedYRows(const PlotFrame& f, float spacing, bool upward) {
    std::vector<std::int32_t> rows;
    const float n = static_cast<float>((upward ? f.ymax : f.ymin) / static_cast<double>(spacing));
    if (std::abs(n) > 1e6f) {
        ADD_FAILURE() << "count too long for the reference: " << n;
        return rows;
    }
    for (std::int64_t k = 0; upward ? k <= n : k >= n; k += upward ? 1 : -1) {
        const float t = static_cast<float>(f.y0 - static_cast<double>(k) * spacing / f.yPerPixel);
        if (!(rect.plotTop <= t && t <= rect.plotBottom)) continue;
        const auto row = static_cast<std::int32_t>(t);
        if (rows.empty() || rows.back() != row) rows.push_back(row);
    }
    return rows;
}

std::vector<std::int32_t> walkedXColumns(const PlotFrame& f, float start, float end, float spacing, bool rightward) {
    std::vector<std::int32_t> columns;
    const float n = static_cast<float>((rightward ? end : start) / static_cast<double>(spacing));
    if (std::abs(n) > 1e6f) {
        ADD_FAILURE() << "count too long for the reference: " << n;
        return columns;
    }
    for (std::int64_t k = 0; rightward ? k <= n : k >= n; k += rightward ? 1 : -1) {
        const float t = static_cast<float>(f.x0 + static_cast<double>(k) * spacing / f.step);
        if (!(rect.plotLeft <= t && t <= rect.plotRight)) continue;
        const auto column = static_cast<std::int32_t>(t);
        if (columns.empty() || columns.back() != column) columns.push_back(column);
    }
    return columns;
}

template <class T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both axes' ticks, upward and downward from 0, as the count one by one
// gives them.
void expectTicksAsCounted(const PlotFrame& f, float start, float end, const TickSpacings& s) {
    EXPECT_EQ(yAxisLines(f, rect, s.y), yLines(f, joined(walkedYRows(f, s.y, true), walkedYRows(f, s.y, false))));
    EXPECT_EQ(xAxisLines(f, rect, start, end, s.x),
              xLines(f, joined(walkedXColumns(f, start, end, s.x, true), walkedXColumns(f, start, end, s.x, false))));
}

struct IntervalCase {
    const char* name;
    float start;
    float end;
    int index;
};

void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }

class TickWalk : public testing::TestWithParam<IntervalCase> {};

TEST_P(TickWalk, SameTicksAsCountingOneByOne) {
    const IntervalCase& c = GetParam();
    const PlotFrame f = computePlotFrame(c.start, c.end, c.index, rect);
    for (bool yAxisDrawn : {true, false}) {
        SCOPED_TRACE(yAxisDrawn ? "with y axis" : "without y axis");
        expectTicksAsCounted(f, c.start, c.end, chooseTickSpacings(f, yAxisDrawn));
    }
}

const IntervalCase ordinaryIntervals[] = {
    {"square", 0.0f, 5.0f, 1},
    {"square_symmetric", -3.0f, 3.0f, 1},
    {"square_reversed", 5.0f, 0.0f, 1},
    {"square_falling_positive", -5.0f, -3.0f, 1},
    {"square_falling_reversed", -3.0f, -5.0f, 1},
    {"square_axis_left_of_plot", 2.5f, 3.0f, 1},
    // Spacing 1000 on a span of 10^6: ticks under a pixel apart.
    {"square_dense", 0.0f, 1000000.0f, 1},
    {"cubic_wide", -6.0f, 2.0f, 2},
    {"cubic_steep", 0.0f, 100.0f, 2},
    {"cubic_thousand", -1000.0f, 1000.0f, 2},
    {"sine", -5.0f, 5.0f, 3},
    {"sine_small", 0.0f, 0.02f, 3},
    {"sine_far", 100.0f, 101.0f, 3},
    {"sine_tiny", -0.0001f, 0.0001f, 3},
    {"sines_and_cosine", -3.0f, 3.0f, 4},
    {"cube_sine", -2.0f, 2.0f, 5},
    {"cube_sine_wide", 0.0f, 10.0f, 5},
};

INSTANTIATE_TEST_SUITE_P(OrdinaryIntervals, TickWalk, testing::ValuesIn(ordinaryIntervals),
                         [](const auto& info) { return std::string(info.param.name); });

// The same comparison over many intervals of every function, start and end
// drawn from a fixed pseudo-random sequence, kept to counts the reference
// can walk.
TEST(TickWalk, SameTicksOverASweepOfIntervals) {
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / (1u << 24);  // [0, 1)
    };
    int compared = 0;
    for (int i = 0; i < 400; ++i) {
        const int index = 1 + i % 5;
        const double scale = std::pow(10.0, -3 + 6 * next());
        const auto start = static_cast<float>((next() - 0.7) * scale);
        const auto end = static_cast<float>(start + (next() - 0.1) * scale);
        const PlotFrame f = computePlotFrame(start, end, index, rect);
        const TickSpacings s = chooseTickSpacings(f, true);
        const double longest =
            std::max({std::abs(f.ymax / static_cast<double>(s.y)), std::abs(f.ymin / static_cast<double>(s.y)),
                      std::abs(start / static_cast<double>(s.x)), std::abs(end / static_cast<double>(s.x))});
        if (!(longest < 1e5) || !std::isfinite(f.x0) || !std::isfinite(f.y0) || std::abs(f.x0) > 1e9 ||
            std::abs(f.y0) > 1e9) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "function " << index << " on " << start << " .. " << end);
        ++compared;
        expectTicksAsCounted(f, start, end, s);
    }
    EXPECT_GT(compared, 200) << "the sweep should mostly compare, not skip";
}

// About 10^10 multiples of the spacing on each side: the drawing must still
// end at once. The ticks lie far closer than a pixel, so every row and every
// column from the axis to the edge gets exactly one, in counting order.
TEST(AxisLines, CubicOverMinusToPlusAMillion) {
    const PlotFrame f = computePlotFrame(-1000000.0f, 1000000.0f, 2, rect);
    const TickSpacings s = chooseTickSpacings(f, true);
    ASSERT_EQ(s.y, 100000000.0f);
    ASSERT_EQ(s.x, 1000.0f);
    ASSERT_EQ(axisRow(f), 282);
    ASSERT_EQ(axisColumn(f), 506);

    // The lowest multiple, about -10^18, lies just above the bottom edge.
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 282; r >= rect.plotTop; --r) rows.push_back(r);
    for (std::int32_t r = 282; r <= rect.plotBottom - 1; ++r) rows.push_back(r);
    EXPECT_EQ(yAxisLines(f, rect, s.y), yLines(f, rows));

    std::vector<std::int32_t> columns;
    for (std::int32_t c = 506; c <= rect.plotRight; ++c) columns.push_back(c);
    for (std::int32_t c = 506; c >= rect.plotLeft; --c) columns.push_back(c);
    EXPECT_EQ(xAxisLines(f, rect, -1000000.0f, 1000000.0f, s.x), xLines(f, columns));
}

// Inputs with no sensible plot must still give a bounded drawing with every
// tick inside the rectangle, and no undefined float-to-int conversion (the
// sanitizer build checks that).
class DegenerateInterval : public testing::TestWithParam<IntervalCase> {};

TEST_P(DegenerateInterval, BoundedAndInside) {
    const IntervalCase& c = GetParam();
    const PlotFrame f = computePlotFrame(c.start, c.end, c.index, rect);
    for (bool yAxisDrawn : {true, false}) {
        SCOPED_TRACE(yAxisDrawn ? "with y axis" : "without y axis");
        const TickSpacings s = chooseTickSpacings(f, yAxisDrawn);

        const auto y = yAxisLines(f, rect, s.y);
        EXPECT_LE(y.size(), 1u + 2 * (rect.plotHeight + 1));
        if (!y.empty()) {
            EXPECT_EQ(y[0].from.column, axisColumn(f));
        }
        for (std::size_t i = 1; i < y.size(); ++i) {
            EXPECT_EQ(y[i].from.row, y[i].to.row);
            EXPECT_GE(y[i].from.row, rect.plotTop);
            EXPECT_LE(y[i].from.row, rect.plotBottom);
        }

        const auto x = xAxisLines(f, rect, c.start, c.end, s.x);
        EXPECT_LE(x.size(), 1u + 2 * (rect.plotWidth + 1));
        if (!x.empty()) {
            EXPECT_EQ(x[0].from.row, axisRow(f));
        }
        for (std::size_t i = 1; i < x.size(); ++i) {
            EXPECT_EQ(x[i].from.column, x[i].to.column);
            EXPECT_GE(x[i].from.column, rect.plotLeft);
            EXPECT_LE(x[i].from.column, rect.plotRight);
        }
    }

    const auto curve = curvePath(samplePlot(c.start, c.end, c.index, rect), rect);
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(rect.plotWidth) + 1);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i]) {
            EXPECT_EQ(curve[i]->column, rect.plotLeft + static_cast<std::int32_t>(i));
        }
    }
    const RangeLabels labels = rangeLabels(c.start, c.end, f);
    EXPECT_FALSE(labels.xMin.empty());
    EXPECT_FALSE(labels.yMin.empty());
}

const IntervalCase degenerateIntervals[] = {
    {"start_equals_end_at_zero", 0.0f, 0.0f, 1},
    {"start_equals_end_at_root", 2.0f, 2.0f, 1},
    {"start_equals_end_sine", 5.0f, 5.0f, 3},
    {"all_samples_equal", -0.0001f, 0.0001f, 1},
    {"no_function", 0.0f, 5.0f, 0},
    {"no_function_reversed", 5.0f, -5.0f, 0},
    {"span_one_ulp", 1.0f, std::nextafter(1.0f, 2.0f), 1},
    {"step_underflows", 0.0f, std::numeric_limits<float>::denorm_min(), 3},
    // An end typed as 1e39 is stored as an infinity.
    {"infinite_end", 0.0f, inf, 1},
    {"infinite_start", -inf, 0.0f, 3},
    {"both_infinite", -inf, inf, 1},
    {"reversed_infinite", inf, -inf, 2},
    {"nan_start", nan, 5.0f, 1},
    {"nan_end", 0.0f, nan, 2},
    {"huge_square", -1e30f, 1e30f, 1},
    {"huge_cubic", -1e30f, 1e30f, 2},
    {"huge_cube_sine", -1e30f, 1e30f, 5},
    {"huge_reversed", 1e30f, -1e30f, 4},
    {"huge_one_sided", 1e30f, 3e30f, 3},
    {"cubic_million", -1000000.0f, 1000000.0f, 2},
    {"square_ten_million_one_sided", 0.0f, 1e7f, 1},
};

INSTANTIATE_TEST_SUITE_P(Inputs, DegenerateInterval, testing::ValuesIn(degenerateIntervals),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a finite x0 (start = end) there is no y axis, and without a finite
// y0 (all samples equal) no x axis.
TEST(AxisLines, NoAxisWithoutAFinitePosition) {
    for (float v : {0.0f, 2.0f, -7.0f}) {
        SCOPED_TRACE(v);
        const PlotFrame f = computePlotFrame(v, v, 1, rect);
        EXPECT_TRUE(yAxisLines(f, rect, chooseTickSpacings(f, false).y).empty());
    }
    const PlotFrame flat = computePlotFrame(-0.0001f, 0.0001f, 1, rect);
    const TickSpacings s = chooseTickSpacings(flat, true);
    EXPECT_TRUE(xAxisLines(flat, rect, -0.0001f, 0.0001f, s.x).empty());
    // The y axis is there, but a spacing of 0 and an infinite y0 give no tick.
    EXPECT_EQ(yAxisLines(flat, rect, s.y).size(), 1u);
}

// Spacings the ladder never gives, handed in directly: the walk must still end.
TEST(AxisLines, UnusableSpacingEnds) {
    const PlotFrame f = computePlotFrame(-5.0f, 5.0f, 3, rect);
    for (float spacing : {0.0f, -1.0f, inf, nan, std::numeric_limits<float>::denorm_min()}) {
        SCOPED_TRACE(spacing);
        const auto y = yAxisLines(f, rect, spacing);
        const auto x = xAxisLines(f, rect, -5.0f, 5.0f, spacing);
        EXPECT_LE(y.size(), 1u + 2 * (rect.plotHeight + 1));
        EXPECT_LE(x.size(), 1u + 2 * (rect.plotWidth + 1));
    }
}

}  // namespace
}  // namespace kalmerostin
