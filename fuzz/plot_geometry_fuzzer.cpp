// Fuzzes the plot geometry with any interval a user can end up with: the
// ends are raw float bit patterns (so NaN, infinities and denormals come
// up), any catalogue index, the plot rectangle of any build. Every call must
// return (libFuzzer's -timeout catches a hang), every tick must stand
// inside the rectangle, and where the tick walk is short enough to take
// step by step, the ticks must be exactly those the walk gives, one per
// pixel.
//
// Input layout, little-endian, missing bytes read as zero:
//   0..3 start   4..7 end   8 function index   9 build
//   10..13 a spacing to try as well   14..17 an abscissa   18..25 a value

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "curve.h"
#include "fuzz_check.h"
#include "plot_frame.h"
#include "range_labels.h"
#include "screen_modes.h"
#include "ticks.h"

namespace {

using namespace kalmerostin;

template <class T>
T take(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    unsigned char buf[sizeof(T)] = {};
    if (offset < size) std::memcpy(buf, data + offset, std::min(sizeof(T), size - offset));
    T v;
    std::memcpy(&v, buf, sizeof v);
    return v;
}

// The longest walk that is still taken step by step to compare.
constexpr double walkLimit = 20000;

// The ticks of one count as the plain walk draws them: k from 0 towards the
// bound n, position single(base - k * u / scale) (for the y axis; the x
// axis adds), returned when within [lo, hi]; a tick on the same pixel as
// the one before it is drawn once. nullopt when the walk is too long to take
// here or lies outside what the walk promises (a spacing that is not
// positive and finite, a bound beyond the counter's range).
std::optional<std::vector<std::int32_t>> walk(double base, double sign, float u, double scale, float n, double lo,
                                              double hi) {
    if (!(u > 0) || !std::isfinite(u) || !std::isfinite(n) || std::fabs(n) > walkLimit) return std::nullopt;
    std::vector<std::int32_t> pixels;
    const int dir = n >= 0 ? 1 : -1;
    for (std::int64_t k = 0; dir > 0 ? static_cast<double>(k) <= n : static_cast<double>(k) >= n; k += dir) {
        const float t = static_cast<float>(base + sign * (static_cast<double>(k) * u / scale));
        if (!(lo <= t && t <= hi)) continue;
        const auto pixel = static_cast<std::int32_t>(t);
        if (pixels.empty() || pixels.back() != pixel) pixels.push_back(pixel);
    }
    return pixels;
}

// n is the bound of one count; the count runs only when n is on its side.
std::optional<std::vector<std::int32_t>> walkTowards(float n, bool upward, double base, double sign, float u,
                                                     double scale, double lo, double hi) {
    if (upward ? !(n >= 0) : !(n <= 0)) return std::vector<std::int32_t>{};
    return walk(base, sign, u, scale, n, lo, hi);
}

void checkYAxis(const PlotFrame& f, const PlotRect& rect, float spacing) {
    const std::vector<LineSegment> lines = yAxisLines(f, rect, spacing);
    const auto column = axisColumn(f);
    CHECK(column.has_value() || lines.empty());
    if (lines.empty()) return;
    CHECK(lines[0].from == (PixelPoint{*column, rect.plotTop}));
    CHECK(lines[0].to == (PixelPoint{*column, rect.plotBottom}));
    // Each pixel row at most once per count, and two counts.
    CHECK(lines.size() - 1 <= 2 * (static_cast<std::size_t>(rect.plotHeight) + 1));
    std::vector<std::int32_t> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        CHECK(lines[i].from.row == lines[i].to.row);
        CHECK(rect.plotTop <= lines[i].from.row && lines[i].from.row <= rect.plotBottom);
        rows.push_back(lines[i].from.row);
    }

    const float up = static_cast<float>(static_cast<double>(f.ymax) / spacing);
    const float down = static_cast<float>(static_cast<double>(f.ymin) / spacing);
    const auto a = walkTowards(up, true, f.y0, -1, spacing, f.yPerPixel, rect.plotTop, rect.plotBottom);
    const auto b = walkTowards(down, false, f.y0, -1, spacing, f.yPerPixel, rect.plotTop, rect.plotBottom);
    if (a && b && std::isfinite(f.x0 - 3.0) && std::fabs(f.x0) < 2e9) {
        std::vector<std::int32_t> expected = *a;
        expected.insert(expected.end(), b->begin(), b->end());
        CHECK(rows == expected);
    }
}

void checkXAxis(const PlotFrame& f, const PlotRect& rect, float start, float end, float spacing) {
    const std::vector<LineSegment> lines = xAxisLines(f, rect, start, end, spacing);
    const auto row = axisRow(f);
    CHECK(row.has_value() || lines.empty());
    if (lines.empty()) return;
    CHECK(lines[0].from == (PixelPoint{rect.plotLeft, *row}));
    CHECK(lines[0].to == (PixelPoint{rect.plotRight, *row}));
    CHECK(lines.size() - 1 <= 2 * (static_cast<std::size_t>(rect.plotWidth) + 1));
    std::vector<std::int32_t> columns;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        CHECK(lines[i].from.column == lines[i].to.column);
        CHECK(rect.plotLeft <= lines[i].from.column && lines[i].from.column <= rect.plotRight);
        columns.push_back(lines[i].from.column);
    }

    const float right = static_cast<float>(static_cast<double>(end) / spacing);
    const float left = static_cast<float>(static_cast<double>(start) / spacing);
    const auto a = walkTowards(right, true, f.x0, 1, spacing, f.step, rect.plotLeft, rect.plotRight);
    const auto b = walkTowards(left, false, f.x0, 1, spacing, f.step, rect.plotLeft, rect.plotRight);
    if (a && b && std::fabs(f.y0) < 2e9) {
        std::vector<std::int32_t> expected = *a;
        expected.insert(expected.end(), b->begin(), b->end());
        CHECK(columns == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto start = take<float>(data, size, 0);
    const auto end = take<float>(data, size, 4);
    const int index = take<std::uint8_t>(data, size, 8) % 6;
    const auto modes = screenModes();
    const ScreenMode& mode = modes[take<std::uint8_t>(data, size, 9) % modes.size()];
    const auto spacing = take<float>(data, size, 10);
    const auto abscissa = take<float>(data, size, 14);
    const auto value = take<double>(data, size, 18);
    const PlotRect rect = plotRect(mode);

    const PlotSamples samples = samplePlot(start, end, index, rect);
    const PlotFrame& f = samples.frame;

    for (const bool yAxisDrawn : {false, true}) {
        const TickSpacings s = chooseTickSpacings(f, yAxisDrawn);
        checkYAxis(f, rect, s.y);
        checkXAxis(f, rect, start, end, s.x);
    }
    checkYAxis(f, rect, spacing);
    checkXAxis(f, rect, start, end, spacing);

    const auto curve = curvePath(samples, rect);
    CHECK(curve.size() == static_cast<std::size_t>(rect.plotWidth) + 1);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i]) CHECK(curve[i]->column == rect.plotLeft + static_cast<std::int32_t>(i));
    }

    // The compute command maps the bracket, its new point and the values
    // there through whatever frame the last apply left.
    for (const float v : {start, end, abscissa}) (void)valueColumn(f, v);
    (void)valueRow(f, rect, value);
    (void)valueRow(f, rect, f.ymin);
    (void)axisRow(f);

    const RangeLabels labels = rangeLabels(start, end, f);
    for (const std::string* text : {&labels.xMin, &labels.xMax, &labels.yMax, &labels.yMin}) {
        CHECK(!text->empty() && text->size() < 400);
    }
    return 0;
}
