// Own functions in the dialog kept in memory: added through "Własna
// funkcja...", then plotted and solved by the same commands as the five.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "c_format.h"
#include "convergence.h"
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
    EXPECT_EQ(s.dialog.session.catalogue().size(), 5);
}

// Each dialog has its own catalogue: a second dialog starts with the five.
TEST(OwnFunction, EveryDialogStartsWithTheFiveOnly) {
    Session first, second;
    ASSERT_FALSE(first.dialog.commands.addOwnFunction("x"));
    EXPECT_EQ(first.dialog.session.catalogue().size(), 6);
    EXPECT_EQ(second.dialog.session.catalogue().size(), 5);
}

// The cubic converges at its zero to five decimals; with a ten times finer
// precision the run reaches the limit of single precision and says so.
TEST(OwnFunction, CubicConvergesOrStopsWhereTheBracketStopsMoving) {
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
    EXPECT_FALSE(s.dialog.session.noAnswer());

    // From step 14 on the chord's zero rounds to the bracket's own start,
    // 1.75e-6 short of the zero, and the bracket no longer moves. The next
    // float up would do (9.1e-7) but no step can reach it.
    Session fine;
    typeOwn(fine, "x^3-2*x-5", "2", "3", "0.000001", true);
    fine.apply();
    fine.compute();
    ASSERT_EQ(fine.rows().size(), 14u);
    EXPECT_EQ(fine.state().nextRow, 15);
    const StepTable& steps = fine.steps();
    EXPECT_EQ(steps[13].x, steps[13].a);
    EXPECT_EQ(steps[13].x, steps[12].x);
    EXPECT_NEAR(steps.back().fx, -1.75e-6, 1e-8);
    const Function cubic = fine.dialog.session.catalogue().function(6);
    EXPECT_LT(std::fabs(cubic(std::nextafter(steps.back().x, 3.0f))), 1e-6);
    ASSERT_EQ(fine.messages.size(), 1u);
    EXPECT_EQ(fine.messages[0].caption, "Brak wyniku");
    EXPECT_EQ(fine.messages[0].text,
              "Osiągnięto granicę pojedynczej precyzji: w kroku 14 miejsce zerowe cięciwy zaokrągla się do końca "
              "przedziału x=2.09455, więc przedział od 2.0945513 do 3 przestał się zmieniać i każdy następny krok "
              "byłby taki sam. Metoda z poprawką (np. Illinois) albo bisekcja może pójść dalej.");
    EXPECT_EQ(fine.messages[0].icon, MessageIcon::Exclamation);

    // The bracket stayed: a further press repeats the step and says it again.
    fine.compute();
    ASSERT_EQ(fine.rows().size(), 15u);
    EXPECT_EQ(fine.rows()[14], fine.rows()[13]);
    EXPECT_EQ(fine.captions(), (std::vector<std::string>{"Brak wyniku", "Brak wyniku"}));
}

