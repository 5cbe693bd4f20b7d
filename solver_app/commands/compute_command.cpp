// "&Licz": runs the method of false position on the bracket and tolerance
// the apply command left, one step per press or, with "Auto", up to the step
// budget; one list row per step, and a chord and a marker over the plot for
// every step that has not converged.

#include "c_format.h"
#include "false_position.h"
#include "functions.h"
#include "solver_commands.h"

namespace kalmerostin {

namespace {

std::string rowText(const StepResult& r) {
    return "x=" + formatFixed(r.point, 5) + "      |      f(x)=" + formatFixed(r.value, 6);
}

}  // namespace

void SolverCommands::onCompute() {
    // Only "Auto" is taken from the controls, but an unreadable number is
    // reported as in any read, and the press ends there.
    if (!updateData(true)) return;
    // The chords and markers go over the plot on screen, which the last
    // apply drew for the interval it recorded, whatever the edits show now.
    const PlotFrame frame =
        computePlotFrame(state_.appliedStart, state_.appliedEnd, state_.currentFunction, state_.rect);

    const RunResult run = runSteps(
        state_.currentFunction, state_.bracketStart, state_.bracketEnd, state_.appliedPrecision, members_.autoRun != 0,
        state_.nextRow, [&](std::int32_t rowNumber, float a, float b, const StepResult& r) {
            window_.appendRow(rowText(r));
            steps_.push_back({rowNumber, a, b, r.point, r.value, r.converged});
            window_.selectRow(rowNumber - 1);
            if (r.converged) {
                window_.messageBox("Wyznaczono miejsce zerowe funkcji w punkcie x=" + formatFixed(r.point, 5),
                                   "Rozwiązanie", MessageIcon::Information);
            } else {
                drawStep(frame, a, b, r.point, r.value);
            }
        });

    if (run.outcome == RunOutcome::NoSignChange) {
        window_.messageBox("W podanym przedziale nie można wyznaczyć miejsca zerowego", "Zły zakres",
                           MessageIcon::Exclamation);
        return;
    }
    state_.bracketStart = run.bracketStart;
    state_.bracketEnd = run.bracketEnd;
    state_.nextRow = run.nextRow;
    state_.estimate = run.estimate;
}

void SolverCommands::drawStep(const PlotFrame& frame, float a, float b, float point, double value) {
    const int index = state_.currentFunction;
    const PlotRect& rect = state_.rect;

    // The chord runs from the curve point over b to the one over a; a line
    // with an end that has no pixel (a degenerate frame) is skipped.
    const auto bColumn = valueColumn(frame, b), bRow = valueRow(frame, rect, evaluate(b, index));
    const auto aColumn = valueColumn(frame, a), aRow = valueRow(frame, rect, evaluate(a, index));
    if (bColumn && bRow && aColumn && aRow) window_.drawLine({*bColumn, *bRow}, {*aColumn, *aRow}, blue);

    // The marker: from the x axis up or down to the curve at the new point.
    const auto column = valueColumn(frame, point), axis = axisRow(frame), curve = valueRow(frame, rect, value);
    if (column && axis && curve) window_.drawLine({*column, *axis}, {*column, *curve}, grey);
}

}  // namespace kalmerostin
