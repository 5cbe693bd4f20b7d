// The data exchange between the controls and the members: the order of the
// fields, the stop at the first unreadable number, and the write-back.

#include <gtest/gtest.h>

#include "builtin_functions.h"
#include "session.h"

namespace kalmerostin {
namespace {

using test::Session;

TEST(DataExchange, OpeningShowsZerosAndNothingChosen) {
    Session s;
    // The edits open with "0" rather than empty, and an empty text is one that a read refuses,
    // while "0" reads as zero.
    EXPECT_EQ(s.edits(), (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(s.labels(), (std::array<std::string, 4>{}));
    EXPECT_EQ(s.window().checkState(), 0);
    EXPECT_EQ(s.window().functionSelection(), -1);
}

TEST(DataExchange, ReadsEveryFieldWhenAllAreNumbers) {
    Session s;
    // The blanks around the 2 are part of the check: the start must still read as 2.0f.
    s.type(3, " 2 ", "5", "0.001", true);
    s.dialog.window.setLabelText(LabelId::XMin, "a");
    s.dialog.window.setLabelText(LabelId::YMin, "d");
    EXPECT_TRUE(s.dialog.commands.updateData(true));
    EXPECT_EQ(s.members().startValue, 2.0f);
    EXPECT_EQ(s.members().endValue, 5.0f);
    EXPECT_EQ(s.members().precision, 0.001f);
    EXPECT_EQ(s.members().xMinText, "a");
    EXPECT_EQ(s.members().yMinText, "d");
    EXPECT_EQ(s.members().autoRun, 1);
    EXPECT_EQ(s.members().functionText, "f(x) = sin(x)");
    EXPECT_TRUE(s.messages.empty());
}

// The exchange stops at the first unreadable number, in the order
// precision, labels, end, start, "Auto", function: what comes after keeps
// its previous value.
TEST(DataExchange, StopsAtTheFirstUnreadableNumber) {
    struct Case {
        const char* name;
        std::array<std::string, 3> edits;  // start, end, precision
        EditId focused;
        // Each flag says whether the exchange got past that field before it stopped, and so
        // whether the member takes the new value or keeps the old one.
        bool labelsRead, endRead, startRead;
    };
    const Case cases[] = {
        {"decimal comma in the precision", {"1", "5", "0,001"}, EditId::Precision, false, false, false},
        {"letters after the end", {"1", "5x", "0.001"}, EditId::End, true, false, false},
        {"empty start", {"", "5", "0.001"}, EditId::Start, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        // What the members hold before: a read of these.
        s.type(3, "9", "8", "7", false);
        s.dialog.window.setLabelText(LabelId::XMax, "old");
        // This first read fills the members with values that all differ from the second round, so
        // a kept value can't be mistaken for a fresh one. With "5x" as the end, for example, the
        // label becomes "new", while the end stays 8 and the start 9.
        ASSERT_TRUE(s.dialog.commands.updateData(true));

        s.type(1, c.edits[0], c.edits[1], c.edits[2], true);
        s.dialog.window.setLabelText(LabelId::XMax, "new");
        EXPECT_FALSE(s.dialog.commands.updateData(true));
        // The size must be asserted, not just expected, because the next lines index the first
        // message.
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].text, "Please enter a number.");
        EXPECT_EQ(s.messages[0].caption, "Kalmerostin_86lf");
        EXPECT_EQ(s.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(s.window().focusedEdit(), c.focused);

        EXPECT_EQ(s.members().xMaxText, c.labelsRead ? "new" : "old");
        EXPECT_EQ(s.members().endValue, c.endRead ? 5.0f : 8.0f);
        EXPECT_EQ(s.members().startValue, c.startRead ? 1.0f : 9.0f);
        // "Auto" and the function come after all three numbers, so every case leaves them as the
        // first read stored them, although the second round ticks the box and picks function 1.
        EXPECT_EQ(s.members().autoRun, 0);
        EXPECT_EQ(s.members().functionText, "f(x) = sin(x)");
    }
}

TEST(DataExchange, WriteBackReplacesWhatWasTypedWithTheStoredValues) {
    Session s;
    s.type(0, "3.14159265", "0.1000", "0", false);
    ASSERT_TRUE(s.dialog.commands.updateData(true));
    // The precision is read first, so this failure leaves every member as it was. The write-back
    // then replaces "0,5" with the stored "0", and shows the start with six significant digits.
    s.dialog.window.typeInto(EditId::Precision, "0,5");
    EXPECT_FALSE(s.dialog.commands.updateData(true));  // fails at the precision
    s.dialog.commands.updateData(false);
    EXPECT_EQ(s.edits(), (std::array<std::string, 3>{"3.14159", "0.1", "0"}));
}

TEST(DataExchange, WritesOnlyTextsThatChange) {
    Session s;
    // Counted after the session has opened, so that only writes made by the next call can change
    // it.
    const int before = s.window().textWrites();
    s.dialog.commands.updateData(false);
    EXPECT_EQ(s.window().textWrites(), before);
}

// No label begins with another, so the write-back selects the item read.
TEST(DataExchange, WriteBackKeepsTheChosenFunction) {
    for (int function = 1; function <= functionCount; ++function) {
        SCOPED_TRACE(function);
        Session s;
        s.type(function, "0", "5", "0.001", false);
        s.apply();
        // With the choice cleared, the expected item can only come back through the write-back
        // from the member. Functions count from 1 and items from 0, so function 3 is item 2.
        s.dialog.window.chooseFunction(-1);
        s.dialog.commands.updateData(false);
        EXPECT_EQ(s.window().functionSelection(), function - 1);
    }
}

TEST(DataExchange, CheckStateOutOfRangeIsWrittenAsClear) {
    Session s;
    // 2 is in range and must survive the round trip, while 5 and -1 come back as 0. None of them
    // makes the read fail.
    for (const auto& [shown, written] : {std::pair{5, 0}, std::pair{-1, 0}, std::pair{2, 2}}) {
        s.dialog.window.setCheckState(shown);
        ASSERT_TRUE(s.dialog.commands.updateData(true));
        s.dialog.commands.updateData(false);
        EXPECT_EQ(s.window().checkState(), written) << shown;
    }
}

}  // namespace
}  // namespace kalmerostin
