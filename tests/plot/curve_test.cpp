#include "curve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "builtin_functions.h"
#include "worked_example.h"

namespace kalmerostin {

void PrintTo(const PixelPoint& p, std::ostream* os) { *os << "(" << p.column << "," << p.row << ")"; }

namespace {

constexpr PlotRect rect = test::plotRect86lf;

std::vector<std::optional<PixelPoint>> curveOf(float start, float end, int index) {
    return curvePath(samplePlot(start, end, index, rect), rect);
}

TEST(CurvePath, SquareOnZeroToFive) {
    const PlotFrame f = computePlotFrame(0.0f, 5.0f, 1, rect);
    const auto curve = curveOf(0.0f, 5.0f, 1);
    ASSERT_EQ(curve.size(), 491u);
    EXPECT_EQ(curve.front(), test::curveStart);
    EXPECT_EQ(curve.back(), test::curveEnd);
    // It crosses the x axis where the function's root is.
    const auto rootColumn = valueColumn(f, 2.0f);
    ASSERT_TRUE(rootColumn.has_value());
    const auto atRoot = curve[static_cast<std::size_t>(*rootColumn - rect.plotLeft)];
    ASSERT_TRUE(atRoot.has_value());
    EXPECT_EQ(atRoot->row, axisRow(f));
}

// ymax is the float rounding of the greatest sample; the sample itself is
// used unrounded, and here it lies a hair above ymax, so its row truncates
// toward zero to one above the plot.
TEST(CurvePath, GreatestSampleCanBeOneRowAboveThePlot) {
    const PlotFrame f = computePlotFrame(0.0f, 0.02f, 3, rect);
    const auto curve = curveOf(0.0f, 0.02f, 3);
    ASSERT_EQ(curve.size(), 491u);
    EXPECT_GT(evaluate(sampleAbscissa(f, 0.0f, 490), 3), static_cast<double>(f.ymax));
    EXPECT_EQ(curve.back(), (PixelPoint{751, rect.plotTop - 1}));
}

struct CurveCase {
    const char* name;
    float start;
    float end;
    int index;
};

// On an ordinary plot every sample has a point, one per column from left to
// right, within the rectangle give or take the one row above it.
TEST(CurvePath, OnePointPerColumnInsideThePlot) {
    const CurveCase cases[] = {
        {"square", 0.0f, 5.0f, 1},
        {"square_reversed", 5.0f, 0.0f, 1},
        {"cubic", -6.0f, 2.0f, 2},
        {"cubic_steep", 0.0f, 100.0f, 2},
        {"sine", -5.0f, 5.0f, 3},
        {"sine_far", 100.0f, 101.0f, 3},
        {"sines_and_cosine", -3.0f, 3.0f, 4},
        {"cube_sine", 0.0f, 10.0f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotFrame f = computePlotFrame(c.start, c.end, c.index, rect);
        const auto curve = curveOf(c.start, c.end, c.index);
        ASSERT_EQ(curve.size(), static_cast<std::size_t>(rect.plotWidth) + 1);
        bool reachesTop = false, reachesBottom = false;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "sample " << i);
            ASSERT_TRUE(curve[i].has_value());
            EXPECT_EQ(curve[i]->column, rect.plotLeft + static_cast<std::int32_t>(i));
            EXPECT_GE(curve[i]->row, rect.plotTop - 1);
            EXPECT_LE(curve[i]->row, rect.plotBottom);
            reachesTop = reachesTop || curve[i]->row <= rect.plotTop;
            reachesBottom = reachesBottom || curve[i]->row >= rect.plotBottom - 1;
        }
        // The extremes are sampled at these very points, so the curve spans the plot.
        EXPECT_TRUE(reachesTop);
        EXPECT_TRUE(reachesBottom);

        // The curve is drawn from the frame's own samples: the function at
        // each sample abscissa.
        const PlotSamples samples = samplePlot(c.start, c.end, c.index, rect);
        EXPECT_EQ(std::memcmp(&samples.frame, &f, sizeof f), 0);
        ASSERT_EQ(samples.values.size(), curve.size());
        for (std::size_t i = 0; i < samples.values.size(); ++i) {
            EXPECT_EQ(samples.values[i], evaluate(sampleAbscissa(f, c.start, static_cast<std::int32_t>(i)), c.index));
        }
    }
}

// All samples equal: yPerPixel is 0 and no row is finite, so there is no
// point to draw through; the same for the no-function entry.
TEST(CurvePath, FlatSamplesHaveNoRows) {
    const CurveCase cases[] = {
        {"square_near_zero", -0.0001f, 0.0001f, 1},
        {"no_function", 0.0f, 5.0f, 0},
        {"start_equals_end", 2.0f, 2.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotFrame f = computePlotFrame(c.start, c.end, c.index, rect);
        ASSERT_EQ(f.yPerPixel, 0.0f);
        const auto curve = curveOf(c.start, c.end, c.index);
        ASSERT_EQ(curve.size(), 491u);
        for (const auto& p : curve) EXPECT_FALSE(p.has_value());
    }
}

}  // namespace
}  // namespace kalmerostin
