#include "lab_report.h"

#include "c_format.h"
#include "edit_number.h"
#include "metrics_text.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// "po 1 kroku", "po 12 krokach": the locative takes one plural form.
std::string afterSteps(std::size_t n) {
    return fillIn(n == 1 ? trText("Report", "po %1 kroku") : trText("Report", "po %1 krokach"), {std::to_string(n)});
}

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
        return fillIn(trText("Report", "Wynik: miejsce zerowe funkcji w punkcie x=%1 (%2)"),
                      {formatFixed(steps.back().x, 5), afterSteps(steps.size())});
    }
    return fillIn(trText("Report", "Wynik: brak zbieżności %1"), {afterSteps(steps.size())});
}

}  // namespace

LabReport labReport(const SolverCommands& commands, const std::string& date) {
    const SolverState& state = commands.state();
    const DialogMembers& members = commands.members();
    LabReport report;
    const std::string function = commands.plottedFunctionLabel();
    report.title = trText("Report", labReportTitle);
    report.facts = {
        {trText("Report", "Funkcja"), function.empty() ? trText("Report", "nie wybrano") : function},
        {trText("Report", "Przedział"), fillIn(trText("Report", "od %1 do %2"), {formatEditNumber(state.appliedStart),
                                                                                 formatEditNumber(state.appliedEnd)})},
        {trText("Report", "Precyzja"), formatEditNumber(state.appliedPrecision)},
        {trText("Report", "Metoda"), methodName(state.method)},
        {trText("Report", "Data"), date},
    };
    report.rangeLabels = {members.xMinText, members.xMaxText, members.yMaxText, members.yMinText};
    const StepTable& steps = commands.steps();
    const RunMetrics& metrics = commands.metrics();
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const StepRecord& s = steps[k];
        const StepMetrics m = k < metrics.steps.size() ? metrics.steps[k] : StepMetrics{};
        report.rows.push_back({std::to_string(s.step), readableFixed(s.a, 5), readableFixed(s.b, 5),
                               readableFixed(s.x, 5), readableFixed(s.fx, 6), readableShortest(s.x),
                               metricText(m, MetricColumn::Width), metricText(m, MetricColumn::Error)});
    }
    report.result = resultLine(state, steps, commands.noAnswer());
    report.warning = misleadingStopText(metrics);
    if (!steps.empty()) {
        report.reference = trText("Report", "Miejsce zerowe odniesienia: ") + referenceText(metrics);
        if (const std::string order = orderText(metrics); !order.empty()) report.reference += "; " + order;
        report.stopTests = trText("Report", "Kryteria stopu: ") + stopTestsText(metrics);
    }
    if (commands.steps().size() > 1) report.convergence = commands.convergence(false);
    return report;
}

}  // namespace kalmerostin
