// Own functions in the dialog kept in memory: added through "Własna
// funkcja...", then plotted and solved by the same commands as the five.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "session.h"
#include "worked_example.h"

namespace kalmerostin {
namespace {

using test::Session;

// Types `expression` into "Własna funkcja", presses OK, then types the
// interval and the precision as a user would.
void typeOwn(Session& s, const std::string& expression, const std::string& start, const std::string& end,
             const std::string& precision, bool autoRun) {
    ASSERT_FALSE(s.dialog.commands.addOwnFunction(expression));
    s.dialog.window.typeInto(EditId::Start, start);
    s.dialog.window.typeInto(EditId::End, end);
    s.dialog.window.typeInto(EditId::Precision, precision);
    s.dialog.window.tickAuto(autoRun);
}

TEST(OwnFunction, AddedAfterTheFiveAndSelected) {
    Session s;
    ASSERT_FALSE(s.dialog.commands.addOwnFunction("  x^3-2*x-5 "));
    EXPECT_EQ(s.window().addedFunctionItems(), std::vector<std::string>{"f(x) = x^3-2*x-5"});
    EXPECT_EQ(s.window().functionSelection(), 5);

    ASSERT_FALSE(s.dialog.commands.addOwnFunction("sin(x)/x"));
    EXPECT_EQ(s.window().functionSelection(), 6);
    // The same text again selects its item; so does a built-in's.
    ASSERT_FALSE(s.dialog.commands.addOwnFunction("x^3-2*x-5"));
    EXPECT_EQ(s.window().functionSelection(), 5);
    ASSERT_FALSE(s.dialog.commands.addOwnFunction("sin(x)"));
    EXPECT_EQ(s.window().functionSelection(), 2);
    EXPECT_EQ(s.window().addedFunctionItems().size(), 2u);
    EXPECT_TRUE(s.messages.empty());

    // Nothing happens to the plot or the state until Zatwierdź.
    EXPECT_TRUE(s.lines.empty());
    EXPECT_EQ(s.state().currentFunction, 0);
}

TEST(OwnFunction, ATextThatIsNoExpressionChangesNothing) {
    Session s;
    s.dialog.window.chooseFunction(2);
    const auto error = s.dialog.commands.addOwnFunction("2*foo(x)");
    ASSERT_TRUE(error);
    EXPECT_EQ(describe(*error), "Nieznana funkcja „foo” (znak 3)");
    EXPECT_TRUE(s.window().addedFunctionItems().empty());
    EXPECT_EQ(s.window().functionSelection(), 2);
    EXPECT_EQ(s.dialog.commands.catalogue().size(), 5);
}

// Each dialog has its own catalogue: a second dialog starts with the five.
TEST(OwnFunction, EveryDialogStartsWithTheFiveOnly) {
    Session first, second;
    ASSERT_FALSE(first.dialog.commands.addOwnFunction("x"));
    EXPECT_EQ(first.dialog.commands.catalogue().size(), 6);
    EXPECT_EQ(second.dialog.commands.catalogue().size(), 5);
}

// The cubic converges at its zero to five decimals; with a ten times finer
// precision the run ends at its step budget.
TEST(OwnFunction, CubicConvergesOrRunsOutOfBudget) {
    Session s;
    typeOwn(s, "x^3-2*x-5", "2", "3", "0.00001", true);
    s.apply();
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.labels(), (std::array<std::string, 4>{"2.0", "3.0", "16.0", "-1.0"}));
    EXPECT_EQ(s.state().currentFunction, 6);
    EXPECT_EQ(s.linesIn(red).size(), 490u);
    s.compute();
    ASSERT_EQ(s.rows().size(), 12u);
    EXPECT_EQ(s.rows()[0], "x=2.05882      |      f(x)=-0.390799");
    EXPECT_EQ(s.rows()[11], "x=2.09455      |      f(x)=-0.000007");
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{"Wyznaczono miejsce zerowe funkcji w punkcie x=2.09455"});
    EXPECT_EQ(s.linesIn(blue).size(), 11u);
    EXPECT_EQ(s.linesIn(grey).size(), 11u);

