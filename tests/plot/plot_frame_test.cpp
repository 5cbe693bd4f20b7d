#include "plot_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "builtin_functions.h"
#include "expression.h"
#include "pixel.h"
#include "range_labels.h"
#include "single.h"
#include "worked_example.h"

namespace kalmerostin {
namespace {

constexpr PlotRect rect = test::plotRect86lf;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The abscissa of sample column i on start..end.
float sampleAt(float start, float end, std::int32_t i) {
    return sampleAbscissa(computePlotFrame(start, end, 1, rect), start, i);
}

TEST(ComputePlotFrame, SquareOnZeroToFive) {
    const PlotFrame f = computePlotFrame(0.0f, 5.0f, 1, rect);
    EXPECT_EQ(f.span, 5.0f);
    EXPECT_EQ(f.step, single(5.0 / 490));
    EXPECT_EQ(f.ymin, -4.0f);
    EXPECT_EQ(f.ymax, 21.0f);
    EXPECT_EQ(f.yspan, 25.0f);
    EXPECT_EQ(f.yPerPixel, single(25.0 / 444));
    EXPECT_EQ(f.x0, 261.0f);
    EXPECT_EQ(f.y0, single(60 + 444 * 21.0 / 25));
    EXPECT_EQ(axisColumn(f), 261);
    EXPECT_EQ(axisRow(f), 432);

    EXPECT_EQ(sampleAbscissa(f, 0.0f, 0), 0.0f);
    EXPECT_EQ(sampleAbscissa(f, 0.0f, 490), 5.0f);
}

struct FrameCase {
    const char* name;
    float start;
    float end;
    int index;
    PlotFrame expected;
    std::int32_t axisColumn;
    std::int32_t axisRow;
};

// Every field to the bit, from the sampling's own roundings: the sample
// abscissas and the stored extremes rounded to float, and y0 and yPerPixel
// taken from the float yspan (which differs from ymax - ymin in double for
// sine_far, sines_and_cosine and cubic_steep). The axes may fall off the
// plot: they still have their pixel, the caller decides what to draw.
TEST(ComputePlotFrame, FieldsAndAxes) {
    const FrameCase cases[] = {
        {"square_reversed",
         5.0f,
         0.0f,
         1,
         {-5.0f, -0.0102040814f, -4.0f, 21.0f, 25.0f, 0.0563063063f, 751.0f, 432.959991f},
         751,
         432},
        // Only falling, all above 0: ymax is the value at start and the
        // x axis lies below the plot, the y axis right of it.
        {"square_falling_positive",
         -5.0f,
         -3.0f,
         1,
         {2.0f, 0.00408163248f, 5.0f, 21.0f, 16.0f, 0.0360360369f, 1486.0f, 642.75f},
         1486,
         642},
        {"sine_symmetric",
         -5.0f,
         5.0f,
         3,
         {10.0f, 0.0204081628f, -0.999999821f, 0.999999821f, 1.99999964f, 0.00450450368f, 506.0f, 282.0f},
         506,
         282},
        // sin 0 = 0 is the least sample: the x axis is the bottom edge.
        {"sine_small",
         0.0f,
         0.02f,
         3,
         {0.0199999996f, 4.08163251e-05f, 0.0f, 0.0199986659f, 0.0199986659f, 4.50420412e-05f, 261.0f, 504.0f},
         261,
         504},
        {"sine_far",
         100.0f,
         101.0f,
         3,
         {1.0f, 0.00204081624f, -0.506365657f, 0.452025801f, 0.958391428f, 0.00215853914f, -48739.0f, 269.412811f},
         -48739,
         269},
        {"sines_and_cosine",
         -3.0f,
         3.0f,
         4,
         {6.0f, 0.0122448979f, -4.15185499f, 3.72551322f, 7.87736797f, 0.0177418198f, 506.0f, 269.984833f},
         506,
         269},
        {"cube_sine",
         0.0f,
         10.0f,
         5,
         {10.0f, 0.0204081628f, -7.78461504f, 7.78927565f, 15.5738907f, 0.0350763313f, 261.0f, 282.066437f},
         261,
         282},
        {"cubic_steep",
         0.0f,
         100.0f,
         2,
         {100.0f, 0.20408164f, -4.19141674f, 1049796.0f, 1049800.25f, 2364.41504f, 261.0f, 503.998199f},
         261,
         503},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotFrame f = computePlotFrame(c.start, c.end, c.index, rect);
        EXPECT_EQ(f.span, c.expected.span);
        EXPECT_EQ(f.step, c.expected.step);
        EXPECT_EQ(f.ymin, c.expected.ymin);
        EXPECT_EQ(f.ymax, c.expected.ymax);
        EXPECT_EQ(f.yspan, c.expected.yspan);
        EXPECT_EQ(f.yPerPixel, c.expected.yPerPixel);
        EXPECT_EQ(f.x0, c.expected.x0);
        EXPECT_EQ(f.y0, c.expected.y0);
        EXPECT_EQ(axisColumn(f), c.axisColumn);
        EXPECT_EQ(axisRow(f), c.axisRow);
    }
}

TEST(ComputePlotFrame, NoFunctionFlattensThePlot) {
    const PlotFrame f = computePlotFrame(0.0f, 5.0f, 0, rect);
    EXPECT_EQ(f.ymin, 1.0f);
    EXPECT_EQ(f.ymax, 1.0f);
    EXPECT_EQ(f.yspan, 0.0f);
    EXPECT_EQ(axisRow(f), std::nullopt);
}

// An own function's samples without a value, or with one no float holds,
// are gaps: the frame comes from the others, and a frame without any
// sample that has a value has no extremes at all.
TEST(SamplePlot, AnOwnFunctionsGapsAreLeftOut) {
    struct Case {
        const char* expression;
        float start;
        float end;
        std::size_t gaps;
        bool overflow;
        float ymin;  // NaN: no sample has a value
        float ymax;
    };
    const Case cases[] = {
        // Half a plot without values: the frame is that of the other half.
        {"sqrt(x)", -1.0f, 4.0f, 99, false, single(std::sqrt(static_cast<double>(sampleAt(-1.0f, 4.0f, 99)))), 2.0f},
        // The first sample has none: it sets no extreme.
        {"log(x)", 0.0f, 10.0f, 1, true, single(std::log10(static_cast<double>(sampleAt(0.0f, 10.0f, 1)))), 1.0f},
        // Beyond 88.72 exp(x) is more than any float.
        {"exp(x)", 0.0f, 1000.0f, 447, true, 1.0f, single(std::exp(static_cast<double>(sampleAt(0.0f, 1000.0f, 43))))},
        {"exp(x)", 100.0f, 1000.0f, 491, true, nan, nan},
        {"sqrt(x)", -5.0f, -1.0f, 491, false, nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        ExpressionError error;
        const auto own = Expression::parse(c.expression, error);
        ASSERT_TRUE(own);
        const PlotSamples samples = samplePlot(c.start, c.end, Function(*own), rect);
        ASSERT_EQ(samples.values.size(), 491u);
        EXPECT_EQ(std::count_if(samples.values.begin(), samples.values.end(), [](double y) { return std::isnan(y); }),
                  static_cast<std::ptrdiff_t>(c.gaps));
        EXPECT_EQ(samples.overflow, c.overflow);
        EXPECT_EQ(samples.hasValues, !std::isnan(c.ymin));
        if (std::isnan(c.ymin)) {
            EXPECT_TRUE(std::isnan(samples.frame.ymin));
            EXPECT_TRUE(std::isnan(samples.frame.ymax));
            EXPECT_EQ(axisRow(samples.frame), std::nullopt);
            continue;
        }
        EXPECT_EQ(samples.frame.ymin, c.ymin);
        EXPECT_EQ(samples.frame.ymax, c.ymax);
        EXPECT_TRUE(std::isfinite(samples.frame.yPerPixel));
    }
}

// The five built in keep the frame they always had, also where a huge
// abscissa takes a value beyond the floats.
TEST(SamplePlot, BuiltInsKeepEverySample) {
    const PlotSamples samples = samplePlot(0.0f, 1e20f, 1, rect);
    EXPECT_TRUE(samples.hasValues);
    EXPECT_FALSE(samples.overflow);
    EXPECT_EQ(samples.frame.ymin, -4.0f);
    EXPECT_EQ(samples.frame.ymax, inf);
    EXPECT_EQ(samples.values.back(), evaluate(1e20f, 1));
    EXPECT_GT(samples.values.back(), 1e40);
}

// i * step + start is rounded to float once: rounding the product first
// moves about half the samples of an interval like -5..5 by one float.
TEST(SampleAbscissa, RoundedOnceFromTheExactSum) {
    struct Case {
        const char* name;
        float start;
        float end;
        std::int32_t i;
        float expected;
    };
    const Case cases[] = {
        {"first_is_start", -5.0f, 5.0f, 0, -5.0f},
        {"sample_25", -5.0f, 5.0f, 25, -4.48979616f},
        {"sample_26", -5.0f, 5.0f, 26, -4.46938753f},
        {"middle_misses_zero", -5.0f, 5.0f, 245, -1.02445483e-07f},
        {"last_is_end", -5.0f, 5.0f, 490, 5.0f},
        {"far_sample_408", 100.0f, 101.0f, 408, 100.832649f},
        {"far_sample_489", 100.0f, 101.0f, 489, 100.997963f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotFrame f = computePlotFrame(c.start, c.end, 3, rect);
        EXPECT_EQ(sampleAbscissa(f, c.start, c.i), c.expected);
    }
}

// The mapping the compute command uses to draw chords over the curve.
TEST(ValueMapping, SquareOnZeroToFive) {
    const PlotFrame f = computePlotFrame(0.0f, 5.0f, 1, rect);
    EXPECT_EQ(valueColumn(f, 0.0f), 261);
    EXPECT_EQ(valueColumn(f, 0.8f), 339);
    EXPECT_EQ(valueColumn(f, 5.0f), 751);
    EXPECT_EQ(valueRow(f, rect, 21.0), 60);
    EXPECT_EQ(valueRow(f, rect, 0.0), 432);
    EXPECT_EQ(valueRow(f, rect, -3.36), 492);
    EXPECT_EQ(valueRow(f, rect, -4.0), 504);
}

// A coordinate without a finite value has no pixel, and asking for it is
// safe: no undefined conversion of a NaN or an infinity to int.
TEST(ValueMapping, NoPixelWithoutAFiniteCoordinate) {
    const PlotFrame pointInterval = computePlotFrame(2.0f, 2.0f, 1, rect);
    EXPECT_EQ(valueColumn(pointInterval, 2.0f), std::nullopt);
    EXPECT_EQ(axisColumn(pointInterval), std::nullopt);

    const PlotFrame flat = computePlotFrame(-0.0001f, 0.0001f, 1, rect);
    EXPECT_EQ(flat.yspan, 0.0f);
    EXPECT_EQ(valueRow(flat, rect, -4.0), std::nullopt);
    EXPECT_EQ(valueRow(flat, rect, 0.0), std::nullopt);
    EXPECT_EQ(axisRow(flat), std::nullopt);

    const PlotFrame ordinary = computePlotFrame(0.0f, 5.0f, 1, rect);
    EXPECT_EQ(valueColumn(ordinary, nan), std::nullopt);
    EXPECT_EQ(valueColumn(ordinary, inf), std::nullopt);
    EXPECT_EQ(valueColumn(ordinary, 1e30f), std::nullopt);
    EXPECT_EQ(valueRow(ordinary, rect, std::nan("")), std::nullopt);
    EXPECT_EQ(valueRow(ordinary, rect, -1e300), std::nullopt);
}

TEST(ToPixel, TruncatesTowardZeroWithinInt32) {
    struct Case {
        const char* name;
        double value;
        std::optional<std::int32_t> pixel;
    };
    const Case cases[] = {
        {"zero", 0.0, 0},
        {"positive_fraction", 0.99, 0},
        {"negative_fraction", -0.99, 0},
        {"negative", -1.5, -1},
        {"row", 432.96, 432},
        {"largest", 2147483647.9, 2147483647},
        {"just_beyond_largest", 2147483648.0, std::nullopt},
        {"smallest", -2147483648.9, -2147483647 - 1},
        {"just_beyond_smallest", -2147483649.0, std::nullopt},
        {"huge", 1e300, std::nullopt},
        {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
        {"minus_infinity", -std::numeric_limits<double>::infinity(), std::nullopt},
        {"not_a_number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toPixel(c.value), c.pixel);
    }
}

TEST(RangeLabels, OneDecimalOfStartEndAndExtremes) {
    struct Case {
        const char* name;
        float start;
        float end;
        int index;
        const char* xMin;
        const char* xMax;
        const char* yMax;
        const char* yMin;
    };
    const Case cases[] = {
        {"square", 0.0f, 5.0f, 1, "0.0", "5.0", "21.0", "-4.0"},
        // Start and end as entered, not sorted.
        {"square_reversed", 5.0f, 0.0f, 1, "5.0", "0.0", "21.0", "-4.0"},
        {"sine", -5.0f, 5.0f, 3, "-5.0", "5.0", "1.0", "-1.0"},
        // A negative start that rounds to zero keeps its sign, as printf does.
        {"flat_around_zero", -0.0001f, 0.0001f, 1, "-0.0", "0.0", "-4.0", "-4.0"},
        {"no_function", 0.0f, 5.0f, 0, "0.0", "5.0", "1.0", "1.0"},
        {"infinite_end", 0.0f, inf, 1, "0.0", "inf", "inf", "-4.0"},
        {"huge", -1e30f, 1e30f, 0, "-1000000015047466219876688855040.0", "1000000015047466219876688855040.0", "1.0",
         "1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeLabels labels = rangeLabels(c.start, c.end, computePlotFrame(c.start, c.end, c.index, rect));
        EXPECT_EQ(labels.xMin, c.xMin);
        EXPECT_EQ(labels.xMax, c.xMax);
        EXPECT_EQ(labels.yMax, c.yMax);
        EXPECT_EQ(labels.yMin, c.yMin);
    }
}

}  // namespace
}  // namespace kalmerostin
