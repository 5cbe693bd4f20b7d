#pragma once
// The method of false position: the bracket test, one step with its stop
// test and the rule that moves the bracket, the step budget of one press,
// and the driver that runs the steps of one press. A step is one of the
// methods of methods.h: the plain one unless a caller chooses another.
//
// Values that outlive an operation are floats, but for function values,
// which stay unrounded, as a repair's kept value does; every formula is
// computed in double on the exact operands and rounded to float only where
// the method rounds (each such rounding is a call of `single`).
//
// ITP (I. F. D. Oliveira and R. H. C. Takahashi, "An Enhancement of the
// Bisection Method Average Performance Preserving Minmax Optimality", ACM
// TOMS 47(1), 2020) with the paper's parameters κ1 = 0.2/(b0 − a0), κ2 = 2
// and n0 = 1, and ε the tolerance: its point is the chord's zero moved
// towards the midpoint and kept close enough to it that, in exact
// arithmetic, the bracket is 2ε wide after at most one step more than
// bisection would need. Only the point is the paper's: the stop test and
// the move of the bracket are every method's.

#include <cstdint>
#include <functional>
#include <optional>

#include "evaluated_function.h"
#include "methods.h"

namespace kalmerostin {

// An automatic run stops after the step made when the row counter has passed
// this; the test comes before the step, so a fresh run makes 201 steps.
inline constexpr std::int32_t autoRowLimit = 200;

enum class BracketEnd : std::int32_t { Neither, Start, End };

// What a repair carries from one step to the next. The plain method stalls
// when one end of the bracket never moves; a repair weighs that end in the
// chord with a value it scales down every time the same end is kept again,
// which tilts the chord towards the root.
struct Repair {
    // The end the last step moved; Neither before the first step, which is
    // therefore the plain step.
    BracketEnd newest = BracketEnd::Neither;
    // The chord's value at the other end, the kept one: its function value
    // when it was last moved, scaled each time it was kept since. Unrounded.
    double keptValue = 0;
    friend bool operator==(const Repair&, const Repair&) = default;
};

// What ITP carries from one step of a run to the next: the step's index and
// the figures it fixed at the run's first step from the bracket it started
// from and the tolerance ε (the paper's a0, b0 and ε).
struct ItpState {
    // j: the steps of the run made so far. 0 before the first step, which
    // fixes the figures below from its own bracket.
    std::int32_t step = 0;
    // n½ = ⌈log2((b0 − a0)/2ε)⌉, at least 0: the halvings bisection needs
    // to take the bracket to 2ε.
    std::int32_t halvings = 0;
    // nmax = n½ + n0 with n0 = 1: after step j the bracket is at most
    // 2ε·2^(nmax − j) wide, one halving more than bisection would allow.
    std::int32_t maxSteps = 0;
    double startWidth = 0;  // |b0 − a0|; κ1 = 0.2/|b0 − a0|
    friend bool operator==(const ItpState&, const ItpState&) = default;
};

// What a run of the chosen method carries from one step, and one press, to
// the next; only the part of the method in force ever leaves its default.
struct MethodState {
    Repair repair;
    ItpState itp;
    friend bool operator==(const MethodState&, const MethodState&) = default;
};

// How an ITP step found its point, so that it can be drawn: the chord's
// zero is pulled towards the midpoint by δ = κ1·(b − a)² (the truncated
// point) and then into [midpoint − radius, midpoint + radius] (the
// projected point, which is the step's point). Unrounded but the chord's
// zero, which is the plain method's float.
struct ItpStep {
    double regulaFalsi = 0;  // x_f, the zero of the chord through both ends
    double midpoint = 0;     // x½
    double truncated = 0;    // x_t
    double radius = 0;       // r, never negative
    friend bool operator==(const ItpStep&, const ItpStep&) = default;
};

struct StepResult {
    float point = 0;         // the zero of the chord, or the point the method made of it
    double value = 0;        // the function at `point`, unrounded
    bool converged = false;  // |value| within the tolerance
    float nextStart = 0;     // the bracket after the step
    float nextEnd = 0;
    // The values the chord ran through over the bracket's start and end:
    // the function's, but a repair's scaled value at the end it keeps.
    // Bisection runs no chord; for it these are the function's values.
    double startValue = 0;
    double endValue = 0;
    MethodState nextState;       // what the next step starts from
    std::optional<ItpStep> itp;  // for an ITP step
};

// Why a run stopped where it did, for every view to word: core decides
// it once, where it makes the step. Reasons of other methods join here.
enum class StopReason {
    NoSignChange,  // no step made: the function has no change of sign over the bracket
    Converged,     // the last step met the stop test
    SingleStep,    // a press without "Auto" made its one step
    Budget,        // an automatic run made its last step of the budget
    // The dead ends (DeadEnds::Stop), after which no step gets anywhere:
    NoValue,              // the point lies outside the function's domain: its value is no number
    InfiniteValue,        // the function is infinite at the point
    EndWithoutValue,      // an end of the bracket has no finite value, so the chord has no zero
    ChordBeyondFloats,    // the chord's zero lies beyond the range of floats
    NeighbouringFloats,   // the ends are neighbouring floats: no float lies between them
    ChordOnEnd,           // the chord's zero rounds to an end, and the next step would be the same
    ZeroAgainstNegative,  // the value rounds to zero, but no step meets a precision below zero
};

enum class RunOutcome {
    NoSignChange,  // no step made
    Converged,     // the last step met the stop test
    NotConverged,  // the run ended by its step budget
    // Only where dead ends stop a run (DeadEnds::Stop); the last step left
    // the bracket where it found it:
    NoValue,  // the last step's point or its value is not a finite number
    Stuck,    // the last step moved nothing that a later step could move
};

// What a run does at a step after which it cannot get anywhere: a point or
// a value that is not a finite number, or a bracket that no later step can
// move any more (the chord's zero rounds to an end the bracket has, or the
// value rounds to zero in single precision). The plain method on a built-in
// function has always run on to its budget there, repeating the step;
// every run beyond that stops and says why.
enum class DeadEnds { RunOn, Stop };

// Stop for an own function or a method other than the plain one.
inline DeadEnds deadEndsFor(const Function& function, Method method) {
    return function.isOwn() || method != Method::RegulaFalsi ? DeadEnds::Stop : DeadEnds::RunOn;
}

// The outcome a reason belongs to.
RunOutcome outcomeOf(StopReason reason);

struct RunResult {
    RunOutcome outcome = RunOutcome::NoSignChange;
    StopReason reason = StopReason::NoSignChange;
    float bracketStart = 0;
    float bracketEnd = 0;
    std::int32_t nextRow = 1;
    float estimate = 0;  // point of the last step; meaningless for NoSignChange
    double value = 0;    // the function at `estimate`, unrounded
    MethodState state;   // after the last step; as given for NoSignChange
};

// Called once per step, before the bracket moves: the row number of the step,
// the bracket it started from, and what it gave.
using OnStep = std::function<void(std::int32_t rowNumber, float a, float b, const StepResult& result)>;

bool hasSignChange(const Function& function, float a, float b);

// Requires a bracket that passed hasSignChange, directly or as the result of
// earlier steps of the same run, and the MethodState the previous step of
// the run left (a default one for the first). Every method moves the
// bracket by the same rule, on the function's own values at its ends, so
// the bracket keeps its sign change whatever point the method chose.
StepResult falsePositionStep(const Function& function, float a, float b, float tolerance,
                             Method method = Method::RegulaFalsi, const MethodState& state = {});

bool isLastStep(bool autoRun, std::int32_t nextRow);

// With DeadEnds::Stop the run also ends at a step that leads nowhere,
// outcome NoValue or Stuck, and that step moves nothing: a further run
// repeats it.
RunResult runSteps(const Function& function, float a, float b, float tolerance, bool autoRun, std::int32_t nextRow,
                   const OnStep& onStep, Method method = Method::RegulaFalsi, const MethodState& state = {},
                   DeadEnds deadEnds = DeadEnds::RunOn);

}  // namespace kalmerostin
