// The main dialog's commands, written against SolverWindow:
//
// "&Zatwierdź" chooses the function, wipes a plot and a list that no longer
// fit the interval, the function or the method, draws the axes, the labels
// and the curve, tests both ends for a zero and records the interval, the
// precision and the method as the bracket, the tolerance and the method of
// the compute command.
//
// "&Licz" runs that method on the bracket and tolerance the apply left, one
// step per press or, with "Auto", up to the step budget; one list row per
// step, and a chord and a marker over the plot for every step that has not
// converged (a marker alone for bisection, which runs no chord; and for ITP
// a caret at the midpoint besides).
//
// "Od nowa" is the way back to the dialog as it opened, short of closing
// it: the work of the presses goes, the input stays.
//
// "Własna funkcja..." adds a function the user typed to the combo box and
// chooses it, to be plotted and solved like the five built in.
//
// "Znajdź zera..." scans the interval "Zatwierdź" would plot and keeps what
// it found; choosing a zero found applies its bracket, ready for "Licz".

#include "solver_commands.h"
#include "c_format.h"
#include "curve.h"
#include "edit_number.h"
#include "false_position.h"
#include "range_labels.h"
#include "scan_marks.h"
#include "single.h"
#include "ticks.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// A run that stops at its dead ends never shows "nan": a step without a
// number reads "brak", an infinity "+∞" or "-∞". The plain method on a
// built-in function keeps the row it has always printed.
std::string rowText(const StepResult& r, DeadEnds deadEnds) {
    if (deadEnds == DeadEnds::Stop) {
        return "x=" + readableFixed(r.point, 5) + "      |      f(x)=" + readableFixed(r.value, 6);
    }
    return "x=" + formatFixed(r.point, 5) + "      |      f(x)=" + formatFixed(r.value, 6);
}

// Why an own function has no plot on the interval.
std::string noPlotText(bool overflow, float start, float end) {
    const std::string from = formatEditNumber(start), to = formatEditNumber(end);
    if (overflow) {
        return fillIn(trText("Commands",
                             "Wartości funkcji w przedziale od %1 do %2 przekraczają zakres liczb pojedynczej precyzji "
                             "(±3.4e+38) albo są nieokreślone: nie ma czego narysować."),
                      {from, to});
    }
    return fillIn(trText("Commands",
                         "Funkcja nie ma wartości w żadnym punkcie przedziału od %1 do %2: nie ma czego "
                         "narysować."),
                  {from, to});
}

}  // namespace

void SolverCommands::onApply() {
    const Session::Command command(session_);
    // An unreadable field has been reported with the focus on it; going on
    // would report mistakes the user did not make and write the old values
    // over what was typed.
    if (!updateData(true)) return;
    session_.changed(Change::Run);
    chooseFunction();

    // Another method is a new run, as another function is: its chords and
    // rows start from the interval, not from where the last method left off.
    if (state().plotState != PlotState::None &&
        (state().appliedStart != members_.startValue || state().appliedEnd != members_.endValue ||
         state().functionChange == FunctionChange::NewFunction || state().chosenMethod != state().method)) {
        wipe();
    }

    const float start = members_.startValue, end = members_.endValue;
    const PlotSamples samples = samplePlot(start, end, currentFunction(), state().rect);
    // An own function without a value anywhere on the interval has no
    // plot: no axes, no curve, no values to label.
    if (samples.hasValues) drawAxes(samples.frame);

    const RangeLabels labels = rangeLabels(start, end, samples.frame);
    members_.xMinText = labels.xMin;
    members_.xMaxText = labels.xMax;
    members_.yMaxText = samples.hasValues ? labels.yMax : std::string();
    members_.yMinText = samples.hasValues ? labels.yMin : std::string();
    updateData(false);

    if (!samples.hasValues) {
        say([overflow = samples.overflow, start, end] { return noPlotText(overflow, start, end); },
            [] { return trText("Commands", "Brak wykresu"); }, MessageIcon::Exclamation);
    } else if (!state().noFunction() && start != end) {
        drawCurve(samples);
    }

    // From here on the numbers are those the edits show, which the plot may
    // have drawn with a few more digits. Every number written back reads
    // again, so this read fails only on a broken window.
    if (!updateData(true)) return;

    const bool noZeroAtEnds = !testEnds();
    const bool empty = members_.startValue == members_.endValue;
    if (empty && noZeroAtEnds) reportEmptyInterval();
    recordInterval(!empty && noZeroAtEnds && state().plotState == PlotState::None);
    // A new precision moves where the stop tests hold.
    session_.settleSteps();
}

