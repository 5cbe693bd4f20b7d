// Sessions a student can produce by typing extreme numbers and pressing the
// buttons in an unhelpful order. Each runs as a batch script on the dialog
// kept in memory and must finish (CTest's timeout fails a hang) while,
// after every action, the list holds nextRow - 1 rows and what the plot
// geometry draws stays on the plot: the pixels of axes, ticks and the
// marks of a scan within three pixels of the rectangle, and for these inputs the curve
// within it, or on the row above its top that the greatest sample reaches
// by rounding. A scan keeps the promises of its findings and its budget. (Over a
// narrow interval where the curve is nearly flat, float's rounding of the
// extremes can put the curve several rows outside; the canvas clips it.)

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "actions.h"
#include "expression.h"
#include "session.h"

namespace kalmerostin {
namespace {

using test::Session;

// The last pixel a line paints, by the picture's line rule: the one a step
// before its `to`, which is not painted, its minor coordinate
// i * minor / major rounded half up.
PixelPoint lastPainted(const LineDrawn& line) {
    const std::int64_t dx = std::int64_t{line.to.column} - line.from.column,
                       dy = std::int64_t{line.to.row} - line.from.row;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t major = xMajor ? std::abs(dx) : std::abs(dy), minor = xMajor ? dy : dx;
    if (major == 0) return line.from;
    const std::int64_t i = major - 1, n = 2 * i * minor + major, d = 2 * major;
    const std::int64_t along = n / d - (n % d != 0 && n < 0 ? 1 : 0);
    const std::int64_t step = (xMajor ? dx : dy) < 0 ? -i : i;
    if (xMajor)
        return {static_cast<std::int32_t>(line.from.column + step), static_cast<std::int32_t>(line.from.row + along)};
    return {static_cast<std::int32_t>(line.from.column + along), static_cast<std::int32_t>(line.from.row + step)};
}

// Whether every pixel the line paints lies in the rectangle.
bool within(const LineDrawn& line, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    for (const PixelPoint& p : {line.from, lastPainted(line)}) {
        if (p.column < left || p.column > right || p.row < top || p.row > bottom) return false;
    }
    return true;
}

// The invariants after every action; `drawnBefore` lines were checked already.
void checkInvariants(const Session& s, std::size_t drawnBefore) {
    ASSERT_EQ(static_cast<std::int64_t>(s.rows().size()), s.state().nextRow - 1);
    ASSERT_EQ(s.steps().size(), s.rows().size());
    const PlotRect& r = s.state().rect;
    for (std::size_t i = drawnBefore; i < s.lines.size(); ++i) {
        const LineDrawn& line = s.lines[i];
        if (line.colour == black || line.colour == green || line.colour == orange || line.colour == magenta) {
            ASSERT_TRUE(within(line, r.plotLeft - 3, r.plotTop - 3, r.plotRight + 3, r.plotBottom + 3)) << i;
        } else if (line.colour == red) {
            ASSERT_TRUE(within(line, r.plotLeft, r.plotTop - 1, r.plotRight, r.plotBottom)) << i;
        }
    }
    if (const auto& scan = s.dialog.session.lastScan()) {
        const double lo = std::min(scan->start, scan->end), hi = std::max(scan->start, scan->end);
        const ScanResult& r = scan->result;
        ASSERT_LE(r.evaluations, scanEvaluationBudget + 500);
        for (std::size_t i = 0; i < r.findings.size(); ++i) {
            const ScanFinding& f = r.findings[i];
            ASSERT_TRUE(f.start < f.end && f.start <= f.at && f.at <= f.end) << i;
            ASSERT_TRUE(lo <= f.start && f.end <= hi) << i;
            ASSERT_TRUE(static_cast<double>(f.end) - f.start <= 0.05 * (hi - lo) ||
                        f.end == std::nextafter(f.start, INFINITY))
                << i;
            if (i > 0) {
                ASSERT_LT(r.findings[i - 1].at, f.at) << i;
                ASSERT_LE(r.findings[i - 1].end, f.start) << i;
            }
        }
    }
}

// Runs a batch script on the session, one action at a time; "compute N"
// is N presses of "Licz".
void run(Session& s, const std::string& script) {
    std::string expanded;
    for (std::size_t at = 0; at < script.size();) {
        const std::size_t end = std::min(script.find('\n', at), script.size());
        const std::string line = script.substr(at, end - at);
        at = end + 1;
        if (line.starts_with("compute ")) {
            for (int i = std::stoi(line.substr(8)); i > 0; --i) expanded += "compute\n";
        } else {
            expanded += line + "\n";
        }
    }
    batch::ScriptError error;
    const auto actions = batch::parseScript(expanded, error);
    ASSERT_TRUE(actions) << "line " << error.line << ": " << error.what;
    for (const batch::Action& action : *actions) {
        const std::size_t drawn = s.lines.size();
        batch::perform(s.dialog, action);
        ASSERT_NO_FATAL_FAILURE(checkInvariants(s, drawn));
    }
}

struct PathologicalCase {
    const char* name;
    const char* script;
};

const PathologicalCase cases[] = {
    // ymax near 1e18: far more multiples of the y spacing than a counter
    // holds, and x ticks less than a pixel apart.
    {"function 2 on -1e6 to 1e6",
     "function 2\nstart -1000000\nend 1000000\nprecision 0.001\nauto on\napply\nscan\ncompute 2"},
    // Squares overflow the float extremes to infinity.
    {"ends of 1e30", "function 1\nstart -1e30\nend 1e30\nprecision 1\nauto on\napply\nscan\ncompute\napply"},
    {"ends of 1e30, function 2", "function 2\nstart -1e30\nend 1e30\nprecision 1\nauto on\napply\nscan\ncompute"},
    {"ends of 1e30, sine", "function 3\nstart 1e30\nend -1e30\nprecision 0\nauto on\napply\nscan\ncompute"},
    // Beyond the float range: refused by the read.
    {"an end beyond the float range",
     "function 1\nstart 0\nend 1e39\nprecision 0.001\nauto on\napply\ncompute\napply\ncompute"},
    {"both ends beyond the float range", "function 4\nstart -1e39\nend 1e39\napply\ncompute\napply"},
    // A denormal start, an end that rounds to zero: a span of one denormal.
    {"denormal and underflowing ends",
     "function 3\nstart 1e-45\nend 1e-60\nprecision 0\nauto on\napply\nscan\ncompute 2"},
    {"start equal to end", "function 1\nstart 3\nend 3\nprecision 0.001\napply\nscan\ncompute\napply\ncompute"},
    // Every sample rounds to the same float: yspan 0 and no finite row.
    {"flat curve", "function 1\nstart -0.0001\nend 0.0001\nprecision 0.001\nauto on\napply\nscan\ncompute"},
    // The compute after the edit maps with the old interval; the one after
    // that with start = end, a frame without finite columns.
    {"start moved onto the end after apply", "function 1\nstart 0\nend 5\nprecision 0.001\napply\nstart 5\ncompute 3"},
    {"start moved far away after apply",
     "function 3\nstart -1\nend 2\nprecision 0.00001\napply\nstart 1e30\ncompute 3"},
};

TEST(PathologicalSessions, FinishAndKeepTheListAndThePlotSane) {
    for (const PathologicalCase& c : cases) {
        for (const ScreenMode& mode : screenModes()) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::string(mode.id));
            Session s(mode);
            run(s, c.script);
        }
    }
}

