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

// |x_k − x*|.
double errorOf(const StepRecord& step, double reference) { return std::fabs(step.x - reference); }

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

StepMetrics RunMetrics::at(std::size_t k) const {
    const StepRecord& s = steps_[k];
    StepMetrics m;
    m.width = std::fabs(static_cast<double>(s.b) - s.a);
    // A point that is no finite number is no distance from anything.
    if (!std::isfinite(s.x)) return m;
    if (k > 0 && std::isfinite(steps_[k - 1].x)) m.dx = std::fabs(static_cast<double>(s.x) - steps_[k - 1].x);
    if (!reference) return m;
    const double error = errorOf(s, *reference);
    m.error = error;
    // Correct digits relative to x*, or absolute at a zero at 0, where no
    // relative error exists.
    const double scale = *reference == 0 ? 1 : std::fabs(*reference);
    if (error > 0) {
        const double digits = -std::log10(error / scale);
        if (digits >= 0) {
            m.digits = digits + 0.0;  // never -0
        } else {
            m.digitsDoubt = Doubt::NoCorrectDigit;
        }
    }
    // q_k from the errors of steps k−2, k−1 and k, where all three are
    // above the float spacing and the earlier two differ.
    if (k < 2 || s.method == Method::Bisection) return m;
    const double floor = floatSpacing(*reference);
    const double e0 = errorOf(steps_[k - 2], *reference), e1 = errorOf(steps_[k - 1], *reference);
    if (!(e0 > floor && e1 > floor && error > floor) || !std::isfinite(e0) || !std::isfinite(e1)) return m;
    const double before = std::log(e1 / e0);
    if (before == 0) return m;
    const double q = std::log(error / e1) / before;
    if (!std::isfinite(q)) return m;
    // A converging method's order lies between 0 and 4 (the repairs reach
    // about 1.8, a cubic step 3); anything else says the errors have
    // stopped falling step by step.
    if (q > 0 && q <= 4) {
        m.order = q;
    } else {
        m.orderDoubt = error > e1 || e1 > e0 ? Doubt::MovedAway : Doubt::RoundingNoise;
    }
    return m;
}

const std::optional<std::size_t>& RunMetrics::firstHold(StopTest test) const {
    if (firstHoldsStale_) findFirstHolds();
    return firstHolds_[static_cast<std::size_t>(test)];
}

void RunMetrics::findFirstHolds() const {
    firstHolds_ = {};
    firstHoldsStale_ = false;
    for (std::size_t t = 0; t < allStopTests.size(); ++t) {
        for (std::size_t k = 0; k < steps_.size(); ++k) {
            if (holds(allStopTests[t], steps_[k], at(k), precision)) {
                firstHolds_[t] = k;
                break;
            }
        }
    }
}

void RunMetrics::setPrecision(float value) {
    if (value == precision) return;
    precision = value;
    firstHoldsStale_ = true;
}

void RunMetrics::add(const StepRecord& step) {
    steps_.push_back(step);
    if (firstHoldsStale_) return;
    const std::size_t k = steps_.size() - 1;
    const StepMetrics m = at(k);
    for (std::size_t t = 0; t < allStopTests.size(); ++t) {
        if (!firstHolds_[t] && holds(allStopTests[t], step, m, precision)) firstHolds_[t] = k;
    }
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
std::optional<double> RunMetrics::lastStepsOrder() const {
    if (!lastUsable_) return std::nullopt;
    const double x = *reference, floor = floatSpacing(x);
    auto error = [&](std::size_t k) { return errorOf(steps_[k], x); };
    const std::size_t last = *lastUsable_;
    // Seven errors are the most the window takes.
    std::size_t first = last;
    while (first > 0 && last - first < 6 && error(first - 1) > floor && std::isfinite(error(first - 1))) --first;
    const std::size_t j = std::min<std::size_t>(3, (last - first) / 2);
    if (j < 2) return std::nullopt;
    // Bisection's error jumps up and down while its bracket halves: an
    // order needs an error that falls at every step of the window.
    for (std::size_t k = last - 2 * j + 1; k <= last; ++k) {
        if (!(error(k) < error(k - 1))) return std::nullopt;
    }
    const double recent = std::log(error(last) / error(last - j));
    const double before = std::log(error(last - j) / error(last - 2 * j));
    return std::pow(recent / before, 1.0 / static_cast<double>(j));
}

void RunMetrics::settle(const Function& function, float lastStart, float lastEnd) {
    reference.reset();
    order.reset();
    misleading.reset();
    if (steps_.empty()) return;
    reference = referenceZero(function, lastStart, lastEnd);
    if (reference) {
        // The last error above the float spacing: with the reference of the
        // last settle, among the steps added since or as found then.
        const double floor = floatSpacing(*reference);
        std::size_t from = 0;
        if (usableReference_ && *usableReference_ == *reference) {
            from = usableCount_;
        } else {
            lastUsable_.reset();
        }
        for (std::size_t n = steps_.size(); n > from; --n) {
            if (const double e = errorOf(steps_[n - 1], *reference); e > floor && std::isfinite(e)) {
                lastUsable_ = n - 1;
                break;
            }
        }
        usableReference_ = reference;
        usableCount_ = steps_.size();
        // Bisection's error does not fall step by step: it has no order.
        if (steps_.back().method != Method::Bisection) order = lastStepsOrder();
    } else {
        lastUsable_.reset();
        usableReference_.reset();
        usableCount_ = 0;
    }

    // The method stopped by |f| where a flat function is small far from its
    // zero: the bracket still wide and x still far from x*.
    const StepRecord& last = steps_.back();
    const StepMetrics lastMetrics = at(steps_.size() - 1);
    const double far = misleadingFactor * precision;
    if (last.converged && precision > 0 && lastMetrics.width > far && (!lastMetrics.error || *lastMetrics.error > far))
        misleading = MisleadingStop{lastMetrics.error.value_or(lastMetrics.width), lastMetrics.width};
}

RunMetrics runMetrics(const Function& function, const StepTable& steps, float lastStart, float lastEnd,
                      float precision) {
    RunMetrics run;
    run.setPrecision(precision);
    for (const StepRecord& s : steps) run.add(s);
    run.settle(function, lastStart, lastEnd);
    return run;
}

}  // namespace kalmerostin
