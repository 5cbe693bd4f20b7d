// "Od nowa": the way back to the dialog as it opened, short of closing it.
// The work of the presses goes (the plot, the list, the bracket, the
// function last applied), the input stays, so the same example can be
// applied and run again as on a fresh start.

#include "solver_commands.h"

namespace kalmerostin {

void SolverCommands::onStartOver() {
    wipe();
    // The only whole reset of the state: every field as a fresh start has
    // it but the build's rectangle.
    const PlotRect rect = state_.rect;
    state_ = SolverState{};
    state_.rect = rect;

    // The range labels belong to the plot just wiped.
    members_.xMinText.clear();
    members_.xMaxText.clear();
    members_.yMaxText.clear();
    members_.yMinText.clear();
    writeRangeLabels();
    window_.controlsWritten();
}

}  // namespace kalmerostin
