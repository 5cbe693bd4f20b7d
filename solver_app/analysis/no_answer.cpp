#include "no_answer.h"

#include <algorithm>
#include <cmath>

#include "c_format.h"
#include "single.h"
#include "translation.h"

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
std::string bracket(const NoAnswer& r) {
    return fillIn(trText("NoAnswer", "od %1 do %2"), {formatShortest(r.start), formatShortest(r.end)});
}

std::string poleSentence(const NoAnswer& r) {
    if (!r.pole) return {};
    return trText("NoAnswer",
                  " Wartości |f(x)| na końcach przedziału rosną, gdy się on zwęża: przedział zamyka się wokół "
                  "bieguna, a nie miejsca zerowego.");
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
    const std::string steps = std::to_string(r.steps);
    switch (r.reason) {
        case StopReason::NoValue:
            return fillIn(trText("NoAnswer",
                                 "Funkcja nie ma wartości w punkcie %1 (krok %2): punkt leży poza jej "
                                 "dziedziną. Wybierz przedział, w którym funkcja jest określona."),
                          {at(r.point), steps});
        case StopReason::InfiniteValue:
            return fillIn(trText("NoAnswer",
                                 "Funkcja nie ma skończonej wartości w punkcie %1 (krok %2): f(x)=%3. Czy "
                                 "w przedziale jest biegun?"),
                          {at(r.point), steps, readableFixed(r.value, 0)});
        case StopReason::EndWithoutValue: {
            const bool startFinite = std::isfinite(r.startValue);
            const float x = startFinite ? r.end : r.start;
            const double fx = startFinite ? r.endValue : r.startValue;
            return fillIn(trText("NoAnswer",
                                 "Funkcja nie ma skończonej wartości na końcu przedziału %1 (f(x)=%2), więc cięciwa "
                                 "nie wyznacza nowego punktu (krok %3). Zawęź przedział albo wybierz bisekcję."),
                          {at(x), readableFixed(fx, 0), steps});
        }
        case StopReason::ChordBeyondFloats:
            // Where a step cannot take the zero without it: an intermediate
            // product of the chord's formula beyond the floats.
            return fillIn(trText("NoAnswer",
                                 "Miejsca zerowego cięciwy (krok %1) nie da się obliczyć: iloczyn pośredni jej wzoru "
                                 "wychodzi poza zakres liczb pojedynczej precyzji (przedział %2). Zawęź przedział."),
                          {steps, bracket(r)});
        case StopReason::ZeroAgainstNegative:
            return fillIn(trText("NoAnswer",
                                 "W kroku %1 wartość funkcji w punkcie %2 zaokrągla się do zera, ale "
                                 "ujemnej precyzji nie spełnia żaden krok: przedział %3 przestał się "
                                 "zmieniać."),
                          {steps, at(r.point), bracket(r)});
        case StopReason::NeighbouringFloats:
            return fillIn(trText("NoAnswer",
                                 "Osiągnięto granicę pojedynczej precyzji: w kroku %1 końce przedziału %2 "
                                 "są sąsiednimi liczbami pojedynczej precyzji i przedziału nie da się już "
                                 "zawęzić."),
                          {steps, bracket(r)}) +
                   poleSentence(r);
        case StopReason::ChordOnEnd:
            // A method that tilts or halves the bracket gets past it.
            return fillIn(trText("NoAnswer",
                                 "Osiągnięto granicę pojedynczej precyzji: w kroku %1 miejsce zerowe "
                                 "cięciwy zaokrągla się do końca przedziału %2, więc przedział %3 przestał "
                                 "się zmieniać i każdy następny krok byłby taki sam."),
                          {steps, at(r.point), bracket(r)}) +
                   (r.pole ? poleSentence(r)
                           : trText("NoAnswer", " Metoda z poprawką (np. Illinois) albo bisekcja może pójść dalej."));
        default:
            return fillIn(trText("NoAnswer", "Brak zbieżności %1: przedział %2, ostatni punkt %3."),
                          {afterSteps(static_cast<std::size_t>(r.steps)), bracket(r), at(r.point)}) +
                   poleSentence(r);
    }
}

std::string noAnswerBrief(const NoAnswer& r) {
    std::string text;
    switch (r.reason) {
        case StopReason::NoValue:
        case StopReason::InfiniteValue: text = fillIn(trText("NoAnswer", "brak wartości w %1"), {at(r.point)}); break;
        case StopReason::EndWithoutValue:
        case StopReason::ChordBeyondFloats: text = trText("NoAnswer", "cięciwa bez punktu"); break;
        case StopReason::ZeroAgainstNegative: text = trText("NoAnswer", "f(x)=0 przy ujemnej precyzji"); break;
        case StopReason::NeighbouringFloats:
        case StopReason::ChordOnEnd: text = trText("NoAnswer", "granica pojedynczej precyzji"); break;
        default: text = trText("NoAnswer", "bez zbieżności"); break;
    }
    if (r.pole) text += fillIn(trText("NoAnswer", ", biegun przy %1"), {at(r.point)});
    return text;
}

}  // namespace kalmerostin
