#pragma once
// One main dialog and its solver state, as a freshly started build of a
// screen mode has them, driven by actions instead of a user. The commands
// are the dialog's own; only the window they work on is in memory.

#include <ostream>

#include "batch/actions.h"
#include "batch/batch_window.h"
#include "solver_app/solver_commands.h"

namespace kalmerostin::batch {

class Session {
public:
    // Events go to `trace` as they happen; `draw` adds lines and fills.
    Session(const ScreenMode& mode, std::ostream& trace, bool draw);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void perform(const Action& action);

    // The plot area as the dialog's canvas shows it now.
    const PlotImage& picture() const { return window_.picture(); }
    // The steps behind the list's rows.
    const StepTable& steps() const { return commands_.steps(); }
    const SolverState& state() const { return state_; }

private:
    BatchWindow window_;
    DialogMembers members_;
    SolverState state_;
    SolverCommands commands_;
};

}  // namespace kalmerostin::batch