// Own functions that are hard on the method, the plot and the scan: poles,
// points without a value, overflows, a function that is zero everywhere,
// one that oscillates without end near 0, and the longest expression. Each
// applies, is scanned, runs to its budget or its zero, applies again and
// steps on.
std::string longestExpression() {
    std::string text = "x^3-2*x-5";
    while (text.size() + 4 <= maxExpressionLength) text += "+0*x";
    return text + "+00";  // 253 characters so far
}

TEST(PathologicalSessions, HardOwnFunctionsFinishAndKeepOneRowPerStep) {
    const std::pair<std::string, std::string> cases[] = {
        {"1/x", "start -1\nend 1"},             // a pole between the ends: a sign change, but no zero
        {"sqrt(x)", "start -2\nend -1"},        // no value anywhere
        {"ln(x)", "start -1\nend 1"},           // no value on half, -infinity at 0
        {"x^1000", "start 0\nend 2"},           // a zero at the start, infinity at the end
        {"exp(x)", "start 0\nend 1000"},        // overflows long before the end
        {"0*x", "start -1\nend 1"},             // every point a zero
        {"sin(1/x)", "start -0.01\nend 0.02"},  // ever faster oscillation
        {"tan(x)", "start 1\nend 2"},           // over a pole
        {"1e308*x", "start -1\nend 3"},         // overflow on the right
        {longestExpression(), "start 2\nend 3"},
    };
    ASSERT_EQ(cases[9].first.size(), maxExpressionLength);
    for (const auto& [expression, interval] : cases) {
        for (const ScreenMode& mode : screenModes()) {
            SCOPED_TRACE(expression + " in " + std::string(mode.id));
            Session s(mode);
            run(s, "expression " + expression + "\n" + interval +
                       "\nprecision 0.00001\nauto on\napply\nscan\ncompute\napply\ncompute\nauto off\ncompute 3");
            EXPECT_EQ(s.state().currentFunction, 6);
        }
    }
}

