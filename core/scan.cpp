#include "scan.h"

#include <algorithm>
#include <bit>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "single.h"
#include "stop_test.h"

namespace kalmerostin {

namespace {

// The first grid: cells of 1/64 of the interval, which keeps every bracket
// below 5 % of it. Where the function turns, a cell is split down to
// 1/4096 of the interval; the minimiser and the bisection go on from there
// to the float spacing.
constexpr int gridCells = 64;
constexpr int finestCells = 4096;
constexpr double bracketShare = 0.05;
// What the splitting of cells may spend of the budget, so that a function
// that turns everywhere leaves something for its changes of sign.
constexpr int refineBudget = scanEvaluationBudget / 4;
// A cell with a turn inside is split no finer than this many of the
// finest cells.
constexpr double turnDepth = 8;
// A cell is split when its middle misses the cubic through the samples
// around it by more than this share of their spread.
constexpr double bendTolerance = 0.1;
// Brent's minimiser: to about 2^-24 of its bracket, in at most this many steps.
constexpr int minimiserBits = 24;
constexpr std::uintmax_t minimiserSteps = 60;
// |f| at the midpoints of a bisection, first against last: a factor of 16
// is four halvings of a simple zero or pole, and far beyond the rounding
// of a jump.
constexpr double trendFactor = 16;

struct Sample {
    float x;
    double y;
    // A sample of the grid where f differs at the next float by a good
    // share of what it does over the neighbouring cells: no float
    // resolves the function here.
    bool noisy = false;
};

// Neither end of a cell resolves the function: it is left alone.
bool unresolved(const Sample& a, const Sample& b) { return a.noisy && b.noisy; }

int signOf(double y) { return (y > 0) - (y < 0); }

// Floats in order as integers: neighbouring floats differ by one, and the
// midpoint of two keys halves the floats between them whatever their
// magnitudes. Both zeros have the key 0.
std::int32_t orderedKey(float x) {
    const auto bits = std::bit_cast<std::int32_t>(x);
    return bits >= 0 ? bits : -(bits & 0x7fffffff);
}

float fromOrderedKey(std::int32_t key) {
    if (key >= 0) return std::bit_cast<float>(key);
    return std::bit_cast<float>(static_cast<std::uint32_t>(-key) | 0x80000000u);
}

// A float strictly between a < b, or none when they are neighbours. The
// arithmetic midpoint where both lie within a factor of two of each other
// (its digits stay short: 0.078125 rather than 0.07812501), else the
// midpoint of their keys, which reaches any float in at most 32 halvings
// even from -1e30 to 1e30.
std::optional<float> between(float a, float b) {
    float m;
    if ((a > 0 && b <= 2 * a) || (b < 0 && a >= 2 * b)) {
        m = single((static_cast<double>(a) + b) / 2);
    } else {
        const std::int64_t sum = static_cast<std::int64_t>(orderedKey(a)) + orderedKey(b);
        m = fromOrderedKey(static_cast<std::int32_t>(sum >> 1));
    }
    if (!(m > a && m < b)) return std::nullopt;
    return m;
}

enum class Trend { Shrinks, Grows, Neither };

// How |f| behaved over a sequence of points closing in on one place: the
// last two against the median of the first half. A point of the first half
// that lands on the place by luck decides nothing, and a function that is
// mere rounding noise at this scale (sin(x) near 1e29, where neighbouring
// floats are 1e22 apart) neither shrinks nor grows against its median.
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

// The squashed value the minimiser works on: monotonic, so it has the same
// minima, but finite and small, so Brent's parabolas through values near
// an infinity do not overflow. No value at all is worse than any value.
double squash(double v) {
    if (std::isnan(v)) return 800;
    if (std::isinf(v)) return std::copysign(750.0, v);  // beyond asinh of any double
    return std::asinh(v);
}

// The value at x of the polynomial through the points, by Lagrange's formula.
double interpolate(const std::vector<Sample>& points, double x) {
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

// A bracket with the function's values at its ends.
struct Bracket {
    float a;
    double fa;
    float b;
    double fb;
};

// One bisection of a change of sign, from the cell to adjacent floats.
struct Bisection {
    std::vector<Bracket> chain;     // the cell first, each next one half the last
    std::vector<double> midpoints;  // |f| at each midpoint, in order
    float at = 0;
    bool exactZero = false;
    bool noValue = false;  // a midpoint without a value: a gap inside the cell
};

// Where an end of the interval, or of a stretch with values, meets what
// lies beyond it.
enum class Side { Left, Right };

struct Edge {
    float x;        // the last float with a value
    Side nanSide;   // where the stretch without values lies
    Trend towards;  // how |f| behaved closing in on the edge
};

class Scanner {
public:
    Scanner(const Function& function, float start, float end, float precision)
        : function_(function),
          lo_(std::min(start, end)),
          hi_(std::max(start, end)),
          precision_(precision),
          width_(static_cast<double>(hi_) - lo_),
          maxBracket_(width_ * bracketShare),
          finest_(width_ / finestCells) {}

    ScanResult run() {
        sampleGrid();
        refine();
        locateEdges();
        exploreTurns();
        findEvents();
        std::sort(result_.findings.begin(), result_.findings.end(),
                  [](const ScanFinding& p, const ScanFinding& q) { return p.at < q.at; });
        result_.findings.erase(
            std::unique(result_.findings.begin(), result_.findings.end(),
                        [](const ScanFinding& p, const ScanFinding& q) { return p.at == q.at && p.kind == q.kind; }),
            result_.findings.end());
        // On an interval of fewer than 20 floats no bracket fits 5 % of it:
        // the point and a neighbouring float is the least there is.
        for (ScanFinding& f : result_.findings) {
            if (static_cast<double>(f.end) - f.start <= maxBracket_) continue;
            if (f.at < f.end) {
                f.start = f.at;
                f.end = std::nextafter(f.at, f.end);
            } else {
                f.start = std::nextafter(f.at, f.start);
            }
        }
        std::sort(result_.jumps.begin(), result_.jumps.end());
        result_.evaluations = evaluations_;
        return std::move(result_);
    }

private:
    double f(float x) {
        ++evaluations_;
        return function_(x);
    }
    bool exhausted() const { return evaluations_ >= scanEvaluationBudget; }

    // The method's stop test, |v| <= precision, for a touching zero.
    bool withinStopTest(double v) const { return withinTolerance(v, precision_); }
    // "Zatwierdź"'s test of an end, which takes the precision's magnitude.
    bool withinEndTest(double v) const { return v * single(v) <= static_cast<double>(precision_) * precision_; }
    // An end the method can start from: "Zatwierdź" finds no zero there, and
    // its value keeps its sign when rounded to a float.
    bool clearEnd(double v) const { return !withinEndTest(v) && single(v) != 0; }

    void sampleGrid();
    bool isNoisy(const Sample& p, const Sample* before, const Sample* after);
    void refine();
    void balance();
    void refineCell(const Sample* before, const Sample& a, const Sample& b, const Sample* after,
                    std::vector<Sample>& out);
    void locateEdges();
    void bisectEdge(Sample a, Sample b, std::vector<Sample>& out);
    void exploreTurns();
    Sample minimise(float a, float b, int sign);
    Sample polish(Sample p, int sign, float a, float b);
    bool growsWithoutBound(float at, float a, float b);
    void findEvents();
    void findInSegment(std::size_t first, std::size_t last);
    void resolveSignChange(std::size_t k, std::size_t first, std::size_t last);
    Bisection bisect(Sample a, Sample b);
    bool startsWell(const Bracket& c);
    std::optional<Bracket> zeroBracket(const Bisection& bisection);
    Bracket aroundZero(std::size_t at, std::size_t left, std::size_t right, std::size_t first, std::size_t last);
    std::optional<Bracket> widened(std::size_t left, std::size_t right, std::size_t first, std::size_t last) const;
    void addAtEdge(ScanKind kind, std::size_t k, std::size_t first, std::size_t last);
    void add(ScanKind kind, float at, float start, float end) { result_.findings.push_back({kind, at, start, end}); }

    const Function& function_;
    const float lo_, hi_;
    const float precision_;
    const double width_, maxBracket_, finest_;
    int evaluations_ = 0;
    int refineEvaluations_ = 0;
    std::vector<Sample> samples_;
    std::vector<Edge> edges_;
    std::vector<bool> zeroish_;
    ScanResult result_;
};

void Scanner::sampleGrid() {
    for (int k = 0; k <= gridCells; ++k) {
        const float x = k == gridCells ? hi_ : single(lo_ + width_ * k / gridCells);
        if (!samples_.empty() && x <= samples_.back().x) continue;
        samples_.push_back({x, f(x)});
    }
    // Sine and cosine of huge arguments (sin(x) near 1e28, where
    // neighbouring floats lie 1e21 apart) are rounding noise: they change
    // sign between any two floats, and no refinement finds a zero there.
    // Where two neighbouring grid samples both change at the next float by a
    // sixteenth of the spread around them, the cell between is left out and
    // said to be so.
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i].noisy = isNoisy(samples_[i], i > 0 ? &samples_[i - 1] : nullptr,
                                    i + 1 < samples_.size() ? &samples_[i + 1] : nullptr);
    }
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
        if (std::abs(static_cast<std::int64_t>(orderedKey(q->x)) - orderedKey(p.x)) <= 64) return false;
        if (std::isfinite(q->y)) {
            low = std::min(low, q->y);
            high = std::max(high, q->y);
        }
    }
    for (const float towards : {hi_, lo_}) {
        const float next = std::nextafter(p.x, towards);
        if (next < lo_ || next > hi_ || next == p.x) continue;
        if (std::fabs(f(next) - p.y) > (high - low) / 16) return true;
    }
    return false;
}

