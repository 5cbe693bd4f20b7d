// The samples: the first pass's grid and its refinement where the function
// turns or bends, the second pass's cells split to a dense sampler's
// resolution and on where the function changes faster, and where single
// precision cannot resolve it at all.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "float_order.h"
#include "scan_engine.h"

namespace kalmerostin::scan_engine {

namespace {

// What the splitting of cells may spend of the first pass's budget, so
// that a function that turns everywhere leaves something for its changes
// of sign.
constexpr int refineBudget = firstPassBudget / 4;
// A cell with a turn inside is split no finer than this many of the
// finest cells.
constexpr double turnDepth = 8;
// A cell is split when its middle misses the cubic through the samples
// around it by more than this share of their spread.
constexpr double bendTolerance = 0.1;
// Where the samples of the second pass still miss the cubic through their
// neighbours, the cells are split on, down to 1/65536 of the interval, and
// where they still miss it there the function changes faster than the
// scan samples it.
constexpr int deepestCells = 65536;
// The splitting of the second pass stops at this many evaluations in all,
// so that the bisections of what it found have the rest.
constexpr int deepenBudget = scanEvaluationBudget / 2;
// |f| at a peak this many times what it is at an end of five samples
// rises towards a pole, which no splitting resolves and the bisection finds.
constexpr double poleRise = 4;
// Noise: f changes at the next float by more than this share of its spread
// around; samples fewer than this many floats apart say nothing of it.
constexpr double noiseShare = 16;
constexpr std::int64_t noiseReach = 64;

bool steadyOrPoleShaped(std::span<const Sample, 5> five);

}  // namespace

// The value at x of the polynomial through the points, by Lagrange's formula.
double interpolate(std::span<const Sample> points, double x) {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        double term = points[i].y;
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (j != i) term *= (x - points[j].x) / (static_cast<double>(points[i].x) - points[j].x);
        }
        sum += term;
    }
    return sum;
}

Samples Scanner::grid() {
    Samples samples;
    for (int k = 0; k <= gridCells; ++k) {
        const float x = k == gridCells ? hi_ : single(lo_ + width_ * k / gridCells);
        if (!samples.empty() && x <= samples.back().x) continue;
        samples.push_back({x, f(x)});
    }
    // Sine and cosine of huge arguments (sin(x) near 1e28, where
    // neighbouring floats lie 1e21 apart) are rounding noise: they change
    // sign between any two floats, and no refinement finds a zero there.
    // Where two neighbouring grid samples both change at the next float by a
    // sixteenth of the spread around them, the cell between is left out and
    // said to be so.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i].noisy =
            isNoisy(samples[i], i > 0 ? &samples[i - 1] : nullptr, i + 1 < samples.size() ? &samples[i + 1] : nullptr);
    }
    return samples;
}

// Whether f changes at a float next to p by more than a sixteenth of its
// spread over p and the samples beside it. Infinities and NaN say nothing,
// and neither do samples a few floats apart, between which the next float
// is a good share of the way.
bool Scanner::isNoisy(const Sample& p, const Sample* before, const Sample* after) {
    if (!std::isfinite(p.y)) return false;
    double low = p.y, high = p.y;
    for (const Sample* q : {before, after}) {
        if (!q) continue;
        if (std::abs(static_cast<std::int64_t>(orderedKey(q->x)) - orderedKey(p.x)) <= noiseReach) return false;
        if (std::isfinite(q->y)) {
            low = std::min(low, q->y);
            high = std::max(high, q->y);
        }
    }
    for (const float towards : {hi_, lo_}) {
        const float next = std::nextafter(p.x, towards);
        if (next < lo_ || next > hi_ || next == p.x) continue;
        if (std::fabs(f(next) - p.y) > (high - low) / noiseShare) return true;
    }
    return false;
}

Samples Scanner::refined(Samples samples) {
    std::vector<Sample> out{samples.front()};
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        refineCell(i > 0 ? &samples[i - 1] : nullptr, samples[i], samples[i + 1],
                   i + 2 < samples.size() ? &samples[i + 2] : nullptr, out);
        out.push_back(samples[i + 1]);
    }
    return balanced(std::move(out));
}

