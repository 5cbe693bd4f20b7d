// "Od nowa": the way back to the dialog as it opened, short of closing it.
// The work of the presses goes (the plot, the list, the bracket, the
// function last applied), the input stays, so the same example can be
// applied and run again as on a fresh start.

#include "solver_commands.h"

namespace kalmerostin {

void SolverCommands::onStartOver() {
    wipe();
    // The only whole reset of the state: every field as a fresh start has
    // it but the build's rectangle, and the method the window menu shows,
    // which like the edits is input waiting for the next apply.
    const PlotRect rect = state_.rect;
    const Method chosen = state_.chosenMethod;
    state_ = SolverState{};
    state_.rect = rect;
    state_.chosenMethod = chosen;

    // The range labels belong to the plot just wiped.
    members_.xMinText.clear();
    members_.xMaxText.clear();
    members_.yMaxText.clear();
    members_.yMinText.clear();
    writeRangeLabels();
    window_.controlsWritten();
}

}  // namespace kalmerostin