    Session fine;
    typeOwn(fine, "x^3-2*x-5", "2", "3", "0.000001", true);
    fine.apply();
    fine.compute();
    EXPECT_EQ(fine.rows().size(), 201u);
    EXPECT_TRUE(fine.messages.empty());
    EXPECT_EQ(fine.state().nextRow, 202);
    // Why: from step 16 on the chord's zero rounds to the bracket's own
    // start, 1.75e-6 short of the zero, and the bracket no longer moves. The
    // next float up would do (9.1e-7) but no step can reach it.
    const StepTable& steps = fine.steps();
    for (std::size_t i = 15; i < steps.size(); ++i) {
        ASSERT_EQ(steps[i].x, steps[i].a) << i;
        ASSERT_EQ(steps[i].x, steps[15].x) << i;
    }
    EXPECT_NEAR(steps.back().fx, -1.75e-6, 1e-8);
    const Function cubic = fine.dialog.commands.catalogue().function(6);
    EXPECT_LT(std::fabs(cubic(std::nextafter(steps.back().x, 3.0f))), 1e-6);
}

// The worked example typed: with blanks its label is no built-in's, so it
// is an own function, and it gives the worked example's every row, chord
// and marker. Without them it is the built-in item itself.
TEST(OwnFunction, WorkedExampleTypedGivesTheSameRunAsTheBuiltIn) {
    Session own, builtIn;
    typeOwn(own, "x * x - 4", "0", "5", "0.001", true);
    builtIn.type(1, "0", "5", "0.001", true);
    for (Session* s : {&own, &builtIn}) {
        s->apply();
        s->compute();
    }
    EXPECT_EQ(own.state().currentFunction, 6);
    ASSERT_EQ(own.rows().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(own.rows()[i], test::workedExampleRows[i]) << i;
    EXPECT_EQ(own.messageTexts(), std::vector<std::string>{test::workedExampleSolution});
    EXPECT_EQ(own.labels(), builtIn.labels());
    ASSERT_EQ(own.lines.size(), builtIn.lines.size());
    for (std::size_t i = 0; i < own.lines.size(); ++i) {
        EXPECT_EQ(own.lines[i].from, builtIn.lines[i].from) << i;
        EXPECT_EQ(own.lines[i].to, builtIn.lines[i].to) << i;
    }

    Session exact;
    typeOwn(exact, "x*x-4", "0", "5", "0.001", true);
    exact.apply();
    exact.compute();
    EXPECT_EQ(exact.state().currentFunction, 1);
    EXPECT_TRUE(exact.window().addedFunctionItems().empty());
    EXPECT_EQ(exact.rows().back(), test::workedExampleRows[11]);
}

// "f(x) = x*x" begins the built-in "f(x) = x*x-4": the write-back after
// Zatwierdź must keep the own item, and the built-in keeps its own.
TEST(OwnFunction, WriteBackKeepsTheItemWhoseLabelIsTheMember) {
    Session s;
    typeOwn(s, "x*x", "-1", "2", "0.001", false);
    s.apply();
    EXPECT_EQ(s.state().currentFunction, 6);
    EXPECT_EQ(s.window().functionSelection(), 5);
    s.dialog.window.chooseFunction(-1);
    s.dialog.commands.updateData(false);
    EXPECT_EQ(s.window().functionSelection(), 5);

    s.dialog.window.chooseFunction(0);
    s.apply();
    EXPECT_EQ(s.state().currentFunction, 1);
    EXPECT_EQ(s.window().functionSelection(), 0);
    // Back to the own function: another function, so the plot is wiped.
    s.fills.clear();
    s.dialog.window.chooseFunction(5);
    s.apply();
    EXPECT_EQ(s.state().currentFunction, 6);
    EXPECT_EQ(s.fills.size(), 1u);
}

// A constant function has no x; where it is zero the ends say so.
TEST(OwnFunction, ConstantFunctions) {
    Session s;
    typeOwn(s, "3", "0", "5", "0.001", true);
    s.apply();
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.labels(), (std::array<std::string, 4>{"0.0", "5.0", "3.0", "3.0"}));
    s.compute();
    EXPECT_EQ(s.captions(), std::vector<std::string>{"Zły zakres"});

    Session zero;
    typeOwn(zero, "0*x", "-1", "1", "0.001", true);
    zero.apply();
    EXPECT_EQ(zero.captions(), (std::vector<std::string>{"Znaleziono wynik", "Znaleziono wynik"}));
    EXPECT_EQ(zero.state().plotState, PlotState::EndpointRoot);
}

}  // namespace
}  // namespace kalmerostin
