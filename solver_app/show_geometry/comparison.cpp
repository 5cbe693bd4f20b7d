#include "comparison.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "c_format.h"
#include "metrics_text.h"
#include "readable_number.h"
#include "solver_session.h"
#include "translation.h"

namespace kalmerostin {

void ComparisonRuns::update(const Function& function, const std::string& functionLabel, const AppliedRun& applied,
                            std::span<const Method> others) {
    std::string key = functionLabel + '\n' + formatShortest(applied.start) + '\n' + formatShortest(applied.end) + '\n' +
                      formatShortest(applied.precision) + '\n' + std::string(methodId(applied.method));
    for (const Method m : others) key += '\n' + std::string(methodId(m));
    if (key == key_) return;
    key_ = std::move(key);
    runs_.clear();
    for (const Method m : others) {
        if (m != applied.method) runs_.push_back(freshRun(function, applied, m));
    }
}

void ComparisonRuns::clear() {
    key_.clear();
    runs_.clear();
}

RunView freshRunView(const RunView& dialog, const FreshRun& fresh, std::string derivative) {
    RunView run = dialog;
    run.method = fresh.method;
    run.derivative = std::move(derivative);
    run.steps = fresh.steps();
    run.metrics = &fresh.metrics;
    run.ended = !run.steps.empty();
    run.exercise = {};
    if (fresh.noAnswer) {
        run.note = trText("Show", "Brak wyniku. ") + noAnswerText(*fresh.noAnswer);
    } else {
        run.note = misleadingStopText(fresh.metrics);
    }
    return run;
}

std::vector<RunView> comparedRunViews(const Session& session, ComparisonRuns& runs, std::span<const Method> others) {
    std::vector<RunView> views{runView(session)};
    if (others.empty() || !views.front().plotted) {
        runs.clear();
        return views;
    }
    // Newton's method among the others needs the derivative.
    runs.update(session.solvedFunction(Method::Newton), views.front().functionLabel, session.appliedRun(), others);
    for (const FreshRun& fresh : runs.runs())
        views.push_back(freshRunView(views.front(), fresh, session.derivativeText(fresh.method)));
    return views;
}

int longestRun(std::span<const RunView> runs) {
    int longest = 0;
    for (const RunView& r : runs) longest = std::max(longest, r.stepCount());
    return longest;
}

Span sharedAbscissas(std::span<const RunView> runs, int k, const ViewState& state) {
    std::optional<Span> all;
    for (RunView run : runs) {
        run.sharedAbscissas.reset();
        const Span x = viewAbscissas(run, panelStep(run, k), state);
        all = all ? Span{std::min(all->lo, x.lo), std::max(all->hi, x.hi)} : x;
    }
    return all.value_or(Span{0, 1});
}

std::string finishedCaption(const RunView& run, int k) {
    if (!run.ended || k < run.stepCount()) return {};
    return fillIn(trText("Show", "zakończono w kroku %1"), {std::to_string(run.stepCount())});
}

std::string shortScientific(double v) {
    if (v == 0) return "0";
    if (!std::isfinite(v)) return readableShortest(v);
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 1);
    std::string text(buffer, end);
    // "3.1e-02" to "3.1e-2": the exponent's padding says nothing.
    const std::size_t e = text.find('e');
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    return text;
}

std::string comparisonStatus(std::span<const RunView> runs, int k) {
    std::string line =
        k <= 0 ? trText("Show", "przed krokami:") : fillIn(trText("Show", "krok %1:"), {std::to_string(k)});
    std::string lastQuantity;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunView& run = runs[i];
        line += i == 0 ? " " : ", ";
        line += methodName(run.method);
        const int shown = panelStep(run, k);
        if (run.stepCount() == 0) {
            line += " " + trText("Show", "bez kroków");
            continue;
        }
        if (shown == 0) continue;
        const std::size_t at = static_cast<std::size_t>(shown - 1);
        std::string quantity = "|f(x)|";
        double value = std::fabs(run.steps[at].fx);
        if (run.metrics && at < run.metrics->size()) {
            if (const std::optional<double> error = run.metrics->at(at).error) {
                quantity = "|x−x*|";
                value = *error;
            }
        }
        // The quantity is named where it first appears or changes.
        if (quantity != lastQuantity) line += " " + quantity + " =";
        lastQuantity = quantity;
        line += " " + shortScientific(value);
        if (run.ended && k > run.stepCount()) {
            line += " (" + finishedCaption(run, k) + ")";
        }
    }
    return line;
}

}  // namespace kalmerostin
