#pragma once
// The main dialog's behaviour: the data exchange between its controls and
// its members, and the two commands, apply ("&Zatwierdź") and compute
// ("&Licz"). Written against SolverWindow, so the Qt dialog and the batch
// tool run the very same code.

#include "plot/plot_frame.h"
#include "solver_app/dialog_members.h"
#include "solver_app/solver_state.h"
#include "solver_app/solver_window.h"
#include "solver_app/step_table.h"

namespace kalmerostin {

class SolverCommands {
public:
    SolverCommands(SolverWindow& window, DialogMembers& members, SolverState& state)
        : window_(window), members_(members), state_(state) {}

    // true: controls to members, stopping at the first unreadable number
    // (reported, with the focus put on it); false: members to controls.
    // Gives false when a number could not be read.
    bool updateData(bool saveAndValidate);

    void onApply();
    void onCompute();

    // The steps behind the list's rows, one per row.
    const StepTable& steps() const { return steps_; }

private:
    bool readControls();
    void writeControls();
    void wipe();
    void drawAxes(const PlotFrame& frame);
    void drawCurve(const PlotSamples& samples);
    bool testEnds();  // whether either end is a zero
    void drawStep(const PlotFrame& frame, float a, float b, float point, double value);

    SolverWindow& window_;
    DialogMembers& members_;
    SolverState& state_;
    StepTable steps_;
};

}  // namespace kalmerostin
