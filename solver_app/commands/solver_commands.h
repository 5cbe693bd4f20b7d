#pragma once
// The main dialog's behaviour: the data exchange between its controls and
// its members, the two commands, apply ("&Zatwierdź") and compute
// ("&Licz"), starting over ("Od nowa" in the window menu) and the scan for
// zeros ("Znajdź zera..."). Written against SolverWindow, so the Qt dialog
// and the dialog kept in memory run the very same code.

#include <optional>
#include <string_view>

#include "convergence.h"
#include "dialog_members.h"
#include "expression.h"
#include "false_position.h"
#include "function_catalogue.h"
#include "no_answer.h"
#include "plot_frame.h"
#include "run_description.h"
#include "scan.h"
#include "solver_state.h"
#include "solver_window.h"
#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

// What the last "Znajdź zera..." scanned and found: the function (its index
// in the catalogue), the interval and the precision it read, and the
// findings in order of x. The window that lists them and every view that
// marks them (the presentation window among them) read this.
struct ScanReport {
    int function = 0;
    float start = 0;
    float end = 0;
    float precision = 0;
    ScanResult result;
};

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
        return convergenceSeries(currentFunction(), appliedRun(), steps_, metrics_, noAnswer_, compare);
    }
    // What the chart shows, as the lines under its title say it:
    // "f(x) = x*x-4, od 0 do 5, precyzja 0.001", then "metoda: Regula
    // falsi", or with `compare` "metody: " and every method.
    std::string convergenceCaption(bool compare) const;

    // Wipes the plot and the list, empties the range labels and resets the
    // solver state as a fresh start has it; the edits, the combo box and
    // "Auto" keep what they show, so the same input can be applied again.
    void onStartOver();

    // What "Od nowa" takes away from the commands: the members, the solver
    // state, the steps, their metrics, why they have no answer and the last
    // scan. The host keeps the plot and the rows beside it.
    struct Work {
        DialogMembers members;
        SolverState state;
        StepTable steps;
        RunMetrics metrics;
        std::optional<NoAnswer> noAnswer;
        std::optional<ScanReport> scan;
        bool applied = false;
    };
    Work work() const { return {members_, state_, steps_, metrics_, noAnswer_, scan_, applied_}; }
    // Gives the work back, the range labels written as they were; the
    // method the window menu shows stays the one chosen since.
    void restoreWork(const Work& work);

    // Whether the controls hold input the last "Zatwierdź" did not take
    // over: a start, an end or a precision other than the applied one (or
    // one that cannot be read), another function, another method. Never
    // before the first "Zatwierdź", nor after "Od nowa": then nothing has
    // been applied to differ from.
    bool inputChanged() const;

    // "Znajdź zera...": reads the controls as "Zatwierdź" does, with its
    // messages for an unreadable number, no function and an empty interval,
    // and scans the interval for zeros, poles and touching zeros. Where the
    // plot shows that function on that interval, the findings are marked on
    // it. Gives false, keeping the last scan, when the read stopped it.
    bool onScan();
    // The last scan; nothing before one, nor after "Od nowa".
    const std::optional<ScanReport>& lastScan() const { return scan_; }
    // Choosing finding `index` of the last scan: a zero's bracket goes into
    // "Początek" and "Koniec", its function is chosen and "Zatwierdź" is
    // pressed, so that "Licz" solves it; for a touching zero or a pole a
    // message says why no method of the dialog can.
    void chooseFinding(std::size_t index);

    // The label of the function the plot shows, empty before any.
    std::string plottedFunctionLabel() const;
    // The run as the plot shows it, for describeRun: at its last step.
    // Valid while the commands are and until the next press.
    RunSummary runSummary() const {
        return {plottedFunctionLabel(),
                state_.appliedStart,
                state_.appliedEnd,
                state_.appliedPrecision,
                steps_,
                static_cast<int>(steps_.size()),
                noAnswer_ ? &*noAnswer_ : nullptr};
    }
    // The function the plot shows and the steps evaluate, as they evaluate
    // it: for other views of the same run. Valid while the commands are.
    Function plottedFunction() const { return currentFunction(); }

    const DialogMembers& members() const { return members_; }
    const SolverState& state() const { return state_; }
    // The steps behind the list's rows, one per row.
    const StepTable& steps() const { return steps_; }
    // Why the run in the list has no answer, when its last press ended
    // without one and said so.
    const std::optional<NoAnswer>& noAnswer() const { return noAnswer_; }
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
    AppliedRun appliedRun() const {
        return {state_.appliedStart, state_.appliedEnd, state_.appliedPrecision, state_.method};
    }
    bool readControls();
    void writeControls();
    void writeRangeLabels();
    void chooseFunction();
    bool reportNoChoice();
    void reportEmptyInterval();
    void drawScanMarks();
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
    std::optional<NoAnswer> noAnswer_;
    bool applied_ = false;  // a "Zatwierdź" has recorded its input since the start or "Od nowa"
    RunMetrics metrics_;
    std::optional<ScanReport> scan_;
};

}  // namespace kalmerostin
