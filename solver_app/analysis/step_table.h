#pragma once
// The numbers behind the rows of the iteration list, kept beside them so a
// run can be exported with more digits than a row shows.

#include <cstdint>
#include <optional>
#include <vector>

#include "false_position.h"
#include "methods.h"

namespace kalmerostin {

struct StepRecord {
    std::int32_t step = 0;  // the row number, counted from 1
    float a = 0;            // the bracket the step started from
    float b = 0;
    float x = 0;    // the new point
    double fx = 0;  // the function there, unrounded
    bool converged = false;
    Method method = Method::RegulaFalsi;  // the method that made the step
    // How an ITP step found its point: the chord's zero, the midpoint, the
    // truncated point and the radius of the interval around the midpoint
    // it was projected into (x is the projected point).
    std::optional<ItpStep> itp;
    // The values the step's chord ran through over a and b: the function's,
    // but a repair's scaled value at the end it keeps. Unrounded; for
    // bisection, which runs no chord, the function's values.
    double startValue = 0;
    double endValue = 0;
};

using StepTable = std::vector<StepRecord>;

}  // namespace kalmerostin
