// "&Zatwierdź": chooses the function, wipes a plot and a list that no longer
// fit the interval, the function or the method, draws the axes, the labels and the
// curve, tests both ends for a zero and records the interval, the
// precision and the method as the bracket, the tolerance and the method of
// the compute command.

#include "curve.h"
#include "range_labels.h"
#include "single.h"
#include "solver_commands.h"
#include "ticks.h"

namespace kalmerostin {

void SolverCommands::onApply() {
    // An unreadable field has been reported with the focus on it; going on
    // would report mistakes the user did not make and write the old values
    // over what was typed.
    if (!updateData(true)) return;
    chooseFunction();

    // Another method is a new run, as another function is: its chords and
    // rows start from the interval, not from where the last method left off.
    if (state_.plotState != PlotState::None &&
        (state_.appliedStart != members_.startValue || state_.appliedEnd != members_.endValue ||
         state_.functionChange == FunctionChange::NewFunction || state_.chosenMethod != state_.method)) {
        wipe();
    }

    const float start = members_.startValue, end = members_.endValue;
    const PlotSamples samples = samplePlot(start, end, currentFunction(), state_.rect);
    drawAxes(samples.frame);

    const RangeLabels labels = rangeLabels(start, end, samples.frame);
    members_.xMinText = labels.xMin;
    members_.xMaxText = labels.xMax;
    members_.yMaxText = labels.yMax;
    members_.yMinText = labels.yMin;
    updateData(false);

    if (!state_.noFunction() && start != end) drawCurve(samples);

    // From here on the numbers are those the edits show, which the plot may
    // have drawn with a few more digits. Every number written back reads
    // again, so this read fails only on a broken window.
    if (!updateData(true)) return;

    const bool noZeroAtEnds = !testEnds();
    const bool empty = members_.startValue == members_.endValue;
    if (empty && noZeroAtEnds) {
        window_.messageBox("Początek i koniec zakresu mają taką samą wartość", "Zły zakres", MessageIcon::Exclamation);
    }
    recordInterval(!empty && noZeroAtEnds && state_.plotState == PlotState::None);
}

void SolverCommands::chooseFunction() {
    if (const int k = catalogue_.withLabel(members_.functionText); k != 0) {
        // Only a match sets the current function, so it is the one the
        // latest matching apply chose, and 0 never equals a match.
        state_.functionChange =
            state_.currentFunction == k ? FunctionChange::SameFunction : FunctionChange::NewFunction;
        state_.currentFunction = k;
    } else if (state_.functionChange == FunctionChange::NoChoice) {
        // A choice left by an earlier apply keeps the message away.
        window_.messageBox("Nie wybrano żadnej funkcji", "Brak funkcji", MessageIcon::Exclamation);
    }
}

std::string SolverCommands::plottedFunctionLabel() const {
    // The no-function entry 0 has no label.
    return std::string(catalogue_.label(state_.currentFunction));
}

// An accepted interval becomes the bracket and the tolerance. Otherwise a
// changed interval restarts the bracket, and an unchanged one keeps the
// bracket the compute command has moved: only a new precision is taken
// over.
void SolverCommands::recordInterval(bool accepted) {
    if (accepted || state_.appliedStart != members_.startValue || state_.appliedEnd != members_.endValue) {
        state_.bracketStart = state_.appliedStart = members_.startValue;
        state_.bracketEnd = state_.appliedEnd = members_.endValue;
        state_.appliedPrecision = members_.precision;
    }
    // Compared, not assigned: an unchanged precision keeps the sign of its zero.
    if (state_.appliedPrecision != members_.precision) state_.appliedPrecision = members_.precision;
    if (accepted) state_.plotState = PlotState::Accepted;
    // Whatever else was kept, a method starts its run afresh: a repair from
    // the function's own values at the bracket's ends, ITP from the
    // bracket's width and the precision.
    state_.method = state_.chosenMethod;
    state_.methodState = {};
}

void SolverCommands::wipe() {
    window_.fillRect(drawingArea(state_.rect), white);
    window_.clearRows();
    steps_.clear();
    state_.nextRow = 1;
    state_.functionChange = FunctionChange::NoChoice;
    state_.plotState = PlotState::None;
}

void SolverCommands::drawLines(const std::vector<LineSegment>& lines, Rgb colour) {
    for (const LineSegment& line : lines) window_.drawLine(line.from, line.to, colour);
}

void SolverCommands::drawAxes(const PlotFrame& frame) {
    const float start = members_.startValue, end = members_.endValue;
    // The products are exact in double: the axis is drawn when 0 lies in the
    // closed interval between the two values.
    const bool yAxis = static_cast<double>(start) * end <= 0 && start != end && !state_.noFunction();
    const bool xAxis = static_cast<double>(frame.ymin) * frame.ymax <= 0 && start != end;
    const TickSpacings spacing = chooseTickSpacings(frame, yAxis);

    if (yAxis) drawLines(yAxisLines(frame, state_.rect, spacing.y), black);
    if (xAxis) drawLines(xAxisLines(frame, state_.rect, start, end, spacing.x), black);
}

void SolverCommands::drawCurve(const PlotSamples& samples) {
    const auto points = curvePath(samples, state_.rect);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1] && points[i]) window_.drawLine(*points[i - 1], *points[i], red);
    }
}

bool SolverCommands::testEnds() {
    // Both ends are tested, each with its own message.
    // |f| within the precision, whatever the precision's sign: the value
    // times its own float rounding against the precision squared.
    const double precision = members_.precision;
    const Function function = currentFunction();
    auto isZero = [&](float x) {
        const double v = function(x);
        return v * single(v) <= precision * precision;
    };
    bool found = false;
    if (isZero(members_.startValue)) {
        found = true;
        state_.plotState = PlotState::EndpointRoot;
        window_.messageBox("Miejsce zerowe funkcji znajduje się w punkcie poczatkowym zakresu ", "Znaleziono wynik",
                           MessageIcon::Information);
    }
    if (isZero(members_.endValue)) {
        found = true;
        state_.plotState = PlotState::EndpointRoot;
        window_.messageBox("Miejsce zerowe funkcji znajduje się w punkcie końcowym zakresu", "Znaleziono wynik",
                           MessageIcon::Information);
    }
    return found;
}

}  // namespace kalmerostin
