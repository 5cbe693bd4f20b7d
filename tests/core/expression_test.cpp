// Own functions: what an expression means, where muparser's own reading
// would surprise a student, and the reasons a text is refused.

#include "expression.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "builtin_functions.h"
#include "function_catalogue.h"

namespace kalmerostin {
namespace {

Expression parsed(std::string_view text) {
    ExpressionError error;
    std::optional<Expression> e = Expression::parse(text, error);
    if (!e) ADD_FAILURE() << text << ": " << describe(error);
    return e ? std::move(*e) : *Expression::parse("0", error);
}

std::optional<ExpressionError> refusal(std::string_view text) {
    ExpressionError error;
    if (Expression::parse(text, error)) return std::nullopt;
    return error;
}

TEST(Expression, MeansWhatASchoolBookMeans) {
    const double pi = std::acos(-1.0);
    const struct {
        const char* text;
        float x;
        double value;
    } cases[] = {
        {"x^3-2*x-5", 2, -1},  {"-x^2", 3, -9},  // the power binds more tightly than the minus
        {"2^3^2", 0, 512},                       // and from the right
        {"-2^2", 0, -4},       {"+x", 2, 2},
        {"(x+1)*(x-1)", 3, 8}, {"x/4/2", 16, 2},
        {"log(100)", 0, 2},                      // base 10, as Polish schools read log
        {"log10(1000)", 0, 3}, {"ln(e)", 0, 1},  // the natural one
        {"log2(8)", 0, 3},     {"exp(0)", 0, 1},
        {"sqrt(x)", 16, 4},    {"abs(x)", -2.5f, 2.5},
        {"sign(x)", -3, -1},   {"sign(x)", 0, 0},
        {"min(3,x,5)", 1, 1},  {"max(1, x)", 4, 4},
        {"min(1,5)", 0, 1},  // a comma between arguments is no decimal comma
        {"sin(pi/2)", 0, 1},   {"cos(0)+tan(0)+sinh(0)+tanh(0)", 0, 1},
        {"cosh(0)", 0, 1},     {"asin(1)*2", 0, pi},
        {"acos(-1)", 0, pi},   {"atan(1)*4", 0, pi},
        {"pi", 0, pi},         {".5*x + 2e-3*x + 1.5E1", 2, 1.004 + 15},
        {"7", 123, 7},  // a constant function needs no x
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(parsed(c.text).evaluate(c.x), c.value, 1e-12);
    }
}

// Each name the help lists is a function the parser knows, and no other
// name of muparser's own catalogue is.
TEST(Expression, OffersExactlyTheListedFunctions) {
    for (const std::string_view name : ownFunctionNames()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(refusal(std::string(name) + "(x)"));
    }
    EXPECT_EQ(ownFunctionNames().size(), 19u);
    for (const char* other : {"rint(x)", "sum(x,1)", "avg(x,1)", "asinh(x)", "_pi*x", "_e"}) {
        EXPECT_TRUE(refusal(other)) << other;
    }
}

TEST(Expression, ComputesInDoubleOnTheSinglePrecisionArgument) {
    const Expression e = parsed("x*x-4");
    EXPECT_EQ(e.evaluate(0.1f), evaluate(0.1f, 1));
    EXPECT_NE(e.evaluate(0.1f), 0.1 * 0.1 - 4.0);
    const Expression third = parsed("x/3");
    EXPECT_EQ(third.evaluate(1.0f), 1.0 / 3.0);  // not rounded to float on the way out
}

TEST(Expression, OutsideTheDomainIsNaNAndAnOverflowInfinite) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(parsed("sqrt(x)").evaluate(-1)));
    EXPECT_TRUE(std::isnan(parsed("ln(x)").evaluate(-1)));
    EXPECT_TRUE(std::isnan(parsed("asin(x)").evaluate(2)));
    EXPECT_TRUE(std::isnan(parsed("min(sqrt(x), 1)").evaluate(-1)));
    EXPECT_TRUE(std::isnan(parsed("max(1, sqrt(x))").evaluate(-1)));
    EXPECT_EQ(parsed("ln(x)").evaluate(0), -inf);
    EXPECT_EQ(parsed("1/x").evaluate(0), inf);
    EXPECT_EQ(parsed("exp(x)").evaluate(1000), inf);
    EXPECT_EQ(parsed("1e308*x").evaluate(10), inf);
}

TEST(Expression, KeepsTheTextWithoutItsOuterBlanks) { EXPECT_EQ(parsed(" \t x*x - 4 \t").text(), "x*x - 4"); }

