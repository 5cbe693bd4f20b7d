#include "ticks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "single.h"

namespace kalmerostin {

namespace {

struct Rung {
    double threshold;  // the value must exceed it strictly
    float spacing;
};

// Thresholds are the double values of the decimals; spacings the nearest
// floats. The x axis uses the rungs from 2000 down.
constexpr std::array<Rung, 14> ladder = {{
    {200000000, 100000000.0f},
    {20000000, 10000000.0f},
    {2000000, 1000000.0f},
    {200000, 100000.0f},
    {20000, 10000.0f},
    {2000, 1000.0f},
    {200, 100.0f},
    {20, 10.0f},
    {2, 1.0f},
    {0.2, 0.1f},
    {0.02, 0.01f},
    {0.002, 0.001f},
    {0.0002, 0.0001f},
    {0.00002, 0.00001f},
}};
constexpr std::size_t firstXRung = 5;

std::optional<float> climb(float value, std::size_t from) {
    for (std::size_t i = from; i < ladder.size(); ++i) {
        if (value > ladder[i].threshold) return ladder[i].spacing;
    }
    return std::nullopt;
}

// k stays exactly representable in a double. Its products round, but
// rounding is monotone, so the positions stay monotone in k.
constexpr std::int64_t kLimit = std::int64_t{1} << 53;

// The range of k counted towards bound n: 0..floor(n) when upward,
// ceil(n)..0 when downward; empty when n is on the other side or NaN.
struct KRange {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

KRange upwardRange(float n) {
    if (!(n >= 0)) return {};
    const double top = std::floor(static_cast<double>(n));
    return {0, top >= static_cast<double>(kLimit) ? kLimit : static_cast<std::int64_t>(top)};
}

KRange downwardRange(float n) {
    if (!(n <= 0)) return {};
    const double bottom = std::ceil(static_cast<double>(n));
    return {bottom <= -static_cast<double>(kLimit) ? -kLimit : static_cast<std::int64_t>(bottom), 0};
}

// Tick positions t(k) = single(base + sign * (k * spacing) / scale): the
// walk's exact formula, monotone in k.
struct TickPositions {
    double base;
    double sign;
    double spacing;
    double scale;

    float at(std::int64_t k) const { return single(base + sign * (static_cast<double>(k) * spacing / scale)); }

