// The open methods (secant, Newton, Steffensen) and the derivative formula
// Newton's method evaluates: the formulas GiNaC gives in our grammar, the
// first steps against hand-worked values, and every way a run stops
// without an answer.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "derivative.h"
#include "false_position.h"
#include "function_catalogue.h"
#include "open_methods.h"
#include "translation.h"

namespace kalmerostin {
namespace {

Expression parsed(std::string_view text) {
    ExpressionError error;
    std::optional<Expression> e = Expression::parse(text, error);
    EXPECT_TRUE(e) << text;
    return *e;
}

TEST(Derivative, FormulasAreSimplifiedAndWrittenInOurGrammar) {
    struct Case {
        std::string_view f, derivative;
    };
    const Case cases[] = {
        {"x^3-2*x-5", "3*x^2-2"},
        {"x*x-4", "2*x"},
        {"x*x*x+5*x*x-2*x-4", "3*x^2+10*x-2"},
        {"3*sin(x*x)+2*cos(x)", "6*x*cos(x^2)-2*sin(x)"},
        {"atan(x)", "1/(x^2+1)"},
        // log is to base 10 and ln the natural logarithm, in both directions.
        {"log(x)", "1/(x*ln(10))"},
        {"ln(x)", "1/x"},
        {"sqrt(x)", "1/(2*sqrt(x))"},
        {"2^3^x", "2^(3^x)*3^x*ln(2)*ln(3)"},
        {"-x^2", "-2*x"},
        {"0.3*x^2", "0.6*x"},
        {"e^x+pi", "e^x"},
        {"abs(x-1)", "sign(x-1)"},
        {"7", "0"},
    };
    for (const Case& c : cases) {
        DerivativeProblem problem;
        const std::optional<Derivative> d = Derivative::of(c.f, problem);
        ASSERT_TRUE(d) << c.f << ": " << describe(problem);
        EXPECT_EQ(d->text(), c.derivative) << c.f;
    }
}

// The formula is read back by the expression reader, so it is evaluated
// as a function is; compared with a central difference at a few points.
TEST(Derivative, ValuesMatchTheSlopeOfTheFunction) {
    const char* const texts[] = {"x^3-2*x-5",
                                 "2*sin(x*x*x)-cos(x*x)+5*cos(x)",
                                 "log(x)*x",
                                 "log2(x)+tanh(x)",
                                 "x^x",
                                 "asin(x/4)+acos(x/5)",
                                 "exp(-x)/x",
                                 "min(x^2,3-x)",
                                 "max(x,2,x^3)/x",
                                 "sinh(x)*cosh(x)-tan(x)"};
    for (const char* text : texts) {
        DerivativeProblem problem;
        const std::optional<Derivative> d = Derivative::of(text, problem);
        ASSERT_TRUE(d) << text << ": " << describe(problem);
        const Expression f = parsed(text);
        for (const double x : {0.3, 1.1, 2.7}) {
            const double h = 1e-6;
            const double slope = (f.evaluateInDouble(x + h) - f.evaluateInDouble(x - h)) / (2 * h);
            EXPECT_NEAR((*d)(static_cast<float>(x)), slope, 1e-4 * (1 + std::fabs(slope)))
                << text << " at " << x << ": f'(x) = " << d->text();
        }
    }
}

TEST(Derivative, KinksAreWhereAnArgumentOfAbsSignMinOrMaxVanishes) {
    DerivativeProblem problem;
    const std::optional<Derivative> d = Derivative::of("abs(x-1)+min(x,3)+sign(x+2)", problem);
    ASSERT_TRUE(d);
    for (const float x : {1.0f, 3.0f, -2.0f}) EXPECT_TRUE(d->atKink(x)) << x;
    for (const float x : {0.0f, 1.5f, 4.0f}) EXPECT_FALSE(d->atKink(x)) << x;
    const std::optional<Derivative> smooth = Derivative::of("x^2", problem);
    EXPECT_FALSE(smooth->atKink(0));
}

TEST(Derivative, TheCatalogueGivesTheBuiltInFunctionsTheirs) {
    const FunctionCatalogue catalogue;
    const char* const expected[] = {"2*x", "3*x^2+10*x-2", "cos(x)", "6*x*cos(x^2)-2*sin(x)",
                                    "6*x^2*cos(x^3)+2*x*sin(x^2)-5*sin(x)"};
    for (int i = 1; i <= functionCount; ++i) {
        const Function f = catalogue.withDerivative(i);
        ASSERT_TRUE(f.derivative()) << i;
        EXPECT_EQ(f.derivative()->text(), expected[i - 1]) << i;
        EXPECT_EQ(derivativeLine(*f.derivative()), "f'(x) = " + std::string(expected[i - 1]));
    }
}

std::string marked(const char*, const char* source) { return "[" + std::string(source) + "]"; }

// Why an expression has no derivative is worded whenever it is asked for,
// so a change of language after the first Newton's run is followed, though
// the algebra runs once.
TEST(Derivative, WhyThereIsNoneFollowsTheLanguage) {
    FunctionCatalogue catalogue;
    bool added = false;
    // GiNaC writes sqrt(-1) as the imaginary unit, which has no place in a real formula.
    const int index = catalogue.add(parsed("sqrt(-1)*x"), added);
    std::string problem;
    EXPECT_FALSE(catalogue.withDerivative(index, &problem).derivative());
    EXPECT_EQ(problem, "Dla tego wyrażenia nie udało się wyznaczyć wzoru pochodnej.");
    setTextTranslator(&marked);
    EXPECT_FALSE(catalogue.withDerivative(index, &problem).derivative());
    setTextTranslator(nullptr);
    EXPECT_EQ(problem, "[Dla tego wyrażenia nie udało się wyznaczyć wzoru pochodnej.]");
    // A function that has one has no problem to tell.
    problem = "stale";
    EXPECT_TRUE(catalogue.withDerivative(1, &problem).derivative());
    EXPECT_EQ(problem, "");

    // A formula the reader cannot read back is read again for its reason.
    const DerivativeProblem unread{DerivativeProblem::Kind::NotReadBack, "2*foo(x)"};
    EXPECT_EQ(describe(unread), "Nie udało się zapisać wzoru pochodnej: Nieznana funkcja „foo” (znak 3)");
    setTextTranslator(&marked);
    const std::string again = describe(unread);
    setTextTranslator(nullptr);
    EXPECT_EQ(again.rfind("[Nie udało się zapisać wzoru pochodnej: ", 0), 0u) << again;
    EXPECT_NE(again.find("[Nieznana funkcja "), std::string::npos) << again;
}

struct OpenRun {
    std::vector<float> points;
    RunResult result;
};

OpenRun run(const Function& f, Method method, float x0, float x1, float precision = 1e-6f) {
    OpenRun r;
    r.result = runSteps(
        f, x0, x1, precision, true, 1,
        [&](std::int32_t, float, float, const StepResult& s) { r.points.push_back(s.point); }, method, {},
        DeadEnds::Stop);
    return r;
}

class OpenMethods : public testing::Test {
protected:
    FunctionCatalogue catalogue;
    Function own(std::string_view text) {
        bool added = false;
        return catalogue.withDerivative(catalogue.add(parsed(text), added));
    }
};

// Newton on x^3-2x-5 from 4, worked by hand:
// x1 = 4 − 51/46 = 2.8913043, x2 = 2.3112228, x3 = 2.1168..., x4 = 2.0948...
// The secant method's first point is false position's.
TEST_F(OpenMethods, FirstStepsAgreeWithTheHand) {
    const Function f = own("x^3-2*x-5");
    const OpenRun newton = run(f, Method::Newton, 4, 5);
    ASSERT_GE(newton.points.size(), 4u);
    EXPECT_NEAR(newton.points[0], 2.8913043, 1e-6);
    EXPECT_NEAR(newton.points[1], 2.3112228, 1e-6);
    EXPECT_EQ(newton.result.outcome, RunOutcome::Converged);
    EXPECT_NEAR(newton.result.estimate, 2.0945515, 1e-6);

    const StepResult secant = falsePositionStep(f, 1, 3, 1e-6f, Method::Secant);
    const StepResult falsePosition = falsePositionStep(f, 1, 3, 1e-6f, Method::RegulaFalsi);
    EXPECT_EQ(secant.point, falsePosition.point);
    ASSERT_TRUE(secant.open);
    EXPECT_EQ(secant.open->from, 3.0f);
    // It goes on from its last two points, not from a bracket.
    EXPECT_EQ(secant.nextStart, 3.0f);
    EXPECT_EQ(secant.nextEnd, secant.point);

    for (const Method m : {Method::Secant, Method::Newton, Method::Steffensen}) {
        const OpenRun r = run(f, m, 1.5f, 2.5f);
        EXPECT_EQ(r.result.outcome, RunOutcome::Converged) << methodId(m);
        EXPECT_NEAR(r.result.estimate, 2.0945515, 1e-5) << methodId(m);
    }
}

TEST_F(OpenMethods, NoSignChangeIsNeeded) {
    // Both starting points right of the zero 2 of x*x-4, with the same
    // sign; the points approach it from outside the interval, which is no
    // escape.
    for (const Method m : {Method::Secant, Method::Newton, Method::Steffensen}) {
        const OpenRun r = run(catalogue.withDerivative(1), m, 3, 4);
        EXPECT_EQ(r.result.outcome, RunOutcome::Converged) << methodId(m);
        EXPECT_NEAR(r.result.estimate, 2, 1e-6) << methodId(m);
    }
}

TEST_F(OpenMethods, RunawaysEndWithTheirReason) {
    struct Case {
        std::string_view name, f;
        Method method;
        float x0, x1;
        RunOutcome outcome;
    };
    const Case cases[] = {
        // 0, 1, 0, 1, ...: f(0) = 2, f'(0) = −2; f(1) = 1, f'(1) = 1.
        {"cycle", "x^3-2*x+2", Method::Newton, 0, 1, RunOutcome::Cycle},
        // Each tangent lands farther out on the other side, |f| grows towards π/2.
        {"atan diverges", "atan(x)", Method::Newton, 1.5f, 2, RunOutcome::Diverged},
        // x·e^(−x) falls towards 0 to the right of 1: the points walk away.
        {"escape", "x*exp(-x)", Method::Newton, 2, 3, RunOutcome::Escaped},
        {"horizontal tangent", "x^2-1", Method::Newton, 0, 1, RunOutcome::HorizontalTangent},
        {"horizontal chord", "x^2-1", Method::Secant, -3, 3, RunOutcome::HorizontalTangent},
        {"kink", "abs(x-1)-0.5", Method::Newton, 1, 2, RunOutcome::AtKink},
        {"no finite derivative", "x^(1/3)-1", Method::Newton, 0, 2, RunOutcome::NoDerivative},
        // Past the floats in one step: a tangent nearly level.
        {"beyond the floats", "1e-40*x+1", Method::Newton, 0, 1, RunOutcome::Diverged},
        // The chord through (4, 1) and (9, 2) meets the axis at −1.
        {"no value", "sqrt(x)-1", Method::Secant, 4, 9, RunOutcome::NoValue},
    };
    for (const Case& c : cases) {
        const OpenRun r = run(own(c.f), c.method, c.x0, c.x1);
        EXPECT_EQ(r.result.outcome, c.outcome) << c.name << " after " << r.points.size() << " steps";
        EXPECT_LT(r.points.size(), 20u) << c.name;
    }
}

// f(0)·3 is beyond the doubles' floats as false position rounds it; the
// secant's zero at 1 is not.
TEST_F(OpenMethods, TheSecantsZeroSurvivesValuesNearTheTopOfTheFloats) {
    const OpenRun r = run(own("1e300*(x-1)"), Method::Secant, 0, 3);
    EXPECT_EQ(r.result.outcome, RunOutcome::Converged);
    EXPECT_EQ(r.result.estimate, 1.0f);
}

TEST_F(OpenMethods, NewtonsCycleIsSeenWhereItCloses) {
    const OpenRun r = run(own("x^3-2*x+2"), Method::Newton, 0, 1);
    EXPECT_EQ(r.points, (std::vector<float>{1, 0}));
    EXPECT_EQ(r.result.outcome, RunOutcome::Cycle);
}

TEST_F(OpenMethods, NewtonWithoutAFormulaSaysSo) {
    const OpenRun r = run(Function(1), Method::Newton, 3, 4);
    EXPECT_EQ(r.result.outcome, RunOutcome::NoDerivative);
    EXPECT_EQ(r.points.size(), 1u);
    EXPECT_TRUE(std::isnan(r.points[0]));
}

TEST_F(OpenMethods, OneStepPerPressGoesOnWhereTheLastLeftOff) {
    const Function f = own("x^3-2*x-5");
    const OpenRun whole = run(f, Method::Secant, 1, 3);
    float a = 1, b = 3;
    MethodState state;
    std::vector<float> points;
    for (std::int32_t row = 1; row <= 50; ++row) {
        const RunResult r = runSteps(
            f, a, b, 1e-6f, false, row,
            [&](std::int32_t, float, float, const StepResult& s) { points.push_back(s.point); }, Method::Secant, state,
            DeadEnds::Stop);
        if (r.outcome != RunOutcome::NotConverged) break;
        a = r.bracketStart;
        b = r.bracketEnd;
        state = r.state;
    }
    EXPECT_EQ(points, whole.points);
}

}  // namespace
}  // namespace kalmerostin