void SolverCommands::chooseFunction() {
    if (const int k = members_.functionIndex; k != 0) {
        // Only a match sets the current function, so it is the one the
        // latest matching apply chose, and 0 never equals a match.
        state().functionChange =
            state().currentFunction == k ? FunctionChange::SameFunction : FunctionChange::NewFunction;
        state().currentFunction = k;
    } else {
        reportNoChoice();
    }
}

bool SolverCommands::inputChanged() const {
    if (!session_.applied()) return false;
    auto differs = [&](EditId edit, float applied) {
        const std::optional<float> value = readEditNumber(window_.editText(edit));
        return !value || *value != applied;
    };
    return differs(EditId::Start, state().appliedStart) || differs(EditId::End, state().appliedEnd) ||
           differs(EditId::Precision, state().appliedPrecision) ||
           window_.functionSelection() + 1 != state().currentFunction || state().chosenMethod != state().method;
}

// No item chosen: said unless a choice left by an earlier apply keeps the
// message away. Gives whether it was said.
bool SolverCommands::reportNoChoice() {
    if (members_.functionIndex != 0 || state().functionChange != FunctionChange::NoChoice) return false;
    say([] { return trText("Commands", "Nie wybrano żadnej funkcji"); },
        [] { return trText("Commands", "Brak funkcji"); }, MessageIcon::Exclamation);
    return true;
}

void SolverCommands::say(const Wording& text, const Wording& caption, MessageIcon icon) {
    session_.tellPending();
    window_.sayMessage(text, caption, icon);
}

void SolverCommands::reportEmptyInterval() {
    say([] { return trText("Commands", "Początek i koniec zakresu mają taką samą wartość"); },
        [] { return trText("Commands", "Zły zakres"); }, MessageIcon::Exclamation);
}

// An accepted interval becomes the bracket and the tolerance. Otherwise a
// changed interval restarts the bracket, and an unchanged one keeps the
// bracket the compute command has moved: only a new precision is taken
// over.
void SolverCommands::recordInterval(bool accepted) {
    if (accepted || state().appliedStart != members_.startValue || state().appliedEnd != members_.endValue) {
        state().bracketStart = state().appliedStart = members_.startValue;
        state().bracketEnd = state().appliedEnd = members_.endValue;
        state().appliedPrecision = members_.precision;
    }
    // Compared, not assigned: an unchanged precision keeps the sign of its zero.
    if (state().appliedPrecision != members_.precision) state().appliedPrecision = members_.precision;
    if (accepted) state().plotState = PlotState::Accepted;
    session_.run().applied = true;
    // Whatever else was kept, a method starts its run afresh: a repair from
    // the function's own values at the bracket's ends, ITP from the
    // bracket's width and the precision.
    state().method = state().chosenMethod;
    state().methodState = {};
}

void SolverCommands::wipe() {
    window_.fillRect(drawingArea(state().rect), white);
    window_.clearRows();
    Session::Run& run = session_.run();
    run.steps.clear();
    run.noAnswer.reset();
    state().nextRow = 1;
    state().functionChange = FunctionChange::NoChoice;
    state().plotState = PlotState::None;
}

void SolverCommands::drawLines(const std::vector<LineSegment>& lines, Rgb colour) {
    for (const LineSegment& line : lines) window_.drawLine(line.from, line.to, colour);
}

void SolverCommands::drawAxes(const PlotFrame& frame) {
    const float start = members_.startValue, end = members_.endValue;
    // The products are exact in double: the axis is drawn when 0 lies in the
    // closed interval between the two values.
    const bool yAxis = static_cast<double>(start) * end <= 0 && start != end && !state().noFunction();
    const bool xAxis = static_cast<double>(frame.ymin) * frame.ymax <= 0 && start != end;
    const TickSpacings spacing = chooseTickSpacings(frame, yAxis);

    if (yAxis) drawLines(yAxisLines(frame, state().rect, spacing.y), black);
    if (xAxis) drawLines(xAxisLines(frame, state().rect, start, end, spacing.x), black);
}

void SolverCommands::drawCurve(const PlotSamples& samples) {
    const auto points = curvePath(samples, state().rect);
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
        state().plotState = PlotState::EndpointRoot;
        say([] { return trText("Commands", "Miejsce zerowe funkcji znajduje się w punkcie poczatkowym zakresu "); },
            [] { return trText("Commands", "Znaleziono wynik"); }, MessageIcon::Information);
    }
    if (isZero(members_.endValue)) {
        found = true;
        state().plotState = PlotState::EndpointRoot;
        say([] { return trText("Commands", "Miejsce zerowe funkcji znajduje się w punkcie końcowym zakresu"); },
            [] { return trText("Commands", "Znaleziono wynik"); }, MessageIcon::Information);
    }
    return found;
}

