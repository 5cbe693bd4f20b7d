// The presentation's view without Qt: zooming and panning, the range of
// values around a pole, round ticks, and the way from values to the
// device: clipping that keeps its digits, a curve joined where straight,
// lines that coincide on the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "device_map.h"
#include "round_ticks.h"
#include "view_range.h"

namespace kalmerostin {
namespace {

// Calls the free functions of three headers with plain numbers and checks what they return, with
// no state shared between tests, so their order does not matter. Most tests walk a table of cases,
// and SCOPED_TRACE adds the case's name to a failure. Results that are exact, or that must come
// back untouched, are compared with EXPECT_EQ; computed positions get a tolerance. The infinite
// and NaN constants feed the inputs that must be refused or skipped.
constexpr double inf = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, so cases fed with it are judged by a finite or empty result: an
// unchanged view, a fallback range, no segment.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ViewRange, ZoomKeepsThePointUnderTheCursorInPlace) {
    const ViewRange view{{0, 5}, {-4, 21}};
    struct Case {
        const char* name;
        double x, y, factor;
    };
    // In the first case x = 2 lies 0.4 of the way across 0..5; a factor of 0.8 makes the width 4,
    // so the span becomes 0.4..4.4. The point may lie outside: 7 has the share 1.4, and half the
    // width gives 3.5..6.
    const Case cases[] = {{"in at the root", 2, 0, 0.8},
                          {"out at a corner", 0, -4, 1.25},
                          {"in beside the view", 7, 30, 0.5},
                          {"deep in", 2, 0, 1e-6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ViewRange zoomed = zoomAbout(view, c.x, c.y, c.factor);
        // The point's share of the way across each span is what it was, to
        // the digits a zoom by `factor` leaves.
        EXPECT_NEAR((c.x - zoomed.x.lo) / zoomed.x.width(), (c.x - view.x.lo) / view.x.width(), 1e-9);
        EXPECT_NEAR((c.y - zoomed.y.lo) / zoomed.y.width(), (c.y - view.y.lo) / view.y.width(), 1e-9);
        // An unchanged view would pass the two share checks, so the width proves that the zoom
        // took place. The tolerance shrinks with the factor, as the deep zoom leaves a width of
        // only 5e-6.
        EXPECT_NEAR(zoomed.x.width(), view.x.width() * c.factor, view.x.width() * c.factor * 1e-9);
    }
}

TEST(ViewRange, ZoomAndPanStopWhereTheDoublesEnd) {
    // Narrower than the doubles about 2 tell apart: the span stays.
    const ViewRange narrow{{2, 2 + 1e-11}, {-1, 1}};
    EXPECT_EQ(zoomAbout(narrow, 2, 0, 0.01).x, narrow.x);
    // Each axis is decided alone: y still zooms while x has reached its limit.
    EXPECT_NE(zoomAbout(narrow, 2, 0, 0.01).y, narrow.y);
    // A hundred times this width is 2e301, still a finite double, so the limit on a span comes
    // well before overflow.
    const ViewRange wide{{-1e299, 1e299}, {0, 1}};
    EXPECT_EQ(zoomAbout(wide, 0, 0.5, 100).x, wide.x);
    // A factor that is not finite and positive leaves both axes as they were, not just one.
    for (const double bad : {nan, inf, 0.0, -1.0}) EXPECT_EQ(zoomAbout(wide, 0, 0.5, bad), wide);
    EXPECT_EQ(zoomAbout(wide, nan, 0.5, 0.5), wide);

    const ViewRange view{{0, 5}, {-4, 21}};
    EXPECT_EQ(panBy(view, 1, -2), (ViewRange{{1, 6}, {-6, 19}}));
    EXPECT_EQ(panBy(view, nan, 0), view);
    // Both ends moved by 1e308 would pass the largest double, about 1.8e308, and become infinite,
    // so the span stays.
    EXPECT_EQ(panBy(ViewRange{{1e308, 1.5e308}, {0, 1}}, 1e308, 0).x, (Span{1e308, 1.5e308}));
}

// The margin is a share of the width: 0.25 of 2 adds 0.5 at each end, whichever end is given
// first. Equal ends therefore get no margin and leave nothing to draw.
TEST(ViewRange, BracketSpanHasItsMarginEitherWay) {
    EXPECT_EQ(bracketSpan(1, 3, 0.25), (Span{0.5, 3.5}));
    EXPECT_EQ(bracketSpan(3, 1, 0.25), (Span{0.5, 3.5}));
    EXPECT_FALSE(isDrawable(bracketSpan(2, 2, 0.25)));
}

// Gives n + 1 values, both ends included; n must be above 0. Each x is computed from i, so
// rounding does not add up along the way.
std::vector<double> sampled(double lo, double hi, int n, double (*f)(double)) {
    std::vector<double> values;
    for (int i = 0; i <= n; ++i) values.push_back(f(lo + (hi - lo) * i / n));
    return values;
}

// The bulk of the values decides, so a pole is clipped instead of
// flattening the curve; a smooth curve keeps every value.
TEST(RobustValueRange, KeepsTheCurveAndClipsThePole) {
    struct Case {
        const char* name;
        std::vector<double> values;
        Span expected;  // before padding
    };
    // The cubic's lowest value, about -4.19, lies near x = 0.19 and not at an end of the interval.
    // A constant gets half its value either side, 3 giving 1.5..4.5; zero has no such half and
    // falls back to -1..1, as does a list with nothing finite.
    const Case cases[] = {
        {"worked example x*x-4 on 0..5", sampled(0, 5, 1000, [](double x) { return x * x - 4; }), {-4, 21}},
        {"cubic on 0..5", sampled(0, 5, 1000, [](double x) { return x * x * x + 5 * x * x - 2 * x - 4; }), {-4.2, 236}},
        {"constant", std::vector<double>(100, 3.0), {1.5, 4.5}},
        {"zero", std::vector<double>(100, 0.0), {-1, 1}},
        {"nothing finite", {nan, inf, -inf}, {-1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Span range = robustValueRange(c.values, 0);
        EXPECT_NEAR(range.lo, c.expected.lo, 0.01 * c.expected.width());
        EXPECT_NEAR(range.hi, c.expected.hi, 0.01 * c.expected.width());
    }

    // 1/x on -1..1 beside 0, as the dialog frames it from -28825284 to 307:
    // the frame holds the bulk of the curve, and most samples lie within.
    std::vector<double> pole = sampled(-1, 1, 1000, [](double x) { return 1 / x; });
    // The samples already hold an infinity, since i = 500 gives x = 0, with about -500 and 500
    // next to it.
    pole.push_back(-28825284);
    const Span range = robustValueRange(pole, 0.08);
    EXPECT_LT(range.width(), 100);
    // No sample is nearer to 0 than 1, so the frame must reach past both -1 and 1 to show both
    // branches.
    EXPECT_LT(range.lo, -1);
    EXPECT_GT(range.hi, 1);

    // Values at the ends of the doubles still give a drawable frame.
    EXPECT_TRUE(isDrawable(robustValueRange(std::vector<double>{-1.7e308, 1.7e308}, 0.08)));
    // The first pair's width overflows, and here half the value added on top would.
    EXPECT_TRUE(isDrawable(robustValueRange(std::vector<double>{1.7e308, 1.7e308}, 0.08)));
}

TEST(RoundTicks, LabelsAreRoundDistinctAndInside) {
    struct Case {
        const char* name;
        Span span;
        int most;
        std::vector<std::string> labels;
    };
    // On -0.15..5.15 a step of 0.5 gives 11 ticks, while 0.2 would give 26, over the 12 allowed.
    // Labels share the decimals their step needs, except zero, which is a bare "0".
    const Case cases[] = {
        {"worked interval",
         {-0.15, 5.15},
         12,
         {"0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}},
        {"values", {-6, 23}, 6, {"-5", "0", "5", "10", "15", "20"}},
        {"deep zoom", {2.0945495, 2.0945525}, 4, {"2.094550", "2.094551", "2.094552"}},
        {"about zero", {-3e-9, 3e-9}, 4, {"-2e-09", "0", "2e-09"}},
        {"large", {0, 3e12}, 3, {"0", "1e+12", "2e+12", "3e+12"}},
        {"negative", {-5, -3.5}, 3, {"-5.0", "-4.5", "-4.0", "-3.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RoundTick> ticks = roundTicks(c.span, c.most);
        std::vector<std::string> labels;
        for (const RoundTick& t : ticks) {
            labels.push_back(t.label);
            EXPECT_GE(t.value, c.span.lo);
            EXPECT_LE(t.value, c.span.hi);
        }
        EXPECT_EQ(labels, c.labels);
        // The extra one is needed: 0..3e12 with a limit of 3 has three steps and so four ticks.
        EXPECT_LE(ticks.size(), static_cast<std::size_t>(c.most) + 1);
    }
    // No width, an infinite end, no ticks wanted and a width below the normal doubles each give an
    // empty list.
    EXPECT_TRUE(roundTicks({1, 1}, 5).empty());
    EXPECT_TRUE(roundTicks({0, inf}, 5).empty());
    EXPECT_TRUE(roundTicks({0, 1}, 0).empty());
    EXPECT_TRUE(roundTicks({0, 1e-320}, 5).empty());
}

TEST(RoundTicks, NeighboursReadDifferentlyOnEverySpan) {
    for (double width = 1e-6; width < 1e10; width *= 3.7) {
        for (const double centre : {0.0, 2.0945514815423265, -37.5, 123456.0}) {
            const std::vector<RoundTick> ticks = roundTicks({centre - width / 2, centre + width / 2}, 7);
            // With fewer than two ticks the comparison of labels below would prove nothing.
            ASSERT_GE(ticks.size(), 2u) << width << " at " << centre;
            std::set<std::string> labels;
            for (const RoundTick& t : ticks) labels.insert(t.label);
            EXPECT_EQ(labels.size(), ticks.size()) << width << " at " << centre;
        }
    }
}

TEST(ClipSegment, KeepsThePartInsideWithItsDigits) {
    const DeviceRect rect{10, 20, 100, 50};  // x 10..110, y 20..70
    struct Case {
        const char* name;
        SegmentD segment;
        std::optional<SegmentD> expected;
    };
    // The segment beside a corner has a bounding box that overlaps the rectangle, yet at x = 10 it
    // is at y = 15, still above the top edge at 20.
    const Case cases[] = {
        {"inside", {{20, 30}, {100, 60}}, SegmentD{{20, 30}, {100, 60}}},
        {"across", {{0, 45}, {120, 45}}, SegmentD{{10, 45}, {110, 45}}},
        {"down through the top", {{50, 0}, {50, 40}}, SegmentD{{50, 20}, {50, 40}}},
        {"outside", {{0, 0}, {5, 100}}, std::nullopt},
        {"beside a corner", {{0, 30}, {20, 0}}, std::nullopt},
        {"not finite", {{nan, 30}, {20, 40}}, std::nullopt},
        // From a value beside a pole: the crossing computed from the near end.
        {"from 1e300 above", {{60, -1e300}, {60, 50}}, SegmentD{{60, 20}, {60, 50}}},
        {"to 1e300 below, sloping", {{20, 30}, {20 + 1e300, 30 + 1e300}}, SegmentD{{20, 30}, {60, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SegmentD> clipped = clipSegment(c.segment, rect);
        // Must stop the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(clipped.has_value(), c.expected.has_value());
        if (!clipped) continue;
        EXPECT_NEAR(clipped->from.x, c.expected->from.x, 1e-9);
        EXPECT_NEAR(clipped->from.y, c.expected->from.y, 1e-9);
        EXPECT_NEAR(clipped->to.x, c.expected->to.x, 1e-9);
        EXPECT_NEAR(clipped->to.y, c.expected->to.y, 1e-9);
    }
}

TEST(SimplifyPolyline, JoinsStraightRunsAndKeepsBends) {
    std::vector<PointD> straight;
    for (int i = 0; i <= 100; ++i) straight.push_back({double(i), 2.0 * i});
    EXPECT_EQ(simplifyPolyline(straight, 0.1), (std::vector<PointD>{{0, 0}, {100, 200}}));

    // A parabola keeps enough points that no sample lies farther than the
    // tolerance from the line drawn instead.
    std::vector<PointD> parabola;
    for (int i = 0; i <= 1000; ++i) parabola.push_back({double(i), i * i / 1000.0});
    const std::vector<PointD> kept = simplifyPolyline(parabola, 0.1);
    // A chord across d samples strays at most d * d / 4000 from this parabola, so 0.1 allows about
    // 20 samples and some 50 chords.
    EXPECT_LT(kept.size(), 100u);
    EXPECT_EQ(kept.front(), parabola.front());
    EXPECT_EQ(kept.back(), parabola.back());
    // Both lists ascend in x, so k only moves forward; the shared last point keeps k + 1 inside
    // `kept`.
    std::size_t k = 0;
    for (const PointD& p : parabola) {
        while (kept[k + 1].x < p.x) ++k;
        const PointD a = kept[k], b = kept[k + 1];
        const double onLine = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
        EXPECT_LE(std::fabs(onLine - p.y), 0.1 * 1.01) << p.x;
    }
    // No three samples lie on one line, so without a tolerance each one stays.
    EXPECT_EQ(simplifyPolyline(parabola, 0), parabola);
}

TEST(DistinctSegments, DrawsCoincidingLinesOnce) {
    const std::vector<SegmentD> segments = {{{0, 0}, {100, 50}},     {{100.05, 50.05}, {0.05, 0.02}},
                                            {{0, 0}, {100, 52}},     {{0, 0}, {100, 50.01}},
                                            {{1e300, 0}, {100, 50}}, {{1e300, 0}, {100, 50}}};
    const std::vector<SegmentD> distinct = distinctSegments(segments, 0.25);
    // Segment 1 is segment 0 drawn backwards, and segment 3 ends 0.01 away from it, so both go.
    // The equal pair reaching to 1e300 is not merged, which makes four.
    ASSERT_EQ(distinct.size(), 4u);
    // The first of a coinciding group stays with its own coordinates, and the order is kept.
    EXPECT_EQ(distinct[0], segments[0]);
    EXPECT_EQ(distinct[1], segments[2]);
    EXPECT_EQ(distinct[2], segments[4]);
    EXPECT_EQ(distinctSegments(segments, 0).size(), segments.size());
}

}  // namespace
}  // namespace kalmerostin
