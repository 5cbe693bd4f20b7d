#pragma once
// What the presentation window shows of a session, as plain values: the
// function and the interval the last "Zatwierdź" applied, the method in
// force and the steps of the list; the captions; and the numbers of one
// step, as rows of a name and a value that the window and the slides set
// beside the plot.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "evaluated_function.h"
#include "methods.h"
#include "step_metrics.h"
#include "step_table.h"
#include "view_range.h"

namespace kalmerostin {

class Session;

// A place on the plot worth pointing at beyond the steps (a zero or a pole
// another view found): a dot at (x, y), or a line across the whole plot
// at x, each with its label.
struct ShowMark {
    enum class Kind { Point, Vertical };
    Kind kind = Kind::Point;
    double x = 0;
    double y = 0;  // unused for a vertical line
    std::string label;
    // What the scan found there, so that marks merged into one name are
    // counted in the interface language ("2 zera", "2 zeros").
    enum class Finding { Other, Zero, Touch, Pole };
    Finding finding = Finding::Other;
};

// The exercise on the run, as the views show it: the guess of each step
// (by step, from 0; nothing for a step not guessed) with its verdict, the
// guess typed for the next step, and the score, or the summary once the
// run ended. All empty without an exercise.
struct ExerciseView {
    struct Guess {
        double x = 0;
        bool right = false;
        std::string verdict;
    };
    std::vector<std::optional<Guess>> guesses;
    std::optional<double> next;
    std::string score;
    bool on() const { return !score.empty() || next.has_value(); }
};

struct RunView {
    // A function and an interval wide enough to draw; else the window
    // shows its hint instead of a plot.
    bool plotted = false;
    Function function;
    std::string functionLabel;  // "f(x) = x*x-4"
    Method method = Method::RegulaFalsi;
    float start = 0;  // as applied, either order
    float end = 0;
    float precision = 0;                // as applied
    std::span<const StepRecord> steps;  // one per row of the list
    // The steps with how good each is; the session's own, as the steps.
    const RunMetrics* metrics = nullptr;
    // The findings of the last scan, when it scanned this function on this
    // interval.
    std::vector<ShowMark> marks;
    // What the teacher must say of the run beside its numbers: why it has
    // no answer, or a stop by |f| that left the zero far away.
    std::string note;
    // "f'(x) = 3*x^2-2" for Newton's method, empty for the others.
    std::string derivative;
    ExerciseView exercise;
    // The step's bracket drawn as a band; not where several runs are
    // drawn over one plot, each with its own bracket.
    bool bracketBand = true;
    // No later step can come: the last step met the precision, or the run
    // has no answer.
    bool ended = false;
    // Where panels of several runs share one view: its abscissas, in place
    // of those the view's mode would choose for this run (but a free view).
    std::optional<Span> sharedAbscissas;

    int stepCount() const { return static_cast<int>(steps.size()); }
};

// The session as it is now; the steps are the session's own, valid until
// the next press.
RunView runView(const Session& session);

// "f(x) = x*x-4 — Regula falsi"; for an open method "f(x) = x*x-4 —
// Newton (metoda otwarta: bez przedziału)".
std::string showCaption(const RunView& run);
// "krok 3 z 12", or "przed krokami" for step 0.
std::string stepCaption(const RunView& run, int step);

// The shortest text that reads back to the single-precision value nearest
// `v`: the digits a float holds, as the method's points have, without the
// noise of a double's last ones. A value a float cannot hold (beyond its
// range, or below its normal numbers) has as many digits as a float's 24
// bits need at that value's exponent ("6e+38" for 6.0000000109955115e+38);
// no value is "brak", an infinity "+∞" or "-∞", as every view says.
std::string shortestSingle(double v);

struct PanelRow {
    std::string name;
    std::string value;
    friend bool operator==(const PanelRow&, const PanelRow&) = default;
};

// The numbers of step `step` (1 to stepCount(), or 0 for the interval
// before the first step) in full: k, the bracket a and b it started from,
// the new point x, f(x) and the bracket's width |b − a|, each the shortest
// text that reads back to the single-precision value: the float the method
// held, or for f(x) and the width the float nearest the double. Then, where
// the run has them, how good the step is (its length, its error, the
// correct digits, the order), the stop tests that first hold at it, and
// the reference zero x*.
std::vector<PanelRow> stepPanelRows(const RunView& run, int step);

}  // namespace kalmerostin