// Scans the expression fuzzer once found out of order, or with brackets
// reaching into each other: zeros and poles of sin(2/x) among the
// denormals near 0, and a tower of powers in rounding noise up to 1e20.
TEST(PathologicalSessions, ScansOnceOutOfOrderKeepTheirFindingsApart) {
    const char* scripts[] = {
        "expression sin(2/x)\nstart 3.55159e-041\nend 0\nprecision 2.19079e-041\napply\nscan",
        "expression e-616-sin(x)^tan(x)^tan(x)\nstart 1.48458e+020\nend 1.32328e-014\nprecision 1.80399e+028\n"
        "apply\nscan",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        Session s;
        run(s, script);
        ASSERT_TRUE(s.dialog.session.lastScan());
        EXPECT_FALSE(s.dialog.session.lastScan()->result.findings.empty());
    }
}

// What the cases above lead to where it is not obvious: an end beyond the
// float range is refused where it is typed, never stored as an infinity
// that the edit would show as "inf".
TEST(PathologicalSessions, AnEndBeyondTheFloatRangeIsRefused) {
    Session s;
    run(s, "function 1\nstart 0\nend 1e39\nprecision 0.001\napply");
    ASSERT_FALSE(s.messages.empty());
    EXPECT_EQ(s.messages[0].text, "Please enter a number.");
    EXPECT_EQ(s.window().focusedEdit(), EditId::End);
    for (const std::string& text : s.edits()) EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_TRUE(std::isfinite(s.state().bracketEnd));
}

// A negative tolerance never converges: the budget ends the first press,
// then every press makes one step.
TEST(PathologicalSessions, TenThousandPressesAddOneRowEach) {
    Session s;
    run(s, "function 1\nstart 0\nend 5\nprecision -1\nauto on\napply\ncompute");
    EXPECT_EQ(s.rows().size(), 201u);
    run(s, "compute 9999");
    EXPECT_EQ(s.rows().size(), 10200u);
    EXPECT_EQ(s.state().nextRow, 10201);
    EXPECT_EQ(s.window().selectedRow(), 10199);
    EXPECT_TRUE(s.messages.empty());
}

}  // namespace
}  // namespace kalmerostin
