// How good each step is: the reference zero against zeros known in closed
// form, the per-step values on the worked example by hand, the orders the
// methods reach, where each stop test holds, the warning for a stop by |f|
// far from the zero, and the CSV's new columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "expression.h"
#include "false_position.h"
#include "metrics_text.h"
#include "reference_zero.h"
#include "session.h"
#include "step_metrics.h"
#include "step_table_csv.h"

namespace kalmerostin {
namespace {

using test::Session;

Expression parsed(const char* text) {
    ExpressionError error;
    std::optional<Expression> e = Expression::parse(text, error);
    EXPECT_TRUE(e.has_value()) << text << ": " << describe(error);
    return std::move(*e);
}

// A whole automatic run of `method` from the interval, as the comparison
// runs it, with its metrics.
struct MethodRun {
    StepTable steps;
    RunMetrics metrics;
};

std::vector<StepMetrics> everyStep(const RunMetrics& run) {
    std::vector<StepMetrics> all;
    for (std::size_t k = 0; k < run.size(); ++k) all.push_back(run.at(k));
    return all;
}

MethodRun run(const Function& f, float a, float b, float precision, Method method) {
    MethodRun r;
    const RunResult result = runSteps(
        f, a, b, precision, true, 1,
        [&](std::int32_t row, float sa, float sb, const StepResult& s) {
            r.steps.push_back({row, sa, sb, s.point, s.value, s.converged, method, s.itp, s.startValue, s.endValue});
        },
        method);
    r.metrics = runMetrics(f, r.steps, result.bracketStart, result.bracketEnd, precision);
    return r;
}

// The double entry point is the float one for every float: the five
// built-ins' traces are specified bit for bit.
TEST(ReferenceZero, DoubleEvaluationIsTheFloatOneAtFloatArguments) {
    const Expression cubic = parsed("x^3-2*x-5");
    for (const float x : {-3.7f, -1.0f, 0.0f, 1e-30f, 0.8f, 1.99984646f, 2.0945506f, 31.0f, 1e20f}) {
        for (int i = 0; i <= functionCount; ++i) EXPECT_EQ(evaluate(x, i), evaluateInDouble(x, i)) << i << " " << x;
        EXPECT_EQ(cubic.evaluate(x), cubic.evaluateInDouble(x)) << x;
    }
    // ...and more than the float's digits between floats.
    EXPECT_NE(Function(1).inDouble(2.0000000001), Function(1)(2.0f));
}

// Zeros known in closed form, with the bracket as the method leaves it or
// wider: the reference is within a few units in the last place of a double.
TEST(ReferenceZero, AgreesWithZerosKnownInClosedForm) {
    const Expression cubic = parsed("x^3-2*x-5"), cosine = parsed("cos(x)-x"), exponential = parsed("exp(x)-2"),
                     square = parsed("x^2-2"), flat = parsed("-40*x*exp(-1*x)"), tenth = parsed("x^10-1");
    struct Case {
        const char* what;
        Function f;
        float a, b;
        double zero;
    };
    const Case cases[] = {
        {"x*x-4", Function(1), 0, 5, 2},
        {"the cubic of the list, zero exactly 1", Function(2), 0, 5, 1},
        {"sin(x) at pi, ends reversed", Function(3), 4, 2, 3.14159265358979323846},
        {"x^3-2*x-5 by Cardano's formula", Function(cubic), 2, 3, 2.09455148154232659148},
        {"the Dottie number", Function(cosine), 0, 1, 0.73908513321516064166},
        {"ln 2", Function(exponential), 0, 2, 0.69314718055994530942},
        {"sqrt 2", Function(square), 0, 2, 1.41421356237309504880},
        {"a zero at 0 itself", Function(flat), -9, 31, 0},
        {"x^10-1", Function(tenth), 0, 1.3f, 1},
        {"a zero at an end", Function(1), 2, 5, 2},
    };
    for (const Case& c : cases) {
        const std::optional<double> x = referenceZero(c.f, c.a, c.b);
        ASSERT_TRUE(x.has_value()) << c.what;
        EXPECT_NEAR(*x, c.zero, 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(c.zero)))
            << c.what;
    }
}

TEST(ReferenceZero, NoneWithoutASignChangeOrAcrossAPole) {
    const Expression reciprocal = parsed("1/x"), tangent = parsed("tan(x)"), root = parsed("sqrt(x)"),
                     shifted = parsed("1/(x-0.3)"), jump = parsed("x/abs(x)"), hole = parsed("x/sqrt(x^2-0.01)");
    struct Case {
        const char* what;
        Function f;
        float a, b;
    };
    const Case cases[] = {
        {"the same sign at both ends", Function(1), 3, 5},
        {"1/x over -1..1", Function(reciprocal), -1, 1},
        {"tan(x) over 1..2", Function(tangent), 1, 2},
        {"a pole inside, off the middle", Function(shifted), 0, 1},
        {"no value at an end", Function(root), -1, 4},
        {"an empty bracket", Function(3), 1, 1},
        // |f| the same at the point found as at the ends: an end is no zero.
        {"a jump over zero", Function(jump), -1, 1},
        {"a hole in the domain", Function(hole), -1, 1},
    };
    for (const Case& c : cases) EXPECT_FALSE(referenceZero(c.f, c.a, c.b).has_value()) << c.what;
}

// The worked example, x*x-4 on 0 to 5, by hand from its rows: x* = 2.
TEST(StepMetrics, TheWorkedExampleByHand) {
    const MethodRun r = run(Function(1), 0, 5, 0.001f, Method::RegulaFalsi);
    ASSERT_EQ(r.steps.size(), 12u);
    ASSERT_EQ(r.metrics.reference, 2.0);
    const std::vector<StepMetrics> m = everyStep(r.metrics);
    ASSERT_EQ(m.size(), 12u);

    EXPECT_EQ(m[0].width, 5);
    EXPECT_FALSE(m[0].dx.has_value());
    EXPECT_EQ(*m[0].error, 2 - static_cast<double>(0.8f));
    EXPECT_DOUBLE_EQ(*m[0].digits, -std::log10((2 - static_cast<double>(0.8f)) / 2));
    EXPECT_FALSE(m[0].order.has_value());
    EXPECT_FALSE(m[1].order.has_value());
    for (std::size_t k = 1; k < m.size(); ++k) {
        const StepRecord& s = r.steps[k];
        EXPECT_EQ(m[k].width, static_cast<double>(s.b) - s.a) << k;
        EXPECT_EQ(*m[k].dx, static_cast<double>(s.x) - r.steps[k - 1].x) << k;
        EXPECT_EQ(*m[k].error, 2 - static_cast<double>(s.x)) << k;
    }
    const double q3 = std::log(*m[3].error / *m[2].error) / std::log(*m[2].error / *m[1].error);
    EXPECT_DOUBLE_EQ(*m[3].order, q3);
    // Linear: as x closes in on 2 the error falls by the same factor at
    // every step, and q_k closes in on 1.
    for (std::size_t k = 3; k < m.size(); ++k) {
        EXPECT_LT(std::fabs(*m[k].order - 1), std::fabs(*m[k - 1].order - 1)) << k;
    }
    EXPECT_NEAR(*m.back().order, 1, 0.001);
}

// Function 2 on 0 to 5, zero exactly 1: the plain method's one end never
// moves, and over the long run its order is 1; the repairs converge
// superlinearly on smooth problems; bisection, whose error jumps while its
// bracket halves, has no order to tell.
TEST(StepMetrics, OrdersTheMethodsReach) {
    const MethodRun plain = run(Function(2), 0, 5, 0.001f, Method::RegulaFalsi);
    ASSERT_EQ(plain.steps.size(), 50u);
    ASSERT_TRUE(plain.metrics.order.has_value());
    EXPECT_NEAR(*plain.metrics.order, 1, 0.02);
    EXPECT_EQ(orderText(plain.metrics), "rząd ≈ 1.0");

    const Expression tenth = parsed("x^10-1"), exponential = parsed("exp(x)-2");
    for (const Expression* e : {&tenth, &exponential}) {
        for (const Method m : {Method::Illinois, Method::Pegasus, Method::AndersonBjorck}) {
            const MethodRun r = run(Function(*e), 0, e == &tenth ? 1.3f : 2.0f, 0.000001f, m);
            ASSERT_TRUE(r.metrics.order.has_value()) << e->text() << " " << methodLabel(m);
            EXPECT_GT(*r.metrics.order, 1.2) << e->text() << " " << methodLabel(m);
            EXPECT_LT(*r.metrics.order, 2.5) << e->text() << " " << methodLabel(m);
        }
    }
    const MethodRun bisection = run(Function(tenth), 0, 1.3f, 0.00001f, Method::Bisection);
    EXPECT_FALSE(bisection.metrics.order.has_value());
    EXPECT_EQ(orderText(bisection.metrics), "");

    // Four steps to the float nearest x*: too few to tell an order from.
    const Expression cubic = parsed("x^3-2*x-5");
    EXPECT_FALSE(run(Function(cubic), 2, 3, 0.00001f, Method::AndersonBjorck).metrics.order.has_value());
}

// Where each stop test first holds on the cubic: the plain method's step
// is below ε two rows before |f| is, and its bracket never narrows to ε,
// since one end stays put; bisection's bracket does.
TEST(StepMetrics, WhereEachStopTestHolds) {
    const Expression cubic = parsed("x^3-2*x-5");
    struct Case {
        Method method;
        std::optional<std::size_t> residual, width, step, relativeStep;
    };
    const Case cases[] = {
        {Method::RegulaFalsi, 11, std::nullopt, 9, 9},
        {Method::Bisection, 16, std::nullopt, 16, 15},
    };
    for (const Case& c : cases) {
        const MethodRun r = run(Function(cubic), 2, 3, 0.00001f, c.method);
        EXPECT_EQ(r.metrics.firstHold(StopTest::Residual), c.residual) << methodLabel(c.method);
        EXPECT_EQ(r.metrics.firstHold(StopTest::Width), c.width) << methodLabel(c.method);
        EXPECT_EQ(r.metrics.firstHold(StopTest::Step), c.step) << methodLabel(c.method);
        EXPECT_EQ(r.metrics.firstHold(StopTest::RelativeStep), c.relativeStep) << methodLabel(c.method);
    }
    // On a steep function bisection's bracket narrows to ε before |f| does.
    const Expression tenth = parsed("x^10-1");
    const MethodRun steep = run(Function(tenth), 0, 1.3f, 0.00001f, Method::Bisection);
    EXPECT_EQ(steep.metrics.firstHold(StopTest::Width), 17u);
    EXPECT_EQ(steep.metrics.firstHold(StopTest::Residual), 19u);
    EXPECT_LE(steep.metrics.at(17).width, 0.00001);
    EXPECT_GT(steep.metrics.at(16).width, 0.00001);
    // A negative precision is met by no test.
    const MethodRun never = run(Function(1), 0, 5, -1, Method::RegulaFalsi);
    for (const StopTest t : allStopTests) EXPECT_FALSE(never.metrics.firstHold(t).has_value()) << stopTestLabel(t);
}

// -40*x*exp(-x) on -9..31: |f(31)| = 4e-11 stops every chord method after
// one step, 31 from the zero at 0 with the bracket 40 wide.
TEST(StepMetrics, FlagsAStopByTheValueFarFromTheZero) {
    const Expression flat = parsed("-40*x*exp(-1*x)");
    for (const Method m : {Method::RegulaFalsi, Method::Illinois, Method::Pegasus, Method::AndersonBjorck}) {
        const MethodRun r = run(Function(flat), -9, 31, 0.00001f, m);
        ASSERT_EQ(r.steps.size(), 1u) << methodLabel(m);
        ASSERT_TRUE(r.metrics.misleading.has_value()) << methodLabel(m);
        EXPECT_EQ(misleadingStopText(r.metrics),
                  "Uwaga: |f(x)| ≤ ε, ale do miejsca zerowego x* zostało jeszcze 31, a przedział ma szerokość 40 — "
                  "na płaskim wykresie kryterium |f| myli.");
    }
    // Bisection gets there by halving, and is not flagged; nor is a run
    // that stopped near its zero, nor one that has not stopped.
    EXPECT_FALSE(run(Function(flat), -9, 31, 0.00001f, Method::Bisection).metrics.misleading.has_value());
    EXPECT_FALSE(run(Function(1), 0, 5, 0.001f, Method::RegulaFalsi).metrics.misleading.has_value());
    EXPECT_FALSE(run(Function(1), 0, 5, -1, Method::RegulaFalsi).metrics.misleading.has_value());
    EXPECT_EQ(misleadingStopText(RunMetrics{}), "");
}

// A pole in the bracket: no reference, so no error, digits or order, but
// the width and the step are still there.
TEST(StepMetrics, NoErrorWithoutAReference) {
    const Expression tangent = parsed("tan(x)");
    const MethodRun r = run(Function(tangent), 1, 2, 0.00001f, Method::Illinois);
    ASSERT_FALSE(r.steps.empty());
    EXPECT_FALSE(r.metrics.reference.has_value());
    for (const StepMetrics& m : everyStep(r.metrics)) {
        EXPECT_FALSE(m.error || m.digits || m.order);
        EXPECT_GT(m.width, 0);
    }
    EXPECT_FALSE(r.metrics.order.has_value());
}

// A figure that can be computed but means nothing is no number: digits
// below zero, an order of a step that moved away or of errors that stopped
// falling, any order of bisection. The cells say "—" and why; the CSV
// leaves them empty.
TEST(StepMetrics, MeaninglessFiguresAreLeftOutWithTheReason) {
    RunMetrics table;
    table.setPrecision(-1);
    std::int32_t k = 0;
    // x*x-4, x* = 2: the errors 8, 1, 0.5, 0.6, 0.1, 0.01 and 0.01 again.
    for (const float x : {10.0f, 1.0f, 1.5f, 1.4f, 1.9f, 1.99f, 1.99f}) {
        table.add({++k, 1.9f, 2.1f, x, static_cast<double>(x) * x - 4, false, Method::RegulaFalsi, {}, 0, 0});
    }
    table.settle(Function(1), 1.9f, 2.1f);
    ASSERT_EQ(table.reference, 2.0);
    const std::vector<StepMetrics> m = everyStep(table);
    EXPECT_FALSE(m[0].digits);
    EXPECT_EQ(m[0].digitsDoubt, Doubt::NoCorrectDigit);
    EXPECT_EQ(metricText(m[0], MetricColumn::Digits), "—");
    EXPECT_NE(metricDoubtText(m[0], MetricColumn::Digits), "");
    EXPECT_EQ(metricText(m[1], MetricColumn::Digits), "0.30");
    struct Order {
        std::size_t step;
        Doubt doubt;
    };
    for (const Order& o : {Order{3, Doubt::MovedAway}, Order{4, Doubt::MovedAway}, Order{6, Doubt::RoundingNoise}}) {
        EXPECT_FALSE(m[o.step].order) << o.step;
        EXPECT_EQ(m[o.step].orderDoubt, o.doubt) << o.step;
        EXPECT_EQ(metricText(m[o.step], MetricColumn::Order), "—") << o.step;
        EXPECT_NE(metricDoubtText(m[o.step], MetricColumn::Order), "") << o.step;
    }
    ASSERT_TRUE(m[5].order);
    EXPECT_GT(*m[5].order, 0);
    const std::string csv = stepTableCsv(table);
    EXPECT_NE(csv.find("\n1,1.89999998,2.0999999,10,96,0,regula-falsi,0.19999992847442627,,8,,\n"), std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",0.0099999904632568359,2.3010304098396719,\n"), std::string::npos) << csv;

