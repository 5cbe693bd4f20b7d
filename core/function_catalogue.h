#pragma once
// The functions one dialog offers: the five built in, as indexes 1 to 5,
// and the user's own from 6 on, in the order they were added. Each dialog
// owns its catalogue, so dialogs never see each other's functions.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "evaluated_function.h"
#include "expression.h"

namespace kalmerostin {

class FunctionCatalogue {
public:
    // The five built in, no own function yet.
    FunctionCatalogue() = default;
    FunctionCatalogue(const FunctionCatalogue&) = delete;
    FunctionCatalogue& operator=(const FunctionCatalogue&) = delete;

    // The greatest index; the combo box shows the labels 1..size().
    int size() const { return functionCount + static_cast<int>(own_.size()); }

    // "f(x) = x*x-4" for index 1, "f(x) = " and the expression for an own
    // function; empty for any index outside 1..size().
    std::string_view label(int index) const;

    // The function whose label is exactly `label`, or 0 when none is.
    int withLabel(std::string_view label) const;

    // The item a write-back selects for the text `text`: the one whose
    // label is `text`, else the first in index order whose label begins
    // with it, compared without regard to case; 0 when none does, and
    // always for an empty text. The exact match comes first, so an own
    // "x*x" is never taken for "x*x-4" nor the other way round.
    int forWriteBack(std::string_view text) const;

    // Function `index` to evaluate; 0 and any index outside 1..size() is
    // the constant 1 of the no-function entry. Valid while the catalogue is.
    Function function(int index) const;

    // The index of the function labelled "f(x) = " + expression.text():
    // the one that has the label already (a built-in among them), or the
    // expression appended as a new one. `added` tells which.
    int add(Expression expression, bool& added);

    // Function `index` with its derivative formula, built the first time it
    // is asked for and kept; without one when none could be built, and
    // then `problem` says why, in the language in force at the call. Valid
    // while the catalogue is.
    Function withDerivative(int index, std::string* problem = nullptr) const;

    // The text function `index` is read from: the expression after
    // "f(x) = " of its label.
    std::string_view expressionText(int index) const;

private:
    struct Own {
        std::string label;
        Expression expression;
    };
    // A deque keeps every expression where it is as more are added, so a
    // Function taken earlier stays valid, and so does every label that
    // ownByLabel_ views.
    std::deque<Own> own_;
    // The own functions by label, so that finding one costs the same with
    // a hundred thousand of them as with one (the benchmark's goal for a
    // long session of "Własna funkcja...").
    std::unordered_map<std::string_view, int> ownByLabel_;
    // The derivatives asked for so far, by index: few are, and building
    // one costs far more than reading the function, so none is built
    // before Newton's method needs it.
    struct Differentiated {
        std::optional<Derivative> derivative;
        DerivativeProblem problem;
    };
    mutable std::unordered_map<int, Differentiated> derivatives_;

    // The own function `index` names; null for a built-in one and any
    // index outside 1..size().
    const Own* ownAt(int index) const;
};

}  // namespace kalmerostin
