#pragma once
// The method's stop test, |f(x)| <= ε, in the one form every part of the
// program reads it: the step that stops a run, the scan that calls a
// touching zero, and the metrics that say where the test first holds.

#include <cmath>

#include "single.h"

namespace kalmerostin {

// Whether `value`, the function's unrounded value at a point, meets the
// tolerance: the square root of the value times its own float rounding
// against ε. A NaN compares false, and so does every value against a
// tolerance below zero but an exact 0 against -0.
inline bool withinTolerance(double value, float tolerance) {
    return static_cast<double>(tolerance) >= std::sqrt(value * single(value));
}

}  // namespace kalmerostin
