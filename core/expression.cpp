#include "expression.h"

#include <muParser.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "translation.h"
#include "utf8_text.h"

namespace kalmerostin {

namespace {

using Unary = double (*)(double);

struct UnaryFunction {
    std::string_view name;
    Unary function;
};

// Our own list rather than the parser's: its log is the natural logarithm,
// and it offers more than the help promises.
const std::array<UnaryFunction, 17> unaryFunctions = {{
    {"sin", [](double v) { return std::sin(v); }},
    {"cos", [](double v) { return std::cos(v); }},
    {"tan", [](double v) { return std::tan(v); }},
    {"asin", [](double v) { return std::asin(v); }},
    {"acos", [](double v) { return std::acos(v); }},
    {"atan", [](double v) { return std::atan(v); }},
    {"sinh", [](double v) { return std::sinh(v); }},
    {"cosh", [](double v) { return std::cosh(v); }},
    {"tanh", [](double v) { return std::tanh(v); }},
    {"exp", [](double v) { return std::exp(v); }},
    {"ln", [](double v) { return std::log(v); }},
    {"log", [](double v) { return std::log10(v); }},
    {"log2", [](double v) { return std::log2(v); }},
    {"log10", [](double v) { return std::log10(v); }},
    {"sqrt", [](double v) { return std::sqrt(v); }},
    {"abs", [](double v) { return std::fabs(v); }},
    // A zero keeps its sign and a NaN stays NaN.
    {"sign", [](double v) { return v > 0   ? 1.0
                                   : v < 0 ? -1.0
                                           : v; }},
}};

// Any NaN among the arguments makes the result NaN, so a point outside the
// domain of one argument has no value.
double least(const double* values, int count) {
    double r = values[0];
    for (int i = 1; i < count; ++i) r = std::isnan(values[i]) || values[i] < r ? values[i] : r;
    return r;
}
double greatest(const double* values, int count) {
    double r = values[0];
    for (int i = 1; i < count; ++i) r = std::isnan(values[i]) || values[i] > r ? values[i] : r;
    return r;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) { return isLetter(c) || isDigit(c); }

// Everything the grammar is made of. Anything else is refused before the
// parser sees it: its other operators (comparisons, assignment, the
// conditional) are no part of what we offer.
bool isAllowed(char c) {
    constexpr std::string_view signs = ".+-*/^(),";
    return isNameChar(c) || isBlank(c) || signs.find(c) != std::string_view::npos;
}

// The whole character that begins at byte `at`.
std::string_view characterAt(std::string_view text, std::size_t at) {
    return text.substr(at, characterBytes(text, at));
}

// What the user typed, quoted in a reason: a short excerpt of it.
std::string quoted(std::string_view s) { return fillIn(trText("Expression", "„%1”"), {excerpt(s, 40)}); }

bool isOwnFunctionName(std::string_view name) {
    const std::span<const std::string_view> names = ownFunctionNames();
    return std::ranges::find(names, name) != names.end();
}

// Whether the parenthesis at `open` holds a function's arguments: a name
// that starts with a letter stands before it.
bool followsName(std::string_view text, std::size_t open) {
    std::size_t end = open;
    while (end > 0 && isBlank(text[end - 1])) --end;
    std::size_t begin = end;
    while (begin > 0 && isNameChar(text[begin - 1])) --begin;
    return begin < end && isLetter(text[begin]);
}

// The name or number that begins at `at`.
std::string_view wordAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && (isNameChar(text[end]) || text[end] == '.')) ++end;
    return text.substr(at, end - at);
}

char nextNonBlank(std::string_view text, std::size_t from) {
    while (from < text.size() && isBlank(text[from])) ++from;
    return from < text.size() ? text[from] : '\0';
}

char previousNonBlank(std::string_view text, std::size_t before) {
    while (before > 0 && isBlank(text[before - 1])) --before;
    return before > 0 ? text[before - 1] : '\0';
}

struct Refusal {
    std::string reason;
    std::size_t at;  // bytes into the trimmed text
    bool atEnd = false;
};

Refusal unknownWord(std::string_view text, std::size_t at, std::string_view word) {
    if (isLetter(word.front())) {
        if (isOwnFunctionName(word)) {
            return {fillIn(trText("Expression", "Po nazwie funkcji %1 potrzebny jest nawias, na przykład %2(x)"),
                           {quoted(word), word}),
                    at};
        }
        if (nextNonBlank(text, at + word.size()) == '(')
            return {fillIn(trText("Expression", "Nieznana funkcja %1"), {quoted(word)}), at};
        return {fillIn(trText("Expression", "Nieznana nazwa %1: zmienna to x"), {quoted(word)}), at};
    }
    // A number the parser could not take: one beyond the range of doubles,
    // or a malformed one such as "2e".
    double value = 0;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), value);
    if (r.ec == std::errc::result_out_of_range && r.ptr == word.data() + word.size()) {
        return {fillIn(trText("Expression", "Liczba %1 jest poza zakresem"), {quoted(word)}), at};
    }
    return {fillIn(trText("Expression", "Niepoprawna liczba %1"), {quoted(word)}), at};
}