void SolverCommands::onCompute() {
    const Session::Command command(session_);
    // Only "Auto" is taken from the controls, but an unreadable number is
    // reported as in any read, and the press ends there.
    if (!updateData(true)) return;
    session_.changed(Change::Run);
    // The chords and markers go over the plot on screen, which the last
    // apply drew for the interval it recorded, whatever the edits show now.
    const Function function = session_.solvedFunction(state().method);
    const PlotFrame frame = computePlotFrame(state().appliedStart, state().appliedEnd, function, state().rect);
    const DeadEnds deadEnds = deadEndsFor(function, state().method);
    const bool autoRun = members_.autoRun != 0;

    const RunResult run = runSteps(
        function, state().bracketStart, state().bracketEnd, state().appliedPrecision, autoRun, state().nextRow,
        [&](std::int32_t rowNumber, float a, float b, const StepResult& r) {
            window_.appendRow(rowText(r, deadEnds));
            session_.addStep({rowNumber, a, b, r.point, r.value, r.converged, state().method, r.itp, r.startValue,
                              r.endValue, r.open});
            window_.selectRow(rowNumber - 1);
            if (r.converged) {
                // Mid-run, before the run's bracket is taken over: the views
                // are told when the press ends.
                window_.sayMessage(
                    [point = r.point] {
                        return trText("Commands", "Wyznaczono miejsce zerowe funkcji w punkcie x=") +
                               formatFixed(point, 5);
                    },
                    [] { return trText("Commands", "Rozwiązanie"); }, MessageIcon::Information);
            } else {
                drawStep(frame, a, b, r);
            }
        },
        state().method, state().methodState, deadEnds);

    if (run.outcome == RunOutcome::NoSignChange) {
        say([] { return trText("Commands", "W podanym przedziale nie można wyznaczyć miejsca zerowego"); },
            [] { return trText("Commands", "Zły zakres"); }, MessageIcon::Exclamation);
        return;
    }
    state().bracketStart = run.bracketStart;
    state().bracketEnd = run.bracketEnd;
    state().nextRow = run.nextRow;
    state().estimate = run.estimate;
    state().methodState = run.state;
    session_.settleSteps();

    // Said once, after the row that showed it, which stays the last.
    std::optional<NoAnswer>& noAnswer = session_.run().noAnswer;
    noAnswer = noAnswerOf(function, session_.appliedRun(), run);
    if (noAnswer) {
        say([reason = *noAnswer] { return noAnswerText(reason); }, [] { return trText("Commands", "Brak wyniku"); },
            MessageIcon::Exclamation);
    }
}

