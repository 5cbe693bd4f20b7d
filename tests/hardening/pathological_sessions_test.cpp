// Sessions a student can produce by typing extreme numbers and pressing the
// buttons in an unhelpful order. Each runs through the dialog's commands on
// a recording window and must finish (CTest's timeout fails a hang) while,
// after every action, the list holds nextRow - 1 rows and what the plot
// geometry draws stays on the plot: axes and ticks within three pixels of
// the rectangle, and for these inputs the curve within it, or on the row
// above its top that the greatest sample reaches by rounding. (Over a
// narrow interval where the curve is nearly flat, float's rounding of the
// extremes can put the curve several rows outside; the canvas clips it.)

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../commands/fake_window.h"
#include "solver_app/screen_modes.h"

namespace kalmerostin {
namespace {

using testing::DrawnLine;
using testing::FakeWindow;

struct Action {
    enum Kind { Function, Start, End, Precision, AutoOn, Apply, Compute } kind;
    std::string text;  // typed into the edit; for Function the item's number
    int times = 1;
};

Action function(int k) { return {Action::Function, std::to_string(k)}; }
Action start(const char* t) { return {Action::Start, t}; }
Action end(const char* t) { return {Action::End, t}; }
Action precision(const char* t) { return {Action::Precision, t}; }
Action autoOn() { return {Action::AutoOn, {}}; }
Action apply() { return {Action::Apply, {}}; }
Action compute(int times = 1) { return {Action::Compute, {}, times}; }

struct Session {
    FakeWindow window;
    DialogMembers members;
    SolverState state;
    SolverCommands commands{window, members, state};

    explicit Session(const ScreenMode& mode) {
        state.rect = plotRect(mode);
        commands.updateData(false);
    }

    void perform(const Action& a) {
        switch (a.kind) {
            case Action::Function: window.selection = std::stoi(a.text) - 1; break;
            case Action::Start: window.edits[0] = a.text; break;
            case Action::End: window.edits[1] = a.text; break;
            case Action::Precision: window.edits[2] = a.text; break;
            case Action::AutoOn: window.check = 1; break;
            case Action::Apply: commands.onApply(); break;
            case Action::Compute: commands.onCompute(); break;
        }
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : window.messages) out.push_back(m.text);
        return out;
    }
};

bool within(const DrawnLine& line, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    for (const PixelPoint& p : {line.from, line.to}) {
        if (p.column < left || p.column > right || p.row < top || p.row > bottom) return false;
    }
    return true;
}

// The invariants after every action; `drawnBefore` lines were checked already.
void checkInvariants(const Session& s, std::size_t drawnBefore) {
    ASSERT_EQ(s.window.rowCount(), s.state.nextRow - 1);
    ASSERT_EQ(s.commands.steps().size(), s.window.rows.size());
    const PlotRect& r = s.state.rect;
    for (std::size_t i = drawnBefore; i < s.window.lines.size(); ++i) {
        const DrawnLine& line = s.window.lines[i];
        if (line.colour == black) {
            ASSERT_TRUE(within(line, r.plotLeft - 3, r.plotTop - 3, r.plotRight + 3, r.plotBottom + 3)) << i;
        } else if (line.colour == red) {
            ASSERT_TRUE(within(line, r.plotLeft, r.plotTop - 1, r.plotRight, r.plotBottom)) << i;
        }
    }
}

void run(Session& s, const std::vector<Action>& script) {
    for (const Action& a : script) {
        for (int i = 0; i < a.times; ++i) {
            const std::size_t drawn = s.window.lines.size();
            s.perform(a);
            ASSERT_NO_FATAL_FAILURE(checkInvariants(s, drawn));
        }
    }
}

struct PathologicalCase {
    const char* name;
    std::vector<Action> script;
};

const PathologicalCase cases[] = {
    // ymax near 1e18: far more multiples of the y spacing than a counter
    // holds, and x ticks less than a pixel apart.
    {"function 2 on -1e6 to 1e6",
     {function(2), start("-1000000"), end("1000000"), precision("0.001"), autoOn(), apply(), compute(), compute()}},
    // Squares overflow the float extremes to infinity.
    {"ends of 1e30", {function(1), start("-1e30"), end("1e30"), precision("1"), autoOn(), apply(), compute(), apply()}},
    {"ends of 1e30, function 2",
     {function(2), start("-1e30"), end("1e30"), precision("1"), autoOn(), apply(), compute()}},
    {"ends of 1e30, sine", {function(3), start("1e30"), end("-1e30"), precision("0"), autoOn(), apply(), compute()}},
    // The edit shows an infinity as "inf", which does not read back.
    {"an infinite end",
     {function(1), start("0"), end("1e39"), precision("0.001"), autoOn(), apply(), compute(), apply(), compute()}},
    {"two infinite ends", {function(4), start("-1e39"), end("1e39"), apply(), compute(), apply()}},
    // A denormal start, an end that rounds to zero: a span of one denormal.
    {"denormal and underflowing ends",
     {function(3), start("1e-45"), end("1e-60"), precision("0"), autoOn(), apply(), compute(), compute()}},
    {"start equal to end",
     {function(1), start("3"), end("3"), precision("0.001"), apply(), compute(), apply(), compute()}},
    // Every sample rounds to the same float: yspan 0 and no finite row.
    {"flat curve", {function(1), start("-0.0001"), end("0.0001"), precision("0.001"), autoOn(), apply(), compute()}},
    // The compute after the edit maps with the old interval; the one after
    // that with start = end, a frame without finite columns.
    {"start moved onto the end after apply",
     {function(1), start("0"), end("5"), precision("0.001"), apply(), start("5"), compute(), compute(), compute()}},
    {"start moved far away after apply",
     {function(3), start("-1"), end("2"), precision("0.00001"), apply(), start("1e30"), compute(), compute(),
      compute()}},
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

// What the cases above lead to where it is not obvious.
TEST(PathologicalSessions, AnInfiniteEndIsKeptButShowsUnreadable) {
    Session s(defaultScreenMode());
    run(s, {function(1), start("0"), end("1e39"), precision("0.001"), apply()});
    EXPECT_EQ(s.window.edits[1], "inf");
    // The re-read after the write-back stops at the end edit.
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Please enter a number."});
    EXPECT_EQ(s.window.focused, static_cast<int>(EditId::End));
    EXPECT_EQ(s.state.bracketEnd, std::numeric_limits<float>::infinity());
}

// A negative tolerance never converges: the budget ends the first press,
// then every press makes one step.
TEST(PathologicalSessions, TenThousandPressesAddOneRowEach) {
    Session s(defaultScreenMode());
    run(s, {function(1), start("0"), end("5"), precision("-1"), autoOn(), apply(), compute()});
    EXPECT_EQ(s.window.rows.size(), 201u);
    run(s, {compute(9999)});
    EXPECT_EQ(s.window.rows.size(), 10200u);
    EXPECT_EQ(s.state.nextRow, 10201);
    EXPECT_EQ(s.window.selectedRow, 10199);
    EXPECT_TRUE(s.window.messages.empty());
}

}  // namespace
}  // namespace kalmerostin
