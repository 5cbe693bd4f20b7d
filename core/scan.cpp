#include "scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "float_order.h"
#include "scan_crossing.h"
#include "single.h"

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
constexpr int firstPassBudget = 6000;
constexpr int refineBudget = firstPassBudget / 4;
// A cell with a turn inside is split no finer than this many of the
// finest cells.
constexpr double turnDepth = 8;
// A cell is split when its middle misses the cubic through the samples
// around it by more than this share of their spread.
constexpr double bendTolerance = 0.1;
// The second pass: no cell wider than 1/2048 of the interval, the
// resolution of a dense sampler; where the samples around one still miss
// the cubic through their neighbours, it is split on, down to 1/65536 of
// the interval, and where they still miss it there the function changes
// faster than the scan samples it.
constexpr int floorCells = 2048;
constexpr int deepestCells = 65536;
// The splitting of the second pass stops at this many evaluations in all,
// so that the bisections of what it found have the rest.
constexpr int deepenBudget = scanEvaluationBudget / 2;
// |f| at a cell this many times what it is a cell further out rises
// towards a pole, which no splitting resolves and the bisection finds.
constexpr double poleRise = 4;
// A dip whose least |f| is below this share of its neighbours' may reach
// zero at a float the minimiser stopped short of.
constexpr double deepDip = 1e-3;
// The maximiser's |f| this many times the sample's: it closed in on a pole.
constexpr double peakRise = 4;
// Brent's minimiser: to about 2^-24 of its bracket, in at most this many steps.
constexpr int minimiserBits = 24;
constexpr std::uintmax_t minimiserSteps = 60;
// A bisection of at least this many midpoints spans a factor of 256 in
// distance, enough for its trend; a shorter one asks the floats around.
constexpr std::size_t trustedMidpoints = 8;
// Three samples in a row exactly 0 are no single zero.
constexpr std::size_t flatSamples = 3;

struct Sample {
    float x;
    double y;
    // A sample of the grid where f differs at the next float by a good
    // share of what it does over the neighbouring cells: no float
    // resolves the function here.
    bool noisy = false;
};

// Stretches in order of x, those that overlap or lie less than `slack`
// apart joined.
std::vector<ScanGap> joined(std::vector<ScanGap> stretches, double slack = 0) {
    std::sort(stretches.begin(), stretches.end(), [](const ScanGap& p, const ScanGap& q) { return p.from < q.from; });
    std::vector<ScanGap> out;
    for (const ScanGap& g : stretches) {
        if (!out.empty() && g.from <= out.back().to + slack) {
            out.back().to = std::max(out.back().to, g.to);
        } else {
            out.push_back(g);
        }
    }
    return out;
}

// Neither end of a cell resolves the function: it is left alone.
bool unresolved(const Sample& a, const Sample& b) { return a.noisy && b.noisy; }

// Three neighbouring samples with values, each cell between resolved.
bool resolvedValues(const Sample& l, const Sample& c, const Sample& r) {
    const bool valued = !std::isnan(l.y) && !std::isnan(c.y) && !std::isnan(r.y);
    return valued && !unresolved(l, c) && !unresolved(c, r);
}

int signOf(double y) { return (y > 0) - (y < 0); }

// The squashed value the minimiser works on: monotonic, so it has the same
// minima, but finite and small, so Brent's parabolas through values near
// an infinity do not overflow. No value at all is worse than any value.
double squash(double v) {
    if (std::isnan(v)) return 800;
    if (std::isinf(v)) return std::copysign(750.0, v);  // beyond asinh of any double
    return std::asinh(v);
}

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

bool steadyOrPoleShaped(std::span<const Sample, 5> five);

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

