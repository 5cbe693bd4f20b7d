#include "round_ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "c_format.h"

namespace kalmerostin {

namespace {

// A spacing of 1, 2 or 5 times 10^exponent.
struct Spacing {
    double value = 0;
    int exponent = 0;
};

Spacing roundSpacing(double atLeast) {
    int exponent = static_cast<int>(std::floor(std::log10(atLeast)));
    for (int tries = 0; tries < 2; ++tries, ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double m : {1.0, 2.0, 5.0}) {
            if (m * power >= atLeast) return {m * power, exponent};
        }
    }
    return {std::pow(10.0, exponent), exponent};
}

}  // namespace

std::string roundTickLabel(double value, double spacing) {
    if (value == 0) return "0";  // never "-0"
    const int exponent = static_cast<int>(std::floor(std::log10(spacing) + 1e-9));
    const int decimals = std::max(0, -exponent);
    const double magnitude = std::fabs(value);
    if (magnitude < 1e9 && magnitude >= 1e-4 && decimals <= 12) return formatFixed(value, decimals);
    // Enough significant digits to tell values one spacing apart.
    const int digits = std::clamp(static_cast<int>(std::floor(std::log10(magnitude))) - exponent + 1, 1, 17);
    return formatSignificant(value, digits);
}

std::vector<RoundTick> roundTicks(const Span& span, int most) {
    std::vector<RoundTick> ticks;
    if (!isDrawable(span) || most < 1) return ticks;
    // A width among the smallest doubles has no spacing a double can write.
    if (!(span.width() / most >= std::numeric_limits<double>::min())) return ticks;
    const Spacing spacing = roundSpacing(span.width() / most);
    if (!std::isfinite(spacing.value) || spacing.value <= 0) return ticks;
    const double first = std::ceil(span.lo / spacing.value), last = std::floor(span.hi / spacing.value);
    // A multiple count computed in doubles: never more than `most` + 1 of them.
    for (double k = first; k <= last && ticks.size() <= static_cast<std::size_t>(most); ++k) {
        const double value = k * spacing.value;
        ticks.push_back({value == 0 ? 0.0 : value, roundTickLabel(value, spacing.value)});
    }
    return ticks;
}

}  // namespace kalmerostin
