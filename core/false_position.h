#pragma once
// The method of false position: the bracket test, one step with its stop
// test and the rule that moves the bracket, the step budget of one press,
// and the driver that runs the steps of one press.
//
// Values that outlive an operation are floats; every formula is computed in
// double on the exact operands and rounded to float only where the method
// rounds (each such rounding is a call of `single`).

#include <cstdint>
#include <functional>

#include "function.h"

namespace kalmerostin {

// An automatic run stops after the step made when the row counter has passed
// this; the test comes before the step, so a fresh run makes 201 steps.
inline constexpr std::int32_t autoRowLimit = 200;

struct StepResult {
    float point = 0;         // the zero of the chord
    double value = 0;        // the function at `point`, unrounded
    bool converged = false;  // |value| within the tolerance
    float nextStart = 0;     // the bracket after the step
    float nextEnd = 0;
};

enum class RunOutcome { NoSignChange, Converged, NotConverged };

struct RunResult {
    RunOutcome outcome = RunOutcome::NoSignChange;
    float bracketStart = 0;
    float bracketEnd = 0;
    std::int32_t nextRow = 1;
    float estimate = 0;  // point of the last step; meaningless for NoSignChange
};

// Called once per step, before the bracket moves: the row number of the step,
// the bracket it started from, and what it gave.
using OnStep = std::function<void(std::int32_t rowNumber, float a, float b, const StepResult& result)>;

bool hasSignChange(const Function& function, float a, float b);

// Requires a bracket that passed hasSignChange, directly or as the result of
// earlier steps of the same run.
StepResult falsePositionStep(const Function& function, float a, float b, float tolerance);

bool isLastStep(bool autoRun, std::int32_t nextRow);

RunResult runSteps(const Function& function, float a, float b, float tolerance, bool autoRun, std::int32_t nextRow,
                   const OnStep& onStep);

}  // namespace kalmerostin