void Scanner::refine() {
    std::vector<Sample> out{samples_.front()};
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        refineCell(i > 0 ? &samples_[i - 1] : nullptr, samples_[i], samples_[i + 1],
                   i + 2 < samples_.size() ? &samples_[i + 2] : nullptr, out);
        out.push_back(samples_[i + 1]);
    }
    samples_ = std::move(out);
    balance();
}

// Where the function fooled the test of a cell by chance (sin(50*x) through
// four samples that happen to lie on a cubic), its neighbours were split
// and it was not: no cell stays more than twice as wide as a neighbour, so
// the cells grow gradually away from where the function needed them small.
void Scanner::balance() {
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<Sample> out{samples_.front()};
        for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
            const Sample &a = samples_[i], &b = samples_[i + 1];
            const double width = static_cast<double>(b.x) - a.x;
            const double left = i > 0 ? static_cast<double>(a.x) - samples_[i - 1].x : width;
            const double right = i + 2 < samples_.size() ? static_cast<double>(samples_[i + 2].x) - b.x : width;
            const float mx = single((static_cast<double>(a.x) + b.x) / 2);
            if (width > 2 * std::min(left, right) && std::isnan(a.y) == std::isnan(b.y) && !unresolved(a, b) &&
                mx > a.x && mx < b.x) {
                if (refineEvaluations_ < refineBudget && !exhausted()) {
                    ++refineEvaluations_;
                    out.push_back({mx, f(mx)});
                    changed = true;
                } else {
                    result_.complete = false;
                }
            }
            out.push_back(b);
        }
        samples_ = std::move(out);
    }
}

