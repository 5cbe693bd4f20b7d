#pragma once
// What a run is beyond the main dialog's members: the functions on offer,
// the solver state the two commands hand each other, the steps with how
// good each is, why the run stopped without an answer, the last scan and
// whether anything was applied. The commands write it; every view (the
// chart, the step table, the scan window, the presentation, the report,
// the slides) reads it and subscribes to be told, once at the end of each
// command, what changed. No Qt.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "convergence.h"
#include "function_catalogue.h"
#include "no_answer.h"
#include "run_description.h"
#include "scan.h"
#include "solver_state.h"
#include "step_metrics.h"

namespace kalmerostin {

// What the last "Znajdź zera..." scanned and found: the function (its index
// in the catalogue), the interval and the precision it read, and the
// findings in order of x.
struct ScanReport {
    int function = 0;
    float start = 0;
    float end = 0;
    float precision = 0;
    ScanResult result;
};

// What a command changed, as a set of bits.
enum class Change : std::uint32_t {
    Run = 1,          // the steps, the plot's interval, the applied input
    Method = 2,       // the window menu's method
    Scan = 4,         // the last scan
    Functions = 8,    // the catalogue
    StartedOver = 16  // "Od nowa", or its undo: everything at once
};
using Changes = std::uint32_t;
constexpr bool has(Changes changes, Change c) { return (changes & static_cast<Changes>(c)) != 0; }

class Session {
public:
    // The part of a session "Od nowa" takes away and its undo gives back:
    // all but the catalogue, which keeps its own functions.
    struct Run {
        SolverState state;
        RunMetrics steps;  // the list's steps, one per row, with their metrics
        std::optional<NoAnswer> noAnswer;
        std::optional<ScanReport> scan;
        bool applied = false;  // a "Zatwierdź" has recorded its input since the start or "Od nowa"
    };

    explicit Session(const PlotRect& rect) { run_.state.rect = rect; }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Read-only, for the views.
    const FunctionCatalogue& catalogue() const { return catalogue_; }
    const SolverState& state() const { return run_.state; }
    // The steps behind the list's rows and how good each is.
    const RunMetrics& steps() const { return run_.steps; }
    const std::optional<NoAnswer>& noAnswer() const { return run_.noAnswer; }
    // The last scan; nothing before one, nor after "Od nowa".
    const std::optional<ScanReport>& lastScan() const { return run_.scan; }
    bool applied() const { return run_.applied; }
    const Run& run() const { return run_; }

    // The function the plot shows and the steps evaluate, as they evaluate
    // it; valid while the session is.
    Function currentFunction() const { return catalogue_.function(run_.state.currentFunction); }
    // Its label, empty before any.
    std::string plottedFunctionLabel() const;
    // The same function with its derivative for Newton's method, which
    // needs one (built the first time it is asked for); as it is for
    // every other method.
    Function solvedFunction(Method method) const {
        return method == Method::Newton ? catalogue_.withDerivative(run_.state.currentFunction) : currentFunction();
    }
    // For Newton's method in force: "f'(x) = 3*x^2-2", or why the function
    // has no derivative formula; empty for every other method.
    std::string derivativeText() const { return derivativeText(run_.state.method); }
    // The same for a run of the current function by `method`, in force or not.
    std::string derivativeText(Method method) const;
    // "metoda otwarta: bez przedziału" while an open method is in force:
    // its interval only gives the starting points.
    std::string methodNote() const;
    // The run as the dialog's plot shows it, at its last step, for
    // describeRun; valid until the next command.
    RunSummary runSummary() const {
        return {plottedFunctionLabel(),
                run_.state.appliedStart,
                run_.state.appliedEnd,
                run_.state.appliedPrecision,
                run_.steps.records(),
                static_cast<int>(run_.steps.size()),
                run_.noAnswer ? &*run_.noAnswer : nullptr};
    }
    AppliedRun appliedRun() const;
    // The convergence chart's numbers for the list's run and, with
    // `compare`, the other methods on the same interval.
    std::vector<ConvergenceSeries> convergence(bool compare) const;
    // What the chart shows, as the lines under its title say it:
    // "f(x) = x*x-4, od 0 do 5, precyzja 0.001", then "metoda: Regula
    // falsi", or with `compare` "metody: " and every method.
    std::string convergenceCaption(bool compare) const;

    // Told, with what changed, at the end of every command that changed
    // anything (and before a box it opens, see tellPending), for as long
    // as the subscription given back is kept (it may outlive the session:
    // a window the dialog owns goes after it).
    class Subscription;
    [[nodiscard]] Subscription subscribe(std::function<void(Changes)> subscriber) const;

    // For the commands.
    FunctionCatalogue& catalogue() { return catalogue_; }
    SolverState& state() { return run_.state; }
    Run& run() { return run_; }
    void addStep(const StepRecord& step) { run_.steps.add(step); }
    // The steps' metrics after a press or an apply: against the applied
    // precision and the bracket the run ends with.
    void settleSteps();
    // Says that `change` happened in the command under way.
    void changed(Change change) { pending_ |= static_cast<Changes>(change); }
    // Tells the subscribers now what the command under way has changed so
    // far, before a box it opens: the box's own event loop repaints the
    // views, which must not show a run that is gone. They are told again,
    // of everything, when the command ends.
    void tellPending();

    // Held for the length of a command: the subscribers are told once,
    // when the outermost command ends (a chosen finding applies).
    class Command {
    public:
        explicit Command(Session& session) : session_(session) { ++session_.depth_; }
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        Session& session_;
    };

private:
    struct Subscribers {
        std::vector<std::pair<int, std::function<void(Changes)>>> list;
        int nextId = 1;
    };

    void tell(Changes changes);

    FunctionCatalogue catalogue_;
    Run run_;
    std::shared_ptr<Subscribers> subscribers_ = std::make_shared<Subscribers>();
    int depth_ = 0;
    Changes pending_ = 0;
};

class Session::Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }
    void cancel();

private:
    friend class Session;
    Subscription(std::weak_ptr<Subscribers> subscribers, int id) : subscribers_(std::move(subscribers)), id_(id) {}
    std::weak_ptr<Subscribers> subscribers_;
    int id_ = 0;
};

}  // namespace kalmerostin
