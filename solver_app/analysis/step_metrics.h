#pragma once
// How good each step of a run is, beyond |f(x_k)|, which the method stops
// by: the width of the bracket the step started from, the step's length,
// its distance from the reference zero x* and the correct digits that
// gives, and the empirical order of convergence. Read for one step at a
// time, in constant time, as plain values that every view of the run (the
// convergence chart, the step table window, the lab report, the CSV, the
// presentation window) shows alike; a figure that means nothing is left
// out, with the reason.
//
// Beside them, the four stop tests a root finder may use, and where each
// would have stopped this run; and a warning where the method's own test,
// |f(x)| <= ε, stopped it far from the zero.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluated_function.h"
#include "step_table.h"

namespace kalmerostin {

// Why a figure that can be computed means nothing, and is not shown as a
// number.
enum class Doubt {
    None,
    NoCorrectDigit,  // the error exceeds |x*|: not one digit is right yet
    MovedAway,       // the step took x further from x* than the one before
    RoundingNoise,   // the errors no longer fall as a method converges: rounding decides them
};

struct StepMetrics {
    double width = 0;              // |b − a| of the bracket the step started from
    std::optional<double> dx;      // |x_k − x_{k−1}|; none for the first step
    std::optional<double> error;   // |x_k − x*|; none without x*
    std::optional<double> digits;  // −log10(|x_k − x*| / |x*|), absolute at x* = 0, where at least 0
    // q_k = ln(e_k/e_{k−1}) / ln(e_{k−1}/e_{k−2}), from three errors above
    // the float spacing at x*, where it lies in (0, 4]; never for
    // bisection, whose error does not fall step by step.
    std::optional<double> order;
    Doubt digitsDoubt = Doubt::None;  // why a digit count was computed but is not given
    Doubt orderDoubt = Doubt::None;   // why an order was computed but is not given
};

// The stop tests side by side, the method's own first.
enum class StopTest { Residual, Width, Step, RelativeStep };
inline constexpr std::array<StopTest, 4> allStopTests = {StopTest::Residual, StopTest::Width, StopTest::Step,
                                                         StopTest::RelativeStep};

// "|f(x)| ≤ ε", "|b − a| ≤ ε", "|xₖ − xₖ₋₁| ≤ ε", "|xₖ − xₖ₋₁| ≤ ε|xₖ|".
std::string_view stopTestLabel(StopTest test);
// The same for a label on a chart: "|f| ≤ ε", "|b − a| ≤ ε", "|Δx| ≤ ε", "|Δx| ≤ ε|x|".
std::string_view stopTestShortLabel(StopTest test);

// A run the method's test stopped while the zero was still far: the last
// step's distance from x* and the width of its bracket.
struct MisleadingStop {
    double error = 0;
    double width = 0;
};

// A stop by |f| is misleading when both the bracket and the error are more
// than this many times the precision.
inline constexpr double misleadingFactor = 1000;

// The steps of a run and how good each is, together: the steps as the
// list's rows hold them, and their metrics, read on demand. Adding a step
// and settling a press cost the same whatever the number of steps held, so
// a long session stays as fast as a fresh one.
class RunMetrics {
public:
    // The reference zero: none where the last bracket has no sign change
    // or holds a pole, and then no step has an error, digits or order.
    std::optional<double> reference;
    double precision = 0;  // ε, the applied precision: a negative one no test meets
    // The order over the run's last steps, read from five to seven errors
    // so that a repair's cycle of steps counts as a whole; none where the
    // run has fewer errors above the float spacing at x*.
    std::optional<double> order;
    std::optional<MisleadingStop> misleading;

    const StepTable& records() const { return steps_; }
    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    // The metrics of step index `k` (below size()).
    StepMetrics at(std::size_t k) const;
    // The index of the first step where `test` holds against the precision.
    const std::optional<std::size_t>& firstHold(StopTest test) const;

    // A new precision moves where the stop tests hold.
    void setPrecision(float precision);
    void add(const StepRecord& step);
    // After the steps of a press, or an apply: the reference zero in the
    // bracket the run ends with ([lastStart, lastEnd], the bracket of the
    // last step itself when it converged), the order over the last steps
    // and the warning.
    void settle(const Function& function, float lastStart, float lastEnd);
    void clear() { *this = RunMetrics(); }

private:
    void findFirstHolds() const;
    std::optional<double> lastStepsOrder() const;

    StepTable steps_;
    // Where each stop test of allStopTests first holds, against `precision`;
    // found again over every step only when a view asks after a new one.
    mutable std::array<std::optional<std::size_t>, allStopTests.size()> firstHolds_;
    mutable bool firstHoldsStale_ = false;
    // The last step whose error lies above the float spacing, as the last
    // settle found it, and the reference and the number of steps it had:
    // with the same reference only the steps added since are looked at.
    std::optional<std::size_t> lastUsable_;
    std::optional<double> usableReference_;
    std::size_t usableCount_ = 0;
};

// The metrics of `steps`, a whole run of `function` whose bracket after its
// last step is [lastStart, lastEnd], at the precision `precision`.
RunMetrics runMetrics(const Function& function, const StepTable& steps, float lastStart, float lastEnd,
                      float precision);

}  // namespace kalmerostin
