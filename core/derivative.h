#pragma once
// The derivative of a function as a formula, for Newton's method and for
// the student to read: built by computer algebra (GiNaC) from the same
// text the function is read from, simplified, written back in the grammar
// of own functions ("3*x^2-2") and read by the same expression reader, so
// that f' is evaluated exactly as f is, in double on the exact argument.
//
// abs, sign, min and max have no formula for their derivative at their
// kinks: there the formula gives a one-sided or averaged slope that is no
// derivative. The arguments whose zeros are those kinks (u of abs(u) and
// sign(u), a − b of min(a, b) and max(a, b)) are kept beside the formula,
// so a step can tell that it stands on one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expression.h"

namespace kalmerostin {

// Why no formula of a derivative was built, kept as what happened rather
// than as a sentence, so that a derivative asked for once is worded in the
// language in force whenever it is shown.
struct DerivativeProblem {
    enum class Kind {
        NoModule,     // the algebra module did not load
        NotFound,     // the algebra found no formula for the expression
        NotReadBack,  // the formula it wrote does not read as an expression
    };
    Kind kind = Kind::NotFound;
    std::string detail;  // NoModule: the module's path and why; NotReadBack: the formula
};

// The problem as a sentence in the interface language.
std::string describe(const DerivativeProblem& problem);

class Derivative {
public:
    // f' of the expression `text` in the grammar of own functions (which
    // must read as an Expression); nothing, with the reason in `problem`,
    // when no formula could be built.
    static std::optional<Derivative> of(std::string_view text, DerivativeProblem& problem);

    // "3*x^2-2": the simplified formula, without "f'(x) = ".
    const std::string& text() const { return formula_.text(); }

    // f'(x) at the single-precision argument x, unrounded; NaN outside its domain.
    double operator()(float x) const { return formula_.evaluate(x); }

    // Whether x lies on a kink of abs, sign, min or max: an argument of
    // theirs is zero there (or has no value), so the formula's value at x
    // is no derivative.
    bool atKink(float x) const;

private:
    Derivative(Expression formula, std::vector<Expression> kinks)
        : formula_(std::move(formula)), kinks_(std::move(kinks)) {}

    Expression formula_;
    std::vector<Expression> kinks_;
};

// "f'(x) = 3*x^2-2": how the panel, the report, the slides and the batch
// trace show it.
std::string derivativeLine(const Derivative& derivative);

}  // namespace kalmerostin