void SolverCommands::drawStep(const PlotFrame& frame, float a, float b, const StepResult& step) {
    const PlotRect& rect = state().rect;

    // The chord runs from its point over b to the one over a: on the curve,
    // but for a repair's kept end, which it meets at the scaled value, so
    // the student sees it tilt towards the root. A line with an end that
    // has no pixel (a degenerate frame) is skipped.
    if (step.open) {
        drawOpenStep(frame, a, step);
    } else if (state().method != Method::Bisection) {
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

// The line an open method's step took, from its points on the curve down
// to the axis at the new point: the secant through the last two points,
// Newton's tangent at x_k, Steffensen's chord through x_k and the
// auxiliary point, which gets a marker of its own in the chord's blue. A
// step that made no point draws nothing.
void SolverCommands::drawOpenStep(const PlotFrame& frame, float a, const StepResult& step) {
    const PlotRect& rect = state().rect;
    const auto axis = axisRow(frame), column = valueColumn(frame, step.point);
    if (!axis || !column) return;
    auto toAxis = [&](float x, double y) {
        const auto c = valueColumn(frame, x), r = valueRow(frame, rect, y);
        if (c && r) window_.drawLine({*c, *r}, {*column, *axis}, blue);
    };
    const OpenStep& open = *step.open;
    toAxis(open.from, open.fromValue);
    if (state().method == Method::Secant) toAxis(a, step.startValue);
    if (state().method == Method::Steffensen) {
        toAxis(open.auxiliary, open.auxiliaryValue);
        const auto c = valueColumn(frame, open.auxiliary), r = valueRow(frame, rect, open.auxiliaryValue);
        if (c && r) window_.drawLine({*c, *axis}, {*c, *r}, blue);
    }
}

bool SolverCommands::onScan() {
    const Session::Command command(session_);
    if (!updateData(true)) return false;
    // The function "Zatwierdź" would evaluate, with its message when none is
    // chosen; the constant 1 it would then plot has nothing to find.
    reportNoChoice();
    const int function = members_.functionIndex != 0 ? members_.functionIndex : state().currentFunction;
    if (function == 0) return false;
    const float start = members_.startValue, end = members_.endValue;
    if (start == end) {
        reportEmptyInterval();
        return false;
    }
    std::optional<ScanReport>& scan = session_.run().scan;
    scan = ScanReport{function, start, end, members_.precision,
                      scanInterval(session_.catalogue().function(function), start, end, members_.precision)};
    session_.changed(Change::Scan);
    // The marks belong to the plot of that function on that interval; on
    // another they would stand in the wrong places.
    if (function == state().currentFunction && start == state().appliedStart && end == state().appliedEnd) {
        drawScanMarks();
    }
    return true;
}

void SolverCommands::drawScanMarks() {
    const PlotFrame frame = computePlotFrame(state().appliedStart, state().appliedEnd, currentFunction(), state().rect);
    for (const MarkLine& m : scanMarks(frame, state().rect, session_.lastScan()->result.findings)) {
        window_.drawLine(m.line.from, m.line.to, m.colour);
    }
}

void SolverCommands::chooseFinding(std::size_t index) {
    const Session::Command command(session_);
    const std::optional<ScanReport>& scan = session_.lastScan();
    if (!scan || index >= scan->result.findings.size()) return;
    const ScanFinding f = scan->result.findings[index];
    const int function = scan->function;
    const std::string at = formatShortest(f.at);
    switch (f.kind) {
        case ScanKind::Zero:
            // Rounded outwards to the edits' six digits, which "Zatwierdź"
            // writes back, so that the zero stays inside; an end that is the
            // zero itself (on an end of the interval or of the domain) as
            // near as they can show it, for "Zatwierdź" to find it there.
            window_.setFunctionSelection(function - 1);
            window_.setEditText(EditId::Start,
                                f.at == f.start ? formatEditNumber(f.start) : formatEditBound(f.start, true));
            window_.setEditText(EditId::End, f.at == f.end ? formatEditNumber(f.end) : formatEditBound(f.end, false));
            onApply();
            break;
        case ScanKind::Touch:
            say(
                [at] {
                    return fillIn(trText("Commands",
                                         "Funkcja dotyka osi w punkcie x=%1, ale nie zmienia w nim znaku. Metoda "
                                         "regula falsi (fałszywej linii) potrzebuje przedziału, na którego końcach "
                                         "funkcja ma różne znaki, więc tego miejsca zerowego nie wyznaczy."),
                                  {at});
                },
                [] { return trText("Commands", "Miejsce zerowe bez zmiany znaku"); }, MessageIcon::Information);
            break;
        case ScanKind::Pole:
            say(
                [at] {
                    return fillIn(trText("Commands",
                                         "W punkcie x=%1 funkcja ma biegun: jej wartość rośnie tam "
                                         "nieograniczenie. To nie jest miejsce zerowe."),
                                  {at});
                },
                [] { return trText("Commands", "Biegun"); }, MessageIcon::Information);
            break;
    }
}

void SolverCommands::onStartOver() {
    const Session::Command command(session_);
    for (const Change c : {Change::StartedOver, Change::Run, Change::Scan}) session_.changed(c);
    wipe();
    session_.run().applied = false;
    session_.run().scan.reset();
    // The only whole reset of the state: every field as a fresh start has
    // it but the build's rectangle, and the method the window menu shows,
    // which like the edits is input waiting for the next apply.
    const PlotRect rect = state().rect;
    const Method chosen = state().chosenMethod;
    state() = SolverState{};
    state().rect = rect;
    state().chosenMethod = chosen;

    // The range labels belong to the plot just wiped.
    members_.xMinText.clear();
    members_.xMaxText.clear();
    members_.yMaxText.clear();
    members_.yMinText.clear();
    writeRangeLabels();
    window_.controlsWritten();
}

void SolverCommands::restoreWork(const Work& work) {
    const Session::Command command(session_);
    for (const Change c : {Change::StartedOver, Change::Run, Change::Scan}) session_.changed(c);
    const Method chosen = state().chosenMethod;
    members_ = work.members;
    session_.run() = work.run;
    state().chosenMethod = chosen;
    writeRangeLabels();
    window_.controlsWritten();
}

void SolverCommands::chooseMethod(Method method) {
    const Session::Command command(session_);
    state().chosenMethod = method;
    session_.changed(Change::Method);
}

std::optional<ExpressionError> SolverCommands::addOwnFunction(std::string_view text) {
    ExpressionError error;
    std::optional<Expression> expression = Expression::parse(text, error);
    if (!expression) return error;
    addOwnFunction(std::move(*expression));
    return std::nullopt;
}

void SolverCommands::addOwnFunction(Expression expression) {
    const Session::Command command(session_);
    session_.changed(Change::Functions);
    bool added = false;
    const int index = session_.catalogue().add(std::move(expression), added);
    if (added) window_.addFunctionItem(std::string(session_.catalogue().label(index)));
    window_.setFunctionSelection(index - 1);
}

}  // namespace kalmerostin