// Every way a run of an own function or another method can fail to answer,
// through every method: the run ends with one "Brak wyniku" after the row
// that showed it, no row reads "nan", and where the step moved nothing the
// next press repeats it. Empty `text`: the reason is checked elsewhere, or
// the method finds the zero.
TEST(OwnFunction, ARunThatCannotGoOnSaysWhyOnce) {
    struct Case {
        const char* expression;
        const char* start;
        const char* end;
        const char* precision;
        Method method;
        std::size_t rows;
        std::optional<RunOutcome> outcome;  // none: it converges
        bool pole;
        const char* lastRow;
        const char* text;
    };
    using enum Method;
    const Case cases[] = {
        // A sign change across a pole: the chord's zero is the pole.
        {"1/x", "-1", "1", "0.001", RegulaFalsi, 1, RunOutcome::NoValue, false, "x=-0.00000      |      f(x)=-∞",
         "Funkcja nie ma skończonej wartości w punkcie x=-0.00000 (krok 1): f(x)=-∞. Czy w przedziale jest biegun?"},
        {"1/x", "-1", "1", "0.001", Illinois, 1, RunOutcome::NoValue, false, "x=-0.00000      |      f(x)=-∞", ""},
        {"1/x", "-1", "1", "0.001", Bisection, 1, RunOutcome::NoValue, false, "x=0.00000      |      f(x)=+∞", ""},
        // An end that overflows: the chord through it has no zero.
        {"exp(x)-2", "0", "1000", "0.001", RegulaFalsi, 1, RunOutcome::NoValue, false, "x=brak      |      f(x)=brak",
         "Funkcja nie ma skończonej wartości na końcu przedziału x=1000.00000 (f(x)=+∞), więc cięciwa nie "
         "wyznacza nowego punktu (krok 1). Zawęź przedział albo wybierz bisekcję."},
        {"exp(x)-2", "0", "1000", "0.001", AndersonBjorck, 1, RunOutcome::NoValue, false,
         "x=brak      |      f(x)=brak", ""},
        {"exp(x)-2", "0", "1000", "0.001", Bisection, 20, std::nullopt, false, "x=0.69332      |      f(x)=0.000348",
         ""},
        // A point outside the domain, inside a bracket with a sign change.
        {"x/sqrt(x^2-0.01)", "-1", "1", "0.001", RegulaFalsi, 1, RunOutcome::NoValue, false,
         "x=-0.00000      |      f(x)=brak",
         "Funkcja nie ma wartości w punkcie x=-0.00000 (krok 1): punkt leży poza jej dziedziną. Wybierz przedział, w "
         "którym funkcja jest określona."},
        {"x/sqrt(x^2-0.01)", "-1", "1", "0.001", Bisection, 1, RunOutcome::NoValue, false,
         "x=0.00000      |      f(x)=brak", ""},
        // A bracket closing on a pole: its ends become neighbouring floats.
        {"tan(x)", "1", "2", "0.001", RegulaFalsi, 56, RunOutcome::Stuck, true,
         "x=1.57080      |      f(x)=3185560.708055",
         "Osiągnięto granicę pojedynczej precyzji: w kroku 56 miejsce zerowe cięciwy zaokrągla się do końca "
         "przedziału x=1.57080, więc przedział od 1.570796 do 1.5707964 przestał się zmieniać i każdy następny "
         "krok byłby taki sam. Wartości |f(x)| na końcach przedziału rosną, gdy się on zwęża: przedział zamyka "
         "się wokół bieguna, a nie miejsca zerowego."},
        {"tan(x)", "1", "2", "0.001", Illinois, 46, RunOutcome::Stuck, true,
         "x=1.57080      |      f(x)=13245401.606863", ""},
        {"tan(x)", "1", "2", "0.001", Pegasus, 45, RunOutcome::Stuck, true,
         "x=1.57080      |      f(x)=13245401.606863", ""},
        {"tan(x)", "1", "2", "0.001", AndersonBjorck, 46, RunOutcome::Stuck, true,
         "x=1.57080      |      f(x)=13245401.606863", ""},
        {"tan(x)", "1", "2", "0.001", Bisection, 24, RunOutcome::Stuck, true,
         "x=1.57080      |      f(x)=13245401.606863",
         "Osiągnięto granicę pojedynczej precyzji: w kroku 24 końce przedziału od 1.5707963 do 1.5707964 są "
         "sąsiednimi liczbami pojedynczej precyzji i przedziału nie da się już zawęzić. Wartości |f(x)| na "
         "końcach przedziału rosną, gdy się on zwęża: przedział zamyka się wokół bieguna, a nie miejsca "
         "zerowego."},
        {"tan(x)", "1", "2", "0.001", Itp, 25, RunOutcome::Stuck, true, "", ""},
        // ITP falls back on the midpoint where the chord has no zero.
        {"exp(x)-2", "0", "1000", "0.001", Itp, 8, std::nullopt, false, "", ""},
        // The repairs reach what the plain method cannot.
        {"x^3-2*x-5", "2", "3", "0.000001", Pegasus, 5, std::nullopt, false, "x=2.09455      |      f(x)=0.000001", ""},
        // The plain method creeping up from the end that never moves.
        {"x^20-1", "0", "1.3", "0.000001", RegulaFalsi, 201, RunOutcome::NotConverged, false,
         "x=0.84842      |      f(x)=-0.962658",
         "Brak zbieżności po 201 krokach: przedział od 0.8484177 do 1.3, ostatni punkt x=0.84842."},
        {"x^20-1", "0", "1.3", "0.000001", Illinois, 19, std::nullopt, false, "x=1.00000      |      f(x)=0.000000",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " by " + std::string(methodId(c.method)));
        Session s;
        typeOwn(s, c.expression, c.start, c.end, c.precision, true);
        s.dialog.commands.chooseMethod(c.method);
        s.apply();
        ASSERT_TRUE(s.messages.empty());
        s.compute();
        ASSERT_EQ(s.rows().size(), c.rows);
        ASSERT_EQ(s.steps().size(), c.rows);
        for (const std::string& row : s.rows()) EXPECT_EQ(row.find("nan"), std::string::npos) << row;
        if (*c.lastRow) {
            EXPECT_EQ(s.rows().back(), c.lastRow);
        }
        ASSERT_EQ(s.messages.size(), 1u);
        const auto& reason = s.dialog.session.noAnswer();
        if (!c.outcome) {
            EXPECT_EQ(s.messages[0].caption, "Rozwiązanie");
            EXPECT_FALSE(reason);
            continue;
        }
        EXPECT_EQ(s.messages[0].caption, "Brak wyniku");
        ASSERT_TRUE(reason);
        EXPECT_EQ(reason->outcome, *c.outcome);
        EXPECT_EQ(reason->pole, c.pole);
        EXPECT_EQ(reason->steps, static_cast<std::int32_t>(c.rows));
        EXPECT_EQ(s.messages[0].text, noAnswerText(*reason));
        if (*c.text) {
            EXPECT_EQ(s.messages[0].text, c.text);
        }
        // The chart's legend gives the same reason.
        const std::vector<ConvergenceSeries> series = s.dialog.session.convergence(false);
        ASSERT_TRUE(series[0].noAnswer);
        EXPECT_EQ(noAnswerText(*series[0].noAnswer), noAnswerText(*reason));
        EXPECT_NE(convergenceLegend(series[0]).find(noAnswerBrief(*reason)), std::string::npos);

        // A step that moved nothing is made again by the next press, which
        // says so again; a run at its budget goes on by one step.
        const std::string last = s.rows().back();
        s.compute();
        ASSERT_EQ(s.rows().size(), c.rows + 1);
        if (*c.outcome != RunOutcome::NotConverged) {
            EXPECT_EQ(s.rows().back(), last);
        }
        ASSERT_EQ(s.messages.size(), 2u);
        EXPECT_EQ(s.messages[1].caption, "Brak wyniku");
    }
}