TEST(Expression, RefusesWithAReasonAndThePlace) {
    const struct {
        const char* text;
        const char* message;  // describe(): the reason, the 1-based character unless at the end
        std::size_t position;
    } cases[] = {
        {"1,5*x", "Przecinek poza argumentami funkcji: ułamki pisz z kropką dziesiętną, na przykład 1.5 (znak 2)", 1},
        {"(1,5)*x", "Przecinek poza argumentami funkcji: ułamki pisz z kropką dziesiętną, na przykład 1.5 (znak 3)", 2},
        {"sin(1,5)", "Za dużo argumentów funkcji „sin”: ułamki pisz z kropką dziesiętną, na przykład 1.5 (znak 1)", 0},
        {"2x", "Brak znaku mnożenia przed „x”: mnożenie pisz gwiazdką, na przykład 2*x (znak 2)", 1},
        {"(x+1)x", "Brak znaku mnożenia przed „x”: mnożenie pisz gwiazdką, na przykład 2*x (znak 6)", 5},
        {"sin x", "Po nazwie funkcji „sin” potrzebny jest nawias, na przykład sin(x) (znak 1)", 0},
        {"x**2", "Potęgę pisz znakiem ^, na przykład x^2, nie ** (znak 2)", 1},
        {"2*foo(x)", "Nieznana funkcja „foo” (znak 3)", 2},
        {"Sin(x)", "Nieznana funkcja „Sin” (znak 1)", 0},
        {"x+y", "Nieznana nazwa „y”: zmienna to x (znak 3)", 2},
        {"sin(x", "Brak nawiasu zamykającego", 5},
        {"x+", "Nieoczekiwany koniec wyrażenia", 2},
        {"x)", "Nieoczekiwany nawias zamykający (znak 2)", 1},
        {"()", "Pusty nawias (znak 2)", 1},
        {"x(2)", "Brak znaku działania przed nawiasem (znak 2)", 1},
        {"sin(x)cos(x)", "Brak znaku działania przed funkcją „cos” (znak 7)", 6},
        {"3 4", "Brak znaku działania przed liczbą „4” (znak 3)", 2},
        {"*x", "Nieoczekiwany znak działania „*” (znak 1)", 0},
        // A doubled sign: the place of the second one.
        {"--x", "Nieoczekiwany znak działania „-” (znak 2)", 1},
        {"x*--1", "Nieoczekiwany znak działania „-” (znak 4)", 3},
        {"x*-+-1", "Nieoczekiwany znak działania „+” (znak 4)", 3},
        {"- -x", "Nieoczekiwany znak działania „-” (znak 3)", 2},
        {"x+-", "Nieoczekiwany koniec wyrażenia", 3},
        {"-", "Nieoczekiwany koniec wyrażenia", 1},
        {"sin()", "Za mało argumentów funkcji „sin” (znak 1)", 0},
        {"2.5e*x", "Niepoprawna liczba „2.5e” (znak 1)", 0},
        {"1e400*x", "Liczba „1e400” jest poza zakresem (znak 1)", 0},
        // The parser's other operators are no part of the grammar.
        {"x=3", "Niedozwolony znak „=” (znak 2)", 1},
        {"x<2", "Niedozwolony znak „<” (znak 2)", 1},
        {"x>0?1:2", "Niedozwolony znak „>” (znak 2)", 1},
        {"x·2", "Niedozwolony znak „·” (znak 2)", 1},
        {"", "Wpisz wyrażenie, na przykład x^3-2*x-5", 0},
        {" \t ", "Wpisz wyrażenie, na przykład x^3-2*x-5", 3},
        // Places count characters of the text as typed, blanks and all.
        {"  2*foo(x)", "Nieznana funkcja „foo” (znak 5)", 4},
        {"ąę+x,", "Niedozwolony znak „ą” (znak 1)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto error = refusal(c.text);
        ASSERT_TRUE(error);
        EXPECT_EQ(describe(*error), c.message);
        EXPECT_EQ(error->position, c.position);
    }
}

TEST(Expression, AtMost256Characters) {
    std::string longest;
    for (int i = 0; i < 127; ++i) longest += "x+";
    longest += "10";
    ASSERT_EQ(longest.size(), maxExpressionLength);
    EXPECT_EQ(parsed(longest).evaluate(1), 137);
    EXPECT_EQ(parsed("  " + longest + "  ").text(), longest);  // the blanks around do not count

    const auto error = refusal(longest + "+x");
    ASSERT_TRUE(error);
    EXPECT_EQ(describe(*error), "Wyrażenie jest dłuższe niż 256 znaków (znak 257)");
    // Characters, not bytes: 255 x and a ż are 257 bytes but 256
    // characters, refused for the letter, not for the length.
    const auto letters = refusal(std::string(256, 'x').replace(0, 1, "ż"));
    ASSERT_TRUE(letters);
    EXPECT_EQ(letters->reason, "Niedozwolony znak „ż”");
    // A byte that is no part of a character is one character, as it shows:
    // a megabyte of them is over the limit, and no reason quotes more than
    // a short excerpt of what was typed.
    for (const std::string& stray : {std::string(1 << 20, '\x80'), "x+" + std::string(1 << 20, '\xBF'),
                                     std::string(300, 'a'), std::string(250, 'a')}) {
        const auto error = refusal(stray);
        ASSERT_TRUE(error);
        EXPECT_LE(describe(*error).size(), 140u) << describe(*error);
        if (stray.size() > 256) {
            EXPECT_EQ(error->position, 256u);
        }
    }
    const auto byte = refusal("x+\xC5");  // a letter's first byte alone
    ASSERT_TRUE(byte);
    EXPECT_EQ(describe(*byte), "Niedozwolony znak „\uFFFD” (znak 3)");
}

// The decimal point holds under a desktop language that writes a decimal
// comma (the Polish locale built for the tests).
TEST(Expression, ReadsADecimalPointUnderAPolishLocale) {
    // The desktop's language reaches a program through the C locale, which
    // Qt sets from the environment as it starts.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "pl_PL.UTF-8"), nullptr);
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const double value = parsed("1.5*x + 0.25").evaluate(2);
    const auto comma = refusal("1,5*x");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(value, 3.25);
    EXPECT_TRUE(comma);
}

TEST(FunctionCatalogue, TheFiveFirstEvaluatedAsBefore) {
    const FunctionCatalogue catalogue;
    EXPECT_EQ(catalogue.size(), functionCount);
    for (int index = 0; index <= functionCount + 1; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(catalogue.label(index), functionLabel(index));
        for (const float x : {-2.7f, 0.1f, 1.3f, 1e20f}) EXPECT_EQ(catalogue.function(index)(x), evaluate(x, index));
    }
}

TEST(FunctionCatalogue, OneItemPerLabelOwnOnesFromSix) {
    FunctionCatalogue catalogue;
    bool added = false;
    EXPECT_EQ(catalogue.add(parsed("x*x"), added), 6);
    EXPECT_TRUE(added);
    EXPECT_EQ(catalogue.label(6), "f(x) = x*x");
    EXPECT_EQ(catalogue.add(parsed("  x*x "), added), 6);  // the same text, the same item
    EXPECT_FALSE(added);
    EXPECT_EQ(catalogue.add(parsed("x * x"), added), 7);  // another text, another item
    EXPECT_TRUE(added);
    // A built-in's label is the built-in: it keeps its own order of operations.
    EXPECT_EQ(catalogue.add(parsed("x*x*x+5*x*x-2*x-4"), added), 2);
    EXPECT_FALSE(added);
    EXPECT_EQ(catalogue.size(), 7);
    EXPECT_EQ(catalogue.withLabel("f(x) = x * x"), 7);
    EXPECT_EQ(catalogue.withLabel("f(x) = x*x-4"), 1);
    EXPECT_EQ(catalogue.withLabel("f(x) = x"), 0);
    EXPECT_EQ(catalogue.function(7)(3), 9);
    EXPECT_EQ(catalogue.function(8)(3), 1);  // beyond the items: the no-function entry
    EXPECT_TRUE(catalogue.label(8).empty());

    // A function taken before more are added stays valid.
    const Function first = catalogue.function(6);
    for (int i = 0; i < 100; ++i) catalogue.add(parsed("x+" + std::to_string(i)), added);
    EXPECT_EQ(first(5), 25);
    EXPECT_EQ(catalogue.function(107)(1), 100);
}

// The exact label before any beginning: "x*x" is a beginning of the
// built-in "x*x-4", and an own "x*x-4*x" begins with "x*x-4".
TEST(FunctionCatalogue, WriteBackPrefersTheWholeLabel) {
    FunctionCatalogue catalogue;
    bool added = false;
    catalogue.add(parsed("x*x-4*x"), added);
    catalogue.add(parsed("x*x"), added);
    EXPECT_EQ(catalogue.forWriteBack("f(x) = x*x"), 7);
    EXPECT_EQ(catalogue.forWriteBack("f(x) = x*x-4"), 1);
    EXPECT_EQ(catalogue.forWriteBack("f(x) = x*x-4*x"), 6);
    // Otherwise the first beginning, without regard to case, as before.
    EXPECT_EQ(catalogue.forWriteBack("F(X) = SIN"), 3);
    EXPECT_EQ(catalogue.forWriteBack("f(x) = x*x-4*"), 6);
    EXPECT_EQ(catalogue.forWriteBack(""), 0);
    EXPECT_EQ(catalogue.forWriteBack("g(x)"), 0);
}

}  // namespace
}  // namespace kalmerostin
