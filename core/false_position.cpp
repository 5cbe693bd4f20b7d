#include "false_position.h"

#include <cmath>
#include <optional>

#include "single.h"

namespace kalmerostin {

bool hasSignChange(const Function& function, float a, float b) {
    const double fa = function(a);
    const double fb = function(b);
    return fa * single(fb) < 0;
}

namespace {

// The factor a repair scales the kept end's value f0 with when the step
// moved the newest end again: f1 is the function's value at that end before
// the step, fx at the new point, of the same sign as f1. Every factor lies
// between 0 and 1, so the kept value keeps its sign.
double keptEndFactor(Method method, double f1, double fx) {
    switch (method) {
        case Method::Illinois: return 0.5;
        // f0·f1/(f1 + fx), the factor taken first so that f0·f1 cannot overflow.
        case Method::Pegasus: return f1 / (f1 + fx);
        case Method::AndersonBjorck: {
            const double m = 1 - fx / f1;
            return m > 0 ? m : 0.5;  // also when m is not a number
        }
        default: return 1;
    }
}

// What a repair keeps after a step that moved the end `moved` to the new
// point, whose function value is `fx`; `movedValue` and `keptValue` are the
// function's values at the two ends before the step.
Repair nextRepair(Method method, const Repair& repair, BracketEnd moved, double movedValue, double keptValue,
                  double fx) {
    // The same end again: the other one is kept once more, and scaled.
    if (moved == repair.newest) return {moved, repair.keptValue * keptEndFactor(method, movedValue, fx)};
    // The other end, or the first move of the run: the end left behind
    // enters with its own value.
    return {moved, keptValue};
}

}  // namespace

StepResult falsePositionStep(const Function& function, float a, float b, float tolerance, Method method,
                             const Repair& repair) {
    const double fa = function(a);
    const double fb = function(b);

    StepResult r;
    r.startValue = fa;
    r.endValue = fb;
    if (isRepair(method)) {
        if (repair.newest == BracketEnd::Start) r.endValue = repair.keptValue;
        if (repair.newest == BracketEnd::End) r.startValue = repair.keptValue;
    }

    if (method == Method::Bisection) {
        // Exact in double but for ends far apart in magnitude; never overflows.
        r.point = single((static_cast<double>(a) + b) / 2);
    } else {
        const double ca = r.startValue, cb = r.endValue;
        // The chord's zero (ca*b - cb*a) / (ca - cb), with exactly these roundings.
        const float p = single(ca * b);
        const float n = single(p - cb * a);  // cb*a itself stays in double
        const double d = single(ca) - cb;    // and d is not rounded at all
        r.point = single(n / d);
    }
    r.value = function(r.point);
    const float v = single(r.value);
    r.nextRepair = repair;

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
    const bool startMoves = fa * v > 0, endMoves = fb * v > 0;
    r.nextStart = startMoves ? r.point : a;
    r.nextEnd = endMoves ? r.point : b;
    if (isRepair(method) && startMoves != endMoves) {
        r.nextRepair = startMoves ? nextRepair(method, repair, BracketEnd::Start, fa, fb, r.value)
                                  : nextRepair(method, repair, BracketEnd::End, fb, fa, r.value);
    }
    return r;
}

bool isLastStep(bool autoRun, std::int32_t nextRow) { return !autoRun || nextRow > autoRowLimit; }

namespace {

// Whether the step `r`, made on the bracket a, b with `repair`, leads
// nowhere, and how.
std::optional<RunOutcome> deadEnd(float a, float b, const Repair& repair, const StepResult& r) {
    if (r.converged) return std::nullopt;
    if (!std::isfinite(r.point) || !std::isfinite(r.value)) return RunOutcome::NoValue;
    if (r.nextStart != a || r.nextEnd != b) return std::nullopt;
    // The bracket stays. Without anything else to change the next step
    // repeats this one; a repair's scaled value still tilts the chord, but
    // into a bracket with no float between its ends that leads nowhere.
    if (r.nextRepair == repair || std::nextafter(a, b) == b) return RunOutcome::Stuck;
    return std::nullopt;
}

}  // namespace

RunResult runSteps(const Function& function, float a, float b, float tolerance, bool autoRun, std::int32_t nextRow,
                   const OnStep& onStep, Method method, const Repair& repair, DeadEnds deadEnds) {
    RunResult result{RunOutcome::NoSignChange, a, b, nextRow, 0, 0, repair};
    if (!hasSignChange(function, a, b)) return result;

    Repair kept = repair;
    for (;;) {
        const bool last = isLastStep(autoRun, nextRow);
        const StepResult r = falsePositionStep(function, a, b, tolerance, method, kept);
        if (onStep) onStep(nextRow, a, b, r);
        const std::optional<RunOutcome> dead =
            deadEnds == DeadEnds::Stop ? deadEnd(a, b, kept, r) : std::optional<RunOutcome>();
        if (!r.converged && !dead) {
            a = r.nextStart;
            b = r.nextEnd;
            kept = r.nextRepair;
        }
        // The counter is bounded by the budget for automatic runs, but one
        // step per press can go on for ever: saturate rather than wrap.
        if (nextRow < INT32_MAX) ++nextRow;
        if (r.converged || dead || last) {
            result.outcome = r.converged ? RunOutcome::Converged : dead ? *dead : RunOutcome::NotConverged;
            result.bracketStart = a;
            result.bracketEnd = b;
            result.nextRow = nextRow;
            result.estimate = r.point;
            result.value = r.value;
            result.repair = kept;
            return result;
        }
    }
}

}  // namespace kalmerostin
