#include "plot/ticks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/single.h"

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

    // Ticks under a quarter pixel apart (10^10 of them on a cubic over a
    // million) cannot skip a pixel: with the roundings of the formula,
    // neighbours still lie less than a pixel apart while the base is
    // below 2^40 and the rectangle within 2^20. Every pixel from the first
    // tick inside to the last one carries a tick, and the search that
    // finds each run's end would cost some sixty divisions a pixel.
    const double perTick = std::abs(pos.spacing / pos.scale);
    if (perTick <= 0.25 && std::abs(pos.base) <= 0x1p40 && std::max(std::abs(lo), std::abs(hi)) <= 0x1p20) {
        const std::int32_t last = pixelAt(end);
        const std::int32_t towards = pixelAt(k) <= last ? 1 : -1;
        pixels.reserve(static_cast<std::size_t>(std::abs(std::int64_t{last} - pixelAt(k))) + 1);
        for (std::int32_t p = pixelAt(k);; p += towards) {
            pixels.push_back(p);
            if (p == last) return pixels;
        }
    }

    std::int32_t pixel = pixelAt(k);
    pixels.push_back(pixel);
    std::int64_t run = 1;  // length of the last run of equal pixels: a good first guess for the next
    while (k != end) {
        const std::int64_t remaining = (end - k) * dir;
        // Gallop to an offset whose pixel differs, then bisect back to the first.
        std::int64_t same = 0;
        std::int64_t differs = std::min(run, remaining);
        while (pixelAt(k + dir * differs) == pixel) {
            same = differs;
            if (same == remaining) return pixels;
            differs = std::min(same * 2, remaining);
        }
        while (differs - same > 1) {
            const std::int64_t mid = same + (differs - same) / 2;
            (pixelAt(k + dir * mid) == pixel ? same : differs) = mid;
        }
        k += dir * differs;
        run = differs;
        pixel = pixelAt(k);
        pixels.push_back(pixel);
    }
    return pixels;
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