// Where the function fooled the test of a cell by chance (sin(50*x) through
// four samples that happen to lie on a cubic), its neighbours were split
// and it was not: no cell stays more than twice as wide as a neighbour, so
// the cells grow gradually away from where the function needed them small.
Samples Scanner::balanced(Samples samples) {
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<Sample> out{samples.front()};
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            const Sample &a = samples[i], &b = samples[i + 1];
            const double width = static_cast<double>(b.x) - a.x;
            const double left = i > 0 ? static_cast<double>(a.x) - samples[i - 1].x : width;
            const double right = i + 2 < samples.size() ? static_cast<double>(samples[i + 2].x) - b.x : width;
            const float mx = single((static_cast<double>(a.x) + b.x) / 2);
            if (width > 2 * std::min(left, right) && std::isnan(a.y) == std::isnan(b.y) && !unresolved(a, b) &&
                mx > a.x && mx < b.x) {
                if (refineEvaluations_ < refineBudget && !exhausted()) {
                    ++refineEvaluations_;
                    out.push_back({mx, f(mx)});
                    changed = true;
                } else {
                    undersampled(a.x, b.x);
                }
            }
            out.push_back(b);
        }
        samples = std::move(out);
    }
    return samples;
}

// Splits the cell from a to b where the function turns or bends inside it
// more than its neighbours let one expect, depth first, so the samples come
// out in order. `before` and `after` are the samples beyond its ends, if
// any. A cell between a value and none is left to locateEdges, which
// bisects it anyway.
// Whether the cell from a to b with middle m is split: values inside a
// stretch without any; a turn inside, or no value, a few times; or a
// middle that misses the cubic through the samples around.
bool Scanner::splits(const Sample* before, const Sample& a, const Sample& m, const Sample& b,
                     const Sample* after) const {
    if (std::isnan(a.y)) return !std::isnan(m.y);
    if (!(m.y >= std::min(a.y, b.y) && m.y <= std::max(a.y, b.y))) {
        // A turn inside, or no value (NaN compares false). The middle shows
        // the turn to the minimiser, so a turn alone is split only a few
        // times, to see whether it hides more.
        return std::isnan(m.y) || static_cast<double>(b.x) - a.x > turnDepth * finest_;
    }
    // Monotonic between the ends, but is it what the samples around
    // predict? A function that oscillates faster than the cells (sin(50*x)
    // on cells of 0.15) is not, and hides zeros in cells without a change
    // of sign.
    std::array<Sample, 4> known;
    std::size_t count = 0;
    double low = m.y, high = m.y;
    for (const Sample* p : {before, &a, &b, after}) {
        if (!p || !std::isfinite(p->y)) continue;
        known[count++] = *p;
        low = std::min(low, p->y);
        high = std::max(high, p->y);
    }
    if (count < 3 || !std::isfinite(m.y)) return false;
    return std::fabs(m.y - interpolate(std::span(known.data(), count), m.x)) > bendTolerance * (high - low);
}

void Scanner::refineCell(const Sample* before, const Sample& a, const Sample& b, const Sample* after, Samples& out) {
    const bool aNone = std::isnan(a.y), bNone = std::isnan(b.y);
    if (aNone != bNone || unresolved(a, b) || static_cast<double>(b.x) - a.x < finest_) return;
    if (refineEvaluations_ >= refineBudget || exhausted()) {
        undersampled(a.x, b.x);
        return;
    }
    // The middle itself, not the middle of the floats between: the cells
    // resolve the interval evenly.
    const float mx = single((static_cast<double>(a.x) + b.x) / 2);
    if (!(mx > a.x && mx < b.x)) return;
    ++refineEvaluations_;
    Sample m{mx, f(mx)};
    // Beside noise, the middle may be noise too: then the half between
    // them is left out as well.
    if (a.noisy || b.noisy) m.noisy = isNoisy(m, &a, &b);
    const bool split = splits(before, a, m, b, after);
    if (split) refineCell(before, a, m, &b, out);
    out.push_back(m);
    if (split) refineCell(&a, m, b, after, out);
}

