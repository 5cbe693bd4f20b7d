#include "false_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "builtin_functions.h"
#include "expression.h"

namespace kalmerostin {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// What the caller sees of one step: everything onStep is given.
struct Row {
    std::int32_t rowNumber;
    float a;
    float b;
    StepResult step;
};

struct Recorded {
    RunResult result;
    std::vector<Row> rows;
};

Recorded record(int index, float a, float b, float tolerance, bool autoRun, std::int32_t nextRow,
                Method method = Method::RegulaFalsi, const MethodState& state = {}) {
    Recorded r;
    r.result = runSteps(
        index, a, b, tolerance, autoRun, nextRow,
        [&](std::int32_t row, float ra, float rb, const StepResult& s) {
            r.rows.push_back({row, ra, rb, s});
        },
        method, state);
    return r;
}

enum class Moves { Start, End };

// A step that did not converge moved exactly the expected end to its point.
void expectMoved(const Row& row, Moves end) {
    if (end == Moves::Start) {
        EXPECT_EQ(row.step.nextStart, row.step.point);
        EXPECT_EQ(row.step.nextEnd, row.b);
    } else {
        EXPECT_EQ(row.step.nextStart, row.a);
        EXPECT_EQ(row.step.nextEnd, row.step.point);
    }
}

// x*x-4 on [0, 5], tolerance 0.001: the twelve points of the run.
const std::vector<float> squarePoints = {0.800000012f, 1.37931025f, 1.70810819f, 1.86946023f, 1.94299126f, 1.97536719f,
                                         1.98940575f,  1.99545276f, 1.99804997f, 1.9991641f,  1.99964178f, 1.99984646f};

TEST(RunSteps, OnePressOneStepWithoutAuto) {
    float a = 0.0f, b = 5.0f;
    std::int32_t nextRow = 1;
    std::vector<Row> steps;
    for (int press = 1; press <= 13; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        const Recorded r = record(1, a, b, 0.001f, false, nextRow);
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0].rowNumber, nextRow);
        EXPECT_EQ(r.result.nextRow, nextRow + 1);
        EXPECT_EQ(r.result.estimate, r.rows[0].step.point);
        EXPECT_EQ(r.result.outcome, press >= 12 ? RunOutcome::Converged : RunOutcome::NotConverged);
        if (press <= 12) {
            EXPECT_EQ(r.rows[0].step.point, squarePoints[press - 1]);
        }
        steps.push_back(r.rows[0]);
        a = r.result.bracketStart;
        b = r.result.bracketEnd;
        nextRow = r.result.nextRow;
    }
    // The 13th press starts from the bracket the converged 12th left, so it
    // is the same step again, one row further down.
    EXPECT_EQ(steps[12].a, steps[11].a);
    EXPECT_EQ(steps[12].b, steps[11].b);
    EXPECT_EQ(steps[12].step.point, steps[11].step.point);
    EXPECT_EQ(steps[12].step.value, steps[11].step.value);
    EXPECT_TRUE(steps[12].step.converged);
    EXPECT_EQ(nextRow, 14);
}

// Automatic runs that converge, one row per run: how many steps, which end
// every step but the last moves, the points on the way as far as they are
// listed, and where the last one lands.
struct ConvergingRun {
    const char* name;
    int index;
    float a;
    float b;
    float tolerance;
    std::size_t steps;
    Moves moving;
    std::vector<float> points;  // the first ones, or none
    float lastPoint;
    double firstValue;  // within valueSlack, as are the last
    double lastValue;
    float finalStart;
    float finalEnd;
};

constexpr double valueSlack = 1e-7;

void PrintTo(const ConvergingRun& c, std::ostream* os) { *os << c.name; }

class ConvergingRuns : public testing::TestWithParam<ConvergingRun> {};

