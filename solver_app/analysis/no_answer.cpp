#include "no_answer.h"

#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "single.h"

namespace kalmerostin {

namespace {

// A single step asked for and made, a converged run and a run that never
// started have nothing to explain.
bool hasReason(StopReason reason) {
    return reason != StopReason::SingleStep && reason != StopReason::Converged && reason != StopReason::NoSignChange;
}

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

std::optional<NoAnswer> noAnswerOf(const Function& function, const AppliedRun& applied, const RunResult& run) {
    if (deadEndsFor(function, applied.method) != DeadEnds::Stop || !hasReason(run.reason)) return std::nullopt;
    NoAnswer r;
    r.reason = run.reason;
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
    switch (r.reason) {
        case StopReason::NoValue:
            return "Funkcja nie ma wartości w punkcie " + at(r.point) + step +
                   ": punkt leży poza jej dziedziną. Wybierz przedział, w którym funkcja jest określona.";
        case StopReason::InfiniteValue:
            return "Funkcja nie ma skończonej wartości w punkcie " + at(r.point) + step +
                   ": f(x)=" + readableFixed(r.value, 0) + ". Czy w przedziale jest biegun?";
        case StopReason::EndWithoutValue: {
            const bool startFinite = std::isfinite(r.startValue);
            const float x = startFinite ? r.end : r.start;
            const double fx = startFinite ? r.endValue : r.startValue;
            return "Funkcja nie ma skończonej wartości na końcu przedziału " + at(x) +
                   " (f(x)=" + readableFixed(fx, 0) + "), więc cięciwa nie wyznacza nowego punktu" + step +
                   ". Zawęź przedział albo wybierz bisekcję.";
        }
        case StopReason::ChordBeyondFloats:
            // Where a step cannot take the zero without it: an intermediate
            // product of the chord's formula beyond the floats.
            return "Miejsca zerowego cięciwy" + step +
                   " nie da się obliczyć: iloczyn pośredni jej wzoru wychodzi poza zakres liczb pojedynczej precyzji "
                   "(przedział " +
                   bracket(r) + "). Zawęź przedział.";
        case StopReason::ZeroAgainstNegative:
            return "W kroku " + std::to_string(r.steps) + " wartość funkcji w punkcie " + at(r.point) +
                   " zaokrągla się do zera, ale ujemnej precyzji nie spełnia żaden krok: przedział " + bracket(r) +
                   " przestał się zmieniać.";
        case StopReason::NeighbouringFloats:
            return "Osiągnięto granicę pojedynczej precyzji: w kroku " + std::to_string(r.steps) +
                   " końce przedziału " + bracket(r) +
                   " są sąsiednimi liczbami pojedynczej precyzji i przedziału nie da się już zawęzić." +
                   poleSentence(r);
        case StopReason::ChordOnEnd:
            // A method that tilts or halves the bracket gets past it.
            return "Osiągnięto granicę pojedynczej precyzji: w kroku " + std::to_string(r.steps) +
                   " miejsce zerowe cięciwy zaokrągla się do końca przedziału " + at(r.point) + ", więc przedział " +
                   bracket(r) + " przestał się zmieniać i każdy następny krok byłby taki sam." +
                   (r.pole ? poleSentence(r) : " Metoda z poprawką (np. Illinois) albo bisekcja może pójść dalej.");
        default:
            return "Brak zbieżności " + afterSteps(static_cast<std::size_t>(r.steps)) + ": przedział " + bracket(r) +
                   ", ostatni punkt " + at(r.point) + "." + poleSentence(r);
    }
}

std::string noAnswerBrief(const NoAnswer& r) {
    std::string text;
    switch (r.reason) {
        case StopReason::NoValue:
        case StopReason::InfiniteValue: text = "brak wartości w " + at(r.point); break;
        case StopReason::EndWithoutValue:
        case StopReason::ChordBeyondFloats: text = "cięciwa bez punktu"; break;
        case StopReason::ZeroAgainstNegative: text = "f(x)=0 przy ujemnej precyzji"; break;
        case StopReason::NeighbouringFloats:
        case StopReason::ChordOnEnd: text = "granica pojedynczej precyzji"; break;
        default: text = "bez zbieżności"; break;
    }
    if (r.pole) text += ", biegun przy " + at(r.point);
    return text;
}

}  // namespace kalmerostin
