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

std::string methodGenitive(Method method) {
    switch (method) {
        case Method::Secant: return "metoda siecznych";
        case Method::Newton: return "metoda Newtona";
        default: return "metoda Steffensena";
    }
}

// Why an open method's run has no answer; nothing for the reasons it words
// as the bracketing methods do (a point outside the domain, an infinite
// value).
std::optional<std::string> openText(const NoAnswer& r) {
    if (!isOpen(r.method) || !r.open) return std::nullopt;
    const OpenStep& o = *r.open;
    const std::string step = " (krok " + std::to_string(r.steps) + ")";
    const std::string next = ": " + methodGenitive(r.method) + " nie wyznacza kolejnego punktu" + step + ".";
    switch (r.reason) {
        case StopReason::HorizontalTangent:
            if (r.method == Method::Secant) {
                return "Sieczna przez punkty " + at(r.start) + " i " + at(r.end) +
                       " jest pozioma (f ma w nich tę samą wartość)" + next;
            }
            if (r.method == Method::Steffensen) {
                return "Cięciwa przez " + at(o.from) + " i punkt pomocniczy " + at(o.auxiliary) + " jest pozioma" +
                       next;
            }
            return "Styczna w " + at(o.from) + " jest pozioma" + next;
        case StopReason::NoDerivative:
            if (r.method == Method::Steffensen) {
                return "Funkcja nie ma skończonej wartości w punkcie pomocniczym " + at(o.auxiliary) + next;
            }
            return "Pochodna nie ma w " + at(o.from) + " skończonej wartości (albo funkcja nie ma wzoru pochodnej)" +
                   next;
        case StopReason::AtKink:
            return "W " + at(o.from) +
                   " funkcja nie ma pochodnej: abs, sign, min albo max zmienia tam wzór, więc styczna nie jest "
                   "określona" +
                   next;
        case StopReason::BeyondFloats:
            return "Rozbieżność: punkt kroku " + std::to_string(r.steps) +
                   " wychodzi poza zakres liczb pojedynczej precyzji (±3.4e+38).";
        case StopReason::Diverged:
            return "Rozbieżność: kolejne kroki są coraz dłuższe, a |f(x)| nie maleje (krok " + std::to_string(r.steps) +
                   ", ostatni punkt " + at(r.point) + "). Wybierz punkt startowy bliżej miejsca zerowego.";
        case StopReason::Cycle:
            return "Cykl: w kroku " + std::to_string(r.steps) + " " + methodGenitive(r.method) + " wraca do punktu " +
                   at(r.point) + ", w którym już była, i powtarzałaby te same kroki bez końca.";
        case StopReason::Escaped:
            return "Ucieczka poza przedział: punkty coraz bardziej oddalają się od przedziału od " +
                   formatShortest(r.intervalStart) + " do " + formatShortest(r.intervalEnd) + step +
                   ", ostatni punkt " + at(r.point) +
                   ". Funkcja może tam tylko dążyć do zera, nie mając miejsca zerowego.";
        case StopReason::ZeroAgainstNegative:
            return "W kroku " + std::to_string(r.steps) + " wartość funkcji w punkcie " + at(r.point) +
                   " zaokrągla się do zera, ale ujemnej precyzji nie spełnia żaden krok: punkt przestał się zmieniać.";
        case StopReason::PointStays:
            return "Osiągnięto granicę pojedynczej precyzji: w kroku " + std::to_string(r.steps) + " punkt " +
                   at(r.point) + " już się nie zmienia, a |f(x)| nie spełnia precyzji.";
        case StopReason::Budget:
            return "Brak zbieżności " + afterSteps(static_cast<std::size_t>(r.steps)) + ": ostatni punkt " +
                   at(r.point) + ".";
        default: return std::nullopt;
    }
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
    r.method = applied.method;
    if (isOpen(applied.method)) {
        // An open method closes on no bracket, nor on a pole.
        r.pole = false;
        r.open = run.open;
        r.intervalStart = applied.start;
        r.intervalEnd = applied.end;
    }
    return r;
}

std::string noAnswerText(const NoAnswer& r) {
    if (std::optional<std::string> text = openText(r)) return *text;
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
        case StopReason::PointStays: text = "granica pojedynczej precyzji"; break;
        case StopReason::HorizontalTangent:
            text = r.method == Method::Newton ? "pozioma styczna" : "pozioma cięciwa";
            break;
        case StopReason::NoDerivative: text = "brak pochodnej"; break;
        case StopReason::AtKink: text = "brak pochodnej w " + at(r.open ? r.open->from : r.point); break;
        case StopReason::BeyondFloats:
        case StopReason::Diverged: text = "rozbieżność"; break;
        case StopReason::Cycle: text = "cykl"; break;
        case StopReason::Escaped: text = "ucieczka poza przedział"; break;
        default: text = "bez zbieżności"; break;
    }
    if (r.pole) text += ", biegun przy " + at(r.point);
    return text;
}

}  // namespace kalmerostin
