#pragma once
// The reference zero x* of a run: the zero of the function in the run's
// last bracket, found once to the full precision of a double by a library
// root finder (Boost.Math's TOMS 748). The method itself works on floats
// and stops by |f|, so x* is what its points are measured against, never
// its answer: the program answers with the point the method reached.

#include <optional>

#include "evaluated_function.h"

namespace kalmerostin {

// The zero in [a, b] (either order), evaluated in double precision; nothing
// when the function has no sign change over the bracket, has no value at
// an end, or the sign changes across a pole or a jump rather than a zero
// (|f| at the point found is not below its value at both ends, or the
// root finder's last bracket has an end without a value).
std::optional<double> referenceZero(const Function& function, float a, float b);

}  // namespace kalmerostin
