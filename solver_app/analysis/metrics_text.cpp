/*
 * Words the metrics of steps and runs as plain strings. metricText makes one cell, and stepText
 * strings the cells of a step together with their labels from metricColumnLabel, so a line and a
 * table cannot differ in their figures. The functions that take a whole RunMetrics word its order,
 * its reference zero, its stop tests and its warning. Nothing is computed here: an absent value
 * becomes an empty text or a sentence saying so, and callers can test for the empty one.
 */
#include "metrics_text.h"

#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "readable_number.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// Three significant digits, as a reader takes in a distance at a glance:
// "31", "0.0123", "4.5e-07".
std::string roughly(double v) { return formatSignificant(v, 3); }

// A value that is no number, where a step had none, is as undefined as a
// value that was never there: an empty cell.
std::string significant(double v, int digits) { return std::isnan(v) ? std::string() : formatSignificant(v, digits); }

// A figure computed but meaning nothing, in place of a number.
const std::string doubtful = "—";

}  // namespace

std::string metricColumnLabel(MetricColumn column) {
    switch (column) {
        case MetricColumn::Width: return "|b − a|";
        case MetricColumn::Step: return "|xₖ − xₖ₋₁|";
        case MetricColumn::Error: return "|xₖ − x*|";
        case MetricColumn::Digits: return trText("Metrics", "cyfry");
        case MetricColumn::Order: return "qₖ";
    }
    return {};
}

std::string metricText(const StepMetrics& m, MetricColumn column) {
    switch (column) {
        case MetricColumn::Width: return significant(m.width, 6);
        case MetricColumn::Step: return m.dx ? significant(*m.dx, 6) : std::string();
        case MetricColumn::Error: return m.error ? significant(*m.error, 6) : std::string();
        case MetricColumn::Digits:
            // The doubt is tested before the value, so a figure that was computed but means
            // nothing shows the dash rather than its digits.
            if (m.digitsDoubt != Doubt::None) return doubtful;
            return m.digits ? formatFixed(*m.digits, 2) : std::string();
        case MetricColumn::Order:
            if (m.orderDoubt != Doubt::None) return doubtful;
            return m.order ? formatFixed(*m.order, 3) : std::string();
    }
    return {};
}

std::string metricDoubtText(const StepMetrics& m, MetricColumn column) {
    // Only the digits and the order carry a doubt; the distances fall to None and so to an empty
    // text. These are the same fields metricText tests, so an explanation exists for just the
    // cells that show a dash.
    const Doubt doubt = column == MetricColumn::Digits  ? m.digitsDoubt
                        : column == MetricColumn::Order ? m.orderDoubt
                                                        : Doubt::None;
    switch (doubt) {
        case Doubt::None: return {};
        case Doubt::NoCorrectDigit:
            return trText("Metrics", "Żadna cyfra nie jest jeszcze poprawna: błąd |xₖ − x*| przekracza |x*|.");
        case Doubt::MovedAway: return trText("Metrics", "Rzędu nie ma: krok oddalił x od miejsca zerowego x*.");
        case Doubt::RoundingNoise:
            return trText("Metrics",
                          "Rzędu nie ma: błędy przestały maleć z kroku na krok, decyduje o nich już zaokrąglenie.");
    }
    return {};
}

std::string orderText(const RunMetrics& metrics) {
    if (!metrics.order) return {};
    // A decimal point, as every other number of the program has.
    return fillIn(trText("Metrics", "rząd ≈ %1"), {formatFixed(*metrics.order, 1)});
}

std::string referenceText(const RunMetrics& metrics) {
    if (metrics.reference) return "x* = " + formatShortest(*metrics.reference);
    // Without steps there is no last bracket to blame, so this case is told apart before the
    // general one.
    if (metrics.empty()) return trText("Metrics", "x*: brak kroków");
    return trText("Metrics",
                  "x*: brak — na końcach ostatniego przedziału funkcja nie zmienia znaku albo w przedziale "
                  "jest biegun");
}

std::string stopTestsText(const RunMetrics& metrics) {
    std::string text;
    for (const StopTest t : allStopTests) {
        if (!text.empty()) text += "; ";
        text += stopTestLabel(t);
        const std::optional<std::size_t>& k = metrics.firstHold(t);
        // firstHold gives an index from 0, while steps are numbered from 1: index 11 reads krok
        // 12.
        text += k ? fillIn(trText("Metrics", ": krok %1"), {std::to_string(*k + 1)})
                  : trText("Metrics", ": w żadnym kroku");
    }
    return text;
}

std::string stopTestsAt(const RunMetrics& metrics, std::size_t k) {
    std::string text;
    for (const StopTest t : allStopTests) {
        // firstHold gives an optional, and an empty one equals no index, so a test that holds at
        // no step is left out whatever k is.
        if (metrics.firstHold(t) != k) continue;
        if (!text.empty()) text += ", ";
        text += stopTestLabel(t);
    }
    return text;
}

std::string stepText(const StepRecord& step, const StepMetrics& m) {
    std::string text = fillIn(trText("Metrics", "Krok %1: a = %2, b = %3, x = %4, f(x) = %5"),
                              {std::to_string(step.step), readableShortest(step.a), readableShortest(step.b),
                               readableShortest(step.x), readableSignificant(step.fx, 9)});
    for (const MetricColumn c : allMetricColumns) {
        const std::string value = metricText(m, c);
        // An empty cell is skipped together with its label, so no label stands without a value. A
        // doubtful figure is not empty and stays, as in qₖ = —.
        if (value.empty()) continue;
        text += ", ";
        text += metricColumnLabel(c);
        text += " = " + value;
    }
    return text;
}

std::string misleadingStopText(const RunMetrics& metrics) {
    if (!metrics.misleading) return {};
    const MisleadingStop& m = *metrics.misleading;
    // The distance to the zero can be told only against a reference; without one the warning rests
    // on the bracket's width alone and m.error is not quoted.
    if (metrics.reference) {
        return fillIn(trText("Metrics",
                             "Uwaga: |f(x)| ≤ ε, ale do miejsca zerowego x* zostało jeszcze %1, a przedział "
                             "ma szerokość %2 — na płaskim wykresie kryterium |f| myli."),
                      {roughly(m.error), roughly(m.width)});
    }
    return fillIn(trText("Metrics",
                         "Uwaga: |f(x)| ≤ ε, ale przedział ma jeszcze szerokość %1 — na płaskim wykresie "
                         "kryterium |f| myli."),
                  {roughly(m.width)});
}

}  // namespace kalmerostin
