#pragma once
// One student's exercise and its answers: the template with a value for
// each parameter, and what the dialog's own commands make of it, step by
// step, pressing "Licz" once a step as a student would. Variants are drawn
// with a seeded generator, so the same seed gives the same class, and only
// those whose interval has a sign change and whose asked steps each move
// one end of the bracket are given out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "memory_window.h"
#include "worksheet_template.h"

namespace kalmerostin {

struct WorksheetVariant {
    int student = 0;       // from 1
    std::string function;  // with the parameters filled in
    WorksheetTask task;    // the template's
    // The template's parameters by letter, with this variant's values.
    std::vector<char> parameterNames;
    std::vector<double> parameterValues;
};

// One step as the run made it: the bracket it started from, its point, the
// function there, and the end the point replaced ('a' or 'b').
struct AnswerStep {
    float a = 0;
    float b = 0;
    float x = 0;
    double fx = 0;
    char moved = 'a';
};

struct VariantRun {
    std::vector<AnswerStep> steps;
};

// Puts `variant` into `dialog` as a user would: its function as an own
// one, its interval and precision typed in, its method chosen, "Auto"
// clear, and presses "Zatwierdź". false, with the dialog's message in
// `why`, when it was refused.
bool applyVariant(MemoryDialog& dialog, const WorksheetVariant& variant, std::string& why);

// Runs `variant` on a dialog kept in memory: its function as an own one,
// its interval and precision typed in, its method chosen, "Auto" clear,
// "Zatwierdź" and then one "Licz" per step. Nothing, with the reason in
// `why`, when the dialog refused it or a step met the precision, stopped,
// or moved no end (or both).
std::optional<VariantRun> runVariant(const WorksheetVariant& variant, std::string& why);

// The value of `step`'s column as a number; for Moved, 0 for a and 1 for b.
double answerValue(const AnswerStep& step, AnswerColumn column);

// `students` variants of `sheet`, drawn by a generator seeded with `seed`:
// distinct while the template has enough good ones, then again from the
// first. Nothing when no variant is good; `why` then says why the first
// one tried is not.
struct ClassWorksheets {
    std::vector<WorksheetVariant> variants;
    std::vector<VariantRun> runs;
    int distinct = 0;  // how many of the variants differ
};
std::optional<ClassWorksheets> chooseVariants(const WorksheetTemplate& sheet, int students, std::uint64_t seed,
                                              std::string& why);

// The variant's answer in the form a student hands it in: a, b and x with
// the decimals of their tolerance, f(x) with its significant digits, and
// "a" or "b" for the end moved.
std::string answerText(const WorksheetVariant& variant, const AnswerStep& step, AnswerColumn column);

}  // namespace kalmerostin
