#pragma once
// A method run afresh on the applied interval, function and precision, to
// its own end: what the convergence chart and the presentation's panels
// compare the list's run with. It stops where a press of "Licz" after
// "Zatwierdź" with "Auto" ticked would: converged, at a dead end or at the
// step budget; without a sign change it has no steps.

#include <optional>

#include "evaluated_function.h"
#include "false_position.h"
#include "methods.h"
#include "no_answer.h"
#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

struct FreshRun {
    Method method = Method::RegulaFalsi;
    RunResult result;
    // Why it has no answer, where it has none and says so.
    std::optional<NoAnswer> noAnswer;
    RunMetrics metrics;  // the steps, one per step numbered from 1, with how good each is

    const StepTable& steps() const { return metrics.records(); }

    bool converged() const { return result.outcome == RunOutcome::Converged; }
};

FreshRun freshRun(const Function& function, const AppliedRun& applied, Method method);

}  // namespace kalmerostin
