#include "view_range.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kalmerostin {

namespace {

// Narrower than this, relative to the ends' magnitude, neighbouring
// doubles would show as steps of many pixels; wider, the width overflows.
constexpr double narrowest = 0x1p-40;
constexpr double smallestWidth = 1e-300;
constexpr double widest = 1e300;

bool acceptable(const Span& s) {
    if (!isDrawable(s)) return false;
    const double magnitude = std::max(std::fabs(s.lo), std::fabs(s.hi));
    return s.width() >= std::max(magnitude * narrowest, smallestWidth) && s.width() <= widest;
}

Span scaled(const Span& s, double about, double factor) {
    const Span zoomed{about + (s.lo - about) * factor, about + (s.hi - about) * factor};
    return acceptable(zoomed) ? zoomed : s;
}

Span moved(const Span& s, double by) {
    const Span shifted{s.lo + by, s.hi + by};
    return acceptable(shifted) ? shifted : s;
}

// The value below which a share `q` of the sorted values lies.
double quantile(const std::vector<double>& sorted, double q) {
    const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1));
    return sorted[i];
}

}  // namespace

bool isDrawable(const Span& s) {
    return std::isfinite(s.lo) && std::isfinite(s.hi) && std::isfinite(s.width()) && s.lo < s.hi;
}

ViewRange zoomAbout(const ViewRange& view, double x, double y, double factor) {
    if (!std::isfinite(x) || !std::isfinite(y) || !(factor > 0) || !std::isfinite(factor)) return view;
    return {scaled(view.x, x, factor), scaled(view.y, y, factor)};
}

ViewRange panBy(const ViewRange& view, double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return view;
    return {moved(view.x, dx), moved(view.y, dy)};
}

Span bracketSpan(double a, double b, double margin) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    const double m = (hi - lo) * margin;
    return {lo - m, hi + m};
}

Span robustValueRange(std::span<const double> values, double pad) {
    std::vector<double> sorted;
    sorted.reserve(values.size());
    for (const double v : values) {
        if (std::isfinite(v)) sorted.push_back(v);
    }
    if (sorted.empty()) return {-1, 1};
    std::sort(sorted.begin(), sorted.end());

    const double least = sorted.front(), greatest = sorted.back();
    const double low = quantile(sorted, 0.05), high = quantile(sorted, 0.95);
    // The bulk's own width on either side: a smooth curve's extremes lie
    // within it, a pole's values far beyond. An overflowing width keeps
    // every value.
    const double bulk = high - low;
    Span range{least, greatest};
    if (std::isfinite(bulk)) range = {std::max(least, low - bulk), std::min(greatest, high + bulk)};

    if (!(range.width() > 0)) {
        // One value (a constant function): a frame around it, as wide as
        // the value is far from zero, or 1 about zero itself.
        const double half = range.lo == 0 ? 1 : std::fabs(range.lo) / 2;
        range = {range.lo - half, range.lo + half};
    }
    range = {range.lo - range.width() * pad, range.hi + range.width() * pad};
    // Ends within a quarter of the greatest double keep the width finite.
    constexpr double most = std::numeric_limits<double>::max() / 4;
    return {std::clamp(range.lo, -most, most / 2), std::clamp(range.hi, -most / 2, most)};
}

}  // namespace kalmerostin
