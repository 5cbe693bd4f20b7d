#pragma once
// Why a run ends without an answer, where it cannot go on: a step without
// a value, a bracket that no longer moves, or an automatic run at its step
// budget. Plain data, so the message box, the lab report and the chart's
// legend say one and the same thing of it.
//
// Only runs that stop at a dead end have a reason (an own function, or a
// method other than the plain one): the plain method on a built-in function
// ends at its budget without a word, as it always has.

#include <cstdint>
#include <optional>
#include <string>

#include "evaluated_function.h"
#include "false_position.h"
#include "readable_number.h"

namespace kalmerostin {

// The run the list belongs to: the interval, the precision and the method
// the last "Zatwierdź" took over.
struct AppliedRun {
    float start = 0;
    float end = 0;
    float precision = 0;
    Method method = Method::RegulaFalsi;
};

struct NoAnswer {
    // Why the run stopped, as the step decided it: a dead end, or the
    // budget of an automatic run; and the outcome that reason belongs to.
    StopReason reason = StopReason::Budget;
    RunOutcome outcome = RunOutcome::NotConverged;
    std::int32_t steps = 0;  // the rows of the run; the last one is the step that showed it
    float start = 0;         // the bracket the run ends with
    float end = 0;
    float point = 0;  // the last step's point and the function there
    double value = 0;
    // The function at the bracket's ends: for a chord that had no zero,
    // the end without a finite value.
    double startValue = 0;
    double endValue = 0;
    // |f| at both ends of the bracket has grown past what it was at both
    // ends of the interval: the bracket closes on a pole, not on a zero.
    bool pole = false;
};

// The reason `run` has no answer, or nothing when it has one or is the
// plain method on a built-in function. `run.nextRow` - 1 is the number of
// the run's rows. A run of one press with "Auto" cleared is never at its
// budget: it made the step it was asked for.
std::optional<NoAnswer> noAnswerOf(const Function& function, const AppliedRun& applied, const RunResult& run);

// What the message box says, in Polish, and the lab report after "Wynik:
// brak wyniku.": what happened, at which step and where.
std::string noAnswerText(const NoAnswer& reason);

// The same in a few words, for the chart's legend: "granica pojedynczej
// precyzji", "bez zbieżności, biegun przy x=1.57080".
std::string noAnswerBrief(const NoAnswer& reason);

}  // namespace kalmerostin
