#include <gtest/gtest.h>

#include "fake_window.h"

namespace kalmerostin {
namespace {

using testing::FakeWindow;

struct Dialog {
    FakeWindow window;
    DialogMembers members;
    SolverState state;
    SolverCommands commands{window, members, state};

    Dialog() { commands.updateData(false); }  // as the dialog opens
};

TEST(DataExchange, OpeningShowsZerosAndNothingChosen) {
    Dialog d;
    EXPECT_EQ(d.window.edits, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(d.window.labels, (std::array<std::string, 4>{}));
    EXPECT_EQ(d.window.check, 0);
    EXPECT_EQ(d.window.selection, -1);
}

TEST(DataExchange, ReadsEveryFieldWhenAllAreNumbers) {
    Dialog d;
    d.window.edits = {" 2 ", "5", "0.001"};
    d.window.labels = {"a", "b", "c", "d"};
    d.window.check = 1;
    d.window.selection = 2;
    EXPECT_TRUE(d.commands.updateData(true));
    EXPECT_EQ(d.members.startValue, 2.0f);
    EXPECT_EQ(d.members.endValue, 5.0f);
    EXPECT_EQ(d.members.precision, 0.001f);
    EXPECT_EQ(d.members.xMinText, "a");
    EXPECT_EQ(d.members.yMinText, "d");
    EXPECT_EQ(d.members.autoRun, 1);
    EXPECT_EQ(d.members.functionText, "f(x) = sin(x)");
    EXPECT_TRUE(d.window.messages.empty());
}

// The exchange stops at the first unreadable number, in the order
// precision, labels, end, start, "Auto", function: what comes after keeps
// its previous value.
TEST(DataExchange, StopsAtTheFirstUnreadableNumber) {
    struct Case {
        const char* name;
        std::array<std::string, 3> edits;  // start, end, precision
        EditId focused;
        bool labelsRead, endRead, startRead;
    };
    const Case cases[] = {
        {"decimal comma in the precision", {"1", "5", "0,001"}, EditId::Precision, false, false, false},
        {"letters after the end", {"1", "5x", "0.001"}, EditId::End, true, false, false},
        {"empty start", {"", "5", "0.001"}, EditId::Start, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog d;
        d.members = {7, "old", "old", "old", "old", 8, 9, 0, "f(x) = sin(x)"};
        d.window.edits = c.edits;
        d.window.labels = {"new", "new", "new", "new"};
        d.window.check = 1;
        d.window.selection = 0;

        EXPECT_FALSE(d.commands.updateData(true));
        ASSERT_EQ(d.window.messages.size(), 1u);
        EXPECT_EQ(d.window.messages[0].text, "Please enter a number.");
        EXPECT_EQ(d.window.messages[0].caption, "Kalmerostin_86lf");
        EXPECT_EQ(d.window.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(d.window.focused, static_cast<int>(c.focused));

        EXPECT_EQ(d.members.xMaxText, c.labelsRead ? "new" : "old");
        EXPECT_EQ(d.members.endValue, c.endRead ? 5.0f : 8.0f);
        EXPECT_EQ(d.members.startValue, c.startRead ? 1.0f : 9.0f);
        EXPECT_EQ(d.members.autoRun, 0);
        EXPECT_EQ(d.members.functionText, "f(x) = sin(x)");
    }
}

TEST(DataExchange, WriteBackReplacesWhatWasTypedWithTheStoredValues) {
    Dialog d;
    d.window.edits = {"3.14159265", "0.1000", "0,5"};
    d.commands.updateData(true);  // fails at the precision: nothing else read
    d.members.startValue = 3.14159265f;
    d.members.endValue = 0.1f;
    d.commands.updateData(false);
    EXPECT_EQ(d.window.edits, (std::array<std::string, 3>{"3.14159", "0.1", "0"}));
}

TEST(DataExchange, WritesOnlyTextsThatChange) {
    Dialog d;
    d.window.textWrites = 0;
    d.commands.updateData(false);
    EXPECT_EQ(d.window.textWrites, 0);
}

TEST(DataExchange, SelectsTheFirstItemStartingWithTheTextIgnoringCase) {
    const std::pair<const char*, int> cases[] = {
        {"f(x) = x*x*x+5*x*x-2*x-4", 1},
        {"F(X) = SIN(X)", 2},
        {"f(x) = 3", 3},
        {"f(x) =", 0},  // every label starts so: the first one wins
        {"nothing like it", -1},
        {"", -1},
    };
    for (const auto& [text, item] : cases) {
        SCOPED_TRACE(text);
        Dialog d;
        d.members.functionText = text;
        d.commands.updateData(false);
        EXPECT_EQ(d.window.selection, item);
    }
}

TEST(DataExchange, CheckStateOutOfRangeIsWrittenAsClear) {
    Dialog d;
    d.members.autoRun = 5;
    d.commands.updateData(false);
    EXPECT_EQ(d.window.check, 0);
    d.members.autoRun = 2;
    d.commands.updateData(false);
    EXPECT_EQ(d.window.check, 2);
}

}  // namespace
}  // namespace kalmerostin
