/*
 * Turns a worksheet template into numbered exercises with their answers. chooseVariants numbers
 * the possible parameter combinations, draws them in an order fixed by the seed, and builds each
 * with variantOf. runVariant then plays the variant through a fresh in-memory dialog, where
 * applyVariant enters it, and copies the recorded steps out as answers. A variant that fails at
 * any point is dropped, and the reason for the first failure is kept in case none succeeds.
 * Variants and runs are parallel vectors, so the same index in both belongs to the same student.
 */
#include "worksheet_variant.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>

#include "c_format.h"
#include "exercise.h"
#include "memory_window.h"
#include "readable_number.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// Beyond this many combinations of parameter values the draw samples them
// instead of shuffling them all; and it gives up after this many tries, so
// a template with hardly any good variant is refused in seconds rather
// than searched for minutes.
constexpr std::uint64_t shuffledCombinations = 200000;
constexpr int maxTries = 5000;

// The generator's next index below n. mt19937_64 gives the same numbers on
// every platform, which the standard's distributions do not.
std::uint64_t below(std::mt19937_64& generator, std::uint64_t n) { return generator() % n; }

// Reads `combination` as a number with one digit per parameter, the first parameter being the
// lowest digit. With 3 values for a and 2 for b, combination 5 gives a index 5 % 3 = 2, then 5 / 3
// = 1 gives b index 1. A parameter must hold at least one value, or the remainder divides by zero.
WorksheetVariant variantOf(const WorksheetTemplate& sheet, std::uint64_t combination) {
    WorksheetVariant v;
    v.task = sheet.task;
    for (const Parameter& p : sheet.parameters) {
        v.parameterNames.push_back(p.name);
        v.parameterValues.push_back(p.values[combination % p.values.size()]);
        combination /= p.values.size();
    }
    v.function = fillParameters(sheet.function, sheet.parameters, v.parameterValues);
    return v;
}

// Gives "a = 1, b = 2", or an empty string for a template without parameters, which chooseVariants
// uses to leave out the parentheses.
std::string describeParameters(const WorksheetVariant& v) {
    std::string s;
    for (std::size_t i = 0; i < v.parameterNames.size(); ++i)
        s +=
            (s.empty() ? "" : ", ") + std::string(1, v.parameterNames[i]) + " = " + parameterText(v.parameterValues[i]);
    return s;
}

}  // namespace

bool applyVariant(MemoryDialog& dialog, const WorksheetVariant& variant, std::string& why) {
    std::string message;
    dialog.window.watch([&](const WindowEvent& event) {
        if (const auto* shown = std::get_if<MessageShown>(&event); shown && message.empty()) message = shown->text;
    });
    if (const auto bad = dialog.commands.addOwnFunction(variant.function)) {
        why = fillIn(trText("Worksheet", "funkcja nie jest wyrażeniem: %1"), {describe(*bad)});
        return false;
    }
    dialog.window.typeInto(EditId::Start, variant.task.start);
    dialog.window.typeInto(EditId::End, variant.task.end);
    dialog.window.typeInto(EditId::Precision, variant.task.precision);
    // With Auto ticked one press can run through many steps, while runVariant counts on one step a
    // press.
    dialog.window.tickAuto(false);
    dialog.commands.chooseMethod(variant.task.method);
    dialog.commands.onApply();
    dialog.window.watch({});
    // A message counts as a refusal whatever the plot's state; a plot not accepted without a
    // message gets a general reason instead.
    if (!message.empty() || dialog.session.state().plotState != PlotState::Accepted) {
        why = message.empty() ? trText("Worksheet", "przedział nie został przyjęty") : message;
        return false;
    }
    return true;
}

std::optional<VariantRun> runVariant(const WorksheetVariant& variant, std::string& why) {
    MemoryDialog dialog;
    if (!applyVariant(dialog, variant, why)) return std::nullopt;
    std::string message;
    dialog.window.watch([&](const WindowEvent& event) {
        if (const auto* shown = std::get_if<MessageShown>(&event); shown && message.empty()) message = shown->text;
    });
    for (int k = 0; k < variant.task.steps; ++k) dialog.commands.onCompute();
    const StepTable& steps = dialog.session.steps().records();
    // The presses are not checked one by one, so a run that stopped early shows here as too few
    // records. The second test also refuses a run of full length that ended without an answer.
    if (steps.size() != static_cast<std::size_t>(variant.task.steps) || dialog.session.noAnswer()) {
        why = message.empty() ? fillIn(trText("Worksheet", "obliczenie skończyło się %1"), {afterSteps(steps.size())})
                              : message;
        return std::nullopt;
    }
    const Function f = dialog.session.currentFunction();
    VariantRun run;
    for (const StepRecord& s : steps) {
        // This holds for the last asked step too: a variant that converges exactly there is
        // refused.
        if (s.converged) {
            why = fillIn(trText("Worksheet", "krok %1 spełnia już precyzję"), {std::to_string(s.step)});
            return std::nullopt;
        }
        const std::optional<char> moved = replacedEnd(f, s);
        if (!moved) {
            why =
                fillIn(trText("Worksheet", "krok %1 nie przesuwa żadnego końca przedziału"), {std::to_string(s.step)});
            return std::nullopt;
        }
        run.steps.push_back({s.a, s.b, s.x, s.fx, *moved});
    }
    return run;
}

