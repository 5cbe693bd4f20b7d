// "&Zatwierdź": chooses the function, wipes a plot and a list that no longer
// fit the interval or the function, draws the axes, the labels and the
// curve, tests both ends for a zero and records the interval and the
// precision as the bracket and the tolerance of the compute command.

#include "core/functions.h"
#include "core/single.h"
#include "plot/curve.h"
#include "plot/range_labels.h"
#include "plot/ticks.h"
#include "solver_app/solver_commands.h"

namespace kalmerostin {

void SolverCommands::onApply() {
    // Neither read's result matters: an unreadable field was reported and
    // the command goes on with the members as they stand.
    updateData(true);
    state_.noFunction = false;

    bool matched = false;
    for (int k = 1; k <= functionCount; ++k) {
        if (members_.functionText != functionLabel(k)) continue;
        matched = true;
        state_.currentFunction = k;
        state_.functionChange = FunctionChange::NewFunction;
        if (state_.lastFunction == k) {
            state_.functionChange = FunctionChange::SameFunction;
        } else {
            state_.lastFunction = k;
        }
    }
    // A choice left by an earlier apply keeps the message away.
    if (!matched && state_.functionChange == FunctionChange::NoChoice) {
        window_.messageBox("Nie wybrano żadnej funkcji", "Brak funkcji", MessageIcon::Exclamation);
    }

    if (state_.plotState != PlotState::None &&
        (state_.appliedStart != members_.startValue || state_.appliedEnd != members_.endValue ||
         state_.functionChange == FunctionChange::NewFunction)) {
        wipe();
    }

    const float start = members_.startValue, end = members_.endValue;
    const PlotSamples samples = samplePlot(start, end, state_.currentFunction, state_.rect, &state_.noFunction);
    const PlotFrame& frame = samples.frame;
    drawAxes(frame);

    const RangeLabels labels = rangeLabels(start, end, frame);
    members_.xMinText = labels.xMin;
    members_.xMaxText = labels.xMax;
    members_.yMaxText = labels.yMax;
    members_.yMinText = labels.yMin;
    updateData(false);

    if (!state_.noFunction && start != end) drawCurve(samples);

    // From here on the numbers are those the edits show, which the plot may
    // have drawn with a few more digits.
    updateData(true);

    const bool noZeroAtEnds = !testEnds();

    if (members_.startValue == members_.endValue) {
        if (noZeroAtEnds) {
            window_.messageBox("Początek i koniec zakresu mają taką samą wartość", "Zły zakres",
                               MessageIcon::Exclamation);
        }
    } else if (noZeroAtEnds && state_.plotState == PlotState::None) {
        state_.appliedStart = state_.bracketStart = members_.startValue;
        state_.appliedEnd = state_.bracketEnd = members_.endValue;
        state_.appliedPrecision = members_.precision;
        state_.plotState = PlotState::Accepted;
        return;
    }

    // Recording: a changed interval restarts the bracket; an unchanged one
    // keeps the bracket the compute command has moved, and only a new
    // precision is taken over.
    if (state_.appliedStart != members_.startValue || state_.appliedEnd != members_.endValue) {
        state_.bracketStart = state_.appliedStart = members_.startValue;
        state_.bracketEnd = state_.appliedEnd = members_.endValue;
        state_.appliedPrecision = members_.precision;
    }
    if (state_.appliedPrecision != members_.precision) state_.appliedPrecision = members_.precision;
}

void SolverCommands::wipe() {
    const PlotRect& r = state_.rect;
    window_.fillRect(r.plotLeft - 3, r.plotTop - 3, r.plotWidth + 6, r.plotHeight + 6, white);
    window_.clearRows();
    steps_.clear();
    state_.nextRow = 1;
    state_.functionChange = FunctionChange::NoChoice;
    state_.plotState = PlotState::None;
}

void SolverCommands::drawAxes(const PlotFrame& frame) {
    const float start = members_.startValue, end = members_.endValue;
    // The products are exact in double: the axis is drawn when 0 lies in the
    // closed interval between the two values.
    const bool yAxis = static_cast<double>(start) * end <= 0 && start != end && !state_.noFunction;
    const bool xAxis = static_cast<double>(frame.ymin) * frame.ymax <= 0 && start != end;
    const TickSpacings spacing = chooseTickSpacings(frame, yAxis);

    if (yAxis) window_.drawLines(yAxisLines(frame, state_.rect, spacing.y), black);
    if (xAxis) window_.drawLines(xAxisLines(frame, state_.rect, start, end, spacing.x), black);
}

void SolverCommands::drawCurve(const PlotSamples& samples) {
    window_.drawPolyline(curvePath(samples, state_.rect), red);
}

bool SolverCommands::testEnds() {
    // Both ends are tested, each with its own message.
    // |f| within the precision, whatever the precision's sign: the value
    // times its own float rounding against the precision squared.
    const double precision = members_.precision;
    auto isZero = [&](float x) {
        const double v = evaluate(x, state_.currentFunction, &state_.noFunction);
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
