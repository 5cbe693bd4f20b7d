#pragma once
// The numbers of the convergence chart: |f(x_k)|, the error |x_k − x*| or
// the bracket's width against the step k for the run in the list and, to
// compare, for each other method run afresh on the applied interval,
// function and precision, each to its own end.

#include <string>
#include <vector>

#include "evaluated_function.h"
#include "methods.h"
#include "no_answer.h"
#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

struct ConvergenceSeries {
    Method method = Method::RegulaFalsi;
    // The list's run; the others are the comparison's.
    bool current = false;
    std::string name;            // the method's label
    std::vector<double> values;  // |f(x_k)| for k = 1, 2, ..., unrounded
    bool converged = false;      // the last step met the precision
    // Why the run has no answer, where it has none and says so.
    std::optional<NoAnswer> noAnswer;
    RunMetrics metrics;  // how good each step is, and the order over the last ones
};

// What the chart's log axis shows of each step.
enum class ChartQuantity { Residual, Error, Width };

// The quantity's value at each step k = 1, 2, ...: NaN where it has none
// (no error without a reference zero).
std::vector<double> chartValues(const ConvergenceSeries& series, ChartQuantity quantity);

// "|f(xₖ)|", "|xₖ − x*|", "|b − a|": the axis' title and the window's choice.
std::string_view chartQuantityLabel(ChartQuantity quantity);

// The list's run first, then, with `compare`, the methods other than its
// own in menu order. A comparison run starts from the applied interval with
// "Auto" ticked and a fresh list, so it stops where a press of "Licz" after
// "Zatwierdź" would: converged, at a dead end or at the step budget; without
// a sign change it has no steps. `steps` are the list's run with their
// metrics; `listNoAnswer` is why the list's run has no answer, when it has
// none.
std::vector<ConvergenceSeries> convergenceSeries(const Function& function, const AppliedRun& run,
                                                 const RunMetrics& steps, const std::optional<NoAnswer>& listNoAnswer,
                                                 bool compare);

// What the chart's legend says of a series: its name and its steps in
// Polish, with the order over its last steps where it has one ("Illinois:
// 9 kroków, rząd ≈ 1.4"), marked when it is the list's run, and why a run
// has no answer ("bez zbieżności", "granica pojedynczej precyzji").
std::string convergenceLegend(const ConvergenceSeries& series);

}  // namespace kalmerostin
