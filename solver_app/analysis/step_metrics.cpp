#include "step_metrics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "reference_zero.h"
#include "stop_test.h"

namespace kalmerostin {

namespace {

// The spacing of floats at x*: an error below it says how a float rounds
// x*, not how close the method came, so no order is read from it.
double floatSpacing(double reference) {
    const float r = std::fabs(static_cast<float>(reference));
    return static_cast<double>(std::nextafter(r, std::numeric_limits<float>::infinity())) - r;
}

// q_k from the errors of steps k−2, k−1 and k, where all three are above
// the float spacing and the earlier two differ.
std::optional<double> empiricalOrder(const std::vector<StepMetrics>& steps, std::size_t k, double floor) {
    if (k < 2) return std::nullopt;
    const std::optional<double>&e0 = steps[k - 2].error, &e1 = steps[k - 1].error, &e2 = steps[k].error;
    if (!e0 || !e1 || !e2) return std::nullopt;
    if (!(*e0 > floor && *e1 > floor && *e2 > floor)) return std::nullopt;
    const double before = std::log(*e1 / *e0);
    if (before == 0) return std::nullopt;
    const double q = std::log(*e2 / *e1) / before;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

// The order over the last steps: how many times more the error's
// logarithm fell over the last j steps than over the j before, to the
// power 1/j. A linear method's error falls by the same factor over any j
// steps, so its order is 1 exactly; a repair's cycle of a long and two
// short steps counts as a whole over j = 3. Read from the errors above the
// float spacing at the end of the run, with j as large as they allow, up
// to 3. With fewer than five such errors (j = 1) the estimate swings from
// below 1 to dozens with where the run happens to stop: a superlinear
// method reaches the float spacing in four or five steps, before its order
// shows, and no order is given.
std::optional<double> lastStepsOrder(const std::vector<StepMetrics>& steps, double floor) {
    auto usable = [&](std::size_t k) { return steps[k].error && *steps[k].error > floor; };
    std::size_t n = steps.size();
    while (n > 0 && !usable(n - 1)) --n;
    if (n == 0) return std::nullopt;
    const std::size_t last = n - 1;
    std::size_t first = last;
    while (first > 0 && usable(first - 1)) --first;
    const std::size_t j = std::min<std::size_t>(3, (last - first) / 2);
    if (j < 2) return std::nullopt;
    // Bisection's error jumps up and down while its bracket halves: an
    // order needs an error that falls at every step of the window.
    for (std::size_t k = last - 2 * j + 1; k <= last; ++k) {
        if (!(*steps[k].error < *steps[k - 1].error)) return std::nullopt;
    }
    const double recent = std::log(*steps[last].error / *steps[last - j].error);
    const double before = std::log(*steps[last - j].error / *steps[last - 2 * j].error);
    return std::pow(recent / before, 1.0 / static_cast<double>(j));
}

bool holds(StopTest test, const StepRecord& step, const StepMetrics& m, double epsilon) {
    switch (test) {
        case StopTest::Residual: return withinTolerance(step.fx, static_cast<float>(epsilon));
        case StopTest::Width: return m.width <= epsilon;
        case StopTest::Step: return m.dx && *m.dx <= epsilon;
        case StopTest::RelativeStep: return m.dx && *m.dx <= epsilon * std::fabs(static_cast<double>(step.x));
    }
    return false;
}

}  // namespace

std::string_view stopTestShortLabel(StopTest test) {
    switch (test) {
        case StopTest::Residual: return "|f| ≤ ε";
        case StopTest::Width: return "|b − a| ≤ ε";
        case StopTest::Step: return "|Δx| ≤ ε";
        case StopTest::RelativeStep: return "|Δx| ≤ ε|x|";
    }
    return {};
}

std::string_view stopTestLabel(StopTest test) {
    switch (test) {
        case StopTest::Residual: return "|f(x)| ≤ ε";
        case StopTest::Width: return "|b − a| ≤ ε";
        case StopTest::Step: return "|xₖ − xₖ₋₁| ≤ ε";
        case StopTest::RelativeStep: return "|xₖ − xₖ₋₁| ≤ ε|xₖ|";
    }
    return {};
}

RunMetrics runMetrics(const Function& function, const StepTable& steps, float lastStart, float lastEnd,
                      float precision) {
    RunMetrics run;
    run.precision = precision;
    if (steps.empty()) return run;
    run.reference = referenceZero(function, lastStart, lastEnd);

    run.steps.reserve(steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const StepRecord& s = steps[k];
        StepMetrics m;
        m.width = std::fabs(static_cast<double>(s.b) - s.a);
        if (k > 0) m.dx = std::fabs(static_cast<double>(s.x) - steps[k - 1].x);
        if (run.reference) {
            const double error = std::fabs(s.x - *run.reference);
            m.error = error;
            // Correct digits relative to x*, or absolute at a zero at 0,
            // where no relative error exists.
            const double scale = *run.reference == 0 ? 1 : std::fabs(*run.reference);
            if (error > 0) m.digits = -std::log10(error / scale);
        }
        run.steps.push_back(m);
    }
    if (run.reference) {
        const double floor = floatSpacing(*run.reference);
        for (std::size_t k = 0; k < steps.size(); ++k) run.steps[k].order = empiricalOrder(run.steps, k, floor);
        run.order = lastStepsOrder(run.steps, floor);
    }

    for (std::size_t t = 0; t < allStopTests.size(); ++t) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (holds(allStopTests[t], steps[k], run.steps[k], precision)) {
                run.firstHolds[t] = k;
                break;
            }
        }
    }

    // The method stopped by |f| where a flat function is small far from its
    // zero: the bracket still wide and x still far from x*.
    const StepRecord& last = steps.back();
    const StepMetrics& lastMetrics = run.steps.back();
    const double far = misleadingFactor * precision;
    if (last.converged && precision > 0 && lastMetrics.width > far && (!lastMetrics.error || *lastMetrics.error > far))
        run.misleading = MisleadingStop{lastMetrics.error.value_or(lastMetrics.width), lastMetrics.width};
    return run;
}

}  // namespace kalmerostin