// Splits the cell from a to b where the function turns or bends inside it
// more than its neighbours let one expect, depth first, so the samples come
// out in order. `before` and `after` are the samples beyond its ends, if
// any. A cell between a value and none is left to locateEdges, which
// bisects it anyway.
void Scanner::refineCell(const Sample* before, const Sample& a, const Sample& b, const Sample* after,
                         std::vector<Sample>& out) {
    const bool aNone = std::isnan(a.y), bNone = std::isnan(b.y);
    if (aNone != bNone || unresolved(a, b) || static_cast<double>(b.x) - a.x < finest_) return;
    if (refineEvaluations_ >= refineBudget || exhausted()) {
        result_.complete = false;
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
    bool split;
    if (aNone) {
        split = !std::isnan(m.y);  // values inside a stretch without any
    } else if (!(m.y >= std::min(a.y, b.y) && m.y <= std::max(a.y, b.y))) {
        // A turn inside, or no value (NaN compares false). The middle shows
        // the turn to the minimiser, so a turn alone is split only a few
        // times, to see whether it hides more.
        split = std::isnan(m.y) || static_cast<double>(b.x) - a.x > turnDepth * finest_;
    } else {
        // Monotonic between the ends, but is it what the samples around
        // predict? A function that oscillates faster than the cells (sin(50*x)
        // on cells of 0.15) is not, and hides zeros in cells without a change
        // of sign.
        std::vector<Sample> known;
        for (const Sample* p : {before, &a, &b, after}) {
            if (p && std::isfinite(p->y)) known.push_back(*p);
        }
        split = false;
        if (known.size() >= 3 && std::isfinite(m.y)) {
            double low = m.y, high = m.y;
            for (const Sample& p : known) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
            split = std::fabs(m.y - interpolate(known, mx)) > bendTolerance * (high - low);
        }
    }
    if (split) refineCell(before, a, m, &b, out);
    out.push_back(m);
    if (split) refineCell(&a, m, b, after, out);
}

void Scanner::locateEdges() {
    std::vector<Sample> out;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        out.push_back(samples_[i]);
        if (i + 1 < samples_.size() && std::isnan(samples_[i].y) != std::isnan(samples_[i + 1].y)) {
            bisectEdge(samples_[i], samples_[i + 1], out);
        }
    }
    samples_ = std::move(out);
}

