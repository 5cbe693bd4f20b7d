#pragma once
// The step of the open methods and the test that tells a run running away,
// for false_position.cpp: the secant method, Newton's and Steffensen's.
//
// Each takes a line through its latest point and puts the next point where
// the line meets the axis: the secant method the chord through the last two
// points (its first point is therefore false position's), Newton's method
// the tangent, from the derivative's formula, and Steffensen's the chord to
// the auxiliary point x_k + f(x_k), which needs no derivative and is still
// of order 2. The point is rounded to float, as every method's is, and the
// stop test is every method's.

#include <optional>

#include "false_position.h"

namespace kalmerostin {

// The zero of the chord through (a, ca) and (b, cb), with the roundings of
// false position, whose step it is.
float chordZero(float a, float b, double ca, double cb);

// One step from the points a and b (see OpenState) with the state the last
// step of the run left.
StepResult openStep(const Function& function, float a, float b, float tolerance, Method method,
                    const MethodState& state);

// Whether the step `r`, made from `state`, ends the run: a fault of the
// step itself, a point that left the floats or has no value, a point that
// did not move, a cycle, a divergence or an escape from the interval.
std::optional<StopReason> openDeadEnd(Method method, const MethodState& state, const StepResult& r);

}  // namespace kalmerostin
