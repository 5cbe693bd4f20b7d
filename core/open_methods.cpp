#include "open_methods.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "single.h"
#include "stop_test.h"

namespace kalmerostin {

namespace {

void remember(OpenState& s, float x) {
    if (s.recentCount < static_cast<std::int32_t>(cycleMemory)) {
        s.recent[static_cast<std::size_t>(s.recentCount++)] = x;
        return;
    }
    std::rotate(s.recent.begin(), s.recent.begin() + 1, s.recent.end());
    s.recent.back() = x;
}

// How far x lies outside the run's interval; 0 inside it, NaN for NaN.
double outside(const OpenState& s, float x) {
    const double lo = std::min(s.intervalStart, s.intervalEnd), hi = std::max(s.intervalStart, s.intervalEnd);
    if (x < lo) return lo - x;
    if (x > hi) return static_cast<double>(x) - hi;
    return std::isnan(x) ? x : 0;
}

constexpr float noPoint = std::numeric_limits<float>::quiet_NaN();

}  // namespace

StepResult openStep(const Function& function, float a, float b, float tolerance, Method method,
                    const MethodState& state) {
    OpenState open = state.open;
    if (open.step == 0) {
        open.intervalStart = a;
        open.intervalEnd = b;
        remember(open, a);
        if (method == Method::Secant) remember(open, b);
    }

    StepResult r;
    OpenStep o;
    const double fa = function(a);
    r.startValue = r.endValue = fa;
    o.from = a;
    o.fromValue = fa;
    if (method == Method::Secant) {
        const double fb = function(b);
        r.endValue = fb;
        o.from = b;
        o.fromValue = fb;
        o.slope = (fb - fa) / (static_cast<double>(b) - a);
        // Equal values, at two points or at one: the chord is level, or no
        // chord at all, and meets no axis.
        if (fa == fb) {
            o.fault = StopReason::HorizontalTangent;
        } else {
            r.point = chordZero(a, b, fa, fb);
            // Those roundings overflow for values near the top of the
            // floats where the line's zero need not: the same zero as a
            // share of the step from a to b, in which nothing overflows.
            if (!std::isfinite(r.point) && std::isfinite(fa) && std::isfinite(fb)) {
                r.point = single(a + (static_cast<double>(b) - a) / (1 - fb / fa));
            }
        }
    } else if (method == Method::Newton) {
        const Derivative* derivative = function.derivative();
        if (!derivative) {
            o.fault = StopReason::NoDerivative;
        } else if (derivative->atKink(a)) {
            o.fault = StopReason::AtKink;
        } else {
            o.slope = (*derivative)(a);
            if (!std::isfinite(o.slope)) {
                o.fault = StopReason::NoDerivative;
            } else if (o.slope == 0) {
                o.fault = StopReason::HorizontalTangent;
            } else {
                r.point = single(a - fa / o.slope);
            }
        }
    } else {
        // Steffensen: the chord from x_k to x_k + f(x_k), at the float the
        // auxiliary point rounds to, so that the chord runs through two
        // points the student sees.
        o.auxiliary = single(a + fa);
        o.auxiliaryValue = function(o.auxiliary);
        if (o.auxiliary == a) {
            // f(x_k) below half the spacing of floats at x_k: no float
            // lies between, and the point stays.
            r.point = a;
        } else {
            o.slope = (o.auxiliaryValue - fa) / (static_cast<double>(o.auxiliary) - a);
            if (!std::isfinite(fa)) {
                r.point = noPoint;
            } else if (!std::isfinite(o.slope)) {
                o.fault = StopReason::NoDerivative;
            } else if (o.slope == 0) {
                o.fault = StopReason::HorizontalTangent;
            } else {
                r.point = single(a - fa / o.slope);
            }
        }
    }
    if (o.fault) r.point = noPoint;
    r.value = o.fault ? std::numeric_limits<double>::quiet_NaN() : function(r.point);
    // Every method's stop test.
    r.converged = withinTolerance(r.value, tolerance);
    r.open = o;

    // What the next step, and the test for a run running away, need.
    if (open.step == 0) open.lastResidual = std::fabs(o.fromValue);
    const double length = std::fabs(static_cast<double>(r.point) - o.from);
    const double residual = std::fabs(r.value);
    open.lengthening = length > open.lastLength && residual >= open.lastResidual ? open.lengthening + 1 : 0;
    // Moving away from the interval is no escape while the steps shrink:
    // a zero outside the interval is approached that way too.
    const double distance = outside(open, r.point);
    const bool away = distance > outside(open, o.from) && length >= escapeRatio * open.lastLength;
    const double width = std::fabs(static_cast<double>(open.intervalEnd) - open.intervalStart);
    open.fleeing = away ? open.fleeing + 1 : 0;
    open.farAway = distance > escapeWidths * width;
    open.lastLength = length;
    open.lastResidual = residual;
    remember(open, r.point);
    if (open.step < INT32_MAX) ++open.step;
    r.nextState = state;
    r.nextState.open = open;

    r.nextStart = method == Method::Secant ? b : r.point;
    r.nextEnd = r.point;
    if (r.converged) {
        r.nextStart = a;
        r.nextEnd = b;
    }
    return r;
}

std::optional<StopReason> openDeadEnd(Method method, const MethodState&, const StepResult& r) {
    if (r.converged || !r.open) return std::nullopt;
    if (r.open->fault) return r.open->fault;
    if (std::isinf(r.point)) return StopReason::BeyondFloats;
    if (!std::isfinite(r.point) || std::isnan(r.value)) return StopReason::NoValue;
    if (!std::isfinite(r.value)) return StopReason::InfiniteValue;
    if (r.point == r.open->from) {
        // A value that rounds to zero has not converged only against a
        // precision below zero.
        return single(r.value) == 0 ? StopReason::ZeroAgainstNegative : StopReason::PointStays;
    }

    // The new point is the last one remembered; a map that depends on the
    // last point (the last two, for the secant method) only, met at the
    // same point again, repeats itself for ever.
    const OpenState& s = r.nextState.open;
    const auto count = static_cast<std::size_t>(s.recentCount);
    if (method == Method::Secant) {
        for (std::size_t i = 0; i + 2 < count; ++i) {
            if (s.recent[i] == r.open->from && s.recent[i + 1] == r.point) return StopReason::Cycle;
        }
    } else {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (s.recent[i] == r.point) return StopReason::Cycle;
        }
    }
    if (s.lengthening >= divergenceSteps) return StopReason::Diverged;
    if (s.fleeing >= escapeSteps && s.farAway) return StopReason::Escaped;
    return std::nullopt;
}

}  // namespace kalmerostin