// The function's values, each float evaluated once: the second pass goes
// over the first pass's samples and bisections again at no cost.
class Evaluations {
public:
    explicit Evaluations(const Function& function) : function_(function) { values_.reserve(scanEvaluationBudget); }
    double operator()(float x) {
        const auto [it, fresh] = values_.try_emplace(std::bit_cast<std::uint32_t>(x), 0.0);
        if (fresh) {
            ++count_;
            it->second = function_(x);
        }
        return it->second;
    }
    int count() const { return count_; }

private:
    const Function& function_;
    std::unordered_map<std::uint32_t, double> values_;
    int count_ = 0;
};

// What sample i is among its neighbours of one sign.
enum class Turn { None, Dip, Peak };

// One stretch of samples with values, from first to last, and which of
// its samples count as zeros of their own.
struct Segment {
    std::size_t first;
    std::size_t last;
    std::vector<bool> zeroish;
};

class Scanner {
public:
    Scanner(Evaluations& evaluations, int budget, float start, float end, float precision)
        : function_(evaluations),
          budget_(budget),
          lo_(std::min(start, end)),
          hi_(std::max(start, end)),
          precision_(precision),
          width_(static_cast<double>(hi_) - lo_),
          maxBracket_(width_ * bracketShare),
          finest_(width_ / finestCells) {}

    // The first pass: the grid, refined where the function turns or bends.
    ScanResult run() {
        sampleGrid();
        refine();
        refined_ = samples_;
        return finish();
    }
    // The second pass, over samples the first pass's were refined to.
    ScanResult runOn(std::vector<Sample> samples) {
        samples_ = std::move(samples);
        return finish();
    }
    const std::vector<Sample>& refined() const { return refined_; }

private:
    ScanResult finish() {
        locateEdges();
        exploreTurns();
        findEvents();
        // The minimiser's touching zeros beside a flat stretch are its edge.
        std::erase_if(result_.findings, [&](const ScanFinding& g) {
            return std::any_of(flatReach_.begin(), flatReach_.end(),
                               [&](const ScanGap& reach) { return reach.from <= g.at && g.at <= reach.to; });
        });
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
        std::sort(result_.gaps.begin(), result_.gaps.end(),
                  [](const ScanGap& p, const ScanGap& q) { return p.from < q.from; });
        for (auto* stretches :
             {&result_.unresolved, &result_.unexamined, &result_.undersampled, &result_.crowded, &result_.flats}) {
            *stretches = joined(std::move(*stretches));
        }
        result_.evaluations = function_.count();
        return std::move(result_);
    }

    double f(float x) { return function_(x); }
    Probe probe() {
        return [this](float x) { return f(x); };
    }
    bool exhausted() const { return function_.count() >= budget_; }

    // The method's stop test, |v| <= precision, for a touching zero.
    bool withinStopTest(double v) const { return static_cast<double>(precision_) >= std::sqrt(v * single(v)); }
    // "Zatwierdź"'s test of an end, which takes the precision's magnitude.
    bool withinEndTest(double v) const { return v * single(v) <= static_cast<double>(precision_) * precision_; }
    // An end the method can start from: "Zatwierdź" finds no zero there, and
    // its value keeps its sign when rounded to a float.
    bool clearEnd(double v) const { return !withinEndTest(v) && single(v) != 0; }

