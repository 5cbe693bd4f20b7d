#pragma once
// The parts of the scan (scan.h), shared by its rooms and seen by nothing
// else: the samples, the brackets, and the Scanner that runs one pass over
// an interval. Each room defines its own stage of the pass:
//   scan_sampling.cpp  the grid and its refinement, the second pass's
//                      finer cells, and where the floats cannot resolve f;
//   scan_edges.cpp     the edges of stretches without values, and flat zero;
//   scan_turns.cpp     local minima and maxima of |f|: touching zeros,
//                      hidden changes of sign, poles without one;
//   scan_events.cpp    every change of sign bisected and told apart;
//   scan_brackets.cpp  the bracket of each zero the method starts well on;
//   scan.cpp           the two passes, their merging, and the notes' stretches.
// Each stage takes the samples and returns them; what a pass finds goes
// into its result.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scan.h"
#include "scan_crossing.h"
#include "single.h"
#include "stop_test.h"

namespace kalmerostin::scan_engine {

// What every bracket may span of the interval.
inline constexpr double bracketShare = 0.05;
// The first grid: cells of 1/64 of the interval, which keeps every bracket
// below 5 % of it. Where the function turns, a cell is split down to
// 1/4096 of the interval; the minimiser and the bisection go on from there
// to the float spacing.
inline constexpr int gridCells = 64;
inline constexpr int finestCells = 4096;
// The second pass: no cell wider than 1/2048 of the interval, the
// resolution of a dense sampler.
inline constexpr int floorCells = 2048;
// The first pass's budget: the scan as it was before the second pass, so
// that what it found stays what it was.
inline constexpr int firstPassBudget = 6000;

struct Sample {
    float x;
    double y;
    // A sample of the grid where f differs at the next float by a good
    // share of what it does over the neighbouring cells: no float
    // resolves the function here.
    bool noisy = false;
};
using Samples = std::vector<Sample>;

inline int signOf(double y) { return (y > 0) - (y < 0); }

// Neither end of a cell resolves the function: it is left alone.
inline bool unresolved(const Sample& a, const Sample& b) { return a.noisy && b.noisy; }

// Three neighbouring samples with values, each cell between resolved.
inline bool resolvedValues(const Sample& l, const Sample& c, const Sample& r) {
    const bool valued = !std::isnan(l.y) && !std::isnan(c.y) && !std::isnan(r.y);
    return valued && !unresolved(l, c) && !unresolved(c, r);
}

// The value at x of the polynomial through the points, by Lagrange's formula.
double interpolate(std::span<const Sample> points, double x);

// Stretches in order of x, those that overlap or lie less than `slack`
// apart joined.
std::vector<ScanGap> joined(std::vector<ScanGap> stretches, double slack = 0);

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
    float at = 0;                   // the last point; the midpoint without a value if noValue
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

// The samples with the edges of their stretches without values found.
struct Edged {
    Samples samples;
    std::vector<Edge> edges;
};

// What sample i is among its neighbours of one sign.
enum class Turn { None, Dip, Peak };

// One stretch of samples with values, from first to last, and which of
// its samples count as zeros of their own.
struct Segment {
    const Samples& samples;
    std::size_t first;
    std::size_t last;
    std::vector<bool> zeroish;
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

// One pass of the scan over the interval from start to end (in either
// order), within `budget` evaluations in all.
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

    // The first pass's samples: the grid, refined where the function turns
    // or bends.
    Samples firstSamples() { return refined(grid()); }
    // Those split to the second pass's resolution.
    Samples deepened(const Samples& samples);
    // Everything the samples show: edges, turns, changes of sign.
    ScanResult findAll(Samples samples);
    // Where deepened() met cells it could not split finely enough.
    std::vector<ScanGap> takeTooFast() { return joined(std::move(tooFast_), width_ / floorCells); }

private:
    double f(float x) { return function_(x); }
    Probe probe() {
        return [this](float x) { return f(x); };
    }
    bool exhausted() const { return function_.count() >= budget_; }
    // The method's stop test, |v| <= precision, for a touching zero.
    bool withinStopTest(double v) const { return withinTolerance(v, precision_); }
    // "Zatwierdź"'s test of an end, which takes the precision's magnitude.
    bool withinEndTest(double v) const { return v * single(v) <= static_cast<double>(precision_) * precision_; }
    // An end the method can start from: "Zatwierdź" finds no zero there, and
    // its value keeps its sign when rounded to a float.
    bool clearEnd(double v) const { return !withinEndTest(v) && single(v) != 0; }
    void add(ScanKind kind, float at, float start, float end) { result_.findings.push_back({kind, at, start, end}); }
    // The budget ran out before the scan had looked at the stretch.
    void stopped(float from, float to);
    // The budget ran out before the cells there were split as finely as f asked.
    void undersampled(float from, float to);
    ScanResult finished();

    // scan_sampling.cpp
    Samples grid();
    bool isNoisy(const Sample& p, const Sample* before, const Sample* after);
    Samples refined(Samples samples);
    Samples balanced(Samples samples);
    bool splits(const Sample* before, const Sample& a, const Sample& m, const Sample& b, const Sample* after) const;
    void refineCell(const Sample* before, const Sample& a, const Sample& b, const Sample* after, Samples& out);
    Samples floored(const Samples& samples);
    bool bends(const Samples& s, std::size_t i) const;

    // scan_edges.cpp
    Edged withEdges(const Samples& samples);
    Edge bisectEdge(Sample a, Sample b, Samples& out);
    std::optional<ScanGap> flatRun(std::size_t k, std::size_t r, const Segment& seg);
    void acrossGap(const Bisection& b);

    // scan_turns.cpp
    Samples withTurns(Samples samples);
    Turn turnAt(const Samples& s, std::size_t i) const;
    bool worthMaximising(const Samples& s, std::size_t i) const;
    std::optional<Sample> exploreDip(const Samples& s, std::size_t i);
    std::optional<Sample> explorePeak(const Samples& s, std::size_t i);
    Sample minimise(float a, float b, int sign);
    Sample polish(Sample p, int sign, float a, float b);
    bool growsWithoutBound(float at, float a, float b);

    // scan_events.cpp
    void findEvents(const Edged& edged);
    void findInSegment(const Samples& samples, const std::vector<Edge>& edges, std::size_t first, std::size_t last);
    void zeroRun(std::size_t k, std::size_t r, const Segment& seg);
    void signChanges(const Segment& seg);
    void infinities(const Segment& seg);
    void domainEdges(const Segment& seg, const std::vector<Edge>& edges);
    void resolveSignChange(std::size_t k, const Segment& seg);
    Crossing eventOf(const Bisection& b);
    Bisection bisect(Sample a, Sample b);

    // scan_brackets.cpp
    bool startsWell(const Bracket& c);
    std::optional<Bracket> zeroBracket(const Bisection& bisection);
    Bracket aroundZero(std::size_t at, std::size_t left, std::size_t right, const Segment& seg);
    std::optional<Bracket> widened(std::size_t left, std::size_t right, const Segment& seg) const;
    void addAtEdge(ScanKind kind, std::size_t k, const Segment& seg);

    Evaluations& function_;
    const int budget_;
    const float lo_, hi_;
    const float precision_;
    const double width_, maxBracket_, finest_;
    int refineEvaluations_ = 0;       // what the first pass's splitting has spent
    std::vector<ScanGap> tooFast_;    // cells deepened() split as finely as it may
    std::vector<ScanGap> flatReach_;  // each flat stretch to the samples beside it
    ScanResult result_;
};

}  // namespace kalmerostin::scan_engine
