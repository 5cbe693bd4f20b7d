#pragma once
// A function the user types, such as "x^3-2*x-5": read once into a form
// that is quick to evaluate, then evaluated like the five built in.
//
// The grammar: the variable x; + - * / ^ (right-associative, binding more
// tightly than a unary minus, so -x^2 is -(x^2)), unary minus and plus,
// parentheses; the functions listed by ownFunctionNames(), min and max of
// one or more arguments separated by commas; the constants pi and e;
// numbers with a decimal point and an optional exponent, whatever the
// desktop's language. log is the logarithm to base 10 and ln the natural
// one, as Polish school mathematics reads them.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalmerostin {

// The longest expression taken, in characters.
inline constexpr std::size_t maxExpressionLength = 256;

// Why a text is no expression, in Polish, and where the user should look.
struct ExpressionError {
    std::string reason;    // "Nieznana funkcja „foo”"
    std::size_t position;  // characters (not bytes) before the fault, in the text as typed
    bool atEnd;            // the fault is that the text ends too early: no position is worth showing
};

// "Nieznana funkcja „foo” (znak 3)": the reason, and the 1-based character
// where the fault lies unless it is the text's end.
std::string describe(const ExpressionError& error);

// `text` without the blanks and tabs at its ends, which count neither in
// an expression nor in a value the batch tool is given.
std::string_view trimBlanks(std::string_view text);

// The names of the functions an expression may call, in the order the help lists them.
std::span<const std::string_view> ownFunctionNames();

class Expression {
public:
    // Reads `text`; blanks and tabs at both ends do not count. Gives
    // nothing and fills `error` when the text is empty, longer than
    // maxExpressionLength, or not an expression of the grammar above.
    static std::optional<Expression> parse(std::string_view text, ExpressionError& error);
    // The same with a limit of one's own: a derivative the program wrote
    // may be longer than anything a user is let type.
    static std::optional<Expression> parse(std::string_view text, ExpressionError& error, std::size_t maxLength);

    // A copy shares the compiled form: cheap, and evaluated like the
    // original, one call at a time.
    Expression(const Expression&);
    Expression& operator=(const Expression&);
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    // The text as typed, without the blanks at its ends.
    const std::string& text() const { return text_; }

    // The value at the single-precision argument x, computed in double
    // precision on the exact value of x and returned unrounded. Outside the
    // function's domain it is NaN; an overflow gives an infinity.
    // An expression keeps its argument inside, so one object and its copies
    // must not be evaluated from two threads at once.
    double evaluate(float x) const;
    // The same at a double argument, for the reference zero; evaluate(x)
    // is evaluateInDouble(x) for every float x.
    double evaluateInDouble(double x) const;

private:
    struct Compiled;
    Expression(std::string text, std::shared_ptr<Compiled> compiled);

    std::string text_;
    std::shared_ptr<Compiled> compiled_;
};

}  // namespace kalmerostin
