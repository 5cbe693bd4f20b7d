// "&Licz": runs the method the apply command chose (the method of false
// position unless another was chosen) on the bracket and tolerance it left,
// one step per press or, with "Auto", up to the step budget; one list row
// per step, and a chord and a marker over the plot for every step that has
// not converged (a marker alone for bisection, which runs no chord; and for
// ITP a caret at the midpoint besides).

#include "c_format.h"
#include "false_position.h"
#include "single.h"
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
    const Function function = currentFunction();
    const PlotFrame frame = computePlotFrame(state_.appliedStart, state_.appliedEnd, function, state_.rect);

    const RunResult run = runSteps(
        function, state_.bracketStart, state_.bracketEnd, state_.appliedPrecision, members_.autoRun != 0,
        state_.nextRow,
        [&](std::int32_t rowNumber, float a, float b, const StepResult& r) {
            window_.appendRow(rowText(r));
            steps_.push_back({rowNumber, a, b, r.point, r.value, r.converged, state_.method, r.itp});
            window_.selectRow(rowNumber - 1);
            if (r.converged) {
                window_.messageBox("Wyznaczono miejsce zerowe funkcji w punkcie x=" + formatFixed(r.point, 5),
                                   "Rozwiązanie", MessageIcon::Information);
            } else {
                drawStep(frame, a, b, r);
            }
        },
        state_.method, state_.methodState);

    if (run.outcome == RunOutcome::NoSignChange) {
        window_.messageBox("W podanym przedziale nie można wyznaczyć miejsca zerowego", "Zły zakres",
                           MessageIcon::Exclamation);
        return;
    }
    state_.bracketStart = run.bracketStart;
    state_.bracketEnd = run.bracketEnd;
    state_.nextRow = run.nextRow;
    state_.estimate = run.estimate;
    state_.methodState = run.state;
}

void SolverCommands::drawStep(const PlotFrame& frame, float a, float b, const StepResult& step) {
    const PlotRect& rect = state_.rect;

    // The chord runs from its point over b to the one over a: on the curve,
    // but for a repair's kept end, which it meets at the scaled value, so
    // the student sees it tilt towards the root. A line with an end that
    // has no pixel (a degenerate frame) is skipped.
    if (state_.method != Method::Bisection) {
        const auto bColumn = valueColumn(frame, b), bRow = valueRow(frame, rect, step.endValue);
        const auto aColumn = valueColumn(frame, a), aRow = valueRow(frame, rect, step.startValue);
        if (bColumn && bRow && aColumn && aRow) window_.drawLine({*bColumn, *bRow}, {*aColumn, *aRow}, blue);
    }

    // The marker: from the x axis up or down to the curve at the new point.
    const auto column = valueColumn(frame, step.point), axis = axisRow(frame),
               curve = valueRow(frame, rect, step.value);
    if (column && axis && curve) window_.drawLine({*column, *axis}, {*column, *curve}, grey);

    // ITP's midpoint, the point it pulls the chord's zero towards: a small
    // caret under the x axis in the chord's blue, so the student sees the
    // marker stand between the chord's zero and the caret. Its five columns
    // and three rows stay within what a wipe clears, so it is drawn only
    // where the axis lies above the plot's bottom edge.
    if (step.itp) {
        const auto middle = valueColumn(frame, single(step.itp->midpoint));
        if (middle && axis && *middle >= rect.plotLeft && *middle <= rect.plotRight && *axis >= rect.plotTop &&
            *axis < rect.plotBottom) {
            const std::int32_t c = *middle, r = *axis;
            window_.drawLine({c - 2, r + 3}, {c, r + 1}, blue);
            window_.drawLine({c, r + 1}, {c + 3, r + 4}, blue);
        }
    }
}

}  // namespace kalmerostin
