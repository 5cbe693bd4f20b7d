// The turns of |f| among the samples: every local minimum of |f| goes to
// Brent's minimiser (Boost.Math), which finds a hidden change of sign (two
// zeros 1e-3 apart) or a touching zero; every local maximum reached with a
// convex rise to the maximiser, which finds a pole without a change of
// sign.

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "float_order.h"
#include "scan_engine.h"

namespace kalmerostin::scan_engine {

namespace {

// A dip whose least |f| is below this share of its neighbours' may reach
// zero at a float the minimiser stopped short of.
constexpr double deepDip = 1e-3;
// The maximiser's |f| this many times the sample's: it closed in on a pole.
constexpr double peakRise = 4;
// Brent's minimiser: to about 2^-24 of its bracket, in at most this many steps.
constexpr int minimiserBits = 24;
constexpr std::uintmax_t minimiserSteps = 60;
// A pole grows without bound: over at most 48 halvings of the distance to
// it (a double's digits and more), at least 6 of them, by 2^(1/4) a
// halving on the whole (1/sqrt|x| gives 2^(1/2)) and by 1.3 over the last
// three, where a finite peak has stopped growing.
constexpr std::size_t poleHalvings = 48;
constexpr std::size_t poleLeastHalvings = 6;
constexpr double poleGrowthBits = 0.25;
constexpr double poleLastGrowth = 1.3;
// The minimiser's value where f has none, and at an infinity: beyond
// asinh of any double (some 710), so no value at all is worse than any.
constexpr double noValueSquashed = 800;
constexpr double infinitySquashed = 750;

// The squashed value the minimiser works on: monotonic, so it has the same
// minima, but finite and small, so Brent's parabolas through values near
// an infinity do not overflow. No value at all is worse than any value.
double squash(double v) {
    if (std::isnan(v)) return noValueSquashed;
    if (std::isinf(v)) return std::copysign(infinitySquashed, v);
    return std::asinh(v);
}

}  // namespace

// Three samples of one sign whose middle one is the nearest to zero hide a
// local minimum of |f|: the minimiser finds it, and it is a change of sign
// (two zeros, however close), a touching zero, or nothing. The middle one
// may be an exact zero, whose neighbours may hide a second zero just as
// well. Where the middle one is the farthest from zero there may be a pole.
Samples Scanner::withTurns(Samples samples) {
    Samples added;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const Turn turn = turnAt(samples, i);
        if (turn == Turn::None) continue;
        if (exhausted()) {
            stopped(samples[i - 1].x, samples.back().x);
            break;
        }
        const auto found = turn == Turn::Dip ? exploreDip(samples, i) : explorePeak(samples, i);
        if (found) added.push_back(*found);
    }
    if (added.empty()) return samples;
    samples.insert(samples.end(), added.begin(), added.end());
    std::sort(samples.begin(), samples.end(), [](const Sample& p, const Sample& q) { return p.x < q.x; });
    samples.erase(
        std::unique(samples.begin(), samples.end(), [](const Sample& p, const Sample& q) { return p.x == q.x; }),
        samples.end());
    return samples;
}

// Sample i between two of its sign: the nearest to zero of the three (a
// dip), the farthest (a peak) worth the maximiser, or neither.
Turn Scanner::turnAt(const Samples& samples, std::size_t i) const {
    const Sample &l = samples[i - 1], &c = samples[i], &r = samples[i + 1];
    if (!resolvedValues(l, c, r)) return Turn::None;
    const int s = signOf(l.y);
    if (s == 0 || signOf(r.y) != s || signOf(c.y) == -s) return Turn::None;
    const double vl = s * l.y, vc = s * c.y, vr = s * r.y;
    if (vc < vl && vc <= vr) return Turn::Dip;
    // An infinity is a pole of the events.
    if (vc > vl && vc >= vr && !std::isinf(c.y) && worthMaximising(samples, i)) return Turn::Peak;
    return Turn::None;
}

// A pole rises ever faster towards it, a smooth peak ever slower: only a
// maximum at sample i the samples reach with a convex rise on one side (or
// without samples beyond to tell) is worth the maximiser.
bool Scanner::worthMaximising(const Samples& samples, std::size_t i) const {
    if (i < 2 || i + 2 >= samples.size()) return true;
    const Sample& c = samples[i];
    const int s = signOf(c.y);
    auto convexRise = [&](const Sample& near, const Sample& outer) {
        if (std::isnan(outer.y) || signOf(outer.y) != s) return true;
        const double inner = (s * c.y - s * near.y) / std::fabs(static_cast<double>(c.x) - near.x);
        return inner > (s * near.y - s * outer.y) / std::fabs(static_cast<double>(near.x) - outer.x);
    };
    return convexRise(samples[i - 1], samples[i - 2]) || convexRise(samples[i + 1], samples[i + 2]);
}

// A dip of |f| at sample i, minimised: a change of sign (two zeros, however
// close), an exact zero, both a sample for the events to find; a touching
// zero; or nothing.
std::optional<Sample> Scanner::exploreDip(const Samples& samples, std::size_t i) {
    const Sample &l = samples[i - 1], &c = samples[i], &r = samples[i + 1];
    const int s = signOf(l.y);
    Sample p = minimise(l.x, r.x, s);
    if (s * p.y > s * c.y) p = c;  // the minimiser went to another dip
    // A dip far below its neighbours may reach zero at a float the
    // minimiser stopped short of.
    if (signOf(p.y) == s && (withinStopTest(p.y) || s * p.y <= deepDip * std::min(s * l.y, s * r.y))) {
        p = polish(p, s, l.x, r.x);
    }
    if (signOf(p.y) == s) {
        if (withinStopTest(p.y)) add(ScanKind::Touch, p.x, l.x, r.x);
        return std::nullopt;
    }
    // Two zeros the samples did not part: the cell may hide more than one dip.
    if (signOf(p.y) == -s) result_.crowded.push_back({l.x, r.x});
    return p;
}

