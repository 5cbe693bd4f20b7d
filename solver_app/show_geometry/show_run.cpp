#include "show_run.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "c_format.h"
#include "metrics_text.h"
#include "no_answer.h"
#include "readable_number.h"
#include "single.h"
#include "solver_session.h"
#include "translation.h"
#include "view_range.h"

namespace kalmerostin {

RunView runView(const Session& session) {
    const SolverState& state = session.state();
    RunView run;
    run.function = session.currentFunction();
    run.functionLabel = session.plottedFunctionLabel();
    run.method = state.method;
    run.start = state.appliedStart;
    run.end = state.appliedEnd;
    run.precision = state.appliedPrecision;
    run.steps = session.steps().records();
    const Span interval{std::fmin(run.start, run.end), std::fmax(run.start, run.end)};
    run.plotted = !state.noFunction() && isDrawable(interval);
    run.metrics = &session.steps();
    run.derivative = session.derivativeText();
    run.ended = !run.steps.empty() && (run.steps.back().converged || session.noAnswer());
    // A run without an answer says why, as its message box did; one that
    // stopped by |f| far from the zero says that.
    if (const auto& reason = session.noAnswer()) {
        run.note = trText("Show", "Brak wyniku. ") + noAnswerText(*reason);
    } else {
        run.note = misleadingStopText(session.steps());
    }
    // The marks belong to the scanned function and interval, as on the dialog's plot.
    if (const auto& scan = session.lastScan();
        scan && scan->function == state.currentFunction && scan->start == run.start && scan->end == run.end) {
        for (const ScanFinding& f : scan->result.findings) {
            switch (f.kind) {
                case ScanKind::Zero:
                    run.marks.push_back(
                        {ShowMark::Kind::Point, f.at, 0, trText("Show", "zero"), ShowMark::Finding::Zero});
                    break;
                case ScanKind::Touch:
                    run.marks.push_back({ShowMark::Kind::Point, f.at, 0, trText("Show", "zero bez zmiany znaku"),
                                         ShowMark::Finding::Touch});
                    break;
                case ScanKind::Pole:
                    run.marks.push_back(
                        {ShowMark::Kind::Vertical, f.at, 0, trText("Show", "biegun"), ShowMark::Finding::Pole});
                    break;
            }
        }
    }
    return run;
}

std::string showCaption(const RunView& run) {
    std::string caption = run.functionLabel + " — " + methodName(run.method);
    if (isOpen(run.method)) caption += trText("Show", " (metoda otwarta: bez przedziału)");
    return caption;
}

std::string stepCaption(const RunView& run, int step) {
    if (step <= 0) return trText("Show", "przed krokami");
    return fillIn(trText("Show", "krok %1 z %2"), {std::to_string(step), std::to_string(run.stepCount())});
}

namespace {

std::string shortest(float v) { return readableShortest(v); }

}  // namespace

namespace {

// `v` with a float's 24 significant bits and its own exponent: frexp's
// fraction lies within a float's range, whatever the exponent.
double significandOfSingle(double v) {
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);
    return std::ldexp(static_cast<double>(static_cast<float>(fraction)), exponent);
}

}  // namespace

std::string shortestSingle(double v) {
    if (!std::isfinite(v)) return readableShortest(v);
    const double magnitude = std::fabs(v);
    if (magnitude != 0 &&
        (magnitude < std::numeric_limits<float>::min() || magnitude > std::numeric_limits<float>::max())) {
        // Beyond a float's range (a bracket's width taken in double from
        // two floats near its ends): the digits of a float's precision,
        // as every other value beside it has, not a double's seventeen.
        const double rounded = significandOfSingle(v);
        for (int digits = 1; digits < 9; ++digits) {
            const std::string text = formatSignificant(v, digits);
            if (significandOfSingle(std::strtod(text.c_str(), nullptr)) == rounded) return text;
        }
        return formatSignificant(v, 9);
    }
    return formatShortest(single(v));
}

std::vector<PanelRow> stepPanelRows(const RunView& run, int step) {
    // The width from the two floats in double, rounded as a single value.
    auto width = [](float a, float b) { return shortestSingle(std::fabs(static_cast<double>(b) - a)); };
    if (step <= 0 || step > run.stepCount()) {
        return {{"k", "0"},
                {"a", shortest(run.start)},
                {"b", shortest(run.end)},
                {"x", "—"},
                {"f(x)", "—"},
                {"|b − a|", width(run.start, run.end)}};
    }
    const std::size_t k = static_cast<std::size_t>(step - 1);
    const StepRecord& s = run.steps[k];
    std::vector<PanelRow> rows = {{"k", std::to_string(s.step)},  {"a", shortest(s.a)},
                                  {"b", shortest(s.b)},           {"x", shortest(s.x)},
                                  {"f(x)", shortestSingle(s.fx)}, {"|b − a|", width(s.a, s.b)}};
    // An open method's line: the point it started from, the line's slope
    // (the derivative there, for Newton's method) and Steffensen's
    // auxiliary point.
    if (s.open) {
        // Its a and b are its points, not a bracket: their distance is no width.
        rows.pop_back();
        rows.push_back({"xₖ", shortest(s.open->from)});
        rows.push_back(
            {run.method == Method::Newton ? "f'(xₖ)" : trText("Show", "nachylenie"), shortestSingle(s.open->slope)});
        if (run.method == Method::Steffensen) rows.push_back({"xₖ + f(xₖ)", shortest(s.open->auxiliary)});
    }
    if (!run.derivative.empty()) rows.push_back({trText("Show", "pochodna"), run.derivative});
    if (run.metrics == nullptr) return rows;
    const RunMetrics& m = *run.metrics;
    const StepMetrics metrics = m.at(k);
    for (const MetricColumn column :
         {MetricColumn::Step, MetricColumn::Error, MetricColumn::Digits, MetricColumn::Order}) {
        if (std::string text = metricText(metrics, column); !text.empty()) {
            rows.push_back({metricColumnLabel(column), std::move(text)});
        }
    }
    if (std::string tests = stopTestsAt(m, k); !tests.empty())
        rows.push_back({trText("Show", "spełnia po raz pierwszy"), std::move(tests)});
    if (m.reference) rows.push_back({"x*", formatShortest(*m.reference)});
    return rows;
}

}  // namespace kalmerostin
