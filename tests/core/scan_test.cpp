// The scan for zeros: a table of functions whose zeros, poles and touching
// zeros are known, each run through the same checks of what a finding
// promises (its bracket holds it, fits in 5 % of the interval, and for a
// zero the method of false position solves it), and the cases where the
// scan must say what it left out.

#include "scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "expression.h"
#include "false_position.h"

namespace kalmerostin {

// Found by argument-dependent lookup, so in the namespace of the types.
std::ostream& operator<<(std::ostream& out, ScanKind kind) {
    return out << (kind == ScanKind::Zero ? "zero" : kind == ScanKind::Pole ? "pole" : "touch");
}

std::ostream& operator<<(std::ostream& out, const ScanFinding& f) {
    return out << f.kind << " at " << f.at << " in [" << f.start << ", " << f.end << "]";
}

namespace {

constexpr double pi = std::numbers::pi;

struct Expected {
    ScanKind kind;
    double at;
    // How far from `at` it may lie; two floats when 0. A touching zero
    // where |f| is flat at the float spacing may lie anywhere that flat.
    double tolerance = 0;
};

struct Range {
    double from;
    double to;
};

struct Case {
    const char* name;
    const char* expression;  // an own function; null for the built-in below
    int builtin;
    float start;
    float end;
    float precision;
    std::vector<Expected> findings;
    std::vector<Range> gaps = {};
    std::vector<double> jumps = {};
};

// Named by its name in the list of tests.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// An own function, or a built-in one; the expression lives as long as this.
struct Subject {
    std::optional<Expression> own;
    Function function;

