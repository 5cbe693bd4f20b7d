#pragma once
// One function of the catalogue as the method and the plot evaluate it: a
// built-in by its index, or an expression the user typed. A small value,
// passed by copy.

#include "builtin_functions.h"
#include "expression.h"

namespace kalmerostin {

class Function {
public:
    // Built-in `index`, evaluated as evaluate(x, index) is: 0 (and any
    // index outside 1..5) is the constant 1. Not explicit, so a built-in
    // is named by its index wherever a Function is taken.
    constexpr Function(int index = 0) : builtin_(index) {}
    // The expression `own`, which must outlive this value.
    explicit Function(const Expression& own) : own_(&own) {}

    // The value at x, unrounded.
    double operator()(float x) const { return own_ ? own_->evaluate(x) : evaluate(x, builtin_); }
    // The value at a double argument: what the method's float points never
    // reach, for the reference zero found to a double's precision.
    double inDouble(double x) const { return own_ ? own_->evaluateInDouble(x) : evaluateInDouble(x, builtin_); }

    // Typed by the user. The five built in have a finite value at every
    // finite x; an own function may have none (sqrt(x) for x < 0) or an
    // infinite one (1/x at 0).
    bool isOwn() const { return own_ != nullptr; }

private:
    int builtin_ = 0;
    const Expression* own_ = nullptr;
};

}  // namespace kalmerostin
