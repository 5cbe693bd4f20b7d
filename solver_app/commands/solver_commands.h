#pragma once
// The main dialog's behaviour: the data exchange between its controls and
// its members, the two commands, apply ("&Zatwierdź") and compute
// ("&Licz"), and starting over ("Od nowa" in the window menu). Written
// against SolverWindow, so the Qt dialog and the dialog kept in memory run
// the very same code.

#include "dialog_members.h"
#include "plot_frame.h"
#include "solver_state.h"
#include "solver_window.h"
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

private:
    bool readControls();
    void writeControls();
    void writeRangeLabels();
    void chooseFunction();
    void wipe();
    void drawAxes(const PlotFrame& frame);
    void drawCurve(const PlotSamples& samples);
    bool testEnds();  // whether either end is a zero
    void recordInterval(bool accepted);
    void drawStep(const PlotFrame& frame, float a, float b, float point, double value);
    void drawLines(const std::vector<LineSegment>& lines, Rgb colour);

    SolverWindow& window_;
    DialogMembers members_;
    SolverState state_;
    StepTable steps_;
};

}  // namespace kalmerostin