    std::vector<Sample> floored(const std::vector<Sample>& samples);
    bool bends(const std::vector<Sample>& s, std::size_t i) const;

public:
    // The first pass's samples, split to the second pass's resolution.
    std::vector<Sample> deepened(const std::vector<Sample>& samples);
    // Cells where the function changed too fast lie scattered over the
    // stretch where it does: those less than a cell of the floor apart
    // are one stretch.
    std::vector<ScanGap> takeTooFast() { return joined(std::move(tooFast_), width_ / floorCells); }

private:
    std::vector<ScanGap> tooFast_;
    void sampleGrid();
    bool isNoisy(const Sample& p, const Sample* before, const Sample* after);
    void refine();
    void balance();
    bool splits(const Sample* before, const Sample& a, const Sample& m, const Sample& b, const Sample* after) const;
    void refineCell(const Sample* before, const Sample& a, const Sample& b, const Sample* after,
                    std::vector<Sample>& out);
    void locateEdges();
    void bisectEdge(Sample a, Sample b, std::vector<Sample>& out);
    void exploreTurns();
    Turn turnAt(std::size_t i) const;
    bool worthMaximising(std::size_t i) const;
    std::optional<Sample> exploreDip(std::size_t i);
    std::optional<Sample> explorePeak(std::size_t i);
    Sample minimise(float a, float b, int sign);
    Sample polish(Sample p, int sign, float a, float b);
    bool growsWithoutBound(float at, float a, float b);
    void findEvents();
    void findInSegment(std::size_t first, std::size_t last);
    void zeroRun(std::size_t k, std::size_t r, const Segment& seg);
    void signChanges(const Segment& seg);
    void infinities(const Segment& seg);
    void domainEdges(const Segment& seg);
    void resolveSignChange(std::size_t k, const Segment& seg);
    Crossing eventOf(const Bisection& b);
    Bisection bisect(Sample a, Sample b);
    void acrossGap(const Bisection& b);
    void stopped(float from, float to);
    void undersampled(float from, float to);
    std::optional<ScanGap> flatRun(std::size_t k, std::size_t r, const Segment& seg);
    bool startsWell(const Bracket& c);
    std::optional<Bracket> zeroBracket(const Bisection& bisection);
    Bracket aroundZero(std::size_t at, std::size_t left, std::size_t right, const Segment& seg);
    std::optional<Bracket> widened(std::size_t left, std::size_t right, const Segment& seg) const;
    void addAtEdge(ScanKind kind, std::size_t k, const Segment& seg);
    void add(ScanKind kind, float at, float start, float end) { result_.findings.push_back({kind, at, start, end}); }

    Evaluations& function_;
    const int budget_;
    const float lo_, hi_;
    const float precision_;
    const double width_, maxBracket_, finest_;
    int refineEvaluations_ = 0;
    std::vector<ScanGap> flatReach_;  // each flat stretch to the samples beside it
    std::vector<Sample> samples_, refined_;
    std::vector<Edge> edges_;
    ScanResult result_;
};

