#pragma once
// How |f| behaves closing in on a place, and so what a change of sign is:
// a zero where |f| shrinks towards it, a pole where it grows, a jump where
// it does neither (sign(x) at 0), or a tangle where the floats around it
// change sign among themselves (rounding noise, or zeros a few floats
// apart). The scan asks these of every change of sign it bisects.

#include <functional>
#include <vector>

namespace kalmerostin {

// |f| first against last: a factor of 16 is four halvings of a simple zero
// or pole, and far beyond the rounding of a jump.
inline constexpr double trendFactor = 16;

enum class Trend { Shrinks, Grows, Neither };

// How |f| behaved over a sequence of points closing in on one place: the
// last two against the median of the first half. A point of the first half
// that lands on the place by luck decides nothing, and a function that is
// mere rounding noise at this scale (sin(x) near 1e29, where neighbouring
// floats are 1e22 apart) neither shrinks nor grows against its median.
Trend trendOf(std::vector<double> magnitudes);

enum class Crossing { Zero, Pole, Jump, Tangled };

// The function as the scan evaluates it.
using Probe = std::function<double(float)>;

// What a change of sign between neighbouring floats a < b is, from floats
// 2, 4, 8, ... away on both sides: |f| there far greater than at the pair
// is a zero, far smaller a pole, about as great on every distance a jump.
// The floats may lie beyond the interval: a pole is a pole on an interval
// of three floats. A side stops at a float without a value or of the other
// sign; when both stop before the distances tell, the change is tangled.
Crossing crossingAt(float a, double fa, float b, double fb, const Probe& f);

// Whether f is 0 at x alone, a step passing through zero (sign(x) at 0):
// beside it, |f| does not shrink towards it.
bool isolatedZero(float x, const Probe& f);

}  // namespace kalmerostin