// The parser's error codes as Polish reasons; its English text is the
// fallback for a code that a text of our grammar should never bring.
Refusal explain(const mu::ParserError& e, std::string_view text) {
    const std::size_t pos = e.GetPos() < 0 ? text.size() : std::min<std::size_t>(e.GetPos(), text.size());
    const std::string& token = e.GetToken();
    switch (e.GetCode()) {
        case mu::ecUNEXPECTED_OPERATOR:
            if (token == "*" && pos > 0 && text[pos - 1] == '*') {
                return {trText("Expression", "Potęgę pisz znakiem ^, na przykład x^2, nie **"), pos - 1};
            }
            // A sign that may only stand once (the second of "--x") is
            // refused as a unary sign, whose place the parser gives after it.
            if ((token == "-" || token == "+") && pos >= token.size()) {
                return {fillIn(trText("Expression", "Nieoczekiwany znak działania %1"), {quoted(token)}),
                        pos - token.size()};
            }
            return {fillIn(trText("Expression", "Nieoczekiwany znak działania %1"), {quoted(token)}), pos};
        case mu::ecUNASSIGNABLE_TOKEN: {
            const std::string_view word = wordAt(text, pos);
            if (!word.empty()) return unknownWord(text, pos, word);
            return {fillIn(trText("Expression", "Niezrozumiały zapis %1"), {quoted(token)}), pos};
        }
        case mu::ecUNEXPECTED_EOF: return {trText("Expression", "Nieoczekiwany koniec wyrażenia"), text.size(), true};
        case mu::ecUNEXPECTED_ARG_SEP: return {trText("Expression", "Nieoczekiwany przecinek"), pos};
        case mu::ecUNEXPECTED_ARG:
            return {fillIn(trText("Expression", "Nieoczekiwany argument %1"), {quoted(token)}), pos};
        case mu::ecUNEXPECTED_VAL:
            return {fillIn(trText("Expression", "Brak znaku działania przed liczbą %1"), {quoted(wordAt(text, pos))}),
                    pos};
        case mu::ecUNEXPECTED_VAR: {
            const char before = previousNonBlank(text, pos);
            if (isDigit(before) || before == '.' || before == ')') {
                return {fillIn(trText("Expression",
                                      "Brak znaku mnożenia przed %1: mnożenie pisz gwiazdką, na przykład 2*x"),
                               {quoted(token)}),
                        pos};
            }
            return {fillIn(trText("Expression", "Brak znaku działania przed %1"), {quoted(token)}), pos};
        }
        case mu::ecUNEXPECTED_PARENS:
            if (token == "(") return {trText("Expression", "Brak znaku działania przed nawiasem"), pos};
            if (previousNonBlank(text, pos) == '(') return {trText("Expression", "Pusty nawias"), pos};
            return {trText("Expression", "Nieoczekiwany nawias zamykający"), pos};
        case mu::ecMISSING_PARENS: return {trText("Expression", "Brak nawiasu zamykającego"), text.size(), true};
        case mu::ecUNEXPECTED_FUN:
            return {fillIn(trText("Expression", "Brak znaku działania przed funkcją %1"), {quoted(token)}), pos};
        case mu::ecTOO_MANY_PARAMS:
        case mu::ecTOO_FEW_PARAMS: {
            // The parser points past the call; the name is more use.
            const std::size_t name = text.rfind(token, pos);
            const std::size_t at = name == std::string_view::npos ? pos : name;
            if (e.GetCode() == mu::ecTOO_FEW_PARAMS)
                return {fillIn(trText("Expression", "Za mało argumentów funkcji %1"), {quoted(token)}), at};
            return {fillIn(trText("Expression",
                                  "Za dużo argumentów funkcji %1: ułamki pisz z kropką dziesiętną, na przykład 1.5"),
                           {quoted(token)}),
                    at};
        }
        case mu::ecEXPRESSION_TOO_LONG:
        case mu::ecIDENTIFIER_TOO_LONG: return {trText("Expression", "Wyrażenie jest za długie"), pos};
        case mu::ecINVALID_CHARACTERS_FOUND: return {trText("Expression", "Niedozwolony znak"), pos};
        case mu::ecINTERNAL_ERROR:
            // The parser's word for a text that ends in a sign ("x+-").
            if (const char last = previousNonBlank(text, text.size()); last == '-' || last == '+') {
                return {trText("Expression", "Nieoczekiwany koniec wyrażenia"), text.size(), true};
            }
            return {e.GetMsg(), pos};
        default: return {e.GetMsg(), pos};
    }
}

}  // namespace

