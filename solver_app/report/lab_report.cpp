/*
 * Turns the session's current run into the plain strings of a report, in the language in force at
 * the call. One pass over the steps makes the rows, a helper picks the sentence for the outcome,
 * and parts that do not apply stay empty, which the page takes as a sign to leave them out. The
 * exercise lines are not filled in here.
 */
#include "lab_report.h"

#include "c_format.h"
#include "edit_number.h"
#include "metrics_text.h"
#include "readable_number.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// The order of the tests matters: a run that could not go on is reported first, even if it made
// steps, and the empty table is dealt with before back() is called, which needs a record.
std::string resultLine(const SolverState& state, const StepTable& steps, const std::optional<NoAnswer>& noAnswer) {
    // What the message box said when the run could not go on.
    if (noAnswer) return trText("Report", "Wynik: brak wyniku. ") + noAnswerText(*noAnswer);
    if (steps.empty()) {
        return state.plotState == PlotState::EndpointRoot
                   ? trText("Report", "Wynik: miejsce zerowe funkcji leży na końcu zakresu")
                   : trText("Report", "Wynik: nie wykonano żadnego kroku metody");
    }
    // The point the message box named, with its digits.
    if (steps.back().converged) {
        // Only the last record decides between this sentence and the one below.
        return fillIn(trText("Report", "Wynik: miejsce zerowe funkcji w punkcie x=%1 (%2)"),
                      {formatFixed(steps.back().x, 5), afterSteps(steps.size())});
    }
    return fillIn(trText("Report", "Wynik: brak zbieżności %1"), {afterSteps(steps.size())});
}

}  // namespace

LabReport labReport(const Session& session, const DialogMembers& members, const std::string& date) {
    const SolverState& state = session.state();
    LabReport report;
    const std::string function = session.plottedFunctionLabel();
    report.title = trText("Report", labReportTitle);
    report.facts = {
        {trText("Report", "Funkcja"), function.empty() ? trText("Report", "nie wybrano") : function},
        {trText("Report", "Przedział"), fillIn(trText("Report", "od %1 do %2"), {formatEditNumber(state.appliedStart),
                                                                                 formatEditNumber(state.appliedEnd)})},
        {trText("Report", "Precyzja"), formatEditNumber(state.appliedPrecision)},
        {trText("Report", "Metoda"), methodName(state.method)},
        {trText("Report", "Data"), date},
    };
    // Maximum before minimum for y, unlike x: the order is LabelId's, and a swap would mislabel
    // the plot.
    report.rangeLabels = {members.xMinText, members.xMaxText, members.yMaxText, members.yMinText};
    const RunMetrics& run = session.steps();
    const StepTable& steps = run.records();
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const StepRecord& s = steps[k];
        // Metrics and records share the index k; the printed number is the record's own.
        const StepMetrics m = run.at(k);
        // Same order as labReportColumns. The point goes in twice, since 2.094551 and 2.094554
        // both read 2.09455 at five decimals.
        report.rows.push_back({std::to_string(s.step), readableFixed(s.a, 5), readableFixed(s.b, 5),
                               readableFixed(s.x, 5), readableFixed(s.fx, 6), readableShortest(s.x),
                               metricText(m, MetricColumn::Width), metricText(m, MetricColumn::Error)});
    }
    report.result = resultLine(state, steps, session.noAnswer());
    report.warning = misleadingStopText(run);
    if (!steps.empty()) {
        report.reference = trText("Report", "Miejsce zerowe odniesienia: ") + referenceText(run);
        // Joined only when there is an order to tell, so no separator is left hanging.
        if (const std::string order = orderText(run); !order.empty()) report.reference += "; " + order;
        report.stopTests = trText("Report", "Kryteria stopu: ") + stopTestsText(run);
    }
    // With a single step the series stay empty and the page has no chart.
    if (steps.size() > 1) report.convergence = session.convergence(false);
    return report;
}

}  // namespace kalmerostin