    explicit Subject(const Case& c) {
        if (c.expression) {
            ExpressionError error;
            own = Expression::parse(c.expression, error);
            if (!own) ADD_FAILURE() << c.expression << ": " << describe(error);
            function = own ? Function(*own) : Function(0);
        } else {
            function = Function(c.builtin);
        }
    }
};

// Two floats either side of the true point at most: where the float
// nearest to it gives the smaller |f| is a matter of rounding.
bool near(float found, double expected) {
    const double spacing =
        std::nextafter(std::fabs(static_cast<float>(expected)), INFINITY) - std::fabs(static_cast<float>(expected));
    return std::fabs(found - expected) <= 2 * spacing + 1e-40;
}

std::string listed(const ScanResult& r) {
    std::string text;
    for (const ScanFinding& f : r.findings) text += (testing::Message() << "  " << f << "\n").GetString();
    return text;
}

// What every finding promises, whatever the function.
void checkPromises(const Subject& s, const Case& c, const ScanResult& r) {
    const double width = std::fabs(static_cast<double>(c.end) - c.start);
    const double precision = c.precision;
    for (std::size_t i = 0; i < r.findings.size(); ++i) {
        const ScanFinding& f = r.findings[i];
        SCOPED_TRACE(testing::Message() << f);
        EXPECT_LT(f.start, f.end);
        EXPECT_LE(f.start, f.at);
        EXPECT_LE(f.at, f.end);
        EXPECT_TRUE(static_cast<double>(f.end) - f.start <= 0.05 * width || f.end == std::nextafter(f.start, INFINITY));
        EXPECT_GE(f.start, std::min(c.start, c.end));
        EXPECT_LE(f.end, std::max(c.start, c.end));
        if (i > 0) {
            EXPECT_LT(r.findings[i - 1].at, f.at);
            EXPECT_LE(r.findings[i - 1].end, f.start) << "brackets overlap";
        }
        const double value = s.function(f.at);
        switch (f.kind) {
            case ScanKind::Zero:
                if (f.at == f.start || f.at == f.end) {
                    // On an end of the interval or of the domain: "Zatwierdź"
                    // reports it there.
                    EXPECT_LE(value * static_cast<float>(value), precision * precision);
                } else {
                    // "Licz" solves it: the plain method converges from the
                    // bracket within its step budget.
                    const RunResult run = runSteps(s.function, f.start, f.end, c.precision, true, 1, nullptr);
                    EXPECT_EQ(run.outcome, RunOutcome::Converged);
                }
                break;
            case ScanKind::Touch:
                EXPECT_LE(std::fabs(value), precision);
                EXPECT_FALSE(hasSignChange(s.function, f.start, f.end));
                break;
            case ScanKind::Pole:
                EXPECT_GE(std::fabs(value),
                          100 * std::max(std::fabs(s.function(f.start)), std::fabs(s.function(f.end))));
                break;
        }
    }
}

class ScanTable : public testing::TestWithParam<Case> {};

TEST_P(ScanTable, FindsWhatIsThereAndKeepsItsPromises) {
    const Case& c = GetParam();
    const Subject s(c);
    const ScanResult r = scanInterval(s.function, c.start, c.end, c.precision);
    SCOPED_TRACE(listed(r));

    ASSERT_EQ(r.findings.size(), c.findings.size());
    for (std::size_t i = 0; i < c.findings.size(); ++i) {
        EXPECT_EQ(r.findings[i].kind, c.findings[i].kind) << "finding " << i;
        const Expected& e = c.findings[i];
        EXPECT_TRUE(e.tolerance ? std::fabs(r.findings[i].at - e.at) <= e.tolerance : near(r.findings[i].at, e.at))
            << "finding " << i << " at " << r.findings[i].at << ", not " << e.at;
    }
    checkPromises(s, c, r);

    ASSERT_EQ(r.gaps.size(), c.gaps.size());
    for (std::size_t i = 0; i < c.gaps.size(); ++i) {
        EXPECT_TRUE(near(r.gaps[i].from, c.gaps[i].from)) << r.gaps[i].from;
        EXPECT_TRUE(near(r.gaps[i].to, c.gaps[i].to)) << r.gaps[i].to;
        EXPECT_TRUE(std::isnan(s.function(r.gaps[i].from)));
        EXPECT_TRUE(std::isnan(s.function(r.gaps[i].to)));
    }
    ASSERT_EQ(r.jumps.size(), c.jumps.size());
    for (std::size_t i = 0; i < c.jumps.size(); ++i) EXPECT_TRUE(near(r.jumps[i], c.jumps[i]));
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(r.unresolved.empty());
}

using K = ScanKind;
constexpr auto zero = K::Zero;
constexpr auto pole = K::Pole;
constexpr auto touch = K::Touch;

INSTANTIATE_TEST_SUITE_P(
    KnownFunctions, ScanTable,
    testing::Values(
        Case{"TanOnHalfToTen",
             "tan(x)",
             0,
             0.5f,
             10,
             0.001f,
             {{pole, pi / 2}, {zero, pi}, {pole, 3 * pi / 2}, {zero, 2 * pi}, {pole, 5 * pi / 2}, {zero, 3 * pi}}},
        // The grid misses 1 (3/64 does not divide it): the minimiser finds it.
        Case{"DoubleZeroTouches", "(x-1)^2", 0, 0, 3, 0.001f, {{touch, 1}}},
        Case{"SineFromAZeroAtTheStart",
             nullptr,
             3,
             0,
             10,
             0.001f,
             {{zero, 0}, {zero, pi}, {zero, 2 * pi}, {zero, 3 * pi}}},
        Case{"SineOnAReversedInterval",
             nullptr,
             3,
             10,
             0,
             0.001f,
             {{zero, 0}, {zero, pi}, {zero, 2 * pi}, {zero, 3 * pi}}},
        Case{"ReciprocalPoleIsNoZero", "1/x", 0, -1, 1, 0.001f, {{pole, 0}}},
        Case{"RootStartsWhereItsDomainDoes", "sqrt(x)", 0, -1, 4, 0.001f, {{zero, 0}}, {{-1, 0}}},
        Case{"ZerosAtBothEnds", nullptr, 1, -2, 2, 0.001f, {{zero, -2}, {zero, 2}}},
        // The ends are floats a hair beyond pi, within the precision.
        Case{"ZerosAtEndsWithinThePrecision",
             nullptr,
             3,
             -3.1415927f,
             3.1415927f,
             0.001f,
             {{zero, -3.1415927f}, {zero, 0}, {zero, 3.1415927f}}},
        // 5 is on the grid, and f is 0 there exactly; 5.001 is not.
        Case{"ZerosAThousandthApartOnTheGrid", "(x-5)*(x-5.001)", 0, 0, 10, 0.001f, {{zero, 5}, {zero, 5.001}}},
        Case{"ZerosAThousandthApartFinerThanTheDip", "(x-5)*(x-5.001)", 0, 0, 10, 1e-9f, {{zero, 5}, {zero, 5.001}}},
        Case{"ZerosAThousandthApartOffTheGrid", "(x-5.3)*(x-5.301)", 0, 0, 10, 1e-9f, {{zero, 5.3}, {zero, 5.301}}},
        Case{"DoubleZeroSplitByAHair", "(x-1)^2-1e-10", 0, 0, 3, 1e-12f, {{zero, 1 - 1e-5}, {zero, 1 + 1e-5}}},
        Case{"TouchAtZeroFoundToTheFloat", "x^2", 0, -1, 2, 1e-30f, {{touch, 0}}},
        // x^2 vanishes beside 1e-4 within 1e-8 of 0.
        Case{"TouchOnlyWithinThePrecision", "x^2+1e-4", 0, -1, 1, 0.001f, {{touch, 0, 1e-8}}},
        Case{"NoTouchBelowThePrecision", "x^2+1e-4", 0, -1, 1, 1e-5f, {}},
        Case{"PoleWithoutAChangeOfSign", "1/x^2", 0, -1, 2, 0.001f, {{pole, 0}}},
        Case{"PoleOfOrderOneHalf", "1/abs(x-0.3)^0.5", 0, -1, 2, 0.001f, {{pole, 0.3}}},
        Case{"PoleOnTheGrid", "1/(x-1)", 0, 0, 2, 0.001f, {{pole, 1}}},
        Case{"FinitePeakIsNoPole", "1/(x^2+1e-4)", 0, -1, 2, 0.001f, {}},
        Case{"LogarithmAtTheEdgeOfItsDomain", "ln(x)", 0, -1, 2, 0.001f, {{pole, 0}, {zero, 1}}, {{-1, 0}}},
        Case{"RootOfSineBetweenGaps",
             "sqrt(sin(x))",
             0,
             0,
             20,
             0.001f,
             {{zero, 0}, {zero, pi}, {zero, 2 * pi}, {zero, 3 * pi}, {zero, 4 * pi}, {zero, 5 * pi}, {zero, 6 * pi}},
             {{pi, 2 * pi}, {3 * pi, 4 * pi}, {5 * pi, 6 * pi}}},
        Case{"OverflowIsNoPole", "exp(10*x)-2", 0, 0, 100, 0.001f, {{zero, std::log(2.0) / 10}}},
        Case{"JumpIsNoZero", "sign(x-1)+0.5", 0, 0, 3, 0.001f, {}, {}, {1}},
        // The worked intervals of the five, and the widest the edits take.
        Case{"Square", nullptr, 1, 0, 5, 0.001f, {{zero, 2}}}, Case{"Cubic", nullptr, 2, 0, 5, 0.001f, {{zero, 1}}},
        Case{"Sine", nullptr, 3, -5, 5, 0.001f, {{zero, -pi}, {zero, 0}, {zero, pi}}},
        Case{"SineOfSquare", nullptr, 4, 0, 3, 0.001f, {{zero, 1.740359883}, {zero, 2.627245032}, {zero, 2.951449888}}},
        Case{"SineOfCube", nullptr, 5, 0, 3, 0.001f, {{zero, 1.533120269}, {zero, 1.872103109}, {zero, 2.034161094}}},
        Case{"CubicOnAMillion", nullptr, 2, -1e6f, 1e6f, 0.001f, {{zero, 1}}},
        Case{"SquareOn1e30", nullptr, 1, -1e30f, 1e30f, 0.001f, {{zero, -2}, {zero, 2}}},
        Case{"SquareFlatOnATinyInterval", nullptr, 1, -1e-4f, 1e-4f, 0.001f, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Zeros far denser than the grid, 160 of them at k*pi/50: the cells that
// happen to miss them are split like their neighbours.
TEST(Scan, FindsZerosDenserThanTheGrid) {
    const Case c{"", "sin(50*x)", 0, 0, 10, 0.001f, {}};
    const Subject s(c);
    const ScanResult r = scanInterval(s.function, c.start, c.end, c.precision);
    ASSERT_EQ(r.findings.size(), 160u) << listed(r);
    for (std::size_t k = 0; k < r.findings.size(); ++k) {
        EXPECT_EQ(r.findings[k].kind, ScanKind::Zero);
        EXPECT_TRUE(near(r.findings[k].at, k * pi / 50)) << r.findings[k];
    }
    checkPromises(s, c, r);
    EXPECT_TRUE(r.complete);
}

// Sine of 1e28 is rounding noise: the scan says it left those stretches
// out rather than list the changes of sign between any two floats; the
// zero at 0 it still finds, with a bracket near 0 that the method solves.
TEST(Scan, LeavesOutWhatSinglePrecisionCannotResolve) {
    const Case c{"", nullptr, 3, -1e30f, 1e30f, 0.001f, {}};
    const Subject s(c);
    const ScanResult r = scanInterval(s.function, c.start, c.end, c.precision);
    EXPECT_FALSE(r.complete);
    ASSERT_FALSE(r.unresolved.empty());
    EXPECT_EQ(r.unresolved.front().from, -1e30f);
    EXPECT_EQ(r.unresolved.back().to, 1e30f);
    ASSERT_EQ(r.findings.size(), 1u) << listed(r);
    EXPECT_EQ(r.findings[0].kind, ScanKind::Zero);
    EXPECT_EQ(r.findings[0].at, 0);
    checkPromises(s, c, r);
    EXPECT_LE(r.evaluations, scanEvaluationBudget);
}

// More zeros than the budget can follow: the scan stops, says so, and what
// it found keeps every promise.
TEST(Scan, StopsAtItsBudgetAndSaysSo) {
    const Case c{"", "sin(500*x)", 0, 0, 10, 0.001f, {}};
    const Subject s(c);
    const ScanResult r = scanInterval(s.function, c.start, c.end, c.precision);
    EXPECT_FALSE(r.complete);
    EXPECT_GT(r.findings.size(), 10u);
    EXPECT_LE(r.evaluations, scanEvaluationBudget + 200);
    checkPromises(s, c, r);
}

// An interval of four floats, its two zeros at the first and between the
// last two: each bracket is a float and its neighbour, and no float counts
// as noise for changing a good share of the way to the next.
TEST(Scan, KeepsBracketsToNeighbouringFloatsOnAFewFloats) {
    const float start = 1, end = std::nextafter(std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f), 2.0f);
    const Case c{"", "(x-1)*(x-1.0000002)", 0, start, end, 1e-14f, {}};
    const Subject s(c);
    const ScanResult r = scanInterval(s.function, c.start, c.end, c.precision);
    ASSERT_EQ(r.findings.size(), 2u) << listed(r);
    EXPECT_TRUE(r.complete);
    checkPromises(s, c, r);
    for (const ScanFinding& f : r.findings) EXPECT_EQ(f.end, std::nextafter(f.start, INFINITY)) << f;
}

TEST(Scan, FindsNothingOnAnEmptyInterval) {
    const ScanResult r = scanInterval(Function(1), 2, 2, 0.001f);
    EXPECT_TRUE(r.findings.empty());
    EXPECT_EQ(r.evaluations, 0);
}

}  // namespace
}  // namespace kalmerostin