struct Expression::Compiled {
    Compiled() {
        // Folding constants would make algebraically equal texts differ:
        // x*0.5*exp(1000) multiplied an offset of 0 by the folded infinity
        // into NaN everywhere, where x*exp(1000)*0.5 is the infinity.
        parser.EnableOptimizer(false);
        parser.DefineVar("x", &x);
        parser.ClearFun();
        parser.ClearConst();
        for (const UnaryFunction& f : unaryFunctions) parser.DefineFun(std::string(f.name), f.function);
        parser.DefineFun("min", least);
        parser.DefineFun("max", greatest);
        parser.DefineConst("pi", std::numbers::pi);
        parser.DefineConst("e", std::numbers::e);
    }
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;

    // The parser holds the address of x.
    double x = 0;
    mu::Parser parser;
};

std::string describe(const ExpressionError& error) {
    if (error.atEnd) return error.reason;
    return error.reason + fillIn(trText("Expression", " (znak %1)"), {std::to_string(error.position + 1)});
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::span<const std::string_view> ownFunctionNames() {
    static const auto names = [] {
        std::array<std::string_view, unaryFunctions.size() + 2> all{};
        for (std::size_t i = 0; i < unaryFunctions.size(); ++i) all[i] = unaryFunctions[i].name;
        all[unaryFunctions.size()] = "min";
        all[unaryFunctions.size() + 1] = "max";
        return all;
    }();
    return names;
}

std::optional<Expression> Expression::parse(std::string_view typed, ExpressionError& error) {
    const std::string_view text = trimBlanks(typed);
    // Positions are reported in the text as typed, blanks included.
    const std::size_t begin = static_cast<std::size_t>(text.data() - typed.data());
    auto refuse = [&](const Refusal& r) -> std::optional<Expression> {
        error = {r.reason, characterCount(typed, begin + std::min(r.at, text.size())), r.atEnd};
        return std::nullopt;
    };

    if (text.empty()) return refuse({trText("Expression", "Wpisz wyrażenie, na przykład x^3-2*x-5"), 0, true});
    // Counted as the user sees it: a run of stray bytes is as long as it shows.
    if (characterCount(text) > maxExpressionLength) {
        return refuse({fillIn(trText("Expression", "Wyrażenie jest dłuższe niż %1 znaków"),
                              {std::to_string(maxExpressionLength)}),
                       byteOfCharacter(text, maxExpressionLength)});
    }

    // What the parser would take in a way a student does not mean: a
    // comma outside a function's arguments separates two values, of which
    // the last one counts, so "1,5*x" would silently be 5*x.
    std::vector<bool> functionParens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!isAllowed(c))
            return refuse({fillIn(trText("Expression", "Niedozwolony znak %1"), {quoted(characterAt(text, i))}), i});
        if (c == '(') {
            functionParens.push_back(followsName(text, i));
        } else if (c == ')') {
            if (!functionParens.empty()) functionParens.pop_back();
        } else if (c == ',' && (functionParens.empty() || !functionParens.back())) {
            return refuse(
                {trText("Expression",
                        "Przecinek poza argumentami funkcji: ułamki pisz z kropką dziesiętną, na przykład 1.5"),
                 i});
        }
    }

    auto compiled = std::make_shared<Compiled>();
    try {
        compiled->parser.SetExpr(std::string(text));
        // The parser reads the text at its first evaluation.
        (void)compiled->parser.Eval();
        if (compiled->parser.GetNumResults() != 1) {
            return refuse({trText("Expression", "Wyrażenie musi dawać jedną wartość"), 0});
        }
    } catch (const mu::ParserError& e) {
        return refuse(explain(e, text));
    }
    return Expression(std::string(text), std::move(compiled));
}

Expression::Expression(std::string text, std::shared_ptr<Compiled> compiled)
    : text_(std::move(text)), compiled_(std::move(compiled)) {}
Expression::Expression(const Expression&) = default;
Expression& Expression::operator=(const Expression&) = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

double Expression::evaluate(float x) const { return evaluateInDouble(x); }

double Expression::evaluateInDouble(double x) const {
    compiled_->x = x;
    try {
        return compiled_->parser.Eval();
    } catch (const mu::ParserError&) {
        // Not thrown for a text that evaluated once; should it ever be,
        // the point has no value.
        return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace kalmerostin
