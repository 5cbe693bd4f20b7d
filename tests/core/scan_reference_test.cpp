// The scan against a plain dense reference, on functions chosen to be hard
// for it: the reference samples 2^16 evenly spaced floats of the interval,
// bisects every change of sign between neighbours to adjacent floats and
// calls it a zero where |f| shrank on the way, a pole where it grew. The
// scan must find every zero and touching zero the reference finds, or name
// a stretch around it where it says it may have missed zeros; call no pole
// a zero; and report nothing twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "expression.h"
#include "scan.h"

namespace kalmerostin {
namespace {

constexpr int referenceCells = 1 << 16;

struct Row {
    const char* name;
    const char* expression;
    float start;
    float end;
    float precision = 0.001f;
};

void PrintTo(const Row& r, std::ostream* out) { *out << r.name; }

struct Reference {
    std::vector<float> zeros;    // the float of the last two nearer to zero
    std::vector<float> touches;  // a dense sample at a local minimum of |f| within the precision
    std::vector<float> poles;
};

int signOf(double y) { return (y > 0) - (y < 0); }

// An exact zero is a zero where |f| at the floats beside it is below half
// of what it is further out: sign(x) at 0 is a step, no zero.
bool shrinksTo(const Function& f, float x, double further) {
    const double beside =
        std::max(std::fabs(f(std::nextafter(x, -INFINITY))), std::fabs(f(std::nextafter(x, INFINITY))));
    return !(beside > further / 2);
}

// A change of sign between neighbouring dense samples, bisected over the
// floats between them (by their order as integers, so that any interval
// takes at most 32 halvings).
void bisectDense(const Function& f, float a, double fa, float b, double fb, Reference& out) {
    const double cellLow = std::min(std::fabs(fa), std::fabs(fb)), cellHigh = std::max(std::fabs(fa), std::fabs(fb));
    auto key = [](float x) {
        const auto bits = std::bit_cast<std::int32_t>(x);
        return static_cast<std::int64_t>(bits >= 0 ? bits : -(bits & 0x7fffffff));
    };
    auto fromKey = [](std::int64_t k) {
        return k >= 0 ? std::bit_cast<float>(static_cast<std::int32_t>(k))
                      : std::bit_cast<float>(static_cast<std::uint32_t>(-k) | 0x80000000u);
    };
    std::int64_t ka = key(a), kb = key(b);
    while (kb - ka > 1) {
        const std::int64_t km = ka + (kb - ka) / 2;
        const double fm = f(fromKey(km));
        if (std::isnan(fm)) return;  // a stretch without values: no change of sign of its own
        if (fm == 0) {
            if (shrinksTo(f, fromKey(km), cellLow)) out.zeros.push_back(fromKey(km));
            return;
        }
        if (signOf(fm) == signOf(fa)) {
            ka = km;
        } else {
            kb = km;
        }
    }
    const float x = fromKey(ka), y = fromKey(kb);
    const double vx = std::fabs(f(x)), vy = std::fabs(f(y));
    if (std::max(vx, vy) <= cellLow / 2) out.zeros.push_back(vx <= vy ? x : y);
    if (std::min(vx, vy) >= 2 * cellHigh) out.poles.push_back(vx >= vy ? x : y);
}

// A local minimum of |f| within the precision, between samples of its sign.
bool touches(double before, double y, double after, double precision) {
    const bool oneSign = signOf(before) == signOf(y) && signOf(after) == signOf(y);
    return oneSign && std::fabs(y) <= precision && std::fabs(y) < std::fabs(before) && std::fabs(y) < std::fabs(after);
}

Reference dense(const Function& f, const Row& row) {
    const float lo = std::min(row.start, row.end), hi = std::max(row.start, row.end);
    const double width = static_cast<double>(hi) - lo;
    std::vector<float> xs;
    std::vector<double> ys;
    for (int k = 0; k <= referenceCells; ++k) {
        const float x = k == referenceCells ? hi : static_cast<float>(lo + width * k / referenceCells);
        if (!xs.empty() && x <= xs.back()) continue;
        xs.push_back(x);
        ys.push_back(f(x));
    }
    Reference out;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (ys[i] == 0) {
            const double around =
                std::min(i > 0 ? std::fabs(ys[i - 1]) : INFINITY, i + 1 < xs.size() ? std::fabs(ys[i + 1]) : INFINITY);
            if (shrinksTo(f, xs[i], around)) out.zeros.push_back(xs[i]);
            continue;
        }
        if (i + 1 < xs.size() && signOf(ys[i]) * signOf(ys[i + 1]) < 0 && std::isfinite(ys[i]) &&
            std::isfinite(ys[i + 1])) {
            bisectDense(f, xs[i], ys[i], xs[i + 1], ys[i + 1], out);
        }
        if (i > 0 && i + 1 < xs.size() && touches(ys[i - 1], ys[i], ys[i + 1], row.precision)) {
            out.touches.push_back(xs[i]);
        }
    }
    return out;
}

// Within a few floats: where of the last two floats |f| is smaller is a
// matter of rounding.
bool sameFloat(float a, float b) {
    const auto distance = [](float x) {
        const auto bits = std::bit_cast<std::int32_t>(x);
        return static_cast<std::int64_t>(bits >= 0 ? bits : -(bits & 0x7fffffff));
    };
    return std::llabs(distance(a) - distance(b)) <= 2;
}

// A stretch where the scan says it may have missed zeros, or that f is
// zero all over.
bool excused(const ScanResult& r, float x) {
    for (const auto* stretches : {&r.unresolved, &r.unexamined, &r.undersampled, &r.tooFast, &r.crowded, &r.flats}) {
        for (const ScanGap& g : *stretches) {
            if (g.from <= x && x <= g.to) return true;
        }
    }
    return false;
}

class ScanAgainstReference : public testing::TestWithParam<Row> {};

TEST_P(ScanAgainstReference, FindsWhatTheReferenceFindsAndNoPoleAsAZero) {
    const Row& row = GetParam();
    ExpressionError error;
    const auto own = Expression::parse(row.expression, error);
    ASSERT_TRUE(own) << describe(error);
    const Function f(*own);
    const ScanResult r = scanInterval(f, row.start, row.end, row.precision);
    const Reference ref = dense(f, row);

    int zeros = 0, poles = 0, touches = 0;
    for (const ScanFinding& g : r.findings) {
        zeros += g.kind == ScanKind::Zero;
        poles += g.kind == ScanKind::Pole;
        touches += g.kind == ScanKind::Touch;
    }
    // What the closing note of the issue quotes, one line a row.
    std::printf(
        "%-28s scan: %d zeros, %d poles, %d touches, %zu jumps, %s, %d evaluations; "
        "reference: %zu zeros, %zu poles, %zu touches, %d evaluations\n",
        row.name, zeros, poles, touches, r.jumps.size(), r.complete ? "complete" : "with notes", r.evaluations,
        ref.zeros.size(), ref.poles.size(), ref.touches.size(), referenceCells + 1);

    auto found = [&](float x, std::initializer_list<ScanKind> kinds) {
        return std::any_of(r.findings.begin(), r.findings.end(), [&](const ScanFinding& g) {
            return std::find(kinds.begin(), kinds.end(), g.kind) != kinds.end() &&
                   (sameFloat(g.at, x) || (g.kind == ScanKind::Touch && g.start <= x && x <= g.end));
        });
    };
    for (const float z : ref.zeros) {
        EXPECT_TRUE(found(z, {ScanKind::Zero}) || excused(r, z)) << "zero at " << z << " missed without a note";
    }
    for (const float t : ref.touches) {
        // Where |f| is flat within the precision any float of the flat
        // stretch is the touch; the bracket holds it.
        EXPECT_TRUE(found(t, {ScanKind::Touch, ScanKind::Zero}) || excused(r, t))
            << "touching zero near " << t << " missed without a note";
    }
    for (const float p : ref.poles) EXPECT_FALSE(found(p, {ScanKind::Zero})) << "pole at " << p << " called a zero";
    for (std::size_t i = 0; i < r.findings.size(); ++i) {
        const ScanFinding& g = r.findings[i];
        if (i > 0) {
            EXPECT_LT(r.findings[i - 1].at, g.at) << "out of order or twice";
            EXPECT_LE(r.findings[i - 1].end, g.start) << "brackets overlap";
        }
        // A zero is where |f| is least in its bracket, a pole where it is greatest.
        if (g.at == g.start || g.at == g.end) continue;
        const double at = std::fabs(f(g.at)), ends = std::min(std::fabs(f(g.start)), std::fabs(f(g.end)));
        if (g.kind == ScanKind::Zero) {
            EXPECT_LE(at, ends) << "zero at " << g.at << " is no zero";
        } else if (g.kind == ScanKind::Pole) {
            EXPECT_GE(at, std::max(std::fabs(f(g.start)), std::fabs(f(g.end)))) << "pole at " << g.at << " is no pole";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HardFunctions, ScanAgainstReference,
    testing::Values(
        // Oscillating faster towards one end, and evenly fast.
        Row{"SineOfReciprocal", "sin(1/x)", 0.01f, 1}, Row{"SineOfReciprocalToAThousandth", "sin(1/x)", 0.001f, 1},
        Row{"SineOfFiftyX", "sin(50*x)", 0, 10}, Row{"SineOnThreeHundred", "sin(x)", -300, 300},
        Row{"SineOnTenThousand", "sin(x)", -10000, 10000},
        // Clustered roots, roots at the ends.
        Row{"FourRootsAThousandthApart", "(x-1)*(x-1.001)*(x-1.002)*(x-1.003)", 0, 2},
        Row{"TwoRootsAThousandthApart", "(x-5.3)*(x-5.301)", 0, 10}, Row{"RootsAtBothEnds", "x*x-4", -2, 2},
        Row{"SineFromAZero", "sin(x)", 0, 10},
        // Touching zeros, even and odd multiplicity.
        Row{"DoubleZero", "(x-1)^2", 0, 3}, Row{"DoubleAndSimpleZero", "(x-1)^2*(x-2)", 0, 3},
        Row{"TripleZero", "(x-1)^3", 0, 3}, Row{"FifthOrderZero", "(x-2)^5", 0, 3},
        // Poles with and without a change of sign, down to a few floats.
        Row{"Tangent", "tan(x)", 0, 10}, Row{"TangentNearItsPole", "tan(x)", 1.57f, 1.572f},
        Row{"TangentAroundItsPole", "tan(x)", 1.5f, 1.6f}, Row{"ReciprocalNarrow", "1/(x-1)", 0.9993f, 1.0003f},
        Row{"ReciprocalOfSine", "1/sin(x)", 3.1f, 3.2f},
        Row{"ReciprocalOnFewFloats", "1/(x-1)", 0.99999988f, 1.00000024f, 1e-9f},
        Row{"PoleWithoutSignChange", "1/(x-1)^2", 0, 3}, Row{"TangentOnAThousand", "tan(x)", -1000, 1000},
        // Removable singularities, steps, stretches without values.
        Row{"SineOverX", "sin(x)/x", -10, 10}, Row{"RemovableZero", "(x-1)^2/(x-1)", 0, 3},
        // Flat zero, where every sample is 0 exactly.
        Row{"ZeroConstant", "0*x", -1, 1}, Row{"UnderflowingPower", "x^1000", -1, 1},
        Row{"ExpOfReciprocal", "exp(1/x)", -1, 1}, Row{"Step", "sign(x)", -1, 2},
        Row{"StepOverZero", "sign(x-1)+0.5", 0, 3}, Row{"RootOfSineBetweenGaps", "sqrt(sin(x))", 0, 20},
        Row{"Logarithm", "ln(x)", -1, 2},
        // Huge and tiny scales.
        Row{"SquareOnHugeInterval", "x*x-4", -1e30f, 1e30f}, Row{"SlowSine", "sin(x*1e-20)", 0, 1e21f},
        Row{"FastSine", "sin(x*1e20)", 0, 1e-19f, 1e-3f}, Row{"SineInRoundingNoise", "sin(x)", -3e38f, 3e38f}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalmerostin
