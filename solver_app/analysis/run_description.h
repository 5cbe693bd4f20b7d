#pragma once
// The state of a run in one sentence, for whoever cannot see the plot: a
// screen reader reads it as the plot's description, and the batch tool can
// print it. "f(x) = x*x-4 na przedziale od 0 do 5; krok 12 z 12; przedział
// od 1.9996418 do 5; x = 1.99985, f(x) = −0.000614; zbieżność: |f(x)| ≤
// 0.001". Numbers as the list's rows and the step's bracket show them, with
// a true minus sign, which speech reads as "minus" rather than as a dash.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "no_answer.h"
#include "step_table.h"

#include "translation.h"

namespace kalmerostin {

struct RunSummary {
    std::string functionLabel;  // "f(x) = x*x-4"; empty when nothing is plotted
    float start = 0;            // the applied interval and precision
    float end = 0;
    float precision = 0;
    std::span<const StepRecord> steps;  // one per row of the list
    int shown = 0;                      // the step described, 1 to steps.size(); 0 before the first
    // Why the run ends without an answer, when its last step shows it.
    const NoAnswer* noAnswer = nullptr;
};

// Translates a marked template (context "RunDescription"); by default the
// interface language's translator (trText), which is Polish until a host
// installs one, so the batch tool reads English under --lang en.
using TranslateText = std::function<std::string(const char* context, const char* text)>;

std::string describeRun(const RunSummary& run, const TranslateText& translate = {});

// The part of that sentence that belongs to the step shown, from "krok 11
// z 12" on (or the words for no step yet): what a step of the plot is
// named when a screen reader goes through them one by one.
std::string describeStep(const RunSummary& run, const TranslateText& translate = {});

// A row of the list as speech reads it, with its step number: "Krok 12:
// x=1.99985, f(x)=−0.000614" for "x=1.99985      |      f(x)=-0.000614".
// The row's column of spaces and its bar, which the eye reads as a
// column, would be read out as "vertical line".
std::string describeRow(int step, std::string_view row, const TranslateText& translate = {});

}  // namespace kalmerostin
