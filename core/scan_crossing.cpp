#include "scan_crossing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "float_order.h"

namespace kalmerostin {

namespace {

// The floats around a change of sign: up to 2^16 floats away, and at
// least 2^4 (a factor of 16 for a simple zero) before they tell.
constexpr int crossingLevels = 16;
constexpr int crossingMinLevels = 4;
// How far |f| may wander on either side of a jump: sign(x)+x/1000 stays
// within a factor of 4 where the floats still resolve it (steps of equal
// size give 1).
constexpr double jumpSpread = 4;

int signOf(double y) { return (y > 0) - (y < 0); }

}  // namespace

Trend trendOf(std::vector<double> magnitudes) {
    const std::size_t n = magnitudes.size();
    if (n < 4) return Trend::Neither;
    const double lastHigh = std::max(magnitudes[n - 1], magnitudes[n - 2]);
    const double lastLow = std::min(magnitudes[n - 1], magnitudes[n - 2]);
    const auto half = magnitudes.begin() + static_cast<std::ptrdiff_t>((n + 1) / 2);
    const auto middle = magnitudes.begin() + static_cast<std::ptrdiff_t>((n + 1) / 4);
    std::nth_element(magnitudes.begin(), middle, half);
    const double median = *middle;
    if (lastHigh * trendFactor <= median) return Trend::Shrinks;
    if (lastLow >= trendFactor * median) return Trend::Grows;
    return Trend::Neither;
}

Crossing crossingAt(float a, double fa, float b, double fb, const Probe& f) {
    const std::int64_t ka = orderedKey(a), kb = orderedKey(b);
    const int sa = signOf(fa), sb = signOf(fb);
    const double nearHigh = std::max(std::fabs(fa), std::fabs(fb));
    const double nearLow = std::min(std::fabs(fa), std::fabs(fb));
    auto valueAt = [&](std::int64_t key, int sign) -> std::optional<double> {
        if (key < -maxFiniteKey || key > maxFiniteKey) return std::nullopt;
        const double v = f(fromOrderedKey(static_cast<std::int32_t>(key)));
        if (signOf(v) != sign || std::isnan(v)) return std::nullopt;
        return std::fabs(v);
    };
    // A jump is steady: |f| on either side stays within a factor of
    // jumpSpread of itself at every distance. Rounding noise is not.
    double lowest = nearLow, highest = nearHigh;
    for (int level = 1; level <= crossingLevels; ++level) {
        const std::int64_t d = std::int64_t{1} << level;
        const auto left = valueAt(ka - d, sa), right = valueAt(kb + d, sb);
        if (!left || !right) {
            if (level <= crossingMinLevels) return Crossing::Tangled;
            break;
        }
        lowest = std::min({lowest, *left, *right});
        highest = std::max({highest, *left, *right});
        if (level < crossingMinLevels) continue;
        if (nearHigh * trendFactor <= std::min(*left, *right)) return Crossing::Zero;
        if (nearLow >= trendFactor * std::max(*left, *right)) return Crossing::Pole;
    }
    return highest <= jumpSpread * lowest ? Crossing::Jump : Crossing::Tangled;
}

bool isolatedZero(float x, const Probe& f) {
    const float below = std::nextafter(x, -INFINITY), above = std::nextafter(x, INFINITY);
    const double fb = f(below), fa = f(above);
    if (!(signOf(fb) * signOf(fa) < 0)) return false;
    return crossingAt(below, fb, above, fa, f) == Crossing::Jump;
}

}  // namespace kalmerostin