    // Bisection: no order at any step, the CSV's column empty.
    const MethodRun bisection = run(Function(1), 0, 5, 0.0001f, Method::Bisection);
    for (const StepMetrics& s : everyStep(bisection.metrics)) EXPECT_FALSE(s.order || s.orderDoubt != Doubt::None);
    const std::string lines = stepTableCsv(bisection.metrics);
    for (std::size_t at = lines.find('\n'); at + 1 < lines.size(); at = lines.find('\n', at + 1)) {
        EXPECT_EQ(lines[lines.rfind(',', lines.find('\n', at + 1)) + 1], '\n') << lines;
    }
}

// The commands keep the metrics of the list's steps up to date after every
// press, and "Zapisz tabelę..." writes them after the method.
TEST(StepMetrics, TheCommandsKeepThemWithTheListAndTheCsvCarriesThem) {
    Session s;
    s.type(1, "0", "5", "0.001", false);
    s.apply();
    EXPECT_TRUE(s.dialog.session.steps().empty());
    s.compute();
    s.compute();
    EXPECT_EQ(s.dialog.session.steps().size(), 2u);
    EXPECT_EQ(s.dialog.session.steps().reference, 2.0);
    s.dialog.window.tickAuto(true);
    s.compute();
    const RunMetrics& m = s.dialog.session.steps();
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(m.firstHold(StopTest::Residual), 11u);

    const std::string csv = stepTableCsv(m);
    EXPECT_TRUE(csv.starts_with(
        "step,a,b,x,fx,converged,method,width,dx,error,digits,order\n"
        "1,0,5,0.800000012,-3.3599999809265135,0,regula-falsi,5,,1.199999988079071,0.22184875393068443,\n"))
        << csv;
    // The second row has a step but no order yet; the third has all five.
    const std::size_t second = csv.find("\n2,") + 1, third = csv.find("\n3,") + 1;
    const std::string row2 = csv.substr(second, third - second - 1);
    EXPECT_TRUE(
        row2.ends_with(",0,regula-falsi,4.199999988079071,0.57931023836135864,0.6206897497177124,"
                       "0.50815542230660604,"))
        << row2;
    const std::string row3 = csv.substr(third, csv.find('\n', third) - third);
    EXPECT_EQ(std::count(row3.begin(), row3.end(), ','), 11);
    EXPECT_FALSE(row3.ends_with(",")) << row3;

    // A precision applied anew moves where the tests hold; "Od nowa"
    // empties them with the list.
    s.dialog.window.typeInto(EditId::Precision, "0.1");
    s.apply();
    EXPECT_EQ(s.dialog.session.steps().firstHold(StopTest::Residual), 5u);
    s.startOver();
    EXPECT_TRUE(s.dialog.session.steps().empty());
    EXPECT_FALSE(s.dialog.session.steps().reference.has_value());
}

}  // namespace
}  // namespace kalmerostin
