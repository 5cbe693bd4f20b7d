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
// the scan refines down to the float spacing. How it samples, in two
// passes: first a grid of 64 cells, each split again, down to 1/4096 of the
// interval, where the function turns inside it (its value at the middle
// lies outside the values at its ends) or bends more than the samples
// around it let one expect (the middle misses the cubic through them), with
// no cell left more than twice as wide as its neighbour; then every cell
// split to at most 1/2048 of the interval, the resolution of a dense
// sampler, and on, down to 1/65536, where a sample misses the cubic
// through its four neighbours (sin(1/x) towards 0.01). Over the samples:
// every edge of a stretch without values is bisected to adjacent floats;
// every local minimum of |f| among three samples of one sign goes to
// Brent's minimiser (Boost.Math), which finds a hidden change of sign (two
// zeros 1e-3 apart) or a touching zero; every local maximum reached with a
// convex rise to the maximiser, which finds a pole without a change of
// sign; finally every change of sign between neighbouring samples is
// bisected to adjacent floats, and how |f| behaves at the midpoints, or at
// floats 2, 4, 8, ... away on both sides, tells a zero from a pole at any
// width of interval. A change of sign where |f| neither shrinks nor grows
// is a jump (sign(x-1)+0.5) and no zero.
//
// Every zero that a change of sign between two samples of the second pass
// shows is found. Where the scan's own evidence says it may have missed
// some (cells at the finest size that still bend, zeros closer than the
// cells, the budget spent), the result names the stretch. Where single
// precision cannot resolve the function (sin(x) near 1e28, where
// neighbouring floats lie 1e21 apart, is rounding noise that changes sign
// between any two floats), the scan leaves the stretch out and says so.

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
    // Stretches where f is exactly 0 at every float the scan tried (the
    // constant 0, x^1000 where it underflows): every point there is a zero,
    // and none is listed.
    std::vector<ScanGap> flats;
    // Stretches where the scan may have missed zeros, each for its reason:
    // the budget ran out before it had looked at them all;
    std::vector<ScanGap> unexamined;
    // the budget ran out before it had sampled them as finely as the
    // function asked;
    std::vector<ScanGap> undersampled;
    // f changes faster than the finest cells sample it;
    std::vector<ScanGap> tooFast;
    // zeros lie closer together than the cells there, and more may hide
    // between them.
    std::vector<ScanGap> crowded;
    // False when stretches were left out, or when the scan names stretches
    // where it may have missed zeros for the budget or for cells too wide
    // (zeros crowded closer than the cells are a caution, not a gap): the
    // findings may then be incomplete.
    bool complete = true;
    int evaluations = 0;
};

// The most evaluations of the function one scan makes, but for the last
// bracket or minimisation it has begun: sin(1/x) on 0.01 to 1, all 31
// zeros, takes some 3200; a function that oscillates all over (sin(x) on
// -10000 to 10000) stops here within a tenth of a frame.
inline constexpr int scanEvaluationBudget = 16000;

// Scans the closed interval between `start` and `end` (in either order;
// nothing is found when they are equal). `precision` is the dialog's: a
// local minimum of |f| is a touching zero when |f| is within it as the
// method's stop test reads it, and an end of the interval is a zero when
// it is within it as "Zatwierdź" tests the ends.
ScanResult scanInterval(const Function& function, float start, float end, float precision);

}  // namespace kalmerostin
