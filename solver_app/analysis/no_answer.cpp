/*
 * Explains why a run ended without an answer, first as data, then as text. noAnswerOf turns a
 * run's result into a NoAnswer, or into nothing when there is nothing to explain, and evaluates
 * the function at the ends to judge whether the bracket closed on a pole. noAnswerText words it in
 * full: openText has the first say for open methods, and what it declines falls through to the
 * wording shared with the bracketing methods. noAnswerBrief puts the same reason in a few words.
 * Both wordings read only the NoAnswer, so whatever they quote must have been stored there by
 * noAnswerOf.
 */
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
    // Every other reason counts, the step budget included. A reason added to StopReason is
    // therefore explained too, by the default wording, until it gets a case of its own or is
    // excluded here.
    return reason != StopReason::SingleStep && reason != StopReason::Converged && reason != StopReason::NoSignChange;
}

std::string at(float x) { return "x=" + readableFixed(x, 5); }

// Every digit the ends have: two neighbouring floats that five decimals
// would show alike are told apart.
std::string bracket(const NoAnswer& r) {
    return fillIn(trText("NoAnswer", "od %1 do %2"), {formatShortest(r.start), formatShortest(r.end)});
}

std::string poleSentence(const NoAnswer& r) {
    // Begins with a space because it is appended to a finished sentence; without a pole it adds
    // nothing, so callers need no test of their own.
    if (!r.pole) return {};
    return trText("NoAnswer",
                  " Wartości |f(x)| na końcach przedziału rosną, gdy się on zwęża: przedział zamyka się wokół "
                  "bieguna, a nie miejsca zerowego.");
}

// The name as the subject of a sentence. Only openText asks for it, past its isOpen test, so a
// bracketing method does not end up with the name in the default case.
std::string methodGenitive(Method method) {
    switch (method) {
        case Method::Secant: return trText("NoAnswer", "metoda siecznych");
        case Method::Newton: return trText("NoAnswer", "metoda Newtona");
        default: return trText("NoAnswer", "metoda Steffensena");
    }
}

