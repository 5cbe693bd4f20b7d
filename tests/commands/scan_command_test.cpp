// "Znajdź zera...": the scan reads the controls as "Zatwierdź" does, keeps
// its findings for the views, marks them only on a plot of what it
// scanned, changes nothing of the method's state; choosing a zero applies
// its bracket so that "Licz" solves it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "session.h"

namespace kalmerostin {
namespace {

using test::Session;

// A scan that ends at the read: the messages "Zatwierdź" gives for the
// same controls, nothing scanned, nothing drawn.
TEST(Scan, ReadsTheControlsAsZatwierdzDoes) {
    const struct {
        const char* name;
        int function;
        const char* start;
        const char* end;
        std::vector<std::string> captions;
        std::vector<std::string> texts;
    } cases[] = {
        {"no function", 0, "0", "5", {"Brak funkcji"}, {"Nie wybrano żadnej funkcji"}},
        {"unreadable start", 1, "0,5", "5", {"Kalmerostin_86lf"}, {"Please enter a number."}},
        {"empty interval", 1, "2", "2", {"Zły zakres"}, {"Początek i koniec zakresu mają taką samą wartość"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.type(c.function, c.start, c.end, "0.001", false);
        EXPECT_FALSE(s.dialog.commands.onScan());
        EXPECT_EQ(s.captions(), c.captions);
        EXPECT_EQ(s.messageTexts(), c.texts);
        EXPECT_FALSE(s.dialog.session.lastScan());
        EXPECT_TRUE(s.lines.empty());
    }
    // The unreadable edit has the focus, as after "Zatwierdź".
    Session s;
    s.type(1, "0", "5,0", "0.001", false);
    s.dialog.commands.onScan();
    EXPECT_EQ(s.window().focusedEdit(), EditId::End);
}

// Without a plot of the scanned interval nothing is drawn, and nothing
// the method keeps changes: the next "Zatwierdź" and "Licz" run as if no
// scan had been.
TEST(Scan, KeepsItsFindingsAndLeavesTheMethodAlone) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.type(3, "-5", "5", "0.001", true);
    const SolverState before = s.state();
    const std::size_t linesBefore = s.lines.size();
    ASSERT_TRUE(s.dialog.commands.onScan());
    EXPECT_EQ(s.state(), before);
    EXPECT_EQ(s.lines.size(), linesBefore);  // the plot shows x*x-4 on 0..5
    EXPECT_TRUE(s.messages.empty());

    const auto& scan = s.dialog.session.lastScan();
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->function, 3);
    EXPECT_EQ(scan->start, -5);
    EXPECT_EQ(scan->end, 5);
    ASSERT_EQ(scan->result.findings.size(), 3u);
    EXPECT_NEAR(scan->result.findings[0].at, -std::numbers::pi, 1e-6);

    s.startOver();
    EXPECT_FALSE(s.dialog.session.lastScan());
}

TEST(Scan, MarksThePlotOfWhatItScanned) {
    Session s;
    s.dialog.commands.addOwnFunction("tan(x)");
    s.type(6, "0.5", "10", "0.001", false);
    s.apply();
    const std::size_t linesBefore = s.lines.size();
    ASSERT_TRUE(s.dialog.commands.onScan());
    // Three zeros, two lines each; three poles, dashed.
    EXPECT_EQ(s.linesIn(green).size(), 6u);
    EXPECT_GT(s.linesIn(magenta).size(), 3 * 10u);
    EXPECT_EQ(s.lines.size(), linesBefore + s.linesIn(green).size() + s.linesIn(magenta).size());
}

// Each zero of sine on -5..5 chosen in turn: its bracket in the edits,
// "Zatwierdź" pressed, and "Licz" finds that zero.
TEST(Scan, ChoosingAZeroLetsLiczSolveIt) {
    Session s;
    s.type(3, "-5", "5", "0.001", true);
    ASSERT_TRUE(s.dialog.commands.onScan());
    const ScanResult found = s.dialog.session.lastScan()->result;
    ASSERT_EQ(found.findings.size(), 3u);
    for (std::size_t i = 0; i < found.findings.size(); ++i) {
        SCOPED_TRACE(i);
        s.messages.clear();
        s.dialog.window.chooseFunction(0);  // chosen meanwhile: the scanned function comes back
        s.dialog.commands.chooseFinding(i);
        const ScanFinding& f = found.findings[i];
        EXPECT_EQ(s.window().functionSelection(), 2);
        EXPECT_EQ(s.state().plotState, PlotState::Accepted);
        EXPECT_LE(s.state().bracketStart, f.at);
        EXPECT_GE(s.state().bracketEnd, f.at);
        EXPECT_LT(s.state().bracketEnd - s.state().bracketStart, 0.5f);
        s.compute();
        ASSERT_EQ(s.captions(), std::vector<std::string>{"Rozwiązanie"});
        EXPECT_NEAR(s.state().estimate, f.at, 0.001);
    }
}

TEST(Scan, ChoosingATouchingZeroOrAPoleExplainsInstead) {
    Session s;
    s.dialog.commands.addOwnFunction("(x-1)^2/x");
    s.type(6, "-1", "3", "0.001", true);
    ASSERT_TRUE(s.dialog.commands.onScan());
    const auto& findings = s.dialog.session.lastScan()->result.findings;
    ASSERT_EQ(findings.size(), 2u);
    ASSERT_EQ(findings[0].kind, ScanKind::Pole);
    ASSERT_EQ(findings[1].kind, ScanKind::Touch);
    const auto edits = s.edits();

    s.dialog.commands.chooseFinding(0);
    s.dialog.commands.chooseFinding(1);
    EXPECT_EQ(s.captions(), (std::vector<std::string>{"Biegun", "Miejsce zerowe bez zmiany znaku"}));
    EXPECT_EQ(s.messages[0].text,
              "W punkcie x=0 funkcja ma biegun: jej wartość rośnie tam nieograniczenie. "
              "To nie jest miejsce zerowe.");
    EXPECT_EQ(s.messages[1].text,
              "Funkcja dotyka osi w punkcie x=1, ale nie zmienia w nim znaku. Metoda regula falsi (fałszywej "
              "linii) potrzebuje przedziału, na którego końcach funkcja ma różne znaki, więc tego "
              "miejsca zerowego nie wyznaczy.");
    EXPECT_EQ(s.edits(), edits);
    EXPECT_EQ(s.state().plotState, PlotState::None);
}

// A change of sign where |f| grows is a pole at any width of interval,
// down to a few floats around it: choosing it explains, and "Zatwierdź"
// is never pressed on it.
TEST(Scan, APoleOnANarrowIntervalStaysAPole) {
    const struct {
        const char* expression;
        const char* start;
        const char* end;
    } cases[] = {
        {"tan(x)", "1.57", "1.572"}, {"tan(x)", "1.5", "1.6"},   {"1/(x-1)", "0.9993", "1.0003"},
        {"1/(x-1)", "0.98", "1.01"}, {"1/sin(x)", "3.1", "3.2"}, {"1/(x-1)", "0.9999999", "1.0000002"},
        {"1/(x-1)", "-100", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expression << " on " << c.start << ".." << c.end);
        Session s;
        s.dialog.commands.addOwnFunction(c.expression);
        s.type(6, c.start, c.end, "0.001", true);
        ASSERT_TRUE(s.dialog.commands.onScan());
        const auto& findings = s.dialog.session.lastScan()->result.findings;
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].kind, ScanKind::Pole);
        s.dialog.commands.chooseFinding(0);
        EXPECT_EQ(s.captions(), std::vector<std::string>{"Biegun"});
        EXPECT_EQ(s.state().plotState, PlotState::None);
    }
}

}  // namespace
}  // namespace kalmerostin