// Every cell split evenly to at most 1/floorCells of the interval.
Samples Scanner::floored(const Samples& samples) {
    const double floor = width_ / floorCells;
    std::vector<Sample> out{samples.front()};
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Sample &a = samples[i], &b = samples[i + 1];
        const double width = static_cast<double>(b.x) - a.x;
        // Beside noise the first pass's cells stay as they are.
        if (width > floor && !a.noisy && !b.noisy) {
            const int n = static_cast<int>(std::ceil(width / floor));
            for (int j = 1; j < n; ++j) {
                if (function_.count() >= deepenBudget) {
                    undersampled(out.back().x, b.x);
                    break;
                }
                const float x = single(a.x + width * j / n);
                if (x > out.back().x && x < b.x) out.push_back({x, f(x)});
            }
        }
        out.push_back(b);
    }
    return out;
}

// Whether sample i misses the cubic through the two samples on either side
// (the four nearest, beside an end) by more than bendTolerance of their
// spread: the function changes faster than the cells there. A step or a
// pole is no such miss: the bisection finds what lies there, and splitting
// would never end.
bool Scanner::bends(const Samples& s, std::size_t i) const {
    if (s.size() < 5) return false;
    // Beside the ends of the interval, the five nearest samples.
    const std::size_t first = std::min(i < 2 ? 0 : i - 2, s.size() - 5);
    const std::span<const Sample, 5> five(s.begin() + static_cast<std::ptrdiff_t>(first), 5);
    for (const Sample& p : five) {
        if (!std::isfinite(p.y) || p.noisy) return false;
    }
    if (steadyOrPoleShaped(five)) return false;
    std::array<Sample, 4> around;
    std::copy_if(five.begin(), five.end(), around.begin(), [&](const Sample& p) { return p.x != s[i].x; });
    const auto [low, high] =
        std::minmax_element(five.begin(), five.end(), [](const Sample& p, const Sample& q) { return p.y < q.y; });
    return std::fabs(s[i].y - interpolate(around, s[i].x)) > bendTolerance * (high->y - low->y);
}

Samples Scanner::deepened(const Samples& samples) {
    std::vector<Sample> s = floored(samples);
    const double deepest = width_ / deepestCells;
    for (bool more = true; more;) {
        more = false;
        std::vector<bool> split(s.size(), false);  // the cell from i to i + 1
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            if (bends(s, i)) split[i - 1] = split[i] = true;
        }
        std::vector<Sample> out{s.front()};
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            const Sample &a = s[i], &b = s[i + 1];
            const float mx = single((static_cast<double>(a.x) + b.x) / 2);
            if (split[i] && std::isnan(a.y) == std::isnan(b.y)) {
                if (static_cast<double>(b.x) - a.x <= deepest || !(mx > a.x && mx < b.x)) {
                    tooFast_.push_back({a.x, b.x});
                } else if (function_.count() >= deepenBudget) {
                    undersampled(a.x, b.x);
                } else {
                    Sample m{mx, f(mx)};
                    if (a.noisy || b.noisy) m.noisy = isNoisy(m, &a, &b);
                    out.push_back(m);
                    more = true;
                }
            }
            out.push_back(b);
        }
        s = std::move(out);
    }
    return s;
}

namespace {

// Five values in order (a step, or a rise to a pole on one side), or |f|
// rising to a peak that stands poleRise times above an end, with at most
// one change of sign (a pole inside).
bool steadyOrPoleShaped(std::span<const Sample, 5> five) {
    int rises = 0, falls = 0, magnitudeTurns = 0, signChanges = 0;
    for (std::size_t j = 1; j < five.size(); ++j) {
        signChanges += signOf(five[j].y) * signOf(five[j - 1].y) < 0;
        rises += five[j].y > five[j - 1].y;
        falls += five[j].y < five[j - 1].y;
        if (j + 1 == five.size()) continue;
        const double m = std::fabs(five[j].y), before = std::fabs(five[j - 1].y), after = std::fabs(five[j + 1].y);
        if (m < before && m < after) magnitudeTurns += 2;  // a dip: no pole
        if (m > before && m > after) ++magnitudeTurns;     // a peak
    }
    if (rises == 0 || falls == 0) return true;
    if (magnitudeTurns > 1 || signChanges > 1) return false;
    double peak = 0;
    for (const Sample& p : five) peak = std::max(peak, std::fabs(p.y));
    return peak >= poleRise * std::min(std::fabs(five.front().y), std::fabs(five.back().y));
}

}  // namespace

}  // namespace kalmerostin::scan_engine