// Why an open method's run has no answer; nothing for the reasons it words
// as the bracketing methods do (a point outside the domain, an infinite
// value).
std::optional<std::string> openText(const NoAnswer& r) {
    // Without the open step's data there are no points to quote, so such a result goes to the
    // shared wording as well.
    if (!isOpen(r.method) || !r.open) return std::nullopt;
    const OpenStep& o = *r.open;
    const std::string steps = std::to_string(r.steps);
    // The common ending of the three reasons where no next point can be computed. It brings its
    // own colon and full stop, so the sentences it is put into end in a bare placeholder.
    const std::string next =
        fillIn(trText("NoAnswer", ": %1 nie wyznacza kolejnego punktu (krok %2)."), {methodGenitive(r.method), steps});
    switch (r.reason) {
        case StopReason::HorizontalTangent:
            // Each method draws a different line, so each quotes different points: the secant the
            // two stored as start and end, Steffensen the point it stands at and the auxiliary
            // one, Newton only the point of its tangent.
            if (r.method == Method::Secant) {
                return fillIn(trText("NoAnswer",
                                     "Sieczna przez punkty %1 i %2 jest pozioma (f ma w nich tę samą "
                                     "wartość)%3"),
                              {at(r.start), at(r.end), next});
            }
            if (r.method == Method::Steffensen) {
                return fillIn(trText("NoAnswer", "Cięciwa przez %1 i punkt pomocniczy %2 jest pozioma%3"),
                              {at(o.from), at(o.auxiliary), next});
            }
            return fillIn(trText("NoAnswer", "Styczna w %1 jest pozioma%2"), {at(o.from), next});
        case StopReason::NoDerivative:
            // Steffensen works from a second value of the function instead of a derivative, so for
            // it this reason means that the auxiliary point has no finite value.
            if (r.method == Method::Steffensen) {
                return fillIn(trText("NoAnswer", "Funkcja nie ma skończonej wartości w punkcie pomocniczym %1%2"),
                              {at(o.auxiliary), next});
            }
            return fillIn(trText("NoAnswer",
                                 "Pochodna nie ma w %1 skończonej wartości (albo funkcja nie ma wzoru "
                                 "pochodnej)%2"),
                          {at(o.from), next});
        case StopReason::AtKink:
            return fillIn(trText("NoAnswer",
                                 "W %1 funkcja nie ma pochodnej: abs, sign, min albo max zmienia tam "
                                 "wzór, więc styczna nie jest określona%2"),
                          {at(o.from), next});
        case StopReason::BeyondFloats:
            return fillIn(trText("NoAnswer",
                                 "Rozbieżność: punkt kroku %1 wychodzi poza zakres liczb pojedynczej "
                                 "precyzji (±3.4e+38)."),
                          {steps});
        case StopReason::Diverged:
            return fillIn(trText("NoAnswer",
                                 "Rozbieżność: kolejne kroki są coraz dłuższe, a |f(x)| nie maleje (krok "
                                 "%1, ostatni punkt %2). Wybierz punkt startowy bliżej miejsca zerowego."),
                          {steps, at(r.point)});
        case StopReason::Cycle:
            return fillIn(trText("NoAnswer",
                                 "Cykl: w kroku %1 %2 wraca do punktu %3, w którym już była, i "
                                 "powtarzałaby te same kroki bez końca."),
                          {steps, methodGenitive(r.method), at(r.point)});
        case StopReason::Escaped:
            // Quotes the applied interval, kept apart for this sentence, since start and end are
            // where the run left them and may lie far outside it.
            return fillIn(trText("NoAnswer",
                                 "Ucieczka poza przedział: punkty coraz bardziej oddalają się od "
                                 "przedziału od %1 do %2 (krok %3), ostatni punkt %4. Funkcja może tam "
                                 "tylko dążyć do zera, nie mając miejsca zerowego."),
                          {formatShortest(r.intervalStart), formatShortest(r.intervalEnd), steps, at(r.point)});
        case StopReason::ZeroAgainstNegative:
            return fillIn(trText("NoAnswer",
                                 "W kroku %1 wartość funkcji w punkcie %2 zaokrągla się do zera, ale "
                                 "ujemnej precyzji nie spełnia żaden krok: punkt przestał się zmieniać."),
                          {steps, at(r.point)});
        case StopReason::PointStays:
            return fillIn(trText("NoAnswer",
                                 "Osiągnięto granicę pojedynczej precyzji: w kroku %1 punkt %2 już się "
                                 "nie zmienia, a |f(x)| nie spełnia precyzji."),
                          {steps, at(r.point)});
        case StopReason::Budget:
            return fillIn(trText("NoAnswer", "Brak zbieżności %1: ostatni punkt %2."),
                          {afterSteps(static_cast<std::size_t>(r.steps)), at(r.point)});
        // A point outside the domain and an infinite value come through here; the empty result
        // sends noAnswerText on to its own switch.
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<NoAnswer> noAnswerOf(const Function& function, const AppliedRun& applied, const RunResult& run) {
    // Where dead ends do not stop the run, there is no explanation at all, whatever the reason.
    // freshRun passes the same deadEndsFor to runSteps, so the run and its explanation go by one
    // rule.
    if (deadEndsFor(function, applied.method) != DeadEnds::Stop || !hasReason(run.reason)) return std::nullopt;
    NoAnswer r;
    r.reason = run.reason;
    r.outcome = run.outcome;
    // nextRow is the row a further step would take, so the last one made is one less: 10 gives 9
    // steps.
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
    // Towards a zero the values at the ends shrink, towards a pole they grow. Both ends must
    // exceed the larger of the applied ones: with 1 and -2 at first, before is 2; ends at 300 and
    // -450 give 300 > 2, a pole, while 300 and -1.5 give 1.5, which is none.
    r.pole = std::min(std::fabs(r.startValue), std::fabs(r.endValue)) > before;
    r.method = applied.method;
    if (isOpen(applied.method)) {
        // An open method closes on no bracket, nor on a pole.
        r.pole = false;
        r.open = run.open;
        // start and end hold the run's last points for an open method, so the interval it set out
        // from needs fields of its own.
        r.intervalStart = applied.start;
        r.intervalEnd = applied.end;
    }
    return r;
}

std::string noAnswerText(const NoAnswer& r) {
    // Must come before the switch: ZeroAgainstNegative has a case in both, and the one below
    // speaks of a bracket, which an open method does not have.
    if (std::optional<std::string> text = openText(r)) return *text;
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
            // Names the end at fault: the start if its value is not finite, otherwise the end.
            // When neither is finite, the start is the one named.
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
        // Takes the step budget and any reason without a case above, so the text is never empty.
        default:
            return fillIn(trText("NoAnswer", "Brak zbieżności %1: przedział %2, ostatni punkt %3."),
                          {afterSteps(static_cast<std::size_t>(r.steps)), bracket(r), at(r.point)}) +
                   poleSentence(r);
    }
}

// One switch serves open and bracketing methods here, as the short words fit both; only a
// horizontal line needs the method, being a tangent for Newton and a chord for the others.
std::string noAnswerBrief(const NoAnswer& r) {
    std::string text;
    switch (r.reason) {
        case StopReason::NoValue: text = fillIn(trText("NoAnswer", "brak wartości w %1"), {at(r.point)}); break;
        // An infinity is a value: saying there is none would hide the pole.
        case StopReason::InfiniteValue:
            text = fillIn(trText("NoAnswer", "brak skończonej wartości w %1"), {at(r.point)});
            break;
        case StopReason::EndWithoutValue:
        case StopReason::ChordBeyondFloats: text = trText("NoAnswer", "cięciwa bez punktu"); break;
        case StopReason::ZeroAgainstNegative: text = trText("NoAnswer", "f(x)=0 przy ujemnej precyzji"); break;
        case StopReason::NeighbouringFloats:
        case StopReason::ChordOnEnd:
        case StopReason::PointStays: text = trText("NoAnswer", "granica pojedynczej precyzji"); break;
        case StopReason::HorizontalTangent:
            text = r.method == Method::Newton ? trText("NoAnswer", "pozioma styczna")
                                              : trText("NoAnswer", "pozioma cięciwa");
            break;
        case StopReason::NoDerivative: text = trText("NoAnswer", "brak pochodnej"); break;
        case StopReason::AtKink:
            // The kink is where the tangent was to be drawn, the point the step set out from; the
            // run's last point stands in if no open step was stored.
            text = fillIn(trText("NoAnswer", "brak pochodnej w %1"), {at(r.open ? r.open->from : r.point)});
            break;
        case StopReason::BeyondFloats:
        case StopReason::Diverged: text = trText("NoAnswer", "rozbieżność"); break;
        case StopReason::Cycle: text = trText("NoAnswer", "cykl"); break;
        case StopReason::Escaped: text = trText("NoAnswer", "ucieczka poza przedział"); break;
        default: text = trText("NoAnswer", "bez zbieżności"); break;
    }
    // Added whatever the reason, while the full text mentions a pole only for neighbouring floats,
    // a chord on an end and the default. Open methods do not get it, as noAnswerOf clears the flag
    // for them.
    if (r.pole) text += fillIn(trText("NoAnswer", ", biegun przy %1"), {at(r.point)});
    return text;
}

}  // namespace kalmerostin
