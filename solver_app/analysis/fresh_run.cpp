/*
 * Carries one method from the applied interval to its end, collecting each step through a
 * callback, then derives the reason for a missing answer and the metrics from the outcome.
 */
#include "fresh_run.h"

namespace kalmerostin {

FreshRun freshRun(const Function& function, const AppliedRun& applied, Method method) {
    FreshRun run;
    run.method = method;
    StepTable steps;
    run.result = runSteps(
        function, applied.start, applied.end, applied.precision, true, 1,
        [&](std::int32_t row, float a, float b, const StepResult& r) {
            steps.push_back(
                {row, a, b, r.point, r.value, r.converged, method, r.itp, r.startValue, r.endValue, r.open});
        },
        method, {}, deadEndsFor(function, method));
    run.noAnswer = noAnswerOf(function, {applied.start, applied.end, applied.precision, method}, run.result);
    // Needs the bracket the finished run left, so it comes after runSteps.
    run.metrics = runMetrics(function, steps, run.result.bracketStart, run.result.bracketEnd, applied.precision);
    return run;
}

}  // namespace kalmerostin
