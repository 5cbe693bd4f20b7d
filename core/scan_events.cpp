// The events of the samples: every change of sign between neighbouring
// samples bisected to adjacent floats and told a zero, a pole, a jump or
// noise; exact zeros, zeros at the ends, infinities, and the edges of
// stretches without values as zeros or poles by how |f| behaves there.

#include <algorithm>
#include <cmath>

#include "float_order.h"
#include "scan_engine.h"

namespace kalmerostin::scan_engine {

namespace {

// A bisection of at least this many midpoints spans a factor of 256 in
// distance, enough for its trend; a shorter one asks the floats around.
constexpr std::size_t trustedMidpoints = 8;

}  // namespace

// The stretches the floats cannot resolve, those without values, and the
// events of each stretch with values.
void Scanner::findEvents(const Edged& edged) {
    const Samples& samples = edged.samples;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        if (!unresolved(samples[i], samples[i + 1])) continue;
        if (!result_.unresolved.empty() && result_.unresolved.back().to == samples[i].x) {
            result_.unresolved.back().to = samples[i + 1].x;
        } else {
            result_.unresolved.push_back({samples[i].x, samples[i + 1].x});
        }
        result_.complete = false;
    }
    std::size_t i = 0;
    while (i < samples.size()) {
        std::size_t j = i;
        const bool none = std::isnan(samples[i].y);
        while (j + 1 < samples.size() && std::isnan(samples[j + 1].y) == none) ++j;
        if (none) {
            result_.gaps.push_back({samples[i].x, samples[j].x});
        } else {
            findInSegment(samples, edged.edges, i, j);
        }
        i = j + 1;
    }
}

// The events of one stretch of samples with values, first to last.
void Scanner::findInSegment(const Samples& samples, const std::vector<Edge>& edges, std::size_t first,
                            std::size_t last) {
    // An end of the stretch within the precision is a zero there, as
    // "Zatwierdź" finds it; so is every exact zero. Neither then counts as a
    // sign of its own.
    Segment seg{samples, first, last, std::vector<bool>(samples.size(), false)};
    for (std::size_t k = first; k <= last; ++k) {
        seg.zeroish[k] = samples[k].y == 0 || ((k == first || k == last) && withinEndTest(samples[k].y));
    }
    for (std::size_t k = first; k <= last;) {
        if (!seg.zeroish[k]) {
            ++k;
            continue;
        }
        std::size_t r = k;
        while (r + 1 <= last && seg.zeroish[r + 1]) ++r;
        zeroRun(k, r, seg);
        k = r + 1;
    }
    signChanges(seg);
    infinities(seg);
    domainEdges(seg, edges);
}

// Samples k to r that are zeros as "Zatwierdź" reads them: flat zero, a
// zero at an end of the stretch, a change of sign through an exact zero
// (or a step through it), or a touching zero between samples of one sign.
void Scanner::zeroRun(std::size_t k, std::size_t r, const Segment& seg) {
    if (const auto flat = flatRun(k, r, seg)) {
        result_.flats.push_back(*flat);
        flatReach_.push_back({seg.samples[k > seg.first ? k - 1 : k].x, seg.samples[r < seg.last ? r + 1 : r].x});
        return;
    }
    if (k == seg.first || r == seg.last) {
        addAtEdge(ScanKind::Zero, k == seg.first ? k : r, seg);
        return;
    }
    const Sample &left = seg.samples[k - 1], &right = seg.samples[r + 1];
    if (signOf(left.y) == signOf(right.y)) {
        // The minimiser found nothing below zero between them.
        add(ScanKind::Touch, seg.samples[k].x, left.x, right.x);
    } else if (k == r && isolatedZero(seg.samples[k].x, probe())) {
        result_.jumps.push_back(seg.samples[k].x);
    } else {
        const Bracket bracket = aroundZero(k, k - 1, r + 1, seg);
        add(ScanKind::Zero, seg.samples[k].x, bracket.a, bracket.b);
    }
}

// Every change of sign between neighbouring samples, bisected.
void Scanner::signChanges(const Segment& seg) {
    for (std::size_t k = seg.first; k < seg.last; ++k) {
        if (seg.zeroish[k] || seg.zeroish[k + 1] || signOf(seg.samples[k].y) * signOf(seg.samples[k + 1].y) >= 0 ||
            unresolved(seg.samples[k], seg.samples[k + 1])) {
            continue;
        }
        if (exhausted()) {
            stopped(seg.samples[k].x, seg.samples[seg.last].x);
            return;
        }
        resolveSignChange(k, seg);
    }
}

// An infinity between finite values is a pole; a stretch of them is an
// overflow (exp(10*x) beyond 71), no pole.
void Scanner::infinities(const Segment& seg) {
    for (std::size_t k = seg.first; k <= seg.last; ++k) {
        if (std::isinf(seg.samples[k].y) && (k == seg.first || std::isfinite(seg.samples[k - 1].y)) &&
            (k == seg.last || std::isfinite(seg.samples[k + 1].y))) {
            addAtEdge(ScanKind::Pole, k, seg);
        }
    }
}

