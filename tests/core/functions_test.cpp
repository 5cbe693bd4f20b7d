#include "builtin_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "function_catalogue.h"

namespace kalmerostin {
namespace {

struct ValueCase {
    const char* name;
    int index;
    float x;
    double expected;
};

// Points where each function's value is exact, so any slip in the formula
// (a sign, a coefficient, a swapped sine and cosine) shows.
const std::vector<ValueCase> exactValues = {
    {"square_at_root", 1, 2.0f, 0.0},        {"square_at_0", 1, 0.0f, -4.0},   {"square_at_5", 1, 5.0f, 21.0},
    {"square_at_minus_5", 1, -5.0f, 21.0},   {"cubic_at_root", 2, 1.0f, 0.0},  {"cubic_at_0", 2, 0.0f, -4.0},
    {"cubic_at_minus_5", 2, -5.0f, 6.0},     {"cubic_at_5", 2, 5.0f, 236.0},   {"sine_at_0", 3, 0.0f, 0.0},
    {"sines_and_cosine_at_0", 4, 0.0f, 2.0}, {"cube_sine_at_0", 5, 0.0f, 4.0},
};

TEST(Evaluate, ExactValues) {
    for (const auto& c : exactValues) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evaluate(c.x, c.index), c.expected);
    }
}

// Away from the easy points, against the textbook form of each function:
// catches a wrong term that happens to vanish at 0.
TEST(Evaluate, MatchesTextbookFormsAwayFromZero) {
    for (float x : {-2.7f, -1.3f, 0.4f, 1.1f, 2.9f}) {
        SCOPED_TRACE(x);
        const double d = x;
        EXPECT_NEAR(evaluate(x, 1), d * d - 4, 1e-12);
        EXPECT_NEAR(evaluate(x, 2), std::pow(d, 3) + 5 * d * d - 2 * d - 4, 1e-12);
        EXPECT_NEAR(evaluate(x, 3), std::sin(d), 1e-15);
        EXPECT_NEAR(evaluate(x, 4), 3 * std::sin(d * d) + 2 * std::cos(d), 1e-12);
        EXPECT_NEAR(evaluate(x, 5), 2 * std::sin(std::pow(d, 3)) - std::cos(d * d) + 5 * std::cos(d), 1e-12);
    }
}

// The cubic's value depends on the order of its operations in the last
// bits: ((x + 5) x) x - (x + x) - 4, not x^3 + 5x^2 - 2x - 4 term by term.
TEST(Evaluate, CubicKeepsTheCatalogueOrderOfOperations) {
    EXPECT_EQ(evaluate(-0x1.29295ep+3f, 2), -0x1.630ed9a16c109p+8);
    EXPECT_EQ(evaluate(-0x1.28b924p+3f, 2), -0x1.60d1563e65005p+8);
}

// The argument is the float the user's 0.1 became, slightly above 0.1, and
// the arithmetic is double on that float: not the double result for 0.1.
// x*x is then slightly above 0.01, so the value lies just above -3.99.
TEST(Evaluate, WorksOnTheSinglePrecisionArgument) {
    const double x = 0.1f;
    const double value = evaluate(0.1f, 1);
    EXPECT_EQ(value, x * x - 4.0);
    EXPECT_GT(value, -3.99);
    EXPECT_LT(value, -3.99 + 1e-9);
    EXPECT_NE(value, 0.1 * 0.1 - 4.0);
    EXPECT_NE(value, static_cast<double>(static_cast<float>(value)));  // not rounded to float on the way out
}

// The largest float cubed is about 4e115: far inside double, so every
// function stays finite over the whole float range.
TEST(Evaluate, FiniteForEveryFiniteArgument) {
    const float args[] = {std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::min(),
                          1e20f,
                          -1e20f,
                          0.0f,
                          -0.0f};
    for (int index = 1; index <= functionCount; ++index) {
        for (float x : args) {
            SCOPED_TRACE(testing::Message() << "index " << index << " at " << x);
            EXPECT_TRUE(std::isfinite(evaluate(x, index)));
        }
    }
}

TEST(Evaluate, NoFunctionEntryIsOne) {
    for (float x : {0.0f, -0.0f, -3.0f, 7.5f, 1e30f}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(evaluate(x, 0), 1.0);
    }
}

TEST(FunctionLabel, CatalogueTextsInComboOrder) {
    ASSERT_EQ(functionCount, 5);
    EXPECT_EQ(functionLabel(1), "f(x) = x*x-4");
    EXPECT_EQ(functionLabel(2), "f(x) = x*x*x+5*x*x-2*x-4");
    EXPECT_EQ(functionLabel(3), "f(x) = sin(x)");
    EXPECT_EQ(functionLabel(4), "f(x) = 3*sin(x*x)+2*cos(x)");
    EXPECT_EQ(functionLabel(5), "f(x) = 2*sin(x*x*x)-cos(x*x)+5*cos(x)");
}

TEST(FunctionLabel, NoLabelOutsideTheCatalogue) {
    for (int index : {0, -1, 6, 10}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(functionLabel(index).empty());
    }
}

TEST(FunctionLabel, LookedUpByTheWholeTextOrByItsBeginning) {
    const FunctionCatalogue builtIn;
    EXPECT_EQ(builtIn.withLabel("f(x) = sin(x)"), 3);
    EXPECT_EQ(builtIn.withLabel("f(x) = x*x*x+5*x*x-2*x-4"), 2);
    // The whole text, byte for byte.
    for (const char* other : {"", "f(x) = x*x", "F(X) = SIN(X)", "f(x) = sin(x) ", "f(x) = x*x-4 "}) {
        EXPECT_EQ(builtIn.withLabel(other), 0) << other;
    }

    // The first label that begins with the text, compared without case.
    const std::pair<const char*, int> prefixes[] = {
        {"f(x) = x*x*x+5*x*x-2*x-4", 2},
        {"F(X) = SIN(X)", 3},
        {"f(x) = 3", 4},
        {"f(x) =", 1},  // every label starts so: the first one wins
        {"nothing like it", 0},
        {"", 0},
    };
    for (const auto& [text, index] : prefixes) EXPECT_EQ(builtIn.forWriteBack(text), index) << text;
}

}  // namespace
}  // namespace kalmerostin
