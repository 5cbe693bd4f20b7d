/*
 * Puts the built-in functions and the user's own into one run of indexes, the own ones directly
 * after the built-in. The label identifies an entry: adding looks it up first, so no label is
 * stored twice and the hash index stays in step with the deque. Derivatives are cached by index,
 * and a const call may fill that cache.
 */
#include "function_catalogue.h"

#include <algorithm>
#include <cctype>

namespace kalmerostin {

namespace {

// The size test comes first because std::equal reads as many characters of `label` as `prefix`
// has. The casts keep bytes above 127 from reaching std::tolower as negative values, which it does
// not accept.
bool startsWithIgnoringCase(std::string_view label, std::string_view prefix) {
    return prefix.size() <= label.size() && std::equal(prefix.begin(), prefix.end(), label.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// "f(x) = " + text: how an own function is labelled.
std::string ownFunctionLabel(std::string_view expressionText) { return "f(x) = " + std::string(expressionText); }

}  // namespace

const FunctionCatalogue::Own* FunctionCatalogue::ownAt(int index) const {
    if (index <= functionCount || index > size()) return nullptr;
    // Index 6 is own_[0]; the test above keeps the subtraction from going below zero.
    return &own_[static_cast<std::size_t>(index - functionCount - 1)];
}

// functionLabel is empty outside 1..5, so an index that is no own function
// needs no test of its own.
std::string_view FunctionCatalogue::label(int index) const {
    if (const Own* own = ownAt(index)) return own->label;
    return functionLabel(index);
}

int FunctionCatalogue::withLabel(std::string_view text) const {
    for (int index = 1; index <= functionCount; ++index) {
        if (functionLabel(index) == text) return index;
    }
    const auto own = ownByLabel_.find(text);
    return own == ownByLabel_.end() ? 0 : own->second;
}

int FunctionCatalogue::forWriteBack(std::string_view text) const {
    if (text.empty()) return 0;
    if (const int exact = withLabel(text); exact != 0) return exact;
    // "F(X) = X*X" with no exact match stops at index 1, whose label is "f(x) = x*x-4".
    for (int index = 1; index <= size(); ++index) {
        if (startsWithIgnoringCase(label(index), text)) return index;
    }
    return 0;
}

Function FunctionCatalogue::function(int index) const {
    if (const Own* own = ownAt(index)) return Function(own->expression);
    return Function(index);
}

std::string_view FunctionCatalogue::expressionText(int index) const {
    std::string_view text = label(index);
    constexpr std::string_view prefix = "f(x) = ";
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return text;
}

// A failed attempt is cached too, so it is not repeated; its problem is kept unworded and
// described afresh at each call. The pointer handed on stays good because unordered_map never
// moves its elements, even when it rehashes.
Function FunctionCatalogue::withDerivative(int index, std::string* problem) const {
    auto found = derivatives_.find(index);
    if (found == derivatives_.end()) {
        Differentiated d;
        // The constant 1 of the no-function entry has the derivative 0.
        const std::string_view text = index >= 1 && index <= size() ? expressionText(index) : "1";
        d.derivative = Derivative::of(text, d.problem);
        found = derivatives_.emplace(index, std::move(d)).first;
    }
    if (problem) *problem = found->second.derivative ? std::string() : describe(found->second.problem);
    const Derivative* derivative = found->second.derivative ? &*found->second.derivative : nullptr;
    return function(index).withDerivative(derivative);
}

int FunctionCatalogue::add(Expression expression, bool& added) {
    std::string text = ownFunctionLabel(expression.text());
    if (const int existing = withLabel(text); existing != 0) {
        added = false;
        return existing;
    }
    own_.push_back({std::move(text), std::move(expression)});
    // The key must view the stored label, since `text` has been moved from. size() already counts
    // the new entry, so the first own function gets 6.
    ownByLabel_.emplace(own_.back().label, size());
    added = true;
    return size();
}

}  // namespace kalmerostin