// Bisects between a value and none down to adjacent floats, keeping every
// midpoint as a sample (one may show a change of sign), and notes how |f|
// behaved on the way to the edge.
void Scanner::bisectEdge(Sample a, Sample b, std::vector<Sample>& out) {
    const bool nanLeft = std::isnan(a.y);
    std::vector<double> towards{std::fabs(nanLeft ? b.y : a.y)};
    std::vector<Sample> inner;
    while (const auto mx = between(a.x, b.x)) {
        if (exhausted()) {
            result_.complete = false;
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
    edges_.push_back({nanLeft ? b.x : a.x, nanLeft ? Side::Left : Side::Right, trendOf(towards)});
}

// Three samples of one sign whose middle one is the nearest to zero hide a
// local minimum of |f|: the minimiser finds it, and it is a change of sign
// (two zeros, however close), a touching zero, or nothing. The middle one
// may be an exact zero, whose neighbours may hide a second zero just as
// well. Where the middle one is the farthest from zero there may be a pole.
void Scanner::exploreTurns() {
    std::vector<Sample> added;
    for (std::size_t i = 1; i + 1 < samples_.size(); ++i) {
        const Sample &l = samples_[i - 1], &c = samples_[i], &r = samples_[i + 1];
        if (std::isnan(l.y) || std::isnan(c.y) || std::isnan(r.y) || unresolved(l, c) || unresolved(c, r)) continue;
        const int s = signOf(l.y);
        if (s == 0 || signOf(r.y) != s || signOf(c.y) == -s) continue;
        const double vl = s * l.y, vc = s * c.y, vr = s * r.y;
        const bool lowest = vc < vl && vc <= vr;
        // A pole rises ever faster towards it, a smooth peak ever slower:
        // only a maximum the samples reach with a convex rise on one side
        // (or without samples beyond to tell) is worth the maximiser.
        auto convexRise = [&](std::size_t outer, const Sample& near) {
            const Sample& o = samples_[outer];
            if (std::isnan(o.y) || signOf(o.y) != s) return true;
            const double inner = (vc - s * near.y) / std::fabs(static_cast<double>(c.x) - near.x);
            return inner > (s * near.y - s * o.y) / std::fabs(static_cast<double>(near.x) - o.x);
        };
        const bool highest =
            vc > vl && vc >= vr && (i < 2 || i + 2 >= samples_.size() || convexRise(i - 2, l) || convexRise(i + 2, r));
        if (!lowest && !highest) continue;
        if (exhausted()) {
            result_.complete = false;
            break;
        }
        if (lowest) {
            Sample p = minimise(l.x, r.x, s);
            if (s * p.y > vc) p = c;  // the minimiser went to another dip
            // A dip far below its neighbours may reach zero at a float the
            // minimiser stopped short of.
            if (signOf(p.y) == s && (withinStopTest(p.y) || s * p.y <= 1e-3 * std::min(vl, vr))) {
                p = polish(p, s, l.x, r.x);
            }
            if (signOf(p.y) != s) {
                // A change of sign, or an exact zero: the events below find it.
                added.push_back(p);
            } else if (withinStopTest(p.y)) {
                add(ScanKind::Touch, p.x, l.x, r.x);
            }
        } else if (!std::isinf(c.y)) {
            // (An infinity is a pole of the events below.)
            Sample p = minimise(l.x, r.x, -s);
            // Near a pole the maximiser lands far closer to it than the
            // sample was, so |f| there is far greater.
            if (!std::isinf(p.y) && std::fabs(p.y) >= 4 * std::fabs(c.y)) {
                p = polish(p, -s, l.x, r.x);
                if (!std::isinf(p.y) && growsWithoutBound(p.x, l.x, r.x)) add(ScanKind::Pole, p.x, l.x, r.x);
            }
            if (std::isinf(p.y)) added.push_back(p);
        }
    }
    if (added.empty()) return;
    samples_.insert(samples_.end(), added.begin(), added.end());
    std::sort(samples_.begin(), samples_.end(), [](const Sample& p, const Sample& q) { return p.x < q.x; });
    samples_.erase(
        std::unique(samples_.begin(), samples_.end(), [](const Sample& p, const Sample& q) { return p.x == q.x; }),
        samples_.end());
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
    while (nearest.size() < 48) {
        const float left = single(at - d), right = single(at + d);
        if (!(left < at && right > at)) break;
        const double v = std::min(std::fabs(f(left)), std::fabs(f(right)));
        if (std::isnan(v)) break;
        nearest.push_back(v);
        d /= 2;
    }
    const std::size_t n = nearest.size();
    return n >= 6 && nearest[n - 1] >= nearest[0] * std::exp2(0.25 * static_cast<double>(n - 1)) &&
           nearest[n - 1] >= 1.3 * nearest[n - 4];
}

void Scanner::findEvents() {
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        if (!unresolved(samples_[i], samples_[i + 1])) continue;
        if (!result_.unresolved.empty() && result_.unresolved.back().to == samples_[i].x) {
            result_.unresolved.back().to = samples_[i + 1].x;
        } else {
            result_.unresolved.push_back({samples_[i].x, samples_[i + 1].x});
        }
        result_.complete = false;
    }
    std::size_t i = 0;
    while (i < samples_.size()) {
        std::size_t j = i;
        const bool none = std::isnan(samples_[i].y);
        while (j + 1 < samples_.size() && std::isnan(samples_[j + 1].y) == none) ++j;
        if (none) {
            result_.gaps.push_back({samples_[i].x, samples_[j].x});
        } else {
            findInSegment(i, j);
        }
        i = j + 1;
    }
}

// The events of one stretch of samples with values, first to last.
void Scanner::findInSegment(std::size_t first, std::size_t last) {
    // An end of the stretch within the precision is a zero there, as
    // "Zatwierdź" finds it; so is every exact zero. Neither then counts as a
    // sign of its own.
    zeroish_.assign(samples_.size(), false);
    for (std::size_t k = first; k <= last; ++k) {
        zeroish_[k] = samples_[k].y == 0 || ((k == first || k == last) && withinEndTest(samples_[k].y));
    }

    for (std::size_t k = first; k <= last;) {
        if (!zeroish_[k]) {
            ++k;
            continue;
        }
        std::size_t r = k;
        while (r + 1 <= last && zeroish_[r + 1]) ++r;
        if (k == first) {
            addAtEdge(ScanKind::Zero, first, first, last);
        } else if (r == last) {
            addAtEdge(ScanKind::Zero, last, first, last);
        } else {
            const Sample &left = samples_[k - 1], &right = samples_[r + 1];
            if (signOf(left.y) != signOf(right.y)) {
                const Bracket bracket = aroundZero(k, k - 1, r + 1, first, last);
                add(ScanKind::Zero, samples_[k].x, bracket.a, bracket.b);
            } else {
                // The minimiser found nothing below zero between them.
                add(ScanKind::Touch, samples_[k].x, left.x, right.x);
            }
        }
        k = r + 1;
    }

    for (std::size_t k = first; k < last; ++k) {
        if (zeroish_[k] || zeroish_[k + 1] || signOf(samples_[k].y) * signOf(samples_[k + 1].y) >= 0 ||
            unresolved(samples_[k], samples_[k + 1])) {
            continue;
        }
        if (exhausted()) {
            result_.complete = false;
            return;
        }
        resolveSignChange(k, first, last);
    }

    // An infinity between finite values is a pole; a stretch of them is an
    // overflow (exp(10*x) beyond 71), no pole.
    for (std::size_t k = first; k <= last; ++k) {
        if (std::isinf(samples_[k].y) && (k == first || std::isfinite(samples_[k - 1].y)) &&
            (k == last || std::isfinite(samples_[k + 1].y))) {
            addAtEdge(ScanKind::Pole, k, first, last);
        }
    }

    // The edges of a stretch without values: a zero or a pole by how |f|
    // behaved closing in on them.
    for (const Edge& e : edges_) {
        const std::size_t k = e.nanSide == Side::Left ? first : last;
        if (samples_[k].x != e.x || zeroish_[k] || std::isinf(samples_[k].y)) continue;
        if (e.towards == Trend::Shrinks) addAtEdge(ScanKind::Zero, k, first, last);
        if (e.towards == Trend::Grows) addAtEdge(ScanKind::Pole, k, first, last);
    }
}

void Scanner::resolveSignChange(std::size_t k, std::size_t first, std::size_t last) {
    const Bisection b = bisect(samples_[k], samples_[k + 1]);
    if (b.noValue) {
        // A stretch without values the sampling missed lies in between:
        // the change of sign may be across it.
        result_.complete = false;
        return;
    }
    const Trend trend = b.exactZero ? Trend::Shrinks : trendOf(b.midpoints);
    if (trend == Trend::Neither && b.midpoints.size() >= 4) {
        result_.jumps.push_back(b.at);
        return;
    }
    if (trend == Trend::Grows) {
        // A pole at a sample with an infinity is that sample's.
        if (b.at == samples_[k].x || b.at == samples_[k + 1].x) {
            if (std::isinf(samples_[k].y) || std::isinf(samples_[k + 1].y)) return;
        }
        add(ScanKind::Pole, b.at, b.chain.front().a, b.chain.front().b);
        return;
    }
    // A zero; too few midpoints to tell (a cell of a few floats) counts as one.
    if (const auto bracket = zeroBracket(b)) {
        add(ScanKind::Zero, b.at, bracket->a, bracket->b);
    } else if (const auto wide = widened(k, k + 1, first, last)) {
        add(ScanKind::Zero, b.at, wide->a, wide->b);
    } else {
        add(ScanKind::Zero, b.at, b.chain.front().a, b.chain.front().b);
    }
}

Bisection Scanner::bisect(Sample a, Sample b) {
    Bisection r;
    r.chain.push_back({a.x, a.y, b.x, b.y});
    while (const auto mx = between(a.x, b.x)) {
        const Sample m{*mx, f(*mx)};
        if (std::isnan(m.y)) {
            r.noValue = true;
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
        return std::fabs(f(next) - value) <= 16 * rise * std::fabs(static_cast<double>(next) - end) / width;
    };
    if (!resolved(c.a, c.fa, c.b) || !resolved(c.b, c.fb, c.a)) return false;
    const double fm = f(m);
    const double left = std::fabs((fm - c.fa) / (static_cast<double>(m) - c.a));
    const double right = std::fabs((c.fb - fm) / (static_cast<double>(c.b) - m));
    return signOf(fm - c.fa) == signOf(c.fb - fm) && std::max(left, right) <= 2 * std::min(left, right);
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
Bracket Scanner::aroundZero(std::size_t at, std::size_t left, std::size_t right, std::size_t first, std::size_t last) {
    const std::optional<Bracket> wide = widened(left, right, first, last);
    if (wide && startsWell(*wide)) return *wide;
    const double z = samples_[at].x;
    double below = z - samples_[left].x, above = samples_[right].x - z;
    for (int k = 0; k < 64 && !exhausted(); ++k) {
        const double factor = k < 32 ? 2 : 8;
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
    return {samples_[left].x, samples_[left].y, samples_[right].x, samples_[right].y};
}

// From samples `left` and `right` of opposite signs, outwards over samples
// of the same signs while the bracket fits, to the first pair of ends that
// "Zatwierdź" takes for no zeros: where an end sample lies within the
// precision of the zero, the method needs a wider start.
std::optional<Bracket> Scanner::widened(std::size_t left, std::size_t right, std::size_t first,
                                        std::size_t last) const {
    const int leftSign = signOf(samples_[left].y), rightSign = signOf(samples_[right].y);
    for (;;) {
        const Sample &a = samples_[left], &b = samples_[right];
        if (static_cast<double>(b.x) - a.x > maxBracket_) return std::nullopt;
        const bool aClear = clearEnd(a.y), bClear = clearEnd(b.y);
        if (aClear && bClear) return Bracket{a.x, a.y, b.x, b.y};
        const bool leftMoves = !aClear && left > first && signOf(samples_[left - 1].y) == leftSign;
        const bool rightMoves = !bClear && right < last && signOf(samples_[right + 1].y) == rightSign;
        if (!leftMoves && !rightMoves) return std::nullopt;
        if (leftMoves) --left;
        if (rightMoves) ++right;
    }
}

// A finding at sample k: an end of a stretch with values (of the interval
// or of the domain), or an infinity inside one. Its bracket reaches from k
// into the stretch on either side over samples of one sign, at most one
// grid cell far, so that it holds nothing else.
void Scanner::addAtEdge(ScanKind kind, std::size_t k, std::size_t first, std::size_t last) {
    const float x = samples_[k].x;
    const double reach = width_ / gridCells;
    auto walk = [&](int step) {
        std::size_t j = k;
        const std::size_t stop = step > 0 ? last : first;
        if (j == stop) return j;
        j += step;
        const int s = signOf(samples_[j].y);
        while (j != stop && !zeroish_[j + step] && signOf(samples_[j + step].y) == s &&
               std::fabs(static_cast<double>(samples_[j + step].x) - x) <= reach) {
            j += step;
        }
        return j;
    };
    std::size_t a = walk(-1), b = walk(1);
    if (a == b) {
        // A lone float with a value: the bracket reaches to its neighbours
        // without one.
        a = k > 0 ? k - 1 : k;
        b = k + 1 < samples_.size() ? k + 1 : k;
    }
    add(kind, x, samples_[a].x, samples_[b].x);
}

}  // namespace

ScanResult scanInterval(const Function& function, float start, float end, float precision) {
    if (!(start != end) || !std::isfinite(start) || !std::isfinite(end)) return {};
    return Scanner(function, start, end, precision).run();
}

}  // namespace kalmerostin
