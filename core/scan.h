#pragma once
// Where are the zeros: a scan of an interval for the points the method of
// false position can be started on, each with a small bracket. It finds
//   - zeros: a change of sign where |f| shrinks as the bracket shrinks;
//   - poles: |f| growing without bound as the bracket shrinks, with a
//     change of sign (1/x at 0, tan at pi/2) or without one (1/x^2);
//   - touching zeros: no change of sign, but |f| falls to the precision or
//     below at a local minimum of |f| ((x-1)^2 at 1), found by a minimiser;
// and says where the function has no value (sqrt(x) for x < 0).
//
// The function is evaluated at floats, so every point found is a float and
// the scan refines down to the float spacing. How it samples: a grid of 64
// cells; each split again, down to 1/4096 of the interval, where the
// function turns inside it (its value at the middle lies outside the values
// at its ends) or bends more than the samples around it let one expect (the
// middle misses the cubic through them: sin(50*x) on cells wider than its
// period), with no cell left more than twice as wide as its neighbour.
// Then every edge of a stretch without values is bisected to adjacent
// floats; every local minimum of |f| among three samples of one sign goes
// to Brent's minimiser (Boost.Math), which finds a hidden change of sign
// (two zeros 1e-3 apart) or a touching zero; every local maximum reached
// with a convex rise to the maximiser, which finds a pole without a change
// of sign; finally every change of sign between neighbouring samples is
// bisected to adjacent floats, and how |f| behaves at the midpoints tells a
// zero from a pole. A change of sign where |f| neither shrinks nor grows is
// a jump (sign(x-1)+0.5) and no zero.
//
// Where single precision cannot resolve the function (sin(x) near 1e28,
// where neighbouring floats lie 1e21 apart, is rounding noise that changes
// sign between any two floats), the scan leaves the stretch out and says
// so. The work is bounded by a budget of evaluations, so a function with
// more features than the budget can follow ends the scan early, and the
// result says so too.

#include <vector>

#include "evaluated_function.h"

namespace kalmerostin {

enum class ScanKind { Zero, Pole, Touch };

struct ScanFinding {
    ScanKind kind = ScanKind::Zero;
    // The point: the zero or the pole to the float spacing (the float of
    // the last two with the smaller |f| for a zero, the greater for a pole),
    // or where the minimiser found |f| least for a touching zero.
    float at = 0;
    // A bracket holding `at`: start < end, at most 5 % of the interval
    // wide (or two neighbouring floats, on an interval of fewer than 20). For a zero the function changes sign over it
    // and its ends are no zeros within the precision, so the method of false position can be started on it, unless the
    // zero lies on an end of the interval or of the function's domain: then `at` is the bracket's start or end.
    float start = 0;
    float end = 0;
    friend bool operator==(const ScanFinding&, const ScanFinding&) = default;
};

// A stretch of the interval where the function has no value: the first
// and the last float of it the scan found without one.
struct ScanGap {
    float from = 0;
    float to = 0;
    friend bool operator==(const ScanGap&, const ScanGap&) = default;
};

struct ScanResult {
    std::vector<ScanFinding> findings;  // in order of `at`
    std::vector<ScanGap> gaps;          // in order of x
    // Changes of sign with neither a zero nor a pole: where f jumps over
    // zero, or changes sign between two adjacent floats without coming
    // near it.
    std::vector<float> jumps;
    // Stretches where f changes between neighbouring floats as much as over
    // the stretch (sin(x) near 1e28, where floats lie 1e21 apart): single
    // precision cannot resolve it, and the scan leaves them out.
    std::vector<ScanGap> unresolved;
    // False when stretches were left out, or when the budget ran out before
    // the scan had refined every place it meant to: the findings may then
    // be incomplete.
    bool complete = true;
    int evaluations = 0;
};

// The most evaluations of the function one scan makes, but for the last
// bracket or minimisation it has begun.
inline constexpr int scanEvaluationBudget = 6000;

// Scans the closed interval between `start` and `end` (in either order;
// nothing is found when they are equal). `precision` is the dialog's: a
// local minimum of |f| is a touching zero when |f| is within it as the
// method's stop test reads it, and an end of the interval is a zero when
// it is within it as "Zatwierdź" tests the ends.
ScanResult scanInterval(const Function& function, float start, float end, float precision);

}  // namespace kalmerostin
