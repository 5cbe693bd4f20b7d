// The edges of the stretches without values, each bisected to the last
// float with one; a change of sign across a stretch without values the
// sampling missed; and stretches where f is exactly zero all over.

#include <algorithm>
#include <cmath>

#include "float_order.h"
#include "scan_engine.h"

namespace kalmerostin::scan_engine {

namespace {

// Three samples in a row exactly 0 are no single zero.
constexpr std::size_t flatSamples = 3;

}  // namespace

// Every edge between a sample with a value and one without, bisected.
Edged Scanner::withEdges(const Samples& samples) {
    Edged out;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out.samples.push_back(samples[i]);
        if (i + 1 < samples.size() && std::isnan(samples[i].y) != std::isnan(samples[i + 1].y)) {
            out.edges.push_back(bisectEdge(samples[i], samples[i + 1], out.samples));
        }
    }
    return out;
}

// Bisects between a value and none down to adjacent floats, keeping every
// midpoint as a sample (one may show a change of sign), and notes how |f|
// behaved on the way to the edge.
Edge Scanner::bisectEdge(Sample a, Sample b, Samples& out) {
    const bool nanLeft = std::isnan(a.y);
    std::vector<double> towards{std::fabs(nanLeft ? b.y : a.y)};
    std::vector<Sample> inner;
    while (const auto mx = between(a.x, b.x)) {
        if (exhausted()) {
            stopped(a.x, b.x);
            break;
        }
        const Sample m{*mx, f(*mx)};
        inner.push_back(m);
        if (std::isnan(m.y) == std::isnan(a.y)) {
            a = m;
        } else {
            b = m;
        }
        if (!std::isnan(m.y)) towards.push_back(std::fabs(m.y));
    }
    std::sort(inner.begin(), inner.end(), [](const Sample& p, const Sample& q) { return p.x < q.x; });
    out.insert(out.end(), inner.begin(), inner.end());
    return {nanLeft ? b.x : a.x, nanLeft ? Side::Left : Side::Right, trendOf(towards)};
}

// Where f is exactly 0 over the samples k to r, and at three of them or a
// good way towards a neighbouring one, it is flat zero (the constant 0,
// x^1000 where it underflows, exp(1/x) left of 0): no one point of it is
// the zero. The stretch, bisected to the floats where f leaves zero.
std::optional<ScanGap> Scanner::flatRun(std::size_t k, std::size_t r, const Segment& seg) {
    for (std::size_t j = k; j <= r; ++j) {
        if (seg.samples[j].y != 0) return std::nullopt;
    }
    auto zeroToward = [&](float from, float to) {
        const float q = single(from + (static_cast<double>(to) - from) / 4);
        return q != from && q != to && f(q) == 0;
    };
    const bool flat = r >= k + flatSamples - 1 ||
                      (k > seg.first && zeroToward(seg.samples[k].x, seg.samples[k - 1].x)) ||
                      (r < seg.last && zeroToward(seg.samples[r].x, seg.samples[r + 1].x));
    if (!flat) return std::nullopt;
    // From a float where f is 0 to one where it is not, down to neighbours.
    auto leaves = [&](float nonzero, float zero) {
        return lastWhere(
            zero, nonzero, [&](float x) { return f(x) == 0; }, [&] { return !exhausted(); });
    };
    return ScanGap{k > seg.first ? leaves(seg.samples[k - 1].x, seg.samples[k].x) : seg.samples[k].x,
                   r < seg.last ? leaves(seg.samples[r + 1].x, seg.samples[r].x) : seg.samples[r].x};
}

// A change of sign across a stretch without values the sampling missed
// ((x-1)^2/(x-1) at 1, sin(x)/x at 0): the stretch is a gap, and where |f|
// shrank towards its edge there is a zero, where it grew a pole. Across a
// gap of one float it is one zero, at the edge nearer to zero: the
// singularity is removable, and the method steps over it.
void Scanner::acrossGap(const Bisection& b) {
    const Bracket& cell = b.chain.front();
    const Bracket& last = b.chain.back();
    // From a float with a value to one without, down to neighbours.
    auto edge = [&](float with, float without) {
        return lastWhere(
            with, without, [&](float x) { return !std::isnan(f(x)); }, [&] { return !exhausted(); });
    };
    const float left = edge(last.a, b.at), right = edge(last.b, b.at);
    const float gapFrom = std::nextafter(left, INFINITY), gapTo = std::nextafter(right, -INFINITY);
    if (!std::isnan(f(gapFrom)) || !std::isnan(f(gapTo))) {
        // Values inside: a tangle the scan could not follow.
        result_.complete = false;
        return;
    }
    result_.gaps.push_back({gapFrom, gapTo});
    const double fl = f(left), fr = f(right);
    auto towards = [&](double near, double far) {
        if (trendFactor * std::fabs(near) <= std::fabs(far)) return Trend::Shrinks;
        if (std::fabs(near) >= trendFactor * std::fabs(far)) return Trend::Grows;
        return Trend::Neither;
    };
    const Trend l = towards(fl, cell.fa), r = towards(fr, cell.fb);
    if (gapFrom == gapTo && l == Trend::Shrinks && r == Trend::Shrinks) {
        add(ScanKind::Zero, std::fabs(fl) <= std::fabs(fr) ? left : right, cell.a, cell.b);
        return;
    }
    if (l != Trend::Neither && cell.a < left)
        add(l == Trend::Shrinks ? ScanKind::Zero : ScanKind::Pole, left, cell.a, left);
    if (r != Trend::Neither && right < cell.b) {
        add(r == Trend::Shrinks ? ScanKind::Zero : ScanKind::Pole, right, right, cell.b);
    }
}

}  // namespace kalmerostin::scan_engine