// A peak of |f| at sample i, maximised: a pole without a change of sign
// where |f| grows without bound towards the maximum, or an infinity, a
// sample for the events to find.
std::optional<Sample> Scanner::explorePeak(const Samples& samples, std::size_t i) {
    const Sample &l = samples[i - 1], &c = samples[i], &r = samples[i + 1];
    const int s = signOf(l.y);
    Sample p = minimise(l.x, r.x, -s);
    // Near a pole the maximiser lands far closer to it than the sample was,
    // so |f| there is far greater.
    if (!std::isinf(p.y) && std::fabs(p.y) >= peakRise * std::fabs(c.y)) {
        p = polish(p, -s, l.x, r.x);
        if (!std::isinf(p.y) && growsWithoutBound(p.x, l.x, r.x)) add(ScanKind::Pole, p.x, l.x, r.x);
    }
    if (std::isinf(p.y)) return p;
    return std::nullopt;
}

// Brent's minimiser of sign*f over [a, b], on a parameter from 0 to 1 so
// that its tolerance is relative to the bracket whatever the magnitude of
// x; f itself is evaluated at floats.
Sample Scanner::minimise(float a, float b, int sign) {
    const double from = a, span = static_cast<double>(b) - a;
    auto at = [&](double t) { return std::clamp(single(from + t * span), a, b); };
    std::uintmax_t steps = minimiserSteps;
    const auto best = boost::math::tools::brent_find_minima([&](double t) { return squash(sign * f(at(t))); }, 0.0, 1.0,
                                                            minimiserBits, steps);
    const float x = at(best.first);
    return {x, f(x)};
}

// Brent's tolerance is a share of its bracket, coarser than the float
// spacing near zero (it stops 1e-11 short of a pole at 0): from its result
// the float where sign*f is least is found by galloping along the floats,
// with steps that double while sign*f falls, and halving the stretch so
// bracketed on the slope.
Sample Scanner::polish(Sample p, int sign, float a, float b) {
    const std::int64_t ka = orderedKey(a), kb = orderedKey(b);
    auto value = [&](std::int64_t k) {
        const double v = f(fromOrderedKey(static_cast<std::int32_t>(k)));
        return std::isnan(v) ? std::numeric_limits<double>::infinity() : sign * v;
    };
    const std::int64_t kp = orderedKey(p.x);
    const double vp = sign * p.y;
    int d = 0;
    double vbest = 0;
    if (kp < kb && (vbest = value(kp + 1)) < vp) {
        d = 1;
    } else if (kp > ka && (vbest = value(kp - 1)) < vp) {
        d = -1;
    }
    if (d == 0) return p;
    const std::int64_t limit = d > 0 ? kb : ka;
    std::int64_t from = kp, best = kp + d, to = best;
    for (std::int64_t step = 2;; step *= 2) {
        if (best == limit) {
            to = best;
            break;
        }
        const std::int64_t k = d > 0 ? std::min(kp + step, limit) : std::max(kp - step, limit);
        const double v = value(k);
        if (!(v < vbest)) {
            to = k;
            break;
        }
        from = best;
        best = k;
        vbest = v;
    }
    std::int64_t lo = std::min(from, to), hi = std::max(from, to);
    while (lo < hi) {
        const std::int64_t m = lo + (hi - lo) / 2;
        if (value(m) <= value(m + 1)) {
            hi = m;
        } else {
            lo = m + 1;
        }
    }
    const float x = fromOrderedKey(static_cast<std::int32_t>(lo));
    const Sample q{x, f(x)};
    // On a function with more than one dip here the halving may miss.
    if (!(sign * q.y <= vbest)) return {fromOrderedKey(static_cast<std::int32_t>(best)), sign * vbest};
    return q;
}

// Whether |f| keeps growing as points on both sides close in on `at`, the
// float nearest the greatest |f|, down to the float spacing: by a factor of
// at least 2^(1/4) a halving on the whole (1/sqrt|x| gives 2^(1/2)) and
// still over the last few. A finite peak stops growing once the points are
// nearer than its width.
bool Scanner::growsWithoutBound(float at, float a, float b) {
    double d = std::min(static_cast<double>(at) - a, static_cast<double>(b) - at) / 2;
    std::vector<double> nearest;
    while (nearest.size() < poleHalvings) {
        const float left = single(at - d), right = single(at + d);
        if (!(left < at && right > at)) break;
        const double v = std::min(std::fabs(f(left)), std::fabs(f(right)));
        if (std::isnan(v)) break;
        nearest.push_back(v);
        d /= 2;
    }
    const std::size_t n = nearest.size();
    return n >= poleLeastHalvings &&
           nearest[n - 1] >= nearest[0] * std::exp2(poleGrowthBits * static_cast<double>(n - 1)) &&
           nearest[n - 1] >= poleLastGrowth * nearest[n - 4];
}

}  // namespace kalmerostin::scan_engine
