#include "false_position.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "single.h"
#include "stop_test.h"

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

// The zero of the chord through (a, ca) and (b, cb): (ca*b - cb*a) / (ca - cb),
// with exactly these roundings.
float chordZero(float a, float b, double ca, double cb) {
    const float p = single(ca * b);
    const float n = single(p - cb * a);  // cb*a itself stays in double
    const double d = single(ca) - cb;    // and d is not rounded at all
    return single(n / d);
}

// The same zero where those roundings overflow though the zero itself lies
// in the bracket (ends near the top of the floats, f(a)·b beyond them): the
// share of the bracket from a, ca/(ca − cb), as 1/(1 − cb/ca), in which no
// product or difference of the values can overflow. Between 0 and 1 for
// values of opposite signs, so the point is a float of the bracket.
float chordZeroWithoutOverflow(float a, float b, double ca, double cb) {
    const double share = 1 / (1 - cb / ca);
    return single(a + share * (static_cast<double>(b) - a));
}

// The chord's zero the step takes. The plain method on a built-in function
// keeps its roundings whatever they give; an own function and every other
// method never lose a zero to an intermediate overflow.
float chordZeroFor(const Function& function, Method method, float a, float b, double ca, double cb) {
    const float x = chordZero(a, b, ca, cb);
    if (std::isfinite(x) || (!function.isOwn() && method == Method::RegulaFalsi)) return x;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(ca) || !std::isfinite(cb)) return x;
    return chordZeroWithoutOverflow(a, b, ca, cb);
}

// More than the 277 halvings that take the widest bracket of floats down to
// the least positive float: n½ for any positive tolerance, and the bound
// for an infinite one.
constexpr double maxHalvings = 300;

// ITP's figures, fixed at the run's first step from the bracket it starts
// from and the tolerance.
ItpState startItp(float a, float b, float tolerance) {
    ItpState s;
    s.startWidth = std::fabs(static_cast<double>(b) - a);
    // n½ = ⌈log2((b0 − a0)/2ε)⌉, at least 0: a NaN (a tolerance not
    // above 0 against a finite width) falls to 0 as well, and then the
    // radius below is never positive, so every point is the midpoint: with
    // no width to spare, bisection is the minmax method.
    const double halvings = std::ceil(std::log2(s.startWidth / (2 * static_cast<double>(tolerance))));
    s.halvings = static_cast<std::int32_t>(halvings > 0 ? std::min(halvings, maxHalvings) : 0);
    s.maxSteps = s.halvings + 1;  // n0 = 1
    return s;
}

// ITP's point for the bracket [a, b] (either way round) at step s.step,
// from the chord's zero xf: interpolation, truncation and projection as the
// paper has them, in double.
ItpStep itpStep(const ItpState& s, float a, float b, float tolerance, float xf) {
    ItpStep t;
    t.regulaFalsi = xf;
    const double width = std::fabs(static_cast<double>(b) - a);
    t.midpoint = (static_cast<double>(a) + b) / 2;
    // r = ε·2^(nmax − j) − (b − a)/2: what the bound on the next bracket
    // leaves around the midpoint. Never negative in exact arithmetic; the
    // ends' roundings can take it below 0, where the midpoint is the only
    // safe point, and so can a tolerance not above 0.
    t.radius = std::ldexp(static_cast<double>(tolerance), s.maxSteps - s.step) - width / 2;
    if (!(t.radius > 0)) t.radius = 0;
    // δ = κ1·(b − a)^κ2, κ1 = 0.2/(b0 − a0), κ2 = 2.
    const double delta = 0.2 / s.startWidth * (width * width);
    // σ = sign(x½ − xf); a NaN chord (overflowed ends) gives 0 here, fails
    // the test below and leaves the midpoint.
    const double toMidpoint = t.midpoint - xf;
    const double sigma = toMidpoint > 0 ? 1 : toMidpoint < 0 ? -1 : 0;
    t.truncated = delta <= std::fabs(toMidpoint) ? xf + sigma * delta : t.midpoint;
    return t;
}

// The projection of x_t into [x½ − r, x½ + r].
double projected(const ItpStep& t) {
    if (std::fabs(t.truncated - t.midpoint) <= t.radius) return t.truncated;
    return t.truncated < t.midpoint ? t.midpoint - t.radius : t.midpoint + t.radius;
}

}  // namespace

