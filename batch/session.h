#pragma once
// A batch session: the main dialog kept in memory, as a freshly started
// build of a screen mode has it, driven by actions instead of a user, and
// what happens in it written as a trace, one event a line.

#include <ostream>

#include "actions.h"
#include "memory_window.h"

namespace kalmerostin::batch {

class Session {
public:
    // Events go to `trace` as they happen; `draw` adds lines and fills.
    Session(const ScreenMode& mode, std::ostream& trace, bool draw);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void perform(const Action& action);

    // The plot area as the dialog's canvas shows it now.
    const PlotImage& picture() const { return dialog_.window.picture(); }
    // The dialog and its screen mode, for the picture framed as the
    // "Wykres" box shows it.
    const MemoryDialog& dialog() const { return dialog_; }
    const ScreenMode& mode() const { return mode_; }
    // The steps behind the list's rows.
    const StepTable& steps() const { return dialog_.session.steps().records(); }
    // The convergence chart's numbers, every method compared.
    std::vector<ConvergenceSeries> convergence() const { return dialog_.session.convergence(true); }
    const SolverState& state() const { return dialog_.session.state(); }

private:
    void print(const WindowEvent& event);
    void printState();
    void printScan();
    void line(std::initializer_list<std::string_view> fields);

    const ScreenMode& mode_;
    MemoryDialog dialog_;
    std::ostream& trace_;
    bool draw_;
};

}  // namespace kalmerostin::batch
