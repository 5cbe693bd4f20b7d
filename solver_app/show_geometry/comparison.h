#pragma once
// The presentation's comparison of methods: the dialog's run beside the
// same function, interval and precision run afresh by other methods (the
// convergence chart's comparison runs), each a panel of its own, all shown
// at the same step k. A run that ended before k stays at its last step.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "fresh_run.h"
#include "show_run.h"
#include "show_scene.h"

namespace kalmerostin {

// The runs compared with the dialog's, made again only when what they are
// made from changes: the function, the applied interval and precision, or
// the methods.
class ComparisonRuns {
public:
    // `others` are run afresh on `applied`; the method of `applied` (the
    // dialog's own) is left out of them, so no panel repeats the first.
    void update(const Function& function, const std::string& functionLabel, const AppliedRun& applied,
                std::span<const Method> others);
    const std::vector<FreshRun>& runs() const { return runs_; }
    void clear();

private:
    std::string key_;
    std::vector<FreshRun> runs_;
};

// A panel's run: the dialog's function, interval and scan marks with the
// fresh run's steps, metrics and note, and `derivative`, the line of its
// own method ("f'(x) = ..." for Newton's, else empty); ended, as it ran to
// its end. Valid while `fresh` lives.
RunView freshRunView(const RunView& dialog, const FreshRun& fresh, std::string derivative);

class Session;

// The dialog's run (runView) first, then one for each of `others` other
// than its method, run afresh by `runs` from the session's applied
// interval, function and precision; the dialog's run alone where nothing
// is plotted. Valid while `runs` and the commands' steps are.
std::vector<RunView> comparedRunViews(const Session& session, ComparisonRuns& runs, std::span<const Method> others);

// The step a panel shows when the comparison is at step k: k, or the
// run's last step when it ended before.
inline int panelStep(const RunView& run, int k) { return std::clamp(k, 0, run.stepCount()); }

// The last step any of the runs has: where the comparison's End goes.
int longestRun(std::span<const RunView> runs);

// The abscissas that hold what each run's view in `state` shows at step
// k: one view for all the panels, so the brackets compare at one scale.
Span sharedAbscissas(std::span<const RunView> runs, int k, const ViewState& state);

// "zakończono w kroku 13", when k is past a run that ended; else nothing.
std::string finishedCaption(const RunView& run, int k);

// The one line under the panels: where each run stands at step k, by its
// error |x − x*| where it has a reference zero, else by |f(x)|:
// "krok 9: Regula falsi |x−x*| = 3.1e-2, Illinois 4.0e-6"; a run that
// ended before k says at which step.
std::string comparisonStatus(std::span<const RunView> runs, int k);

// Two significant digits in scientific notation, the exponent without
// padding: "3.1e-2", "4.0e-6", "1.2e+3"; "0" for zero; no number and the
// infinities in the words of every view of the steps ("brak", "+∞", "-∞").
std::string shortScientific(double v);

}  // namespace kalmerostin