TEST_P(ConvergingRuns, StepsMovesAndPoints) {
    const ConvergingRun& c = GetParam();
    const Recorded r = record(c.index, c.a, c.b, c.tolerance, true, 1);

    ASSERT_EQ(r.rows.size(), c.steps);
    ASSERT_LE(c.points.size(), c.steps);
    float a = c.a, b = c.b;
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        const Row& row = r.rows[i];
        const bool last = i + 1 == r.rows.size();
        EXPECT_EQ(row.rowNumber, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(row.a, a) << "onStep gets the bracket the step started from";
        EXPECT_EQ(row.b, b);
        if (i < c.points.size()) {
            EXPECT_EQ(row.step.point, c.points[i]);
        }
        EXPECT_EQ(row.step.value, evaluate(row.step.point, c.index));
        EXPECT_EQ(row.step.converged, last);
        if (!last) expectMoved(row, c.moving);
        a = row.step.nextStart;
        b = row.step.nextEnd;
    }
    const Row& last = r.rows.back();
    EXPECT_EQ(last.step.point, c.lastPoint);
    EXPECT_NEAR(r.rows.front().step.value, c.firstValue, valueSlack);
    EXPECT_NEAR(last.step.value, c.lastValue, valueSlack);
    // A converged step leaves the bracket where it was.
    EXPECT_EQ(last.step.nextStart, last.a);
    EXPECT_EQ(last.step.nextEnd, last.b);

    EXPECT_EQ(r.result.outcome, RunOutcome::Converged);
    EXPECT_EQ(r.result.bracketStart, a);
    EXPECT_EQ(r.result.bracketEnd, b);
    EXPECT_EQ(r.result.bracketStart, c.finalStart);
    EXPECT_EQ(r.result.bracketEnd, c.finalEnd);
    EXPECT_EQ(r.result.estimate, c.lastPoint);
    EXPECT_EQ(r.result.nextRow, static_cast<std::int32_t>(c.steps) + 1);
}

// The ends swapped: the same chords, but the roundings fall on the other
// operands, so the points differ in their last bits on the way.
const std::vector<float> swappedSquarePoints = {0.800000012f, 1.37931049f, 1.70810819f, 1.86946023f,
                                                1.94299126f,  1.97536707f, 1.98940575f, 1.99545264f,
                                                1.99804986f,  1.99916387f, 1.99964166f, 1.99984646f};