// One press at a time the user asked for one step: only a dead end is
// reported, never the budget.
TEST(OwnFunction, StepByStepOnlyADeadEndIsReported) {
    Session s;
    typeOwn(s, "x^20-1", "0", "1.3", "0.000001", false);
    s.apply();
    for (int i = 0; i < 205; ++i) s.compute();
    EXPECT_EQ(s.rows().size(), 205u);
    EXPECT_TRUE(s.messages.empty());

    Session pole;
    typeOwn(pole, "1/x", "-1", "1", "0.001", false);
    pole.apply();
    pole.compute();
    EXPECT_EQ(pole.captions(), std::vector<std::string>{"Brak wyniku"});
}

// The plain method on a built-in function is as it always was: a bracket
// that stops moving runs on to the budget, row after row, without a word;
// another method on it says why it stops.
TEST(OwnFunction, TheBuiltInsByThePlainMethodRunOnSilently) {
    Session s;
    s.type(1, "0", "5", "-1", true);
    s.apply();
    s.compute();
    EXPECT_EQ(s.rows().size(), 201u);
    EXPECT_TRUE(s.messages.empty());
    EXPECT_FALSE(s.dialog.session.noAnswer());

    Session repaired;
    repaired.type(1, "0", "5", "-1", true);
    repaired.dialog.commands.chooseMethod(Method::Illinois);
    repaired.apply();
    repaired.compute();
    EXPECT_EQ(repaired.rows().size(), 8u);
    EXPECT_EQ(repaired.messageTexts(),
              std::vector<std::string>{"W kroku 8 wartość funkcji w punkcie x=2.00000 zaokrągla się do zera, ale "
                                       "ujemnej precyzji nie spełnia żaden krok: przedział od 1.9999994 do "
                                       "2.0000007 przestał się zmieniać."});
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

// A function with a gap in its domain is drawn where it has values, its
// labels from those; where it has none on the interval there is no plot,
// and one message says why.
TEST(OwnFunction, PlottedWhereItHasValues) {
    Session s;
    typeOwn(s, "sqrt(x)", "-1", "4", "0.001", true);
    s.apply();
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.labels(), (std::array<std::string, 4>{"-1.0", "4.0", "2.0", "0.1"}));
    // 99 samples left of 0 have no value: the curve joins the other 392.
    const auto curve = s.linesIn(red);
    ASSERT_EQ(curve.size(), 391u);
    EXPECT_EQ(curve.front().from.column, s.state().rect.plotLeft + 99);
    EXPECT_EQ(curve.back().to, (PixelPoint{s.state().rect.plotRight, s.state().rect.plotTop}));
    EXPECT_FALSE(s.linesIn(black).empty());  // the y axis at 0

    struct Case {
        const char* expression;
        const char* start;
        const char* end;
        const char* text;
    };
    const Case none[] = {
        {"sqrt(x)", "-5", "-1",
         "Funkcja nie ma wartości w żadnym punkcie przedziału od -5 do -1: nie ma czego narysować."},
        {"exp(x)", "100", "1000",
         "Wartości funkcji w przedziale od 100 do 1000 przekraczają zakres liczb pojedynczej precyzji (±3.4e+38) albo "
         "są nieokreślone: nie ma czego narysować."},
    };
    for (const Case& c : none) {
        SCOPED_TRACE(c.expression);
        Session t;
        typeOwn(t, c.expression, c.start, c.end, "0.001", true);
        t.apply();
        EXPECT_TRUE(t.lines.empty());
        EXPECT_EQ(t.labels(), (std::array<std::string, 4>{formatFixed(std::stof(c.start), 1),
                                                          formatFixed(std::stof(c.end), 1), "", ""}));
        ASSERT_EQ(t.messages.size(), 1u);
        EXPECT_EQ(t.messages[0].caption, "Brak wykresu");
        EXPECT_EQ(t.messages[0].text, c.text);
        // Neither end has a value to compare signs with.
        t.compute();
        EXPECT_EQ(t.captions(), (std::vector<std::string>{"Brak wykresu", "Zły zakres"}));
        EXPECT_TRUE(t.rows().empty());
    }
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