StepResult falsePositionStep(const Function& function, float a, float b, float tolerance, Method method,
                             const MethodState& state) {
    const Repair& repair = state.repair;
    const double fa = function(a);
    const double fb = function(b);

    StepResult r;
    r.startValue = fa;
    r.endValue = fb;
    if (isRepair(method)) {
        if (repair.newest == BracketEnd::Start) r.endValue = repair.keptValue;
        if (repair.newest == BracketEnd::End) r.startValue = repair.keptValue;
    }

    ItpState itp = state.itp;
    if (method == Method::Bisection) {
        // Exact in double but for ends far apart in magnitude; never overflows.
        r.point = single((static_cast<double>(a) + b) / 2);
    } else if (method == Method::Itp) {
        if (itp.step == 0) itp = startItp(a, b, tolerance);
        r.itp = itpStep(itp, a, b, tolerance, chordZeroFor(function, method, a, b, fa, fb));
        r.point = single(projected(*r.itp));
    } else {
        r.point = chordZeroFor(function, method, a, b, r.startValue, r.endValue);
    }
    r.value = function(r.point);
    const float v = single(r.value);
    r.nextState = state;

    r.converged = withinTolerance(r.value, tolerance);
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
        r.nextState.repair = startMoves ? nextRepair(method, repair, BracketEnd::Start, fa, fb, r.value)
                                        : nextRepair(method, repair, BracketEnd::End, fb, fa, r.value);
    }
    if (method == Method::Itp) {
        // j counts every step that did not end the run, as the paper's loop
        // does; saturated like the row counter, past which r stays 0.
        if (itp.step < INT32_MAX) ++itp.step;
        r.nextState.itp = itp;
    }
    return r;
}

bool isLastStep(bool autoRun, std::int32_t nextRow) { return !autoRun || nextRow > autoRowLimit; }

namespace {

// Whether the step `r`, made on the bracket a, b from `state`, leads
// nowhere, and why.
std::optional<StopReason> deadEnd(float a, float b, const MethodState& state, const StepResult& r) {
    if (r.converged) return std::nullopt;
    if (!std::isfinite(r.point)) {
        // The chord's zero is no number: through an end without a finite
        // value (the chord's values there are the function's, or a finite
        // one's scaled), or beyond the floats.
        if (!std::isfinite(r.startValue) || !std::isfinite(r.endValue)) return StopReason::EndWithoutValue;
        return StopReason::ChordBeyondFloats;
    }
    if (std::isnan(r.value)) return StopReason::NoValue;
    if (!std::isfinite(r.value)) return StopReason::InfiniteValue;
    if (r.nextStart != a || r.nextEnd != b) return std::nullopt;
    // The bracket stays. Without anything else to change the next step
    // repeats this one; a repair's scaled value or ITP's next radius still
    // moves the point, but within a bracket with no float between its ends
    // that leads nowhere. A value that rounds to zero has not converged
    // only against a precision below zero, where ITP's point is the
    // midpoint, step after step.
    // Moving neither end is the rule for a value of zero.
    if (single(r.value) == 0) return StopReason::ZeroAgainstNegative;
    if (std::nextafter(a, b) == b) return StopReason::NeighbouringFloats;
    if (r.nextState == state) return StopReason::ChordOnEnd;
    return std::nullopt;
}

}  // namespace

RunOutcome outcomeOf(StopReason reason) {
    switch (reason) {
        case StopReason::NoSignChange: return RunOutcome::NoSignChange;
        case StopReason::Converged: return RunOutcome::Converged;
        case StopReason::SingleStep:
        case StopReason::Budget: return RunOutcome::NotConverged;
        case StopReason::NoValue:
        case StopReason::InfiniteValue:
        case StopReason::EndWithoutValue:
        case StopReason::ChordBeyondFloats: return RunOutcome::NoValue;
        case StopReason::NeighbouringFloats:
        case StopReason::ChordOnEnd:
        case StopReason::ZeroAgainstNegative: return RunOutcome::Stuck;
    }
    return RunOutcome::NotConverged;
}

RunResult runSteps(const Function& function, float a, float b, float tolerance, bool autoRun, std::int32_t nextRow,
                   const OnStep& onStep, Method method, const MethodState& state, DeadEnds deadEnds) {
    RunResult result{RunOutcome::NoSignChange, StopReason::NoSignChange, a, b, nextRow, 0, 0, state};
    if (!hasSignChange(function, a, b)) return result;

    MethodState kept = state;
    for (;;) {
        const bool last = isLastStep(autoRun, nextRow);
        const StepResult r = falsePositionStep(function, a, b, tolerance, method, kept);
        if (onStep) onStep(nextRow, a, b, r);
        const std::optional<StopReason> dead =
            deadEnds == DeadEnds::Stop ? deadEnd(a, b, kept, r) : std::optional<StopReason>();
        if (!r.converged && !dead) {
            a = r.nextStart;
            b = r.nextEnd;
            kept = r.nextState;
        }
        // The counter is bounded by the budget for automatic runs, but one
        // step per press can go on for ever: saturate rather than wrap.
        if (nextRow < INT32_MAX) ++nextRow;
        if (r.converged || dead || last) {
            result.reason = r.converged ? StopReason::Converged
                            : dead      ? *dead
                            : autoRun   ? StopReason::Budget
                                        : StopReason::SingleStep;
            result.outcome = outcomeOf(result.reason);
            result.bracketStart = a;
            result.bracketEnd = b;
            result.nextRow = nextRow;
            result.estimate = r.point;
            result.value = r.value;
            result.state = kept;
            return result;
        }
    }
}

}  // namespace kalmerostin
