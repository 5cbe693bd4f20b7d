// ITP's steps against the paper's algorithm worked by hand, and the bound
// that makes it minmax: never more than one step behind bisection's worst
// case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "builtin_functions.h"
#include "false_position.h"

namespace kalmerostin {
namespace {

// x*x-4 on 0 to 5 with the precision 0.078125 (5/64, exact in binary, so
// that n½ is a whole log and the bound bites at once), by hand:
//
//   n½ = ⌈log2((5 − 0)/(2·0.078125))⌉ = ⌈log2 32⌉ = 5,  nmax = n½ + 1 = 6,
//   κ1 = 0.2/5 = 0.04,  δ = 0.04·(b − a)²,  r = 0.078125·2^(6 − j) − (b − a)/2.
//
// j  a    b    f(a)   f(b)  x_f = a − f(a)(b − a)/(f(b) − f(a))  x½    δ       x_t = x_f + δ  r    x          f(x)
// 0  0    5    −4     21    0 + 4·5/25         = 0.8              2.5   1       1.8            2.5  1.8        −0.76
// 1  1.8  5    −0.76  21    1.8 + 0.76·3.2/21.76 = 1.9117647      3.4   0.4096  2.3213647      0.9  3.4 − 0.9
// = 2.5   2.25 2  1.8  2.5  −0.76  2.25  1.8 + 0.76·0.7/3.01  = 1.9767442      2.15  0.0196  1.9963442 0.9  1.9963442
// −0.0146
//
// Every x_f lies below x½ (σ = +1) and further from it than δ, so x_t is
// x_f + δ. In step 0 and 2 x_t lies within r of x½ and is the point; in
// step 1 it lies 1.0786 from x½, beyond r = 0.9, and is projected to
// x½ − r. The first two values are beyond the precision: f(1.8) < 0 moves
// the start, f(2.5) > 0 the end; |−0.0146| is within it, and the run ends
// after three steps. The computed values differ from these in the digits
// the floats of the bracket round away (1.8 is 1.79999995).
TEST(Itp, StepsWorkedByHand) {
    struct Step {
        double a, b, regulaFalsi, midpoint, truncated, radius, point, value;
    };
    const Step byHand[] = {
        {0, 5, 0.8, 2.5, 1.8, 2.5, 1.8, -0.76},
        {1.8, 5, 1.9117647, 3.4, 2.3213647, 0.9, 2.5, 2.25},
        {1.8, 2.5, 1.9767442, 2.15, 1.9963442, 0.9, 1.9963442, -0.0146},
    };
    constexpr double slack = 2e-7;  // the floats' roundings of the hand's decimals
    const float precision = 0.078125f;

    float a = 0.0f, b = 5.0f;
    MethodState state;
    for (std::int32_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(testing::Message() << "j = " << j);
        const Step& hand = byHand[j];
        EXPECT_NEAR(a, hand.a, slack);
        EXPECT_NEAR(b, hand.b, slack);
        const StepResult r = falsePositionStep(1, a, b, precision, Method::Itp, state);
        ASSERT_TRUE(r.itp);
        EXPECT_NEAR(r.itp->regulaFalsi, hand.regulaFalsi, slack);
        EXPECT_NEAR(r.itp->midpoint, hand.midpoint, slack);
        EXPECT_NEAR(r.itp->truncated, hand.truncated, slack);
        EXPECT_NEAR(r.itp->radius, hand.radius, slack);
        EXPECT_NEAR(r.point, hand.point, slack);
        EXPECT_NEAR(r.value, hand.value, 1e-4);
        // The chord is the plain method's, through the function's values.
        const StepResult plain = falsePositionStep(1, a, b, precision);
        EXPECT_EQ(r.itp->regulaFalsi, plain.point);
        EXPECT_EQ(r.startValue, evaluate(a, 1));
        EXPECT_EQ(r.endValue, evaluate(b, 1));

        EXPECT_EQ(r.converged, j == 2);
        // The figures fixed at the first step travel on; j counts the steps.
        EXPECT_EQ(r.nextState.itp, (ItpState{j == 2 ? 2 : j + 1, 5, 6, 5.0}));
        EXPECT_EQ(r.nextState.repair, Repair{});
        a = r.nextStart;
        b = r.nextEnd;
        state = r.nextState;
    }
    EXPECT_EQ(a, 1.8f);
    EXPECT_EQ(b, 2.5f);
}

// The bound that keeps ITP minmax: the point lies within r of the midpoint,
// so the bracket after step j is at most ε·2^(nmax − j) wide, and after
// nmax = n½ + 1 steps at most 2ε, where bisection is after n½. Checked along
// whole runs, with the slack of the float the point rounds to. The stop test
// weighs |f(x)|, not the width, so runs go on past nmax (cube_sine converges
// after 18 steps with nmax = 15); the finest run ends at the exact root of
// the cubic, the other by its budget once the floats of the bracket stall.
TEST(Itp, TheBracketKeepsTheMinmaxBound) {
    struct Case {
        const char* name;
        int index;
        float a;
        float b;
        float tolerance;
        bool converges;
    };
    const Case cases[] = {
        {"square", 1, 0.0f, 5.0f, 0.001f, true},          {"square_swapped", 1, 5.0f, 0.0f, 0.001f, true},
        {"cubic", 2, 0.0f, 5.0f, 0.001f, true},           {"sine_wide", 3, -1.0f, 2.0f, 1e-6f, true},
        {"sines_and_cosine", 4, 0.0f, 2.0f, 1e-4f, true}, {"cube_sine", 5, 0.0f, 3.0f, 1e-4f, true},
        {"square_far_end", 1, 0.0f, 1e30f, 0.001f, true}, {"cubic_fine", 2, 0.0f, 5.0f, 1e-12f, true},
        {"cube_sine_fine", 5, 0.0f, 3.0f, 1e-12f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float a = c.a, b = c.b;
        MethodState state;
        bool converged = false;
        for (std::int32_t j = 0; j < 201 && !converged; ++j) {
            SCOPED_TRACE(testing::Message() << "j = " << j);
            const StepResult r = falsePositionStep(c.index, a, b, c.tolerance, Method::Itp, state);
            converged = r.converged;
            ASSERT_EQ(r.nextState.itp.step, converged ? j : j + 1);
            if (converged) break;  // the bracket stays
            const ItpState& itp = r.nextState.itp;
            const double bound = std::ldexp(static_cast<double>(c.tolerance), itp.maxSteps - j);
            const double width = std::fabs(static_cast<double>(r.nextEnd) - r.nextStart);
            const float far = std::max(std::fabs(r.nextStart), std::fabs(r.nextEnd));
            EXPECT_LE(width, bound + 2 * (std::nextafter(far, std::numeric_limits<float>::infinity()) - far));
            if (j == 0) {
                const double w0 = std::fabs(static_cast<double>(c.b) - c.a);
                EXPECT_EQ(itp.halvings, static_cast<std::int32_t>(std::ceil(std::log2(w0 / (2.0 * c.tolerance)))));
                EXPECT_EQ(itp.maxSteps, itp.halvings + 1);
                EXPECT_EQ(itp.startWidth, w0);
            }
            a = r.nextStart;
            b = r.nextEnd;
            state = r.nextState;
        }
        EXPECT_EQ(converged, c.converges);
    }
}

// With no positive precision there is no width to trade: ITP's radius is 0
// and every point is the midpoint, bisection's.
TEST(Itp, WithoutAPositivePrecisionItBisects) {
    for (const float tolerance : {0.0f, -1.0f}) {
        SCOPED_TRACE(tolerance);
        float a = 0.0f, b = 5.0f;
        MethodState state;
        for (int step = 0; step < 30; ++step) {
            const StepResult itp = falsePositionStep(2, a, b, tolerance, Method::Itp, state);
            const StepResult bisection = falsePositionStep(2, a, b, tolerance, Method::Bisection);
            ASSERT_TRUE(itp.itp);
            EXPECT_EQ(itp.itp->radius, 0.0) << step;
            EXPECT_EQ(itp.point, bisection.point) << step;
            a = itp.nextStart;
            b = itp.nextEnd;
            state = itp.nextState;
        }
    }
}

}  // namespace
}  // namespace kalmerostin
