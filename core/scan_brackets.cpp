// The bracket of each zero: one the method of false position starts well
// on, as wide as fits, with ends "Zatwierdź" takes for no zeros; and the
// bracket of a finding at a sample, over the samples beside it.

#include <algorithm>
#include <cmath>

#include "scan_engine.h"

namespace kalmerostin::scan_engine {

namespace {

// The floats resolve f at an end of a bracket where to the next float it
// changes by at most this many times its average change from one float to
// the next over the bracket.
constexpr double resolvedStep = 16;
// Near enough its chord: the slopes over the first third and the rest
// differ by at most this factor.
constexpr double slopeRatio = 2;
// Brackets closing in on an exact zero: half the distance each time for
// the first 32, an eighth after, 64 in all.
constexpr int halvingSteps = 32;
constexpr int closingSteps = 64;

}  // namespace

// Whether the method of false position starts well on the bracket: it
// fits, its ends have opposite signs as the method tests them, "Zatwierdź"
// takes neither end for a zero, the floats resolve the function there (to
// the next float it changes by at most 16 times its average change from
// one float to the next over the bracket: sin near 1e26, where
// neighbouring floats lie 1e19 apart, is mere noise), and it is near enough to its
// chord for the method to close in quickly: the slopes over the first
// third of the bracket and over the rest differ by at most a factor of
// two. Far from its zero a curve bends (x*x-4 on 0..1e28), and the method
// would creep along it for the whole step budget. A third, not the middle:
// an odd function has the same slopes on both halves of any bracket
// around its zero, however it winds.
bool Scanner::startsWell(const Bracket& c) {
    if (static_cast<double>(c.b) - c.a > maxBracket_ || !(c.fa * single(c.fb) < 0) || !clearEnd(c.fa) ||
        !clearEnd(c.fb)) {
        return false;
    }
    const double width = static_cast<double>(c.b) - c.a, rise = std::fabs(c.fb - c.fa);
    const float m = single(c.a + width / 3);
    if (!(m > c.a && m < c.b)) return false;
    auto resolved = [&](float end, double value, float towards) {
        const float next = std::nextafter(end, towards);
        return std::fabs(f(next) - value) <= resolvedStep * rise * std::fabs(static_cast<double>(next) - end) / width;
    };
    if (!resolved(c.a, c.fa, c.b) || !resolved(c.b, c.fb, c.a)) return false;
    const double fm = f(m);
    const double left = std::fabs((fm - c.fa) / (static_cast<double>(m) - c.a));
    const double right = std::fabs((c.fb - fm) / (static_cast<double>(c.b) - m));
    return signOf(fm - c.fa) == signOf(c.fb - fm) && std::max(left, right) <= slopeRatio * std::min(left, right);
}

// The widest bracket of the bisection the method starts well on, else the
// widest that fits with ends that are no zeros.
std::optional<Bracket> Scanner::zeroBracket(const Bisection& bisection) {
    for (const Bracket& c : bisection.chain) {
        if (exhausted()) break;
        if (startsWell(c)) return c;
    }
    for (const Bracket& c : bisection.chain) {
        if (static_cast<double>(c.b) - c.a <= maxBracket_ && clearEnd(c.fa) && clearEnd(c.fb)) return c;
    }
    return std::nullopt;
}

// A bracket for an exact zero at sample `at` between samples `left` and
// `right` of opposite signs: the samples around it if the method starts
// well on them, else brackets closing in on the zero from both sides, at
// half the distance each time (an eighth after the first 32, so that a
// zero at 0 of an interval of 1e30 is reached in a bounded number of
// steps), else whatever fits.
Bracket Scanner::aroundZero(std::size_t at, std::size_t left, std::size_t right, const Segment& seg) {
    const std::optional<Bracket> wide = widened(left, right, seg);
    if (wide && startsWell(*wide)) return *wide;
    const double z = seg.samples[at].x;
    double below = z - seg.samples[left].x, above = seg.samples[right].x - z;
    for (int k = 0; k < closingSteps && !exhausted(); ++k) {
        const double factor = k < halvingSteps ? 2 : 8;
        below /= factor;
        above /= factor;
        const float a = single(z - below), b = single(z + above);
        if (!(a < z && b > z)) break;
        const Bracket c{a, f(a), b, f(b)};
        // Nearer the zero its ends only come nearer to zero themselves.
        if (!clearEnd(c.fa) && !clearEnd(c.fb)) break;
        if (startsWell(c)) return c;
    }
    if (wide) return *wide;
    return {seg.samples[left].x, seg.samples[left].y, seg.samples[right].x, seg.samples[right].y};
}

// From samples `left` and `right` of opposite signs, outwards over samples
// of the same signs while the bracket fits, to the first pair of ends that
// "Zatwierdź" takes for no zeros: where an end sample lies within the
// precision of the zero, the method needs a wider start.
std::optional<Bracket> Scanner::widened(std::size_t left, std::size_t right, const Segment& seg) const {
    const int leftSign = signOf(seg.samples[left].y), rightSign = signOf(seg.samples[right].y);
    for (;;) {
        const Sample &a = seg.samples[left], &b = seg.samples[right];
        if (static_cast<double>(b.x) - a.x > maxBracket_) return std::nullopt;
        const bool aClear = clearEnd(a.y), bClear = clearEnd(b.y);
        if (aClear && bClear) return Bracket{a.x, a.y, b.x, b.y};
        const bool leftMoves = !aClear && left > seg.first && signOf(seg.samples[left - 1].y) == leftSign;
        const bool rightMoves = !bClear && right < seg.last && signOf(seg.samples[right + 1].y) == rightSign;
        if (!leftMoves && !rightMoves) return std::nullopt;
        if (leftMoves) --left;
        if (rightMoves) ++right;
    }
}

// A finding at sample k: an end of a stretch with values (of the interval
// or of the domain), or an infinity inside one. Its bracket reaches from k
// into the stretch on either side over samples of one sign, at most one
// grid cell far, so that it holds nothing else.
void Scanner::addAtEdge(ScanKind kind, std::size_t k, const Segment& seg) {
    const float x = seg.samples[k].x;
    const double reach = width_ / gridCells;
    auto walk = [&](int step) {
        std::size_t j = k;
        const std::size_t stop = step > 0 ? seg.last : seg.first;
        if (j == stop) return j;
        j += step;
        const int s = signOf(seg.samples[j].y);
        while (j != stop && !seg.zeroish[j + step] && signOf(seg.samples[j + step].y) == s &&
               std::fabs(static_cast<double>(seg.samples[j + step].x) - x) <= reach) {
            j += step;
        }
        return j;
    };
    std::size_t a = walk(-1), b = walk(1);
    if (a == b) {
        // A lone float with a value: the bracket reaches to its neighbours
        // without one.
        a = k > 0 ? k - 1 : k;
        b = k + 1 < seg.samples.size() ? k + 1 : k;
    }
    add(kind, x, seg.samples[a].x, seg.samples[b].x);
}

}  // namespace kalmerostin::scan_engine
