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

#include <array>
#include <cstddef>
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

// The points an open method remembers to tell a cycle: a point (for the
// secant method, a pair of points) met again.
inline constexpr std::size_t cycleMemory = 16;

// What an open method carries from one step to the next beside its points,
// which stand where a bracket's ends do (the secant method's x_{k−1} and
// x_k; Newton's and Steffensen's x_k at both): what it needs to tell that
// the run is running away.
struct OpenState {
    // The steps of the run made so far; 0 before the first, which fixes
    // the interval from its starting points.
    std::int32_t step = 0;
    float intervalStart = 0;  // Początek and Koniec, the run's starting interval
    float intervalEnd = 0;
    // The latest points, oldest first, the starting ones among them.
    std::array<float, cycleMemory> recent{};
    std::int32_t recentCount = 0;
    // Steps in a row, each longer than the one before, after which |f| was
    // no smaller: the run diverges.
    std::int32_t lengthening = 0;
    // Steps in a row that took the point farther outside the interval
    // without shrinking much.
    std::int32_t fleeing = 0;
    bool farAway = false;     // the point lies more than escapeWidths interval widths outside it
    double lastLength = 0;    // |x_k − x_{k−1}| of the last step; 0 before the first
    double lastResidual = 0;  // |f(x_k)|
    friend bool operator==(const OpenState&, const OpenState&) = default;
};

// A run that lengthens its steps this many times in a row with |f| no
// smaller diverges; one that moves farther outside its interval this many
// times in a row, each step at least escapeRatio of the one before, and
// ends up more than escapeWidths widths of the interval away from it,
// escapes. A run that converges shrinks its steps faster, or stays near.
inline constexpr std::int32_t divergenceSteps = 4;
inline constexpr std::int32_t escapeSteps = 5;
inline constexpr double escapeRatio = 0.9;
inline constexpr double escapeWidths = 10;

// What a run of the chosen method carries from one step, and one press, to
// the next; only the part of the method in force ever leaves its default.
struct MethodState {
    Repair repair;
    ItpState itp;
    OpenState open;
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
    // An open method's, which keeps no bracket:
    HorizontalTangent,  // the step's line (tangent or chord) is level: it meets no axis
    NoDerivative,       // f'(x_k) has no formula or no finite value (Steffensen: its auxiliary point no value)
    AtKink,             // x_k lies where abs, sign, min or max changes formula
    BeyondFloats,       // the new point lies beyond the range of floats
    Diverged,           // the steps lengthen while |f| does not fall
    Cycle,              // the step came back to a point (for the secant method a pair) met before
    Escaped,            // the points keep moving away from the interval
    PointStays,         // the new point is the one the step started from
};

enum class RunOutcome {
    NoSignChange,  // no step made
    Converged,     // the last step met the stop test
    NotConverged,  // the run ended by its step budget
    // Only where dead ends stop a run (DeadEnds::Stop); the last step left
    // the bracket where it found it:
    NoValue,  // the last step's point or its value is not a finite number
    Stuck,    // the last step moved nothing that a later step could move
    // Only for the open methods, which also stop there:
    HorizontalTangent,  // the line of the step is horizontal: it meets no axis
    NoDerivative,       // f'(x_k) has no formula or no finite value
    AtKink,             // x_k lies where abs, sign, min or max changes formula
    Diverged,           // the point left the floats, or the steps lengthen as |f| grows
    Cycle,              // the step came back to a point (a pair, for the secant method) met before
    Escaped,            // the points keep moving away from the interval
};

// How an open method's step found its point, so that it can be drawn and
// said: the point it started from, the slope it took there (the tangent's,
// or the chord's through the last two points or to the auxiliary point)
// and, for Steffensen's method, the auxiliary point x_k + f(x_k).
struct OpenStep {
    float from = 0;        // x_k
    double fromValue = 0;  // f(x_k), unrounded
    double slope = 0;      // the line's slope; the point is where it meets the axis
    float auxiliary = 0;   // Steffensen: x_k + f(x_k), rounded to float
    double auxiliaryValue = 0;
    // Why the step made no point: HorizontalTangent, NoDerivative or AtKink.
    std::optional<StopReason> fault;
    friend bool operator==(const OpenStep&, const OpenStep&) = default;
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
    MethodState nextState;         // what the next step starts from
    std::optional<ItpStep> itp;    // for an ITP step
    std::optional<OpenStep> open;  // for a step of an open method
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
    float estimate = 0;            // point of the last step; meaningless for NoSignChange
    double value = 0;              // the function at `estimate`, unrounded
    MethodState state;             // after the last step; as given for NoSignChange
    std::optional<OpenStep> open;  // the last step's, for an open method
};

// Called once per step, before the bracket moves: the row number of the step,
// the bracket it started from, and what it gave.
using OnStep = std::function<void(std::int32_t rowNumber, float a, float b, const StepResult& result)>;

bool hasSignChange(const Function& function, float a, float b);

// For a bracketing method: requires a bracket that passed hasSignChange, directly or as the result of
// earlier steps of the same run, and the MethodState the previous step of
// the run left (a default one for the first). Every method moves the
// bracket by the same rule, on the function's own values at its ends, so
// the bracket keeps its sign change whatever point the method chose.
// For an open method a and b are its points (see OpenState); a step that
// cannot make a point (a horizontal line, no derivative) gives NaN for it.
StepResult falsePositionStep(const Function& function, float a, float b, float tolerance,
                             Method method = Method::RegulaFalsi, const MethodState& state = {});

bool isLastStep(bool autoRun, std::int32_t nextRow);

// With DeadEnds::Stop the run also ends at a step that leads nowhere,
// outcome NoValue or Stuck, and that step moves nothing: a further run
// repeats it. An open method needs no sign change and always stops at its
// dead ends, and also where it runs away (Diverged, Cycle, Escaped).
RunResult runSteps(const Function& function, float a, float b, float tolerance, bool autoRun, std::int32_t nextRow,
                   const OnStep& onStep, Method method = Method::RegulaFalsi, const MethodState& state = {},
                   DeadEnds deadEnds = DeadEnds::RunOn);

}  // namespace kalmerostin
