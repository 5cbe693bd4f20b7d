/*
 * Builds the spoken sentence of a run from translated templates, going from the function and its
 * interval to the step shown and how that step ended. The run's description appends the step's
 * after a semicolon, so the two cannot differ in wording, while a list row is reworded from its
 * finished text. Templates come from the caller's translator, or from trText when that is empty,
 * and values go in by number, so a translation may reorder them.
 */
#include "run_description.h"

#include <algorithm>
#include <string_view>

#include "readable_number.h"

namespace kalmerostin {

namespace {

constexpr char context[] = "RunDescription";

// A speech synthesiser reads "-0.5" as "dash 0.5" or skips the sign; the
// minus sign it reads as "minus".
std::string spoken(std::string number) {
    // Only a leading sign changes: "-∞" becomes "−∞" too, while a hyphen further in, as in an
    // exponent, stays.
    if (!number.empty() && number.front() == '-') number.replace(0, 1, "−");
    return number;
}

// Fills "%1", "%2", ... in a template, in one pass so that a value that
// itself holds "%2" stays as it is.
std::string filled(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // One digit is read, so "%12" is the first value followed by "2".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder with no value to match falls through and is copied as it stands.
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

std::string describeRun(const RunSummary& run, const TranslateText& translate) {
    const auto say = [&](const char* text) { return translate ? translate(context, text) : trText(context, text); };
    if (run.functionLabel.empty()) {
        return say(
            KALMEROSTIN_TR_NOOP("RunDescription", "Wykres pusty: wybierz funkcję, podaj zakres i naciśnij Zatwierdź."));
    }
    std::string text =
        filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "%1 na przedziale od %2 do %3")),
               {run.functionLabel, spoken(readableShortest(run.start)), spoken(readableShortest(run.end))});
    return text + "; " + describeStep(run, translate);
}

std::string describeStep(const RunSummary& run, const TranslateText& translate) {
    const auto say = [&](const char* text) { return translate ? translate(context, text) : trText(context, text); };
    const int count = static_cast<int>(run.steps.size());
    const std::string precision = spoken(readableShortest(run.precision));
    if (count == 0) {
        return filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "jeszcze bez kroków; precyzja %1")), {precision});
    }
    // Keeps the index below within the steps: with 12 steps, 15 describes step 12, and a negative
    // number counts as before the first.
    const int shown = std::clamp(run.shown, 0, count);
    if (shown == 0) {
        return filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "przed krokami, kroków: %1; precyzja %2")),
                      {std::to_string(count), precision});
    }
    const StepRecord& step = run.steps[static_cast<std::size_t>(shown - 1)];
    std::string text = filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "krok %1 z %2")),
                              {std::to_string(shown), std::to_string(count)});
    text += "; " + filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "przedział od %1 do %2")),
                          {spoken(readableShortest(step.a)), spoken(readableShortest(step.b))});
    // x and f(x) with the decimals of the list's row, so that the plot and
    // the row it belongs to read alike.
    text += "; " + filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "x = %1, f(x) = %2")),
                          {spoken(readableFixed(step.x, 5)), spoken(readableFixed(step.fx, 6))});
    // Convergence is tested before the reason for no answer, which is given only at the last step;
    // an earlier step of the same run just says that the precision is not met yet.
    if (step.converged) {
        text += "; " + filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "zbieżność: |f(x)| ≤ %1")), {precision});
    } else if (shown == count && run.noAnswer != nullptr) {
        text += "; " +
                filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "brak wyniku: %1")), {noAnswerBrief(*run.noAnswer)});
    } else {
        text += "; " + filled(say(KALMEROSTIN_TR_NOOP("RunDescription", "|f(x)| > %1")), {precision});
    }
    return text;
}

std::string describeRow(int step, std::string_view row, const TranslateText& translate) {
    std::string spokenRow;
    // The header has no increment: the gap branch jumps past the whole gap, the other moves on by
    // one character.
    for (std::size_t i = 0; i < row.size();) {
        if (row[i] == ' ' || row[i] == '|') {
            const std::size_t end = row.find_first_not_of(" |", i);
            // For a gap that reaches the end of the row, `end` is npos; substr cuts the oversized
            // length down to what is left.
            const std::string_view gap = row.substr(i, end - i);
            // A gap with a bar becomes one comma, so "x=1.5  |  f(x)=2" reads "x=1.5, f(x)=2";
            // spaces alone shrink to one.
            spokenRow += gap.find('|') != std::string_view::npos ? ", " : " ";
            i = end == std::string_view::npos ? row.size() : end;
            continue;
        }
        // A minus sign after "=" or at the start; a hyphen elsewhere is
        // part of the text ("x*x-4").
        if (row[i] == '-' && (i == 0 || row[i - 1] == '=')) {
            spokenRow += "−";
        } else {
            spokenRow += row[i];
        }
        ++i;
    }
    const std::string pattern = translate ? translate(context, KALMEROSTIN_TR_NOOP("RunDescription", "Krok %1: %2"))
                                          : trText(context, KALMEROSTIN_TR_NOOP("RunDescription", "Krok %1: %2"));
    return filled(pattern, {std::to_string(step), spokenRow});
}

}  // namespace kalmerostin