    // Outside these the formula gives NaN or infinities for every k (or for
    // k = 0 and infinities beyond), so no position lies inside the rectangle.
    bool usable() const {
        return std::isfinite(base) && spacing >= 0 && std::isfinite(spacing) && scale != 0 && !std::isnan(scale);
    }
};

// First k in [lo, hi] for which pred holds, pred being false then true
// along k; hi + 1 when it never holds.
template <class Pred>
std::int64_t firstTrue(std::int64_t lo, std::int64_t hi, Pred pred) {
    std::int64_t count = hi - lo + 1;
    while (count > 0) {
        const std::int64_t half = count / 2;
        if (pred(lo + half)) {
            count = half;
        } else {
            lo += half + 1;
            count -= half + 1;
        }
    }
    return lo;
}

// Pixel positions of the ticks of range r that lie within [lo, hi], in the
// order of counting (ascending k when `ascending`), each pixel once per run.
std::vector<std::int32_t> tickPixels(const TickPositions& pos, KRange r, bool ascending, double lo, double hi) {
    std::vector<std::int32_t> pixels;
    if (r.first > r.last || !pos.usable()) return pixels;

    // Narrow the range to the k whose position is inside: one contiguous run.
    const bool increasing = pos.at(r.first) <= pos.at(r.last);
    std::int64_t inFirst, inLast;
    if (increasing) {
        inFirst = firstTrue(r.first, r.last, [&](std::int64_t k) { return pos.at(k) >= lo; });
        inLast = firstTrue(r.first, r.last, [&](std::int64_t k) { return pos.at(k) > hi; }) - 1;
    } else {
        inFirst = firstTrue(r.first, r.last, [&](std::int64_t k) { return pos.at(k) <= hi; });
        inLast = firstTrue(r.first, r.last, [&](std::int64_t k) { return pos.at(k) < lo; }) - 1;
    }
    if (inFirst > inLast) return pixels;

    const std::int64_t dir = ascending ? 1 : -1;
    std::int64_t k = ascending ? inFirst : inLast;
    const std::int64_t end = ascending ? inLast : inFirst;
    auto pixelAt = [&](std::int64_t kk) { return static_cast<std::int32_t>(pos.at(kk)); };

    // Ticks that fall on the pixel of the one before are returned once:
    // from each tick a search finds the next k on another pixel, so a
    // stretch of 10^10 ticks costs a search per pixel, not a step per tick.
    for (;;) {
        const std::int32_t pixel = pixelAt(k);
        pixels.push_back(pixel);
        const std::int64_t remaining = (end - k) * dir;
        const std::int64_t next =
            firstTrue(1, remaining, [&](std::int64_t d) { return pixelAt(k + dir * d) != pixel; });
        if (next > remaining) return pixels;
        k += dir * next;
    }
}

// The pixels of the ticks counted up to `upper` (upward or rightward) and
// then down to `lower`, each run in its order of counting.
std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> bothWays(const TickPositions& pos, float upper,
                                                                         float lower, float spacing, double lo,
                                                                         double hi) {
    const float up = single(static_cast<double>(upper) / spacing);
    const float down = single(static_cast<double>(lower) / spacing);
    return {tickPixels(pos, upwardRange(up), true, lo, hi), tickPixels(pos, downwardRange(down), false, lo, hi)};
}

}  // namespace

std::optional<float> yTickSpacing(float yspan) { return climb(yspan, 0); }

std::optional<float> xTickSpacing(float span) { return climb(span, firstXRung); }

TickSpacings chooseTickSpacings(const PlotFrame& frame, bool yAxisDrawn) {
    TickSpacings s;
    s.y = yTickSpacing(frame.yspan).value_or(frame.yspan);
    s.x = xTickSpacing(frame.span).value_or(yAxisDrawn ? s.y : frame.yspan);
    return s;
}

std::vector<LineSegment> yAxisLines(const PlotFrame& frame, const PlotRect& rect, float spacing) {
    std::vector<LineSegment> lines;
    const auto column = axisColumn(frame);
    if (!column) return lines;
    lines.push_back({{*column, rect.plotTop}, {*column, rect.plotBottom}});

    const auto left = toPixel(static_cast<double>(frame.x0) - 3);
    const auto right = toPixel(static_cast<double>(frame.x0) + 3);
    if (!left || !right) return lines;

    const TickPositions pos{frame.y0, -1, spacing, frame.yPerPixel};
    const auto rows = bothWays(pos, frame.ymax, frame.ymin, spacing, rect.plotTop, rect.plotBottom);
    lines.reserve(1 + rows.first.size() + rows.second.size());
    for (const auto* run : {&rows.first, &rows.second}) {
        for (std::int32_t row : *run) lines.push_back({{*left, row}, {*right, row}});
    }
    return lines;
}

std::vector<LineSegment> xAxisLines(const PlotFrame& frame, const PlotRect& rect, float start, float end,
                                    float spacing) {
    std::vector<LineSegment> lines;
    const auto row = axisRow(frame);
    if (!row) return lines;
    lines.push_back({{rect.plotLeft, *row}, {rect.plotRight, *row}});

    const auto above = toPixel(static_cast<double>(frame.y0) - 3);
    const auto below = toPixel(static_cast<double>(frame.y0) + 3);
    if (!above || !below) return lines;

    const TickPositions pos{frame.x0, 1, spacing, frame.step};
    const auto columns = bothWays(pos, end, start, spacing, rect.plotLeft, rect.plotRight);
    lines.reserve(1 + columns.first.size() + columns.second.size());
    for (const auto* run : {&columns.first, &columns.second}) {
        for (std::int32_t column : *run) lines.push_back({{column, *above}, {column, *below}});
    }
    return lines;
}

}  // namespace kalmerostin
