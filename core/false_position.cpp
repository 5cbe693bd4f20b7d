#include "false_position.h"

#include <cmath>

#include "single.h"

namespace kalmerostin {

bool hasSignChange(const Function& function, float a, float b) {
    const double fa = function(a);
    const double fb = function(b);
    return fa * single(fb) < 0;
}

StepResult falsePositionStep(const Function& function, float a, float b, float tolerance) {
    const double fa = function(a);
    const double fb = function(b);

    // The chord's zero (fa*b - fb*a) / (fa - fb), with exactly these roundings.
    const float p = single(fa * b);
    const float n = single(p - fb * a);  // fb*a itself stays in double
    const double d = single(fa) - fb;    // and d is not rounded at all

    StepResult r;
    r.point = single(n / d);
    r.value = function(r.point);
    const float v = single(r.value);

    // |value| <= tolerance, in this form: sqrt of the value times its own
    // float rounding. A NaN compares false, so such a step never converges.
    r.converged = static_cast<double>(tolerance) >= std::sqrt(r.value * v);
    if (r.converged) {
        r.nextStart = a;
        r.nextEnd = b;
        return r;
    }
    // Two independent tests against the old bracket; strict, so a value that
    // rounds to zero moves neither end.
    r.nextStart = fa * v > 0 ? r.point : a;
    r.nextEnd = fb * v > 0 ? r.point : b;
    return r;
}

bool isLastStep(bool autoRun, std::int32_t nextRow) { return !autoRun || nextRow > autoRowLimit; }

RunResult runSteps(const Function& function, float a, float b, float tolerance, bool autoRun, std::int32_t nextRow,
                   const OnStep& onStep) {
    RunResult result{RunOutcome::NoSignChange, a, b, nextRow, 0};
    if (!hasSignChange(function, a, b)) return result;

    for (;;) {
        const bool last = isLastStep(autoRun, nextRow);
        const StepResult r = falsePositionStep(function, a, b, tolerance);
        if (onStep) onStep(nextRow, a, b, r);
        if (!r.converged) {
            a = r.nextStart;
            b = r.nextEnd;
        }
        // The counter is bounded by the budget for automatic runs, but one
        // step per press can go on for ever: saturate rather than wrap.
        if (nextRow < INT32_MAX) ++nextRow;
        if (r.converged || last) {
            result.outcome = r.converged ? RunOutcome::Converged : RunOutcome::NotConverged;
            result.bracketStart = a;
            result.bracketEnd = b;
            result.nextRow = nextRow;
            result.estimate = r.point;
            return result;
        }
    }
}

}  // namespace kalmerostin
