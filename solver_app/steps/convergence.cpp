/*
 * Turns runs of the solver into series of |f(x)| per step, with a legend text for each. The run in
 * the step list is read from its recorded rows, while every other method is run afresh on the same
 * applied ends and precision. The listed run comes first, and the comparison relies on that to
 * leave its method out.
 */
#include "convergence.h"

#include <cmath>

#include "false_position.h"

namespace kalmerostin {

namespace {

ConvergenceSeries listRun(Method method, const StepTable& steps) {
    ConvergenceSeries series;
    series.current = true;
    // Every row is of the method in force: Zatwierdź wipes the list when
    // it takes over another.
    series.method = method;
    series.name = methodLabel(method);
    for (const StepRecord& step : steps) series.values.push_back(std::fabs(step.fx));
    // The last row decides; the emptiness test must come first, since back() on an empty table is
    // undefined.
    series.converged = !steps.empty() && steps.back().converged;
    return series;
}

ConvergenceSeries comparisonRun(const Function& function, const AppliedRun& applied, Method method) {
    ConvergenceSeries series;
    series.method = method;
    series.name = methodLabel(method);
    const RunResult run = runSteps(
        function, applied.start, applied.end, applied.precision, true, 1,
        [&](std::int32_t, float, float, const StepResult& r) { series.values.push_back(std::fabs(r.value)); }, method);
    series.converged = run.outcome == RunOutcome::Converged;
    return series;
}

// 1 krok, 2 kroki, 5 kroków, 12 kroków, 22 kroki.
std::string stepCount(std::size_t n) {
    // The last two digits, not the tens digit: 22 gives "kroki", but 112 leaves 12 and gives
    // "kroków".
    const std::size_t tens = n % 100, ones = n % 10;
    const char* noun = n == 1 ? "krok" : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? "kroki" : "kroków";
    return std::to_string(n) + " " + noun;
}

}  // namespace

std::vector<ConvergenceSeries> convergenceSeries(const Function& function, const AppliedRun& run,
                                                 const StepTable& steps, bool compare) {
    std::vector<ConvergenceSeries> all{listRun(run.method, steps)};
    if (!compare) return all;
    for (const Method m : allMethods) {
        if (m != all.front().method) all.push_back(comparisonRun(function, run, m));
    }
    return all;
}

std::string convergenceLegend(const ConvergenceSeries& series) {
    std::string text = series.name;
    if (series.current) text += " (lista kroków)";
    text += ": " + stepCount(series.values.size());
    // The listed run never gets this note, converged or not, nor does a run without values.
    if (!series.current && !series.converged && !series.values.empty()) text += ", bez zbieżności";
    return text;
}

}  // namespace kalmerostin
