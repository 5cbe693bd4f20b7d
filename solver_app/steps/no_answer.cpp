#include "no_answer.h"

#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "single.h"

namespace kalmerostin {

namespace {

bool hasReason(RunOutcome outcome, bool autoRun) {
    return outcome == RunOutcome::NoValue || outcome == RunOutcome::Stuck ||
           (outcome == RunOutcome::NotConverged && autoRun);
}

// "po 1 kroku", "po 201 krokach": the locative takes one plural form.
std::string afterSteps(std::int32_t n) { return "po " + std::to_string(n) + (n == 1 ? " kroku" : " krokach"); }

std::string at(float x) { return "x=" + readableFixed(x, 5); }

// Every digit the ends have: two neighbouring floats that five decimals
// would show alike are told apart.
std::string bracket(const NoAnswer& r) { return "od " + formatShortest(r.start) + " do " + formatShortest(r.end); }

std::string poleSentence(const NoAnswer& r) {
    if (!r.pole) return {};
    return " Wartości |f(x)| na końcach przedziału rosną, gdy się on zwęża: przedział zamyka się wokół bieguna, a nie "
           "miejsca zerowego.";
}

}  // namespace

std::optional<NoAnswer> noAnswerOf(const Function& function, const AppliedRun& applied, const RunResult& run,
                                   bool autoRun) {
    if (deadEndsFor(function, applied.method) != DeadEnds::Stop || !hasReason(run.outcome, autoRun)) {
        return std::nullopt;
    }
    NoAnswer r;
    r.outcome = run.outcome;
    r.steps = run.nextRow - 1;
    r.start = run.bracketStart;
    r.end = run.bracketEnd;
    r.point = run.estimate;
    r.value = run.value;
    r.startValue = function(r.start);
    r.endValue = function(r.end);
    // A comparison that fails for a NaN: a bracket that has no value at an
    // end closes on nothing in particular.
    const double before = std::max(std::fabs(function(applied.start)), std::fabs(function(applied.end)));
    r.pole = std::min(std::fabs(r.startValue), std::fabs(r.endValue)) > before;
    return r;
}

std::string noAnswerText(const NoAnswer& r) {
    const std::string step = " (krok " + std::to_string(r.steps) + ")";
    switch (r.outcome) {
        case RunOutcome::NoValue:
            if (std::isfinite(r.point)) {
                if (std::isnan(r.value)) {
                    return "Funkcja nie ma wartości w punkcie " + at(r.point) + step +
                           ": punkt leży poza jej dziedziną. Wybierz przedział, w którym funkcja jest określona.";
                }
                return "Funkcja nie ma skończonej wartości w punkcie " + at(r.point) + step +
                       ": f(x)=" + readableFixed(r.value, 0) + ". Czy w przedziale jest biegun?";
            }
            // The chord's zero is no number: through an end without a finite
            // value, or (where a step cannot take the zero without it) by an
            // intermediate product of its formula beyond the floats.
            for (const auto& [x, fx] : {std::pair{r.start, r.startValue}, std::pair{r.end, r.endValue}}) {
                if (!std::isfinite(fx)) {
                    return "Funkcja nie ma skończonej wartości na końcu przedziału " + at(x) +
                           " (f(x)=" + readableFixed(fx, 0) + "), więc cięciwa nie wyznacza nowego punktu" + step +
                           ". Zawęź przedział albo wybierz bisekcję.";
                }
            }
            return "Miejsca zerowego cięciwy" + step +
                   " nie da się obliczyć: iloczyn pośredni jej wzoru wychodzi poza zakres liczb pojedynczej precyzji "
                   "(przedział " +
                   bracket(r) + "). Zawęź przedział.";
        case RunOutcome::Stuck:
            // Moving neither end is the rule for a value of zero: the step
            // did not converge only because the precision is below zero.
            if (single(r.value) == 0) {
                return "W kroku " + std::to_string(r.steps) + " wartość funkcji w punkcie " + at(r.point) +
                       " zaokrągla się do zera, ale ujemnej precyzji nie spełnia żaden krok: przedział " + bracket(r) +
                       " przestał się zmieniać.";
            }
            // Ends that are neighbouring floats: no method can narrow them.
            if (std::nextafter(r.start, r.end) == r.end) {
                return "Osiągnięto granicę pojedynczej precyzji: w kroku " + std::to_string(r.steps) +
                       " końce przedziału " + bracket(r) +
                       " są sąsiednimi liczbami pojedynczej precyzji i przedziału nie da się już zawęzić." +
                       poleSentence(r);
            }
            // Otherwise it is the chord's zero that rounds to an end, and a
            // method that tilts or halves the bracket gets past it.
            return "Osiągnięto granicę pojedynczej precyzji: w kroku " + std::to_string(r.steps) +
                   " miejsce zerowe cięciwy zaokrągla się do końca przedziału " + at(r.point) + ", więc przedział " +
                   bracket(r) + " przestał się zmieniać i każdy następny krok byłby taki sam." +
                   (r.pole ? poleSentence(r) : " Metoda z poprawką (np. Illinois) albo bisekcja może pójść dalej.");
        default:
            return "Brak zbieżności " + afterSteps(r.steps) + ": przedział " + bracket(r) + ", ostatni punkt " +
                   at(r.point) + "." + poleSentence(r);
    }
}

std::string noAnswerBrief(const NoAnswer& r) {
    std::string text;
    switch (r.outcome) {
        case RunOutcome::NoValue:
            text = std::isfinite(r.point) ? "brak wartości w " + at(r.point) : "cięciwa bez punktu";
            break;
        case RunOutcome::Stuck:
            text = single(r.value) == 0 ? "f(x)=0 przy ujemnej precyzji" : "granica pojedynczej precyzji";
            break;
        default: text = "bez zbieżności"; break;
    }
    if (r.pole) text += ", biegun przy " + at(r.point);
    return text;
}

}  // namespace kalmerostin