// The edges of a stretch without values: a zero or a pole by how |f|
// behaved closing in on them.
void Scanner::domainEdges(const Segment& seg, const std::vector<Edge>& edges) {
    for (const Edge& e : edges) {
        const std::size_t k = e.nanSide == Side::Left ? seg.first : seg.last;
        if (seg.samples[k].x != e.x || seg.zeroish[k] || std::isinf(seg.samples[k].y)) continue;
        if (e.towards == Trend::Shrinks) addAtEdge(ScanKind::Zero, k, seg);
        if (e.towards == Trend::Grows) addAtEdge(ScanKind::Pole, k, seg);
    }
}

void Scanner::resolveSignChange(std::size_t k, const Segment& seg) {
    const Bisection b = bisect(seg.samples[k], seg.samples[k + 1]);
    if (b.noValue) {
        acrossGap(b);
        return;
    }
    const Crossing event = eventOf(b);
    if (event == Crossing::Tangled) {
        // Signs flipping among the floats around it: rounding noise.
        result_.unresolved.push_back({seg.samples[k].x, seg.samples[k + 1].x});
        result_.complete = false;
        return;
    }
    if (event == Crossing::Jump) {
        result_.jumps.push_back(b.at);
        return;
    }
    // Of the last two floats, the zero is the one nearer to zero, the pole
    // the other.
    const Bracket& pair = b.chain.back();
    const bool aSmaller = std::fabs(pair.fa) <= std::fabs(pair.fb);
    const float at = b.exactZero ? b.at : (event == Crossing::Pole) == aSmaller ? pair.b : pair.a;
    if (event == Crossing::Pole) {
        // A pole at a sample with an infinity is that sample's.
        const bool onInfinity = (at == seg.samples[k].x || at == seg.samples[k + 1].x) &&
                                (std::isinf(seg.samples[k].y) || std::isinf(seg.samples[k + 1].y));
        if (!onInfinity) add(ScanKind::Pole, at, b.chain.front().a, b.chain.front().b);
        return;
    }
    if (const auto bracket = zeroBracket(b)) {
        add(ScanKind::Zero, at, bracket->a, bracket->b);
    } else if (const auto wide = widened(k, k + 1, seg)) {
        add(ScanKind::Zero, at, wide->a, wide->b);
    } else {
        add(ScanKind::Zero, at, b.chain.front().a, b.chain.front().b);
    }
}

// What a bisected change of sign is: by the trend of |f| at its midpoints
// where they show one, else by the floats around it (the bisection began
// too near it to show a trend: a cell of a few floats beside a pole). An
// exact zero is a zero unless it is a step through zero; too few floats to
// tell anything (zeros a float apart) count as a zero; tangled is noise.
Crossing Scanner::eventOf(const Bisection& b) {
    if (b.exactZero) return isolatedZero(b.at, probe()) ? Crossing::Jump : Crossing::Zero;
    const Trend trend = trendOf(b.midpoints);
    const bool trendless = trend == Trend::Neither && b.midpoints.size() >= 4;
    if (b.midpoints.size() >= trustedMidpoints && trend != Trend::Neither) {
        return trend == Trend::Grows ? Crossing::Pole : Crossing::Zero;
    }
    const Bracket& pair = b.chain.back();
    const Crossing local = crossingAt(pair.a, pair.fa, pair.b, pair.fb, probe());
    if (local == Crossing::Tangled) {
        if (trendless) return Crossing::Tangled;
        return trend == Trend::Grows ? Crossing::Pole : Crossing::Zero;
    }
    return local;
}

Bisection Scanner::bisect(Sample a, Sample b) {
    Bisection r;
    r.chain.push_back({a.x, a.y, b.x, b.y});
    while (const auto mx = between(a.x, b.x)) {
        const Sample m{*mx, f(*mx)};
        if (std::isnan(m.y)) {
            r.noValue = true;
            r.at = m.x;
            return r;
        }
        r.midpoints.push_back(std::fabs(m.y));
        if (m.y == 0) {
            r.exactZero = true;
            r.at = m.x;
            return r;
        }
        if (signOf(m.y) == signOf(a.y)) {
            a = m;
        } else {
            b = m;
        }
        r.chain.push_back({a.x, a.y, b.x, b.y});
    }
    // Adjacent floats: the zero is the one nearer to zero, the pole the other.
    const bool aSmaller = std::fabs(a.y) <= std::fabs(b.y);
    const Trend trend = trendOf(r.midpoints);
    r.at = (trend == Trend::Grows) == aSmaller ? b.x : a.x;
    return r;
}

}  // namespace kalmerostin::scan_engine
