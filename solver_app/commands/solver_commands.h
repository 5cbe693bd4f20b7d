#pragma once
// The main dialog's behaviour: the data exchange between its controls and
// its members, the two commands, apply ("&Zatwierdź") and compute
// ("&Licz"), and starting over ("Od nowa" in the window menu). Written
// against SolverWindow, so the Qt dialog and the dialog kept in memory run
// the very same code.

#include <optional>
#include <string_view>

#include "convergence.h"
#include "dialog_members.h"
#include "expression.h"
#include "false_position.h"
#include "function_catalogue.h"
#include "plot_frame.h"
#include "solver_state.h"
#include "solver_window.h"
#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

class SolverCommands {
public:
    // The dialog of a build whose plot rectangle is `rect`, with the members
    // and the solver state as a fresh start has them. The members reach the
    // controls at the first updateData(false).
    SolverCommands(SolverWindow& window, const PlotRect& rect) : window_(window) { state_.rect = rect; }

    // true: controls to members, stopping at the first unreadable number
    // (reported, with the focus put on it); false: members to controls.
    // Gives false when a number could not be read.
    bool updateData(bool saveAndValidate);

    // Each press of a button ends at an unreadable number, which the read
    // has reported: nothing is drawn, written back or computed.
    void onApply();
    void onCompute();
    // The window menu's "Metoda": the next apply takes it over.
    void chooseMethod(Method method) { state_.chosenMethod = method; }

    // What choosing "Własna funkcja..." and confirming `text` does: the
    // function the text describes gets an item of the function combo box
    // (the item that has its label already, if one does) and that item is
    // selected. When the text is no expression, nothing changes and the
    // reason comes back.
    std::optional<ExpressionError> addOwnFunction(std::string_view text);
    // The same for an expression read already.
    void addOwnFunction(Expression expression);

    // The convergence chart's numbers for the run in the list and, with
    // `compare`, the other methods on the same interval.
    std::vector<ConvergenceSeries> convergence(bool compare) const {
        return convergenceSeries(currentFunction(),
                                 {state_.appliedStart, state_.appliedEnd, state_.appliedPrecision, state_.method},
                                 steps_, metrics_, compare);
    }
    // What the chart shows, as the lines under its title say it:
    // "f(x) = x*x-4, od 0 do 5, precyzja 0.001", then "metoda: Regula
    // falsi", or with `compare` "metody: " and every method.
    std::string convergenceCaption(bool compare) const;

    // Wipes the plot and the list, empties the range labels and resets the
    // solver state as a fresh start has it; the edits, the combo box and
    // "Auto" keep what they show, so the same input can be applied again.
    void onStartOver();

    // The label of the function the plot shows, empty before any.
    std::string plottedFunctionLabel() const;

    const DialogMembers& members() const { return members_; }
    const SolverState& state() const { return state_; }
    // The steps behind the list's rows, one per row.
    const StepTable& steps() const { return steps_; }
    // How good each of those steps is, and which stop test would have
    // stopped the run where: computed once after every press, for every
    // view of the run to show.
    const RunMetrics& metrics() const { return metrics_; }
    // The functions the combo box offers, by index.
    const FunctionCatalogue& catalogue() const { return catalogue_; }

private:
    // The function the commands evaluate: the one chosen at the last apply
    // that matched a label.
    Function currentFunction() const { return catalogue_.function(state_.currentFunction); }
    bool readControls();
    void writeControls();
    void writeRangeLabels();
    void chooseFunction();
    void wipe();
    void drawAxes(const PlotFrame& frame);
    void drawCurve(const PlotSamples& samples);
    bool testEnds();  // whether either end is a zero
    void recordInterval(bool accepted);
    void drawStep(const PlotFrame& frame, float a, float b, const StepResult& step);
    void drawLines(const std::vector<LineSegment>& lines, Rgb colour);
    void updateMetrics();

    SolverWindow& window_;
    FunctionCatalogue catalogue_;
    DialogMembers members_;
    SolverState state_;
    StepTable steps_;
    RunMetrics metrics_;
};

}  // namespace kalmerostin