const ConvergingRun convergingRuns[] = {
    // The worked example; the list shows its values as -3.360000 and -0.000614.
    {"square", 1, 0.0f, 5.0f, 0.001f, 12, Moves::Start, squarePoints, 1.99984646f, -3.36, -0.0006141, 1.99964178f,
     5.0f},
    {"square_swapped", 1, 5.0f, 0.0f, 0.001f, 12, Moves::End, swappedSquarePoints, 1.99984646f, -3.36, -0.0006141, 5.0f,
     1.99964166f},
    // Tolerance 0 demands an exact zero, which the method reaches, on the
    // way through the worked example's points.
    {"square_exact", 1, 0.0f, 5.0f, 0.0f, 21, Moves::Start, squarePoints, 2.0f, -3.36, 0.0, 1.99999988f, 5.0f},
    {"cubic", 2, 0.0f, 5.0f, 0.001f, 50, Moves::Start, {}, 0.999913692f, -4.1313657, -0.0009493, 0.999893963f, 5.0f},
    {"sine", 3, 3.0f, 4.0f, 0.0001f, 2, Moves::End, {}, 3.14154625f, -0.0155696, 4.64e-5, 3.0f, 3.1571629f},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, ConvergingRuns, testing::ValuesIn(convergingRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The stop test weighs the unrounded value: with the tolerance set to the
// value's own float rounding, the step converges exactly when the value
// itself is no larger in magnitude.
TEST(FalsePositionStep, StopTestUsesTheUnroundedValue) {
    struct Case {
        const char* name;
        int index;
        float a;
        float b;
        bool roundingIsSmaller;
    };
    const Case cases[] = {
        {"square", 1, 0.0f, 5.0f, true}, {"sine", 3, 3.0f, 4.0f, true},       {"sines_and_cosine", 4, 0.0f, 2.0f, true},
        {"cubic", 2, 0.0f, 5.0f, false}, {"cube_sine", 5, 0.0f, 3.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StepResult probe = falsePositionStep(c.index, c.a, c.b, -1.0f);
        const float rounded = std::fabs(static_cast<float>(probe.value));
        ASSERT_EQ(rounded < std::fabs(probe.value), c.roundingIsSmaller);

        const StepResult r = falsePositionStep(c.index, c.a, c.b, rounded);
        EXPECT_EQ(r.point, probe.point);
        EXPECT_EQ(r.converged, !c.roundingIsSmaller);
        // Just above, both forms agree that it converges.
        EXPECT_TRUE(falsePositionStep(c.index, c.a, c.b, std::nextafter(rounded, inf)).converged);
    }
}

// A negative tolerance is never met: the run ends by its budget. From the
// 21st step on the point is the exact root, whose value rounds to zero and
// so moves neither end.
TEST(RunSteps, NegativeToleranceRunsTheWholeBudget) {
    const Recorded r = record(1, 0.0f, 5.0f, -1.0f, true, 1);
    ASSERT_EQ(r.rows.size(), 201u);
    EXPECT_EQ(r.result.outcome, RunOutcome::NotConverged);
    EXPECT_EQ(r.result.nextRow, 202);
    for (std::size_t i = 20; i < r.rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        const Row& row = r.rows[i];
        EXPECT_EQ(row.step.point, 2.0f);
        EXPECT_EQ(row.step.value, 0.0);
        EXPECT_FALSE(row.step.converged);
        EXPECT_EQ(row.step.nextStart, row.a);
        EXPECT_EQ(row.step.nextEnd, row.b);
    }
    EXPECT_EQ(r.result.estimate, 2.0f);

    // Past the budget every automatic press is one step.
    const Recorded more = record(1, r.result.bracketStart, r.result.bracketEnd, -1.0f, true, r.result.nextRow);
    ASSERT_EQ(more.rows.size(), 1u);
    EXPECT_EQ(more.rows[0].rowNumber, 202);
    EXPECT_EQ(more.result.outcome, RunOutcome::NotConverged);
    EXPECT_EQ(more.result.nextRow, 203);
}

struct BudgetCase {
    const char* name;
    bool autoRun;
    std::int32_t nextRow;
    std::size_t steps;
};

// The budget test comes before each step and the step still runs, so the
// counts are one more than a plain "rows < 200" would give.
TEST(RunSteps, StepBudget) {
    const BudgetCase cases[] = {
        {"auto_fresh_list", true, 1, 201},
        {"auto_from_row_100", true, 100, 102},
        {"auto_from_row_200", true, 200, 2},
        {"auto_from_row_201", true, 201, 1},
        {"auto_far_beyond", true, 5000, 1},
        {"manual_fresh", false, 1, 1},
        {"manual_beyond", false, 5000, 1},
        {"auto_counter_at_its_top", true, std::numeric_limits<std::int32_t>::max(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Recorded r = record(1, 0.0f, 5.0f, -1.0f, c.autoRun, c.nextRow);
        EXPECT_EQ(r.rows.size(), c.steps);
        EXPECT_EQ(r.result.outcome, RunOutcome::NotConverged);
        // The counter moves on by one per step, and never wraps to negative.
        EXPECT_GE(r.result.nextRow, c.nextRow);
        if (c.nextRow < std::numeric_limits<std::int32_t>::max()) {
            EXPECT_EQ(r.result.nextRow, c.nextRow + static_cast<std::int32_t>(c.steps));
        }
    }
}

TEST(IsLastStep, ManualAlwaysAutoOnlyPastTheLimit) {
    EXPECT_TRUE(isLastStep(false, 1));
    EXPECT_TRUE(isLastStep(false, 200));
    EXPECT_FALSE(isLastStep(true, 1));
    EXPECT_FALSE(isLastStep(true, 200));
    EXPECT_TRUE(isLastStep(true, 201));
}

struct RefusedCase {
    const char* name;
    int index;
    float a;
    float b;
};

// Without a sign change nothing runs: no step, no callback, nothing moves.
TEST(RunSteps, RefusesABracketWithoutSignChange) {
    const RefusedCase cases[] = {
        {"zero_at_start", 1, 2.0f, 5.0f},
        {"zero_at_end", 1, 0.0f, 2.0f},
        {"cubic_zero_at_start", 2, 1.0f, 5.0f},
        {"same_signs", 1, 3.0f, 5.0f},
        {"equal_ends", 1, 1.0f, 1.0f},
        {"equal_ends_on_the_root", 1, 2.0f, 2.0f},
        {"no_function", 0, 0.0f, 5.0f},
        {"no_function_reversed", 0, 5.0f, -5.0f},
        {"nan_start", 1, nan, 5.0f},
        {"nan_end", 1, 0.0f, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(hasSignChange(c.index, c.a, c.b));
        for (bool autoRun : {true, false}) {
            const Recorded r = record(c.index, c.a, c.b, 0.001f, autoRun, 7);
            EXPECT_TRUE(r.rows.empty());
            EXPECT_EQ(r.result.outcome, RunOutcome::NoSignChange);
            EXPECT_EQ(r.result.nextRow, 7);
            EXPECT_TRUE(r.result.bracketStart == c.a || (std::isnan(c.a) && std::isnan(r.result.bracketStart)));
            EXPECT_TRUE(r.result.bracketEnd == c.b || (std::isnan(c.b) && std::isnan(r.result.bracketEnd)));
        }
    }
}

struct BracketCase {
    const char* name;
    int index;
    float a;
    float b;
    float tolerance;
};

class BracketProperties : public testing::TestWithParam<std::tuple<BracketCase, Method>> {};

// What must hold along any run of any method: the bracket keeps its sign
// change, at most one end moves and only to the new point, onStep sees each
// step's starting bracket in order, and the row counter counts the onStep
// calls.
TEST_P(BracketProperties, HoldAlongTheRun) {
    const auto& [c, method] = GetParam();
    ASSERT_TRUE(hasSignChange(c.index, c.a, c.b));
    const std::int32_t firstRow = 3;
    const Recorded r = record(c.index, c.a, c.b, c.tolerance, true, firstRow, method);
    ASSERT_FALSE(r.rows.empty());

    float a = c.a, b = c.b;
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        const Row& row = r.rows[i];
        EXPECT_EQ(row.rowNumber, firstRow + static_cast<std::int32_t>(i));
        EXPECT_EQ(row.a, a);
        EXPECT_EQ(row.b, b);
        EXPECT_EQ(row.step.converged, i + 1 == r.rows.size() && r.result.outcome == RunOutcome::Converged);

        const bool startMoved = row.step.nextStart != row.a;
        const bool endMoved = row.step.nextEnd != row.b;
        EXPECT_FALSE(startMoved && endMoved);
        if (startMoved) {
            EXPECT_EQ(row.step.nextStart, row.step.point);
        }
        if (endMoved) {
            EXPECT_EQ(row.step.nextEnd, row.step.point);
        }
        EXPECT_TRUE(hasSignChange(c.index, row.step.nextStart, row.step.nextEnd));
        a = row.step.nextStart;
        b = row.step.nextEnd;
    }
    EXPECT_EQ(r.result.nextRow - firstRow, static_cast<std::int32_t>(r.rows.size()));
    EXPECT_EQ(r.result.bracketStart, a);
    EXPECT_EQ(r.result.bracketEnd, b);
    EXPECT_EQ(r.result.estimate, r.rows.back().step.point);
}

const BracketCase bracketCases[] = {
    {"square", 1, 0.0f, 5.0f, 0.001f},
    {"square_negative_side", 1, -5.0f, -0.5f, 1e-6f},
    {"square_never_converging", 1, 0.0f, 5.0f, -1.0f},
    {"square_swapped_never_converging", 1, 5.0f, 0.0f, -1.0f},
    {"cubic", 2, 0.0f, 5.0f, 0.001f},
    {"cubic_left_root", 2, -6.0f, -3.0f, 1e-5f},
    {"sine", 3, 3.0f, 4.0f, 0.0001f},
    {"sine_wide", 3, -1.0f, 2.0f, -1.0f},
    {"sines_and_cosine", 4, 0.0f, 2.0f, 0.0001f},
    {"cube_sine", 5, 0.0f, 3.0f, 0.0001f},
    {"cube_sine_never_converging", 5, 0.0f, 3.0f, -1.0f},
};

std::string testName(Method method) {
    std::string name(methodId(method));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BracketProperties,
                         testing::Combine(testing::ValuesIn(bracketCases), testing::ValuesIn(allMethods)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + testName(std::get<1>(info.param));
                         });

// Ends near the top of the float range overflow the chord's products, and
// the point becomes infinite or not a number. A NaN point neither converges
// nor moves the bracket, so every step after it is the same NaN step again
// and the run ends by its budget: 201 steps with Auto, one without, and
// never converged.
TEST(RunSteps, OverflowingBracketEndsByItsBudget) {
    struct Case {
        const char* name;
        int index;
        float a;
        float b;
        // The first point is +inf: it moves the end out to infinity, and
        // the chord to an infinite end is NaN from the second step on.
        bool firstPointInfinite;
    };
    const Case cases[] = {
        {"square_huge_start", 1, -1e30f, 1.0f, false}, {"square_huge_end", 1, 1.0f, 1e30f, true},
        {"cubic_huge_both", 2, -1e30f, 1e30f, false},  {"square_infinite_start", 1, -inf, 1.0f, false},
        {"square_infinite_end", 1, 1.0f, inf, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(hasSignChange(c.index, c.a, c.b));
        for (bool autoRun : {true, false}) {
            SCOPED_TRACE(autoRun ? "Auto" : "without Auto");
            const Recorded r = record(c.index, c.a, c.b, 0.001f, autoRun, 1);
            const std::size_t steps = autoRun ? 201 : 1;
            ASSERT_EQ(r.rows.size(), steps);
            EXPECT_EQ(r.result.outcome, RunOutcome::NotConverged);
            EXPECT_EQ(r.result.nextRow, static_cast<std::int32_t>(steps) + 1);
            for (std::size_t i = 0; i < r.rows.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "step " << i + 1);
                const Row& row = r.rows[i];
                EXPECT_FALSE(row.step.converged);
                if (i == 0 && c.firstPointInfinite) {
                    EXPECT_EQ(row.step.point, inf);
                    expectMoved(row, Moves::End);
                    continue;
                }
                EXPECT_TRUE(std::isnan(row.step.point));
                EXPECT_EQ(row.step.nextStart, row.a);
                EXPECT_EQ(row.step.nextEnd, row.b);
            }
            EXPECT_EQ(r.result.bracketStart, r.rows.back().step.nextStart);
            EXPECT_EQ(r.result.bracketEnd, r.rows.back().step.nextEnd);
        }
    }
}

// Where dead ends stop a run, it ends at the first step after which it
// cannot get anywhere, and that step moves nothing: the next run repeats
// it. The same run told to run on is the run as it always was.
TEST(RunSteps, DeadEndsStopWhereNoStepCanGetAnywhere) {
    struct Case {
        const char* name;
        const char* expression;  // empty: built-in function 1 or 2, by `index`
        int index;
        float a;
        float b;
        float tolerance;
        Method method;
        StopReason reason;
        std::size_t steps;
    };
    using enum Method;
    const Case cases[] = {
        // The chord's zero is the pole itself: an infinite value.
        {"reciprocal", "1/x", 0, -1.0f, 1.0f, 0.001f, RegulaFalsi, StopReason::InfiniteValue, 1},
        {"reciprocal_bisection", "1/x", 0, -1.0f, 1.0f, 0.001f, Bisection, StopReason::InfiniteValue, 1},
        // An end whose value overflows: the chord has no zero.
        {"overflowing_end", "exp(x)-2", 0, 0.0f, 1000.0f, 0.001f, Illinois, StopReason::EndWithoutValue, 1},
        // Ends near the top of the floats overflow the chord's products,
        // not its zero: the run goes on.
        {"huge_ends", "", 2, -1e30f, 1e30f, 0.001f, Pegasus, StopReason::Budget, 201},
        // No value: outside the domain.
        {"outside_the_domain", "x/sqrt(x^2-0.01)", 0, -1.0f, 1.0f, 0.001f, Bisection, StopReason::NoValue, 1},
        // The chord's zero rounds to the end the bracket has.
        {"cubic_below_single_precision", "x^3-2*x-5", 0, 2.0f, 3.0f, 1e-6f, RegulaFalsi, StopReason::ChordOnEnd, 14},
        // Around a pole the plain chord's zero sticks to an end; a repair's
        // scaling takes the bracket on to neighbouring floats.
        {"pole_plain", "tan(x)", 0, 1.0f, 2.0f, 0.001f, RegulaFalsi, StopReason::ChordOnEnd, 56},
        {"pole_illinois", "tan(x)", 0, 1.0f, 2.0f, 0.001f, Illinois, StopReason::NeighbouringFloats, 46},
        {"pole_bisection", "tan(x)", 0, 1.0f, 2.0f, 0.001f, Bisection, StopReason::NeighbouringFloats, 24},
        // A value that rounds to zero moves neither end.
        {"exact_zero_negative_tolerance", "", 1, 0.0f, 5.0f, -1.0f, Illinois, StopReason::ZeroAgainstNegative, 8},
        // A run that keeps moving ends by its budget as before.
        {"slow", "x^20-1", 0, 0.0f, 1.3f, 1e-6f, RegulaFalsi, StopReason::Budget, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Expression> own;
        if (*c.expression) {
            ExpressionError error;
            own = Expression::parse(c.expression, error);
            ASSERT_TRUE(own);
        }
        const Function function = own ? Function(*own) : Function(c.index);
        ASSERT_TRUE(hasSignChange(function, c.a, c.b));
        std::vector<StepResult> steps;
        const OnStep collect = [&](std::int32_t, float, float, const StepResult& r) { steps.push_back(r); };
        const RunResult run = runSteps(function, c.a, c.b, c.tolerance, true, 1, collect, c.method, {}, DeadEnds::Stop);
        EXPECT_EQ(run.reason, c.reason);
        EXPECT_EQ(run.outcome, outcomeOf(c.reason));
        ASSERT_EQ(steps.size(), c.steps);
        EXPECT_EQ(run.nextRow, static_cast<std::int32_t>(c.steps) + 1);
        EXPECT_EQ(std::memcmp(&run.value, &steps.back().value, sizeof(double)), 0);
        if (c.reason == StopReason::Budget) continue;

        // Nothing moved: the next run makes the very same step and stops.
        const std::vector<StepResult> before = steps;
        const RunResult again = runSteps(function, run.bracketStart, run.bracketEnd, c.tolerance, true, run.nextRow,
                                         collect, c.method, run.state, DeadEnds::Stop);
        EXPECT_EQ(again.reason, c.reason);
        ASSERT_EQ(steps.size(), c.steps + 1);
        EXPECT_EQ(again.bracketStart, run.bracketStart);
        EXPECT_EQ(again.bracketEnd, run.bracketEnd);
        EXPECT_EQ(std::memcmp(&steps.back().point, &before.back().point, sizeof(float)), 0);

        // Told to run on, it runs to its budget.
        steps.clear();
        const RunResult on = runSteps(function, c.a, c.b, c.tolerance, true, 1, collect, c.method);
        EXPECT_EQ(on.reason, StopReason::Budget);
        EXPECT_EQ(steps.size(), 201u);
    }
}

// A chord whose products overflow the floats though its zero lies in the
// bracket: an own function and the other methods take that zero; the plain
// method on a built-in function keeps its roundings, overflow and all.
TEST(FalsePositionStep, AnIntermediateOverflowLosesNoZero) {
    constexpr float top = 3.4028235e38f;
    struct Case {
        const char* name;
        const char* expression;  // empty: built-in function 1
        float a;
        float b;
        Method method;
        float low;  // the point lies in [low, high]; both infinite: it is +inf
        float high;
    };
    using enum Method;
    const Case cases[] = {
        // f(0)·b = -4·3.4e38 overflows; the zero is 4·3.4e38/1.16e77, about 1.2e-38.
        {"own square", "x^2-4", 0, top, RegulaFalsi, 1.1e-38f, 1.3e-38f},
        {"built-in square, Illinois", "", 0, top, Illinois, 1.1e-38f, 1.3e-38f},
        {"built-in square, ITP", "", 0, top, Itp, 0, top},
        // f(-1e30)·1e30 is about 1e60: the chord crosses the axis near 0.
        {"own cos(x)-x", "cos(x)-x", -1e30f, 1e30f, RegulaFalsi, -1e16f, 1e16f},
        {"built-in square, plain", "", 0, top, RegulaFalsi, inf, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Expression> own;
        if (*c.expression) {
            ExpressionError error;
            own = Expression::parse(c.expression, error);
            ASSERT_TRUE(own);
        }
        const Function function = own ? Function(*own) : Function(1);
        ASSERT_TRUE(hasSignChange(function, c.a, c.b));
        const StepResult r = falsePositionStep(function, c.a, c.b, 0.001f, c.method, {});
        EXPECT_GE(r.point, c.low);
        EXPECT_LE(r.point, c.high);
    }
    // And the run goes on to the zero: cos(x)-x has it at 0.7390851.
    ExpressionError error;
    const auto own = Expression::parse("cos(x)-x", error);
    ASSERT_TRUE(own);
    const RunResult run =
        runSteps(Function(*own), -1e30f, 1e30f, 1e-6f, true, 1, {}, Method::Illinois, {}, DeadEnds::Stop);
    EXPECT_EQ(run.outcome, RunOutcome::Converged);
    EXPECT_NEAR(run.estimate, 0.7390851f, 1e-6f);
}

// Only the plain method on a built-in function runs on.
TEST(DeadEndsFor, StopForOwnFunctionsAndOtherMethods) {
    ExpressionError error;
    const auto own = Expression::parse("x", error);
    ASSERT_TRUE(own);
    for (const Method m : allMethods) {
        EXPECT_EQ(deadEndsFor(Function(1), m), m == Method::RegulaFalsi ? DeadEnds::RunOn : DeadEnds::Stop);
        EXPECT_EQ(deadEndsFor(Function(*own), m), DeadEnds::Stop);
    }
}

// The cubic on 0 to 5, the plain method's slow case: its start creeps up
// to the root while the end at 5 never moves. Every repair, bisection and
// ITP converge in a handful of steps; the plain method is as it always was.
TEST(Methods, CubicOnZeroToFive) {
    struct Case {
        Method method;
        std::size_t steps;
        float lastPoint;
    };
    const Case cases[] = {
        {Method::RegulaFalsi, 50, 0.999913692f}, {Method::Illinois, 9, 0.999999881f},
        {Method::Pegasus, 7, 0.999955118f},      {Method::AndersonBjorck, 10, 1.00000751f},
        {Method::Bisection, 14, 1.00006104f},    {Method::Itp, 6, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(methodId(c.method));
        const Recorded r = record(2, 0.0f, 5.0f, 0.001f, true, 1, c.method);
        EXPECT_EQ(r.rows.size(), c.steps);
        EXPECT_EQ(r.result.outcome, RunOutcome::Converged);
        EXPECT_EQ(r.result.estimate, c.lastPoint);
        // The first step of a repair is the plain one: nothing is kept yet.
        if (isRepair(c.method)) {
            const StepResult plain = falsePositionStep(2, 0.0f, 5.0f, 0.001f);
            EXPECT_EQ(r.rows[0].step.point, plain.point);
            EXPECT_EQ(r.rows[0].step.startValue, evaluate(0.0f, 2));
            EXPECT_EQ(r.rows[0].step.endValue, evaluate(5.0f, 2));
        }
    }
    // Bisection halves the bracket: its points are the midpoints.
    const Recorded bisection = record(2, 0.0f, 5.0f, 0.001f, true, 1, Method::Bisection);
    const float midpoints[] = {2.5f, 1.25f, 0.625f, 0.9375f, 1.09375f};
    for (std::size_t i = 0; i < std::size(midpoints); ++i) EXPECT_EQ(bisection.rows[i].step.point, midpoints[i]) << i;
}

// What each repair keeps, step by step on the cubic, checked against its
// rule written out here: the first three steps of every repair move the
// start, so the end at 5 is kept from the first step on and its value
// scaled after the second and the third.
TEST(Methods, EachRepairScalesTheKeptEndByItsRule) {
    for (const Method method : {Method::Illinois, Method::Pegasus, Method::AndersonBjorck}) {
        SCOPED_TRACE(methodId(method));
        float a = 0.0f;
        const float b = 5.0f;
        MethodState state;
        double kept = evaluate(b, 2);
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            const StepResult r = falsePositionStep(2, a, b, 0.001f, method, state);
            ASSERT_FALSE(r.converged);
            ASSERT_EQ(r.nextStart, r.point);
            ASSERT_EQ(r.nextEnd, b);
            // The chord meets the kept end at the value kept so far, the
            // start on the curve.
            EXPECT_EQ(r.startValue, evaluate(a, 2));
            EXPECT_EQ(r.endValue, kept);
            if (step > 1) {
                const double f1 = evaluate(a, 2), fx = r.value;
                switch (method) {
                    case Method::Illinois: kept = kept / 2; break;
                    case Method::Pegasus: kept = kept * (f1 / (f1 + fx)); break;
                    default: {
                        const double m = 1 - fx / f1;
                        kept = (m > 0 ? m : 0.5) * kept;
                    }
                }
            }
            EXPECT_EQ(r.nextState.repair.newest, BracketEnd::Start);
            EXPECT_EQ(r.nextState.repair.keptValue, kept);
            a = r.nextStart;
            state = r.nextState;
        }
    }
}

// When a step moves the other end, the end left behind enters with its own
// value, unscaled, and the scaled one is forgotten: Illinois on the cubic
// moves its start four times and then its end.
TEST(Methods, AnEndLeftBehindEntersUnscaled) {
    const Recorded r = record(2, 0.0f, 5.0f, 0.001f, true, 1, Method::Illinois);
    ASSERT_GE(r.rows.size(), 6u);
    const Row& turn = r.rows[4];
    ASSERT_EQ(turn.step.nextEnd, turn.step.point);
    EXPECT_EQ(turn.step.endValue, evaluate(5.0f, 2) / 8);  // kept through three scalings
    EXPECT_EQ(turn.step.nextState.repair, (Repair{BracketEnd::End, evaluate(turn.a, 2)}));
    const Row& next = r.rows[5];
    EXPECT_EQ(next.step.startValue, evaluate(next.a, 2));
    EXPECT_EQ(next.step.endValue, evaluate(next.b, 2));
}

// One step per press continues a repair from what the press before kept:
// the same steps as one automatic run, and a converged step keeps it.
TEST(Methods, PressByPressEqualsOneRun) {
    for (const Method method : allMethods) {
        SCOPED_TRACE(methodId(method));
        const Recorded whole = record(2, 0.0f, 5.0f, 0.001f, true, 1, method);
        float a = 0.0f, b = 5.0f;
        MethodState state;
        for (std::size_t i = 0; i <= whole.rows.size(); ++i) {
            const Recorded press = record(2, a, b, 0.001f, false, static_cast<std::int32_t>(i + 1), method, state);
            ASSERT_EQ(press.rows.size(), 1u);
            // One press past the end repeats the converged step.
            const Row& expected = whole.rows[std::min(i, whole.rows.size() - 1)];
            EXPECT_EQ(press.rows[0].step.point, expected.step.point) << i;
            EXPECT_EQ(press.rows[0].step.startValue, expected.step.startValue) << i;
            EXPECT_EQ(press.rows[0].step.endValue, expected.step.endValue) << i;
            a = press.result.bracketStart;
            b = press.result.bracketEnd;
            state = press.result.state;
        }
        EXPECT_EQ(state, whole.result.state);
    }
}

// The zero at the end of a stretch that, at the scale of the bracket, is
// flat: x*x-4 on 0 to 1e30, where the chord's zero creeps away from 0 by
// about 4e-30 a step. The plain method runs out its budget; every repair,
// bisection and ITP still stop within it.
TEST(Methods, RepairsStopWithinTheBudgetBesideALongFlatStretch) {
    for (const Method method : allMethods) {
        SCOPED_TRACE(methodId(method));
        const Recorded r = record(1, 0.0f, 1e30f, 0.001f, true, 1, method);
        if (method == Method::RegulaFalsi) {
            EXPECT_EQ(r.result.outcome, RunOutcome::NotConverged);
            EXPECT_EQ(r.rows.size(), 201u);
            EXPECT_LT(r.result.estimate, 1e-20f);
        } else {
            EXPECT_EQ(r.result.outcome, RunOutcome::Converged);
            EXPECT_LT(r.rows.size(), 201u);
            EXPECT_NEAR(r.result.estimate, 2.0f, 1e-3f);
        }
    }
}

TEST(Methods, NamesAndIds) {
    for (const Method method : allMethods) EXPECT_EQ(methodWithId(methodId(method)), method);
    EXPECT_EQ(methodLabel(Method::AndersonBjorck), "Anderson–Björck");
    EXPECT_EQ(methodId(Method::AndersonBjorck), "anderson-bjorck");
    EXPECT_EQ(methodLabel(Method::Bisection), "Bisekcja");
    EXPECT_EQ(methodLabel(Method::Itp), "ITP");
    EXPECT_EQ(methodId(Method::Itp), "itp");
    EXPECT_EQ(methodWithId("newton"), std::nullopt);
    EXPECT_EQ(methodWithId("Illinois"), std::nullopt);
}

// A person may name a method as the window menu shows it.
TEST(Methods, NamedByIdOrLabelInAnyCaseWithOrWithoutDiacritics) {
    for (const Method method : allMethods) {
        EXPECT_EQ(methodNamed(methodId(method)), method);
        EXPECT_EQ(methodNamed(methodLabel(method)), method);
    }
    const std::pair<const char*, std::optional<Method>> cases[] = {
        {"Illinois", Method::Illinois},
        {"ILLINOIS", Method::Illinois},
        {"Bisekcja", Method::Bisection},
        {"bisection", Method::Bisection},
        {"anderson–björck", Method::AndersonBjorck},
        {"ANDERSON—BJÖRCK", Method::AndersonBjorck},
        {"Anderson-Bjorck", Method::AndersonBjorck},
        {"anderson bjorck", Method::AndersonBjorck},
        {"Regula falsi", Method::RegulaFalsi},
        {"regula_falsi", Method::RegulaFalsi},
        {"itp", Method::Itp},
        {"newton", std::nullopt},
        {"illinoi", std::nullopt},
        {"", std::nullopt},
        {"regulafalsi", std::nullopt},
    };
    for (const auto& [name, method] : cases) EXPECT_EQ(methodNamed(name), method) << name;
}

}  // namespace
}  // namespace kalmerostin