double answerValue(const AnswerStep& step, AnswerColumn column) {
    switch (column) {
        case AnswerColumn::A: return step.a;
        case AnswerColumn::B: return step.b;
        case AnswerColumn::X: return step.x;
        case AnswerColumn::Fx: return step.fx;
        case AnswerColumn::Moved: return step.moved == 'a' ? 0 : 1;
    }
    return 0;
}

std::string answerText(const WorksheetVariant& variant, const AnswerStep& step, AnswerColumn column) {
    if (column == AnswerColumn::Moved) return std::string(1, step.moved);
    // The cast is a valid index because A, B, X and Fx are 0 to 3 and Moved, which has no
    // tolerance, has already returned.
    const Tolerance& t = variant.task.tolerances[static_cast<std::size_t>(column)];
    const double v = answerValue(step, column);
    if (t.kind == Tolerance::Kind::Significant) return formatSignificant(v, t.digits);
    return formatFixed(v, t.decimals());
}

std::optional<ClassWorksheets> chooseVariants(const WorksheetTemplate& sheet, int students, std::uint64_t seed,
                                              std::string& why) {
    std::uint64_t combinations = 1;
    // The cap is applied after each factor, so the product cannot overflow: 2^40 times the
    // header's limit of 10000 values still fits in 64 bits. Without parameters the count stays 1.
    for (const Parameter& p : sheet.parameters) {
        // Past the tries there is nothing to gain from counting further.
        combinations = std::min<std::uint64_t>(combinations * p.values.size(), std::uint64_t{1} << 40);
    }
    std::mt19937_64 generator(seed);
    std::vector<std::uint64_t> order;
    if (combinations <= shuffledCombinations) {
        order.resize(combinations);
        std::iota(order.begin(), order.end(), 0);
        // Shuffles from the back, swapping each place with one at or before it, so the order holds
        // each combination once. std::shuffle may give different orders in different standard
        // libraries, and the same seed would then not give the same class.
        for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[below(generator, i)]);
    }
    std::set<std::uint64_t> tried;
    ClassWorksheets good;
    std::string firstWhy;
    int tries = 0;
    // Ends when there are enough good variants, when the tries run out, or when the shuffled order
    // is used up. An empty `order` means sampling.
    for (std::size_t i = 0; good.variants.size() < static_cast<std::size_t>(students) && tries < maxTries; ++i) {
        std::uint64_t combination = 0;
        if (!order.empty()) {
            if (i >= order.size()) break;
            combination = order[i];
        } else {
            combination = below(generator, combinations);
            // A repeated draw is skipped without costing a try. Sampling happens only above 200000
            // combinations and at most 5000 are tried, so repeats stay rare.
            if (!tried.insert(combination).second) continue;
        }
        ++tries;
        WorksheetVariant v = variantOf(sheet, combination);
        std::string reason;
        auto run = runVariant(v, reason);
        if (!run) {
            if (firstWhy.empty()) {
                const std::string params = describeParameters(v);
                firstWhy = "f(x) = " + v.function + (params.empty() ? "" : " (" + params + ")") + ": " + reason;
            }
            continue;
        }
        good.variants.push_back(std::move(v));
        good.runs.push_back(std::move(*run));
    }
    if (good.variants.empty()) {
        why = fillIn(trText("Worksheet",
                            "żaden z %1 sprawdzonych wariantów nie ma zmiany znaku na swoim przedziale "
                            "i %2 kroków bez ślepego zaułka; pierwszy: %3"),
                     {std::to_string(tries), std::to_string(sheet.task.steps), firstWhy});
        return std::nullopt;
    }
    // Taken before the copies are added, and at least 1 here, so the remainder below always points
    // at an original. With 3 good variants and 5 students, the fourth gets the first variant and
    // the fifth the second.
    good.distinct = static_cast<int>(good.variants.size());
    for (std::size_t i = good.variants.size(); i < static_cast<std::size_t>(students); ++i) {
        good.variants.push_back(good.variants[i % good.distinct]);
        good.runs.push_back(good.runs[i % good.distinct]);
    }
    // Numbered last, because a copied variant would otherwise carry its original's number.
    for (int s = 0; s < students; ++s) good.variants[s].student = s + 1;
    return good;
}

}  // namespace kalmerostin