// Every cell split evenly to at most 1/floorCells of the interval.
std::vector<Sample> Scanner::floored(const std::vector<Sample>& samples) {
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
bool Scanner::bends(const std::vector<Sample>& s, std::size_t i) const {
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

std::vector<Sample> Scanner::deepened(const std::vector<Sample>& samples) {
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

// The budget ran out, or a stretch without values hid, before the scan had
// looked at the stretch from `from` to `to`.
// The budget ran out before the cells from `from` to `to` were split as
// finely as the function asked.
void Scanner::undersampled(float from, float to) {
    result_.undersampled.push_back({std::min(from, to), std::max(from, to)});
    result_.complete = false;
}

void Scanner::stopped(float from, float to) {
    result_.unexamined.push_back({std::min(from, to), std::max(from, to)});
    result_.complete = false;
}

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
                    undersampled(a.x, b.x);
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

void Scanner::refineCell(const Sample* before, const Sample& a, const Sample& b, const Sample* after,
                         std::vector<Sample>& out) {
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
        const Turn turn = turnAt(i);
        if (turn == Turn::None) continue;
        if (exhausted()) {
            stopped(samples_[i - 1].x, samples_.back().x);
            break;
        }
        const auto found = turn == Turn::Dip ? exploreDip(i) : explorePeak(i);
        if (found) added.push_back(*found);
    }
    if (added.empty()) return;
    samples_.insert(samples_.end(), added.begin(), added.end());
    std::sort(samples_.begin(), samples_.end(), [](const Sample& p, const Sample& q) { return p.x < q.x; });
    samples_.erase(
        std::unique(samples_.begin(), samples_.end(), [](const Sample& p, const Sample& q) { return p.x == q.x; }),
        samples_.end());
}

// Sample i between two of its sign: the nearest to zero of the three (a
// dip), the farthest (a peak) worth the maximiser, or neither.
Turn Scanner::turnAt(std::size_t i) const {
    const Sample &l = samples_[i - 1], &c = samples_[i], &r = samples_[i + 1];
    if (!resolvedValues(l, c, r)) return Turn::None;
    const int s = signOf(l.y);
    if (s == 0 || signOf(r.y) != s || signOf(c.y) == -s) return Turn::None;
    const double vl = s * l.y, vc = s * c.y, vr = s * r.y;
    if (vc < vl && vc <= vr) return Turn::Dip;
    // An infinity is a pole of the events.
    if (vc > vl && vc >= vr && !std::isinf(c.y) && worthMaximising(i)) return Turn::Peak;
    return Turn::None;
}

// A pole rises ever faster towards it, a smooth peak ever slower: only a
// maximum at sample i the samples reach with a convex rise on one side (or
// without samples beyond to tell) is worth the maximiser.
bool Scanner::worthMaximising(std::size_t i) const {
    if (i < 2 || i + 2 >= samples_.size()) return true;
    const Sample& c = samples_[i];
    const int s = signOf(c.y);
    auto convexRise = [&](const Sample& near, const Sample& outer) {
        if (std::isnan(outer.y) || signOf(outer.y) != s) return true;
        const double inner = (s * c.y - s * near.y) / std::fabs(static_cast<double>(c.x) - near.x);
        return inner > (s * near.y - s * outer.y) / std::fabs(static_cast<double>(near.x) - outer.x);
    };
    return convexRise(samples_[i - 1], samples_[i - 2]) || convexRise(samples_[i + 1], samples_[i + 2]);
}

// A dip of |f| at sample i, minimised: a change of sign (two zeros, however
// close), an exact zero, both a sample for the events to find; a touching
// zero; or nothing.
std::optional<Sample> Scanner::exploreDip(std::size_t i) {
    const Sample &l = samples_[i - 1], &c = samples_[i], &r = samples_[i + 1];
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
std::optional<Sample> Scanner::explorePeak(std::size_t i) {
    const Sample &l = samples_[i - 1], &c = samples_[i], &r = samples_[i + 1];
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
    Segment seg{first, last, std::vector<bool>(samples_.size(), false)};
    for (std::size_t k = first; k <= last; ++k) {
        seg.zeroish[k] = samples_[k].y == 0 || ((k == first || k == last) && withinEndTest(samples_[k].y));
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
    domainEdges(seg);
}

// Samples k to r that are zeros as "Zatwierdź" reads them: flat zero, a
// zero at an end of the stretch, a change of sign through an exact zero
// (or a step through it), or a touching zero between samples of one sign.
void Scanner::zeroRun(std::size_t k, std::size_t r, const Segment& seg) {
    if (const auto flat = flatRun(k, r, seg)) {
        result_.flats.push_back(*flat);
        flatReach_.push_back({samples_[k > seg.first ? k - 1 : k].x, samples_[r < seg.last ? r + 1 : r].x});
        return;
    }
    if (k == seg.first || r == seg.last) {
        addAtEdge(ScanKind::Zero, k == seg.first ? k : r, seg);
        return;
    }
    const Sample &left = samples_[k - 1], &right = samples_[r + 1];
    if (signOf(left.y) == signOf(right.y)) {
        // The minimiser found nothing below zero between them.
        add(ScanKind::Touch, samples_[k].x, left.x, right.x);
    } else if (k == r && isolatedZero(samples_[k].x, probe())) {
        result_.jumps.push_back(samples_[k].x);
    } else {
        const Bracket bracket = aroundZero(k, k - 1, r + 1, seg);
        add(ScanKind::Zero, samples_[k].x, bracket.a, bracket.b);
    }
}

// Every change of sign between neighbouring samples, bisected.
void Scanner::signChanges(const Segment& seg) {
    for (std::size_t k = seg.first; k < seg.last; ++k) {
        if (seg.zeroish[k] || seg.zeroish[k + 1] || signOf(samples_[k].y) * signOf(samples_[k + 1].y) >= 0 ||
            unresolved(samples_[k], samples_[k + 1])) {
            continue;
        }
        if (exhausted()) {
            stopped(samples_[k].x, samples_[seg.last].x);
            return;
        }
        resolveSignChange(k, seg);
    }
}

// An infinity between finite values is a pole; a stretch of them is an
// overflow (exp(10*x) beyond 71), no pole.
void Scanner::infinities(const Segment& seg) {
    for (std::size_t k = seg.first; k <= seg.last; ++k) {
        if (std::isinf(samples_[k].y) && (k == seg.first || std::isfinite(samples_[k - 1].y)) &&
            (k == seg.last || std::isfinite(samples_[k + 1].y))) {
            addAtEdge(ScanKind::Pole, k, seg);
        }
    }
}

// The edges of a stretch without values: a zero or a pole by how |f|
// behaved closing in on them.
void Scanner::domainEdges(const Segment& seg) {
    for (const Edge& e : edges_) {
        const std::size_t k = e.nanSide == Side::Left ? seg.first : seg.last;
        if (samples_[k].x != e.x || seg.zeroish[k] || std::isinf(samples_[k].y)) continue;
        if (e.towards == Trend::Shrinks) addAtEdge(ScanKind::Zero, k, seg);
        if (e.towards == Trend::Grows) addAtEdge(ScanKind::Pole, k, seg);
    }
}

void Scanner::resolveSignChange(std::size_t k, const Segment& seg) {
    const Bisection b = bisect(samples_[k], samples_[k + 1]);
    if (b.noValue) {
        acrossGap(b);
        return;
    }
    const Crossing event = eventOf(b);
    if (event == Crossing::Tangled) {
        // Signs flipping among the floats around it: rounding noise.
        result_.unresolved.push_back({samples_[k].x, samples_[k + 1].x});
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
        const bool onInfinity = (at == samples_[k].x || at == samples_[k + 1].x) &&
                                (std::isinf(samples_[k].y) || std::isinf(samples_[k + 1].y));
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

// Where f is exactly 0 over the samples k to r, and at three of them or a
// good way towards a neighbouring one, it is flat zero (the constant 0,
// x^1000 where it underflows, exp(1/x) left of 0): no one point of it is
// the zero. The stretch, bisected to the floats where f leaves zero.
std::optional<ScanGap> Scanner::flatRun(std::size_t k, std::size_t r, const Segment& seg) {
    for (std::size_t j = k; j <= r; ++j) {
        if (samples_[j].y != 0) return std::nullopt;
    }
    auto zeroToward = [&](float from, float to) {
        const float q = single(from + (static_cast<double>(to) - from) / 4);
        return q != from && q != to && f(q) == 0;
    };
    const bool flat = r >= k + flatSamples - 1 || (k > seg.first && zeroToward(samples_[k].x, samples_[k - 1].x)) ||
                      (r < seg.last && zeroToward(samples_[r].x, samples_[r + 1].x));
    if (!flat) return std::nullopt;
    // From a float where f is 0 to one where it is not, down to neighbours.
    auto leaves = [&](float nonzero, float zero) {
        return lastWhere(
            zero, nonzero, [&](float x) { return f(x) == 0; }, [&] { return !exhausted(); });
    };
    return ScanGap{k > seg.first ? leaves(samples_[k - 1].x, samples_[k].x) : samples_[k].x,
                   r < seg.last ? leaves(samples_[r + 1].x, samples_[r].x) : samples_[r].x};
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
Bracket Scanner::aroundZero(std::size_t at, std::size_t left, std::size_t right, const Segment& seg) {
    const std::optional<Bracket> wide = widened(left, right, seg);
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
std::optional<Bracket> Scanner::widened(std::size_t left, std::size_t right, const Segment& seg) const {
    const int leftSign = signOf(samples_[left].y), rightSign = signOf(samples_[right].y);
    for (;;) {
        const Sample &a = samples_[left], &b = samples_[right];
        if (static_cast<double>(b.x) - a.x > maxBracket_) return std::nullopt;
        const bool aClear = clearEnd(a.y), bClear = clearEnd(b.y);
        if (aClear && bClear) return Bracket{a.x, a.y, b.x, b.y};
        const bool leftMoves = !aClear && left > seg.first && signOf(samples_[left - 1].y) == leftSign;
        const bool rightMoves = !bClear && right < seg.last && signOf(samples_[right + 1].y) == rightSign;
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
    const float x = samples_[k].x;
    const double reach = width_ / gridCells;
    auto walk = [&](int step) {
        std::size_t j = k;
        const std::size_t stop = step > 0 ? seg.last : seg.first;
        if (j == stop) return j;
        j += step;
        const int s = signOf(samples_[j].y);
        while (j != stop && !seg.zeroish[j + step] && signOf(samples_[j + step].y) == s &&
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

// The second pass's findings, but where the first pass found the same
// thing alone in its bracket, the first pass's bracket: the wider cells it
// bisected give the method the wider start. Poles, gaps and notes are the
// second pass's, which saw everything the first did and more.
ScanResult merged(ScanResult coarse, ScanResult fine) {
    auto inside = [](float x, const ScanFinding& f) { return f.start <= x && x <= f.end; };
    std::vector<ScanFinding> out;
    for (const ScanFinding& f : fine.findings) {
        const ScanFinding* same = nullptr;
        for (const ScanFinding& c : coarse.findings) {
            if (c.kind == f.kind && inside(f.at, c) && inside(c.at, f)) same = &c;
        }
        const bool alone = same && std::count_if(fine.findings.begin(), fine.findings.end(),
                                                 [&](const ScanFinding& g) { return inside(g.at, *same); }) == 1;
        out.push_back(alone ? *same : f);
    }
    // A wider bracket of the first pass may reach into the next finding's:
    // both then take the second pass's, until none does.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            if (out[i].end <= out[i + 1].start) continue;
            for (const std::size_t k : {i, i + 1}) {
                if (out[k] == fine.findings[k]) continue;
                out[k] = fine.findings[k];
                changed = true;
            }
        }
    }
    fine.findings = std::move(out);
    return fine;
}

// Findings in order of x, each once, their brackets apart: where two
// reach into each other (a pole beside a zero in a cell of a few floats)
// they meet between the two points; a finding with no room left beside
// its neighbour is that neighbour found again.
std::vector<ScanFinding> tidied(std::vector<ScanFinding> findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ScanFinding& p, const ScanFinding& q) { return p.at < q.at; });
    std::vector<ScanFinding> out;
    for (ScanFinding g : findings) {
        if (!out.empty()) {
            ScanFinding& p = out.back();
            if (g.at == p.at) continue;
            if (p.end > g.start) {
                const float meet = between(p.at, g.at).value_or(g.at);
                p.end = std::min(p.end, meet);
                g.start = std::max(g.start, meet);
                if (!(g.start < g.end)) continue;
            }
        }
        out.push_back(g);
    }
    return out;
}

}  // namespace

ScanResult scanInterval(const Function& function, float start, float end, float precision) {
    if (!(start != end) || !std::isfinite(start) || !std::isfinite(end)) return {};
    Evaluations evaluations(function);
    Scanner first(evaluations, firstPassBudget, start, end, precision);
    ScanResult coarse = first.run();
    Scanner second(evaluations, scanEvaluationBudget, start, end, precision);
    std::vector<Sample> samples = second.deepened(first.refined());
    if (samples.size() == first.refined().size()) {
        coarse.findings = tidied(std::move(coarse.findings));
        return coarse;
    }
    std::vector<ScanGap> tooFast = second.takeTooFast();
    ScanResult fine = second.runOn(std::move(samples));
    fine.tooFast = std::move(tooFast);
    if (!fine.tooFast.empty()) fine.complete = false;
    ScanResult result = merged(std::move(coarse), std::move(fine));
    result.findings = tidied(std::move(result.findings));
    return result;
}

}  // namespace kalmerostin
