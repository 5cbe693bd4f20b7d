#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "builtin_functions.h"
#include "convergence.h"
#include "session.h"
#include "step_table_csv.h"
#include "worked_example.h"

namespace kalmerostin {
namespace {

using test::Session;
using test::workedExampleRows;

TEST(Apply, FirstPressOnAFreshDialog) {
    Session s;
    s.apply();
    ASSERT_EQ(s.messages.size(), 2u);
    EXPECT_EQ(s.messages[0].text, "Nie wybrano żadnej funkcji");
    EXPECT_EQ(s.messages[0].caption, "Brak funkcji");
    EXPECT_EQ(s.messages[1].text, "Początek i koniec zakresu mają taką samą wartość");
    EXPECT_EQ(s.messages[1].caption, "Zły zakres");
    EXPECT_EQ(s.labels(), (std::array<std::string, 4>{"0.0", "0.0", "1.0", "1.0"}));
    EXPECT_TRUE(s.lines.empty());
    EXPECT_EQ(s.state().plotState, PlotState::None);
}

TEST(Apply, WithoutAFunctionOnlyTheLabelsAreDrawn) {
    Session s;
    s.type(0, "0", "5", "0.001", false);
    s.apply();
    EXPECT_EQ(s.captions(), std::vector<std::string>{"Brak funkcji"});
    EXPECT_TRUE(s.lines.empty());
    EXPECT_EQ(s.state().plotState, PlotState::Accepted);

    s.messages.clear();
    s.compute();
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].text, "W podanym przedziale nie można wyznaczyć miejsca zerowego");
    EXPECT_TRUE(s.rows().empty());

    // With a precision of 1 the constant 1 is "zero" at both ends.
    Session t;
    t.type(0, "0", "5", "1", false);
    t.apply();
    EXPECT_EQ(t.captions(), (std::vector<std::string>{"Brak funkcji", "Znaleziono wynik", "Znaleziono wynik"}));
    EXPECT_EQ(t.state().plotState, PlotState::EndpointRoot);
}

TEST(Apply, WorkedExampleDrawsAndAcceptsTheInterval) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.labels(), (std::array<std::string, 4>{"0.0", "5.0", "21.0", "-4.0"}));
    EXPECT_EQ(s.edits(), (std::array<std::string, 3>{"0", "5", "0.001"}));
    EXPECT_EQ(s.state().plotState, PlotState::Accepted);
    EXPECT_EQ(s.state().bracketStart, 0.0f);
    EXPECT_EQ(s.state().bracketEnd, 5.0f);
    EXPECT_EQ(s.state().appliedPrecision, 0.001f);

    const auto axes = s.linesIn(black);
    ASSERT_FALSE(axes.empty());
    EXPECT_EQ(axes.front().from, (PixelPoint{261, 60}));  // the y axis first
    const auto curve = s.linesIn(red);
    ASSERT_EQ(curve.size(), 490u);
    EXPECT_EQ(curve.front().from, test::curveStart);
    EXPECT_EQ(curve.back().to, test::curveEnd);
}

TEST(Compute, AutomaticRunOfTheWorkedExample) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();

    ASSERT_EQ(s.rows().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(s.rows()[i], workedExampleRows[i]) << i;
    EXPECT_EQ(s.window().selectedRow(), 11);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].caption, "Rozwiązanie");
    EXPECT_EQ(s.messages[0].text, test::workedExampleSolution);
    EXPECT_EQ(s.messages[0].icon, MessageIcon::Information);

    const auto chords = s.linesIn(blue), markers = s.linesIn(grey);
    ASSERT_EQ(chords.size(), 11u);
    ASSERT_EQ(markers.size(), 11u);
    EXPECT_EQ(chords[0].from, test::firstChord.from);
    EXPECT_EQ(chords[0].to, test::firstChord.to);
    EXPECT_EQ(markers[0].from, test::firstMarker.from);
    EXPECT_EQ(markers[0].to, test::firstMarker.to);
    EXPECT_EQ(chords[1].to, test::firstMarker.to);
    EXPECT_EQ(markers[1].from, (PixelPoint{396, 432}));
    EXPECT_EQ(markers[1].to, (PixelPoint{396, 470}));
    for (const LineDrawn& chord : chords) EXPECT_EQ(chord.from, test::firstChord.from);

    EXPECT_EQ(s.state().nextRow, 13);
    EXPECT_EQ(s.state().estimate, 1.99984646f);
    EXPECT_EQ(s.state().bracketStart, 1.99964178f);
    EXPECT_EQ(s.steps().size(), 12u);
    EXPECT_TRUE(s.steps().back().converged);
}

TEST(Compute, OneStepPerPressWithoutAuto) {
    Session s;
    s.type(1, "0", "5", "0.001", false);
    s.apply();
    for (int press = 1; press <= 13; ++press) {
        s.compute();
        ASSERT_EQ(s.rows().size(), static_cast<std::size_t>(press));
        EXPECT_EQ(s.window().selectedRow(), press - 1);
    }
    EXPECT_EQ(s.rows()[12], workedExampleRows[11]);  // the converged step repeats
    EXPECT_EQ(s.captions(), (std::vector<std::string>{"Rozwiązanie", "Rozwiązanie"}));
    EXPECT_EQ(s.state().nextRow, 14);
    EXPECT_EQ(s.linesIn(blue).size(), 11u);

    // Ticking "Auto" takes effect at the next press, without applying again.
    Session t;
    t.type(1, "0", "5", "0.001", false);
    t.apply();
    t.compute();
    t.dialog.window.tickAuto(true);
    t.compute();
    EXPECT_EQ(t.rows().size(), 12u);
}

TEST(Compute, NegativePrecisionRunsTheWholeBudgetThenOneStepPerPress) {
    Session s;
    s.type(1, "0", "5", "-1", true);
    s.apply();
    s.compute();
    EXPECT_EQ(s.rows().size(), 201u);
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.state().nextRow, 202);
    s.compute();
    EXPECT_EQ(s.rows().size(), 202u);
    EXPECT_EQ(s.window().selectedRow(), 201);
}

TEST(Compute, WithoutAnAcceptedBracketNothingRuns) {
    Session s;
    s.compute();
    EXPECT_EQ(s.captions(), std::vector<std::string>{"Zły zakres"});
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.state().nextRow, 1);

    Session t;  // the same sign at both ends
    t.type(1, "3", "5", "0.001", true);
    t.apply();
    t.compute();
    EXPECT_EQ(t.captions(), std::vector<std::string>{"Zły zakres"});
    EXPECT_TRUE(t.rows().empty());
}

TEST(Apply, ZerosAtTheEnds) {
    struct Case {
        const char* name;
        const char *start, *end, *precision;
        std::vector<std::string> texts;
        float bracketStart, bracketEnd;
    };
    const std::string atStart = "Miejsce zerowe funkcji znajduje się w punkcie poczatkowym zakresu ";
    const std::string atEnd = "Miejsce zerowe funkcji znajduje się w punkcie końcowym zakresu";
    const Case cases[] = {
        {"start is a zero", "-2", "3", "0.001", {atStart}, -2, 3},
        {"end is a zero", "0", "2", "0.001", {atEnd}, 0, 2},
        {"both ends the same zero, no empty-interval warning", "2", "2", "0.001", {atStart, atEnd}, 2, 2},
        {"a negative precision counts as its magnitude", "2.0005", "5", "-0.01", {atStart}, 2.0005f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.type(1, c.start, c.end, c.precision, true);
        s.apply();
        std::vector<std::string> texts;
        for (const auto& m : s.messages) texts.push_back(m.text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(s.state().plotState, PlotState::EndpointRoot);
        EXPECT_EQ(s.state().bracketStart, c.bracketStart);
        EXPECT_EQ(s.state().bracketEnd, c.bracketEnd);
    }
}

TEST(Apply, SameIntervalKeepsTheWorkAndTakesANewPrecision) {
    Session s;
    s.type(1, "0", "5", "0.001", false);
    s.apply();
    s.compute();
    s.compute();
    const float a = s.state().bracketStart;

    s.dialog.window.typeInto(EditId::Precision, "0.5");
    s.apply();
    EXPECT_TRUE(s.fills.empty());
    EXPECT_EQ(s.rows().size(), 2u);
    EXPECT_EQ(s.state().nextRow, 3);
    EXPECT_EQ(s.state().bracketStart, a);
    EXPECT_EQ(s.state().appliedPrecision, 0.5f);
    EXPECT_EQ(s.state().functionChange, FunctionChange::SameFunction);
}

TEST(Apply, AnotherFunctionWipesThePlotAndTheList) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();

    s.dialog.window.chooseFunction(1);  // function 2 on the same interval
    s.apply();
    ASSERT_EQ(s.fills.size(), 1u);
    const auto& f = s.fills[0];
    EXPECT_EQ(f.rect, (PixelRect{258, 57, 496, 450}));
    EXPECT_EQ(f.colour, white);
    EXPECT_TRUE(s.rows().empty());
    EXPECT_TRUE(s.steps().empty());
    EXPECT_EQ(s.state().nextRow, 1);
    EXPECT_EQ(s.state().plotState, PlotState::Accepted);
    EXPECT_EQ(s.state().currentFunction, 2);

    s.compute();
    EXPECT_EQ(s.rows().size(), 50u);
}

// The drawing kept for the printed page is what the window was told to
// draw since the last wipe, each call at its latest place; pressing
// Zatwierdź again on the same interval redraws the axes and the curve over
// themselves and adds nothing to it.
void expectSameMarks(const std::vector<PlotMark>& actual, const std::vector<PlotMark>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "mark " << i;
}

TEST(Apply, ThePlotsDrawingIsWhatTheWindowDrewSinceTheWipe) {
    Session s;
    auto sinceTheWipe = [&s] {
        std::vector<PlotMark> kept;
        for (const PlotMark& m : s.drawn) {
            // A curve's two samples on one pixel make a line that paints nothing.
            if (!m.filled && m.line.from == m.line.to) continue;
            // Every fill of a session is a wipe of the whole picture.
            if (m.filled) kept.clear();
            std::erase(kept, m);
            kept.push_back(m);
        }
        return kept;
    };
    const PlotDrawing& drawing = s.window().picture().drawing();

    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();
    ASSERT_TRUE(s.fills.empty());
    // The white plot area the dialog opens with, then every line.
    std::vector<PlotMark> expected = sinceTheWipe();
    expected.insert(expected.begin(), {true, plotAreaInWindow(defaultScreenMode()), {}, white});
    expectSameMarks(drawing.marks(), expected);
    const std::size_t afterTheRun = drawing.size();

    for (int press = 0; press < 3; ++press) s.apply();
    EXPECT_EQ(drawing.size(), afterTheRun);

    s.dialog.window.chooseFunction(1);
    s.apply();
    s.compute();
    ASSERT_EQ(s.fills.size(), 1u);
    expectSameMarks(drawing.marks(), sinceTheWipe());
    EXPECT_EQ(drawing.marks().front().rect, s.fills[0].rect);
}

TEST(Apply, PlotsWhatWasTypedButRecordsWhatIsShown) {
    Session s;
    s.type(1, "0.1234567", "5", "0.001", true);
    s.apply();
    EXPECT_EQ(s.edits()[0], "0.123457");
    EXPECT_EQ(s.state().bracketStart, 0.123457f);
    EXPECT_EQ(s.labels()[0], "0.1");
}

// An unreadable field ends either press at its one message, with the focus
// on it and its text selected: nothing is drawn, written back, computed or
// listed, and every edit keeps what was typed. Another function and "Auto"
// are chosen with the mistake, so a read that got past it would show as a
// wipe, a new curve or a run.
TEST(UnreadableField, EndsThePressAndKeepsWhatWasTyped) {
    struct Case {
        const char* name;
        bool afterTwoSteps;  // else on a fresh dialog
        std::array<std::string, 3> typed;
        bool compute;
        EditId focused;
    };
    const Case cases[] = {
        {"decimal comma on a fresh dialog, Zatwierdź", false, {"0", "5", "0,001"}, false, EditId::Precision},
        {"decimal comma, Zatwierdź", true, {"0", "5", "0,001"}, false, EditId::Precision},
        {"letters after the end, Zatwierdź", true, {"-1", "5x", "0.001"}, false, EditId::End},
        {"empty start, Zatwierdź", true, {"", "4", "0.01"}, false, EditId::Start},
        {"start beyond the float range, Zatwierdź", true, {"1e39", "5", "0.001"}, false, EditId::Start},
        {"decimal comma, Licz", true, {"0", "5", "0,001"}, true, EditId::Precision},
        {"letters after the end, Licz", true, {"0", "5x", "0.001"}, true, EditId::End},
        {"empty start, Licz", true, {"", "5", "0.001"}, true, EditId::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        if (c.afterTwoSteps) {
            s.type(1, "0", "5", "0.001", false);
            s.apply();
            s.compute();
            s.compute();
        }
        const SolverState state = s.state();
        const auto labels = s.labels();
        const auto rows = s.rows();
        const int selected = s.window().selectedRow();
        const auto pixels = s.window().picture().pixels();
        const std::vector<std::uint32_t> picture(pixels.begin(), pixels.end());
        const int textWrites = s.window().textWrites();
        s.messages.clear();
        s.lines.clear();

        s.type(2, c.typed[0], c.typed[1], c.typed[2], true);
        c.compute ? s.compute() : s.apply();

        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(s.messages[0].text, "Please enter a number.");
        EXPECT_EQ(s.messages[0].caption, "Kalmerostin_86lf");
        EXPECT_EQ(s.window().focusedEdit(), c.focused);
        EXPECT_EQ(s.edits(), c.typed);
        EXPECT_EQ(s.window().textWrites(), textWrites);
        EXPECT_EQ(s.labels(), labels);
        EXPECT_TRUE(s.state() == state);
        EXPECT_EQ(s.rows(), rows);
        EXPECT_EQ(s.steps().size(), rows.size());
        EXPECT_EQ(s.window().selectedRow(), selected);
        EXPECT_TRUE(s.lines.empty());
        EXPECT_TRUE(s.fills.empty());
        EXPECT_TRUE(std::equal(picture.begin(), picture.end(), s.window().picture().pixels().begin()));
    }
}

// Mended where it was typed, the same input goes through.
TEST(UnreadableField, OnceMendedThePressGoesThrough) {
    Session s;
    s.type(1, "0", "5", "0,001", true);
    s.apply();
    s.dialog.window.typeInto(EditId::Precision, "0.001");
    s.apply();
    s.compute();
    EXPECT_EQ(s.captions(), (std::vector<std::string>{"Kalmerostin_86lf", "Rozwiązanie"}));
    EXPECT_EQ(s.rows().size(), 12u);
    EXPECT_EQ(s.rows().back(), workedExampleRows[11]);
}

// What the program writes into an edit, its next read takes: a number
// that rounds to a negative zero is stored as zero, and a denormal shows
// in a form that reads back.
TEST(Apply, EveryNumberWrittenBackReadsAgain) {
    struct Case {
        const char* name;
        const char* start;
        std::vector<std::string> messages;
        std::string startShown;
        float bracketStart;
    };
    const Case cases[] = {
        {"start beyond the float range, negative: refused", "-1e39", {"Please enter a number."}, "-1e39", 0.0f},
        {"start rounding to a negative zero", "-1e-50", {}, "0", 0.0f},
        {"start rounding to a denormal", "1e-45", {}, "1.4013e-045", 1e-45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.type(1, "0", "5", "0.001", true);
        s.apply();
        s.dialog.window.typeInto(EditId::Start, c.start);
        s.apply();
        EXPECT_EQ(s.messageTexts(), c.messages);
        EXPECT_EQ(s.edits()[0], c.startShown);
        for (const std::string& label : s.labels()) EXPECT_EQ(label.find("inf"), std::string::npos) << label;
        EXPECT_EQ(s.state().plotState, PlotState::Accepted);
        EXPECT_EQ(s.state().bracketStart, c.bracketStart);
        EXPECT_FALSE(std::signbit(s.state().bracketStart));
    }
}

// Licz draws over the plot the last Zatwierdź drew, also when the edits
// were changed since: its chords and markers are those of the same steps
// without the edit.
TEST(Compute, ChordsKeepToThePlotAfterTheEditsChange) {
    Session edited, plain;
    for (Session* s : {&edited, &plain}) {
        s->type(1, "0", "5", "0.001", false);
        s->apply();
        s->compute();
    }
    edited.dialog.window.typeInto(EditId::Start, "-5");
    for (Session* s : {&edited, &plain}) {
        s->compute();
        s->compute();
    }
    const auto chords = edited.linesIn(blue);
    ASSERT_EQ(chords.size(), 3u);
    EXPECT_EQ(chords[2].from, (PixelPoint{751, 60}));
    EXPECT_EQ(chords[2].to, (PixelPoint{396, 470}));
    ASSERT_EQ(edited.lines.size(), plain.lines.size());
    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
        EXPECT_EQ(edited.lines[i].from, plain.lines[i].from) << i;
        EXPECT_EQ(edited.lines[i].to, plain.lines[i].to) << i;
    }
    EXPECT_EQ(edited.rows(), plain.rows());
}

// Sine across zero between denormals: a span of a few denormals, a column
// step that rounds to zero, so no abscissa has a column. The steps still
// run (a negative precision never converges) and add their rows; the lines
// through such points are skipped.
TEST(Compute, DegenerateFrameSkipsTheLinesButKeepsTheRows) {
    Session s;
    s.type(3, "-3e-45", "3e-45", "-1e-45", false);
    s.apply();
    ASSERT_EQ(s.state().plotState, PlotState::Accepted);
    const auto drawnBefore = s.lines.size();
    s.compute();
    s.compute();
    EXPECT_EQ(s.rows().size(), 2u);
    EXPECT_EQ(s.lines.size(), drawnBefore);
}

// "Od nowa" after some work: the plot and the list wiped, the labels
// emptied, the state as on a fresh start, the input kept; then the worked
// example applied and run again goes as on a fresh dialog, message for
// message, row for row and line for line.
TEST(StartOver, RunsTheSameInputAgainAsAFreshDialogDoes) {
    Session fresh, again;
    again.type(2, "-3", "4", "0.1", true);
    again.apply();
    again.compute();
    again.type(1, "0", "5", "0.001", true);
    again.apply();
    again.compute();
    again.dialog.window.typeInto(EditId::Start, "0,5");  // what is typed stays, read or not
    again.fills.clear();

    again.startOver();
    EXPECT_TRUE(again.state() == fresh.state());
    EXPECT_TRUE(again.rows().empty());
    EXPECT_TRUE(again.steps().empty());
    EXPECT_EQ(again.window().selectedRow(), -1);
    EXPECT_EQ(again.labels(), fresh.labels());
    EXPECT_EQ(again.members().xMinText, "");
    EXPECT_EQ(again.edits(), (std::array<std::string, 3>{"0,5", "5", "0.001"}));
    EXPECT_EQ(again.window().functionSelection(), 0);
    EXPECT_EQ(again.window().checkState(), 1);
    ASSERT_EQ(again.fills.size(), 1u);
    EXPECT_EQ(again.fills[0].rect, drawingArea(again.state().rect));
    EXPECT_EQ(again.fills[0].colour, white);

    again.dialog.window.typeInto(EditId::Start, "0");
    again.messages.clear();
    again.lines.clear();
    fresh.type(1, "0", "5", "0.001", true);
    for (Session* s : {&fresh, &again}) {
        s->apply();
        s->compute();
    }
    EXPECT_EQ(again.messageTexts(), fresh.messageTexts());
    EXPECT_EQ(again.rows(), fresh.rows());
    EXPECT_EQ(again.lines.size(), fresh.lines.size());
    EXPECT_TRUE(std::equal(fresh.lines.begin(), fresh.lines.end(), again.lines.begin(), again.lines.end(),
                           [](const LineDrawn& a, const LineDrawn& b) {
                               return a.from == b.from && a.to == b.to && a.colour == b.colour;
                           }));
    EXPECT_TRUE(again.state() == fresh.state());
}

}  // namespace
}  // namespace kalmerostin

namespace kalmerostin {
namespace {

TEST(StepTableCsv, CarriesEveryStepWithFullPrecision) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();
    const std::string csv = stepTableCsv(s.dialog.session.steps());

    std::vector<std::string> lines;
    for (std::size_t at = 0, next; at < csv.size(); at = next + 1) {
        next = csv.find('\n', at);
        lines.push_back(csv.substr(at, next - at));
    }
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "step,a,b,x,fx,converged,method,width,dx,error,digits,order");
    EXPECT_EQ(lines[1].substr(0, 20), "1,0,5,0.800000012,-3");
    EXPECT_EQ(lines[12].substr(0, 31), "12,1.99964178,5,1.99984646,-0.0");
    EXPECT_NE(lines[12].find(",1,regula-falsi,"), std::string::npos);
    EXPECT_NE(lines[11].find(",0,regula-falsi,"), std::string::npos);

    // Each line names the method that made its step.
    s.dialog.commands.chooseMethod(Method::AndersonBjorck);
    s.apply();
    s.compute();
    const std::string other = stepTableCsv(s.dialog.session.steps());
    EXPECT_TRUE(
        other.starts_with("step,a,b,x,fx,converged,method,width,dx,error,digits,order\n1,0,5,0.800000012,"
                          "-3.3599999809265135,0,anderson-bjorck,"))
        << other;
    EXPECT_NE(other.rfind(",1,anderson-bjorck,"), std::string::npos) << other;
}

// A step without a number leaves its field empty; an infinity reads as everywhere.
// So do the metrics of such a step.
TEST(StepTableCsv, NoNumberIsAnEmptyField) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const StepTable steps = {{1, 0, 1000, nan, nan, false, Method::RegulaFalsi, {}, -2, inf, {}},
                             {2, -1, 1, 0, -inf, false, Method::Bisection, {}, -1, 1, {}}};
    RunMetrics run;
    for (const StepRecord& step : steps) run.add(step);
    EXPECT_EQ(stepTableCsv(run),
              "step,a,b,x,fx,converged,method,width,dx,error,digits,order\n1,0,1000,,,0,regula-falsi,1000,,,,\n"
              "2,-1,1,0,-∞,0,bisection,2,,,,\n");

    Session s;
    ASSERT_TRUE(s.typeOwn("exp(x)-2", "0", "1000", "0.001", true));
    for (const Method m : {Method::RegulaFalsi, Method::Bisection}) {
        s.dialog.commands.chooseMethod(m);
        s.apply();
        s.compute();
        const std::string csv = stepTableCsv(s.dialog.session.steps());
        EXPECT_EQ(csv.find("nan"), std::string::npos) << csv;
    }
}

}  // namespace
}  // namespace kalmerostin

namespace kalmerostin {
namespace {

// The cubic on 0 to 5, "Auto" ticked: the plain method's 50 steps.
void typeCubic(Session& s, bool autoRun) { s.type(2, "0", "5", "0.001", autoRun); }

TEST(Methods, TheChoiceTakesEffectAtTheNextApply) {
    Session before, after;
    typeCubic(before, true);
    typeCubic(after, true);
    before.dialog.commands.chooseMethod(Method::Illinois);
    before.apply();
    after.apply();
    after.dialog.commands.chooseMethod(Method::Illinois);
    EXPECT_EQ(before.state().method, Method::Illinois);
    EXPECT_EQ(after.state().method, Method::RegulaFalsi);
    EXPECT_EQ(after.state().chosenMethod, Method::Illinois);
    before.compute();
    after.compute();
    EXPECT_EQ(before.rows().size(), 9u);
    EXPECT_EQ(after.rows().size(), 50u);
    EXPECT_EQ(before.steps().back().method, Method::Illinois);
    EXPECT_EQ(after.steps().back().method, Method::RegulaFalsi);
    // Every method ends with the same message, at its own point.
    EXPECT_EQ(before.messageTexts(), std::vector<std::string>{"Wyznaczono miejsce zerowe funkcji w punkcie x=1.00000"});

    // The next apply takes it over, and starts a new run as another
    // function would: the plot and the list wiped, the bracket the interval.
    after.fills.clear();
    after.apply();
    EXPECT_EQ(after.state().method, Method::Illinois);
    EXPECT_EQ(after.fills.size(), 1u);
    EXPECT_TRUE(after.rows().empty());
    EXPECT_EQ(after.state().nextRow, 1);
    EXPECT_EQ(after.state().bracketStart, 0.0f);
    EXPECT_EQ(after.state().bracketEnd, 5.0f);
    after.compute();
    EXPECT_EQ(after.rows(), before.rows());
    // The same method again keeps the list, as the same function does.
    after.apply();
    EXPECT_EQ(after.fills.size(), 1u);
    EXPECT_EQ(after.rows().size(), 9u);
}

// With "Auto" cleared each press continues the repair from the scaled
// value the press before kept: the rows and chords of one automatic run.
TEST(Methods, PressesContinueARepairFromTheValueItKept) {
    for (const Method method : {Method::Illinois, Method::Pegasus, Method::AndersonBjorck}) {
        SCOPED_TRACE(methodId(method));
        Session whole, pressed;
        for (Session* s : {&whole, &pressed}) {
            typeCubic(*s, s == &whole);
            s->dialog.commands.chooseMethod(method);
            s->apply();
        }
        whole.compute();
        for (std::size_t press = 1; press <= whole.rows().size(); ++press) {
            pressed.compute();
            if (press == 3) {
                // The end at 5 kept three times, scaled after the second and third.
                EXPECT_EQ(pressed.state().methodState.repair.newest, BracketEnd::Start);
                EXPECT_LT(pressed.state().methodState.repair.keptValue, evaluate(5.0f, 2));
                EXPECT_GT(pressed.state().methodState.repair.keptValue, 0);
            }
        }
        EXPECT_EQ(pressed.rows(), whole.rows());
        EXPECT_EQ(pressed.linesIn(blue).size(), whole.linesIn(blue).size());
        for (std::size_t i = 0; i < whole.lines.size() && i < pressed.lines.size(); ++i) {
            EXPECT_EQ(pressed.lines[i].from, whole.lines[i].from) << i;
        }
        EXPECT_EQ(pressed.state().methodState, whole.state().methodState);
    }
}

// Zatwierdź starts a repair afresh, also when the same interval keeps the
// bracket the presses moved: the next step weighs both ends with their own
// values.
TEST(Methods, ApplyStartsARepairAfresh) {
    Session s;
    typeCubic(s, false);
    s.dialog.commands.chooseMethod(Method::Illinois);
    s.apply();
    for (int press = 0; press < 3; ++press) s.compute();
    ASSERT_EQ(s.state().methodState.repair.keptValue, evaluate(5.0f, 2) / 4);
    const float a = s.state().bracketStart, b = s.state().bracketEnd;

    s.apply();
    EXPECT_EQ(s.state().methodState, MethodState{});
    EXPECT_EQ(s.rows().size(), 3u);
    s.compute();
    const StepResult fresh = falsePositionStep(2, a, b, 0.001f, Method::Illinois);
    EXPECT_EQ(s.steps().back().x, fresh.point);
    EXPECT_NE(fresh.point,
              falsePositionStep(2, a, b, 0.001f, Method::Illinois, {{BracketEnd::Start, evaluate(5.0f, 2) / 4}, {}, {}})
                  .point);
}

// A repair's chord meets the kept end at its scaled value: below the curve
// over 5, lower with every scaling, so it tilts towards the root. The
// marker is the plain method's. Bisection draws the markers alone.
TEST(Methods, ChordsTiltTowardsTheRootAndBisectionDrawsMarkersOnly) {
    Session s;
    typeCubic(s, true);
    s.dialog.commands.chooseMethod(Method::Illinois);
    s.apply();
    const std::size_t drawnByApply = s.lines.size();
    s.compute();
    const auto chords = s.linesIn(blue), markers = s.linesIn(grey);
    ASSERT_EQ(chords.size(), 8u);
    ASSERT_EQ(markers.size(), 8u);
    const PixelPoint curveOver5{751, 60};
    EXPECT_EQ(chords[0].from, curveOver5);
    EXPECT_EQ(chords[1].from, curveOver5);  // kept once, not yet scaled
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(chords[i].from.column, 751) << i;
        EXPECT_GT(chords[i].from.row, chords[i - 1].from.row) << i;
    }
    // Its markers stand where the plain method's would for the same points.
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const float x = s.steps()[i].x;
        const PlotFrame frame = computePlotFrame(0.0f, 5.0f, 2, s.state().rect);
        EXPECT_EQ(markers[i].to.row, *valueRow(frame, s.state().rect, evaluate(x, 2))) << i;
    }
    EXPECT_GT(s.lines.size(), drawnByApply);

    Session bisection;
    typeCubic(bisection, true);
    bisection.dialog.commands.chooseMethod(Method::Bisection);
    bisection.apply();
    bisection.compute();
    EXPECT_EQ(bisection.rows().size(), 14u);
    EXPECT_TRUE(bisection.linesIn(blue).empty());
    EXPECT_EQ(bisection.linesIn(grey).size(), 13u);
    EXPECT_EQ(bisection.rows().front(), "x=2.50000      |      f(x)=37.875000");
}

// ITP draws the plain method's chord through the curve at both ends, its
// marker at the point it made of the chord's zero, and a small caret under
// the x axis at the midpoint; the list's record keeps how the point was
// found. x*x-4 on 0 to 5 with the precision 0.078125, worked by hand in
// the core's tests: the second point, 2.5, is the midpoint 3.4 pulled back
// by the radius 0.9, far from the chord's zero 1.91.
TEST(Methods, ItpDrawsTheChordItsMarkerAndTheMidpoint) {
    Session s;
    s.type(1, "0", "5", "0.078125", true);
    s.dialog.commands.chooseMethod(Method::Itp);
    s.apply();
    const std::size_t drawnByApply = s.drawn.size();
    s.compute();
    EXPECT_EQ(s.rows(),
              (std::vector<std::string>{"x=1.80000      |      f(x)=-0.760000", "x=2.50000      |      f(x)=2.250000",
                                        "x=1.99634      |      f(x)=-0.014610"}));
    const PlotRect& rect = s.state().rect;
    const PlotFrame frame = computePlotFrame(0.0f, 5.0f, 1, rect);
    const std::int32_t axis = *axisRow(frame);
    const std::vector<PlotMark> drawn(s.drawn.begin() + static_cast<std::ptrdiff_t>(drawnByApply), s.drawn.end());
    ASSERT_EQ(drawn.size(), 8u);  // two steps before the converged one, four lines each
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        const StepRecord& step = s.steps()[i];
        ASSERT_TRUE(step.itp);
        const StepResult core = falsePositionStep(1, step.a, step.b, 0.078125f, Method::Itp,
                                                  {{}, {static_cast<std::int32_t>(i), 5, 6, 5.0}, {}});
        EXPECT_EQ(step.itp, core.itp);
        EXPECT_EQ(step.x, core.point);

        const PixelPoint overB{*valueColumn(frame, step.b), *valueRow(frame, rect, evaluate(step.b, 1))};
        const PixelPoint overA{*valueColumn(frame, step.a), *valueRow(frame, rect, evaluate(step.a, 1))};
        EXPECT_EQ(drawn[4 * i], (PlotMark{false, {}, {overB, overA}, blue}));
        const PixelPoint onTheAxis{*valueColumn(frame, step.x), axis};
        EXPECT_EQ(drawn[4 * i + 1],
                  (PlotMark{false, {}, {onTheAxis, {onTheAxis.column, *valueRow(frame, rect, step.fx)}}, grey}));
        EXPECT_NE(onTheAxis.column, *valueColumn(frame, static_cast<float>(step.itp->regulaFalsi)));

        const std::int32_t middle = *valueColumn(frame, static_cast<float>(step.itp->midpoint));
        EXPECT_EQ(drawn[4 * i + 2], (PlotMark{false, {}, {{middle - 2, axis + 3}, {middle, axis + 1}}, blue}));
        EXPECT_EQ(drawn[4 * i + 3], (PlotMark{false, {}, {{middle, axis + 1}, {middle + 3, axis + 4}}, blue}));
    }
    EXPECT_EQ(s.steps()[1].itp->midpoint, (static_cast<double>(1.8f) + 5) / 2);  // unrounded
    EXPECT_EQ(s.steps()[1].x, 2.5f);
    EXPECT_EQ(s.steps()[2].itp->radius, s.steps()[1].itp->radius);
    const std::string csv = stepTableCsv(s.dialog.session.steps());
    EXPECT_NE(csv.find("\n3,1.79999995,2.5,1.99634421,-0.014609800320712907,1,itp,"), std::string::npos) << csv;
}

// With "Auto" cleared each press goes on with ITP's step index and the
// figures of its first step; Zatwierdź starts it afresh, from the bracket it
// keeps when the interval is the same.
TEST(Methods, ItpGoesOnFromPressToPressAndApplyStartsItAfresh) {
    Session whole, pressed;
    for (Session* s : {&whole, &pressed}) {
        typeCubic(*s, s == &whole);
        s->dialog.commands.chooseMethod(Method::Itp);
        s->apply();
    }
    whole.compute();
    ASSERT_EQ(whole.rows().size(), 6u);
    for (std::size_t press = 1; press <= 3; ++press) {
        pressed.compute();
        EXPECT_EQ(pressed.state().methodState.itp.step, static_cast<std::int32_t>(press));
    }
    EXPECT_EQ(pressed.state().methodState.itp, (ItpState{3, 12, 13, 5.0}));
    for (std::size_t press = 4; press <= 6; ++press) pressed.compute();
    EXPECT_EQ(pressed.rows(), whole.rows());
    EXPECT_EQ(pressed.drawn, whole.drawn);
    EXPECT_EQ(pressed.state().methodState, whole.state().methodState);

    Session again;
    typeCubic(again, false);
    again.dialog.commands.chooseMethod(Method::Itp);
    again.apply();
    for (int press = 0; press < 2; ++press) again.compute();
    const float a = again.state().bracketStart, b = again.state().bracketEnd;
    ASSERT_NE(b - a, 5.0f);
    again.apply();
    EXPECT_EQ(again.state().methodState, MethodState{});
    again.compute();
    const StepResult fresh = falsePositionStep(2, a, b, 0.001f, Method::Itp);
    EXPECT_EQ(again.steps().back().x, fresh.point);
    EXPECT_EQ(again.state().methodState.itp.startWidth, std::fabs(static_cast<double>(b) - a));
}

std::vector<std::size_t> lengths(const std::vector<ConvergenceSeries>& all) {
    std::vector<std::size_t> out;
    for (const ConvergenceSeries& s : all) out.push_back(s.values.size());
    return out;
}

std::vector<std::string> legends(const std::vector<ConvergenceSeries>& all) {
    std::vector<std::string> out;
    for (const ConvergenceSeries& s : all) out.push_back(convergenceLegend(s));
    return out;
}

TEST(Convergence, TheListsRunHoldsItsRowValues) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    EXPECT_EQ(legends(s.dialog.session.convergence(false)),
              std::vector<std::string>{"Regula falsi (lista kroków): 0 kroków"});
    s.compute();
    const auto all = s.dialog.session.convergence(false);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0].current);
    EXPECT_TRUE(all[0].converged);
    ASSERT_EQ(all[0].values.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(all[0].values[i], std::fabs(s.steps()[i].fx)) << i;
    EXPECT_NEAR(all[0].values.front(), 3.36, 1e-7);
    EXPECT_EQ(convergenceLegend(all[0]), "Regula falsi (lista kroków): 12 kroków, rząd ≈ 1.0");
}

// Compared, the other methods run from the applied interval to their own
// end, whatever the list did: on the cubic the plain method is the slowest
// by far, and the open methods the fastest.
TEST(Convergence, ComparingRunsTheOtherMethodsFromTheAppliedInterval) {
    Session s;
    typeCubic(s, false);
    s.apply();
    s.compute();  // one step of the plain method in the list
    auto all = s.dialog.session.convergence(true);
    EXPECT_EQ(lengths(all), (std::vector<std::size_t>{1, 9, 7, 10, 14, 6, 9, 4, 4}));
    EXPECT_EQ(legends(all),
              (std::vector<std::string>{"Regula falsi (lista kroków): 1 krok", "Illinois: 9 kroków, rząd ≈ 1.2",
                                        "Pegasus: 7 kroków, rząd ≈ 2.1", "Anderson–Björck: 10 kroków, rząd ≈ 1.5",
                                        "Bisekcja: 14 kroków", "ITP: 6 kroków", "Sieczne: 9 kroków, rząd ≈ 2.5",
                                        "Newton: 4 kroki, rząd ≈ 1.3", "Steffensen: 4 kroki, rząd ≈ 1.8"}));

    s.dialog.window.tickAuto(true);
    s.compute();
    all = s.dialog.session.convergence(true);
    ASSERT_EQ(all[0].values.size(), 50u);
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_TRUE(all[i].converged);
        EXPECT_LT(all[i].values.size(), all[0].values.size());
    }

    // With a repair chosen and applied, the plain method joins the others.
    s.dialog.commands.chooseMethod(Method::Pegasus);
    s.dialog.window.chooseFunction(0);
    s.apply();
    s.compute();
    all = s.dialog.session.convergence(true);
    EXPECT_EQ(legends(all), (std::vector<std::string>{
                                "Pegasus (lista kroków): 6 kroków, rząd ≈ 1.5", "Regula falsi: 12 kroków, rząd ≈ 1.0",
                                "Illinois: 5 kroków", "Anderson–Björck: 6 kroków, rząd ≈ 1.5", "Bisekcja: 13 kroków",
                                "ITP: 5 kroków", "Sieczne: 6 kroków, rząd ≈ 1.7", "Newton: 1 krok, pozioma styczna",
                                "Steffensen: 5 kroków, rząd ≈ 2.0"}));
}

// The list's run is of the method in force; a method chosen but not yet
// applied changes nothing.
TEST(Convergence, RunsThatNeverConvergeOrNeverStart) {
    Session s;
    typeCubic(s, false);
    s.dialog.commands.chooseMethod(Method::Bisection);
    s.apply();
    s.compute();
    s.dialog.commands.chooseMethod(Method::Illinois);
    auto all = s.dialog.session.convergence(true);
    EXPECT_EQ(all[0].name, "Bisekcja");
    EXPECT_EQ(all[0].method, Method::Bisection);
    EXPECT_EQ(all[1].method, Method::RegulaFalsi);
    EXPECT_EQ(all.size(), allMethods.size());

    // A negative precision is never met: the plain method runs to its
    // budget, as the list would; the others stop where a value rounds to
    // zero and the bracket stays.
    Session t;
    t.type(1, "0", "5", "-1", true);
    t.apply();
    all = t.dialog.session.convergence(true);
    EXPECT_EQ(legends(all),
              (std::vector<std::string>{
                  "Regula falsi (lista kroków): 0 kroków", "Illinois: 8 kroków, f(x)=0 przy ujemnej precyzji",
                  "Pegasus: 7 kroków, f(x)=0 przy ujemnej precyzji, rząd ≈ 1.5",
                  "Anderson–Björck: 6 kroków, f(x)=0 przy ujemnej precyzji, rząd ≈ 1.5",
                  "Bisekcja: 25 kroków, f(x)=0 przy ujemnej precyzji", "ITP: 25 kroków, f(x)=0 przy ujemnej precyzji",
                  "Sieczne: 9 kroków, f(x)=0 przy ujemnej precyzji, rząd ≈ 1.7", "Newton: 1 krok, pozioma styczna",
                  "Steffensen: 7 kroków, f(x)=0 przy ujemnej precyzji, rząd ≈ 2.0"}));
    t.dialog.commands.chooseMethod(Method::Pegasus);
    t.apply();
    all = t.dialog.session.convergence(true);
    EXPECT_EQ(convergenceLegend(all[1]), "Regula falsi: 201 kroków, bez zbieżności, rząd ≈ 1.0");
    // Without a sign change no bracketing method makes a step; the open
    // ones need none.
    Session u;
    u.type(1, "3", "5", "0.001", true);
    u.apply();
    all = u.dialog.session.convergence(true);
    EXPECT_EQ(lengths(all), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0, 5, 3, 5}));
    EXPECT_EQ(convergenceLegend(all[4]), "Bisekcja: 0 kroków");
}

TEST(Convergence, LegendCountsStepsInPolish) {
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "1 krok"},     {2, "2 kroki"},     {4, "4 kroki"},      {5, "5 kroków"},
        {11, "11 kroków"}, {12, "12 kroków"},  {14, "14 kroków"},   {22, "22 kroki"},
        {25, "25 kroków"}, {104, "104 kroki"}, {112, "112 kroków"}, {201, "201 kroków"},
    };
    for (const auto& [n, text] : cases) {
        ConvergenceSeries series;
        series.name = "Pegasus";
        series.converged = true;
        series.values.assign(n, 1.0);
        EXPECT_EQ(convergenceLegend(series), std::string("Pegasus: ") + text);
    }
}

}  // namespace
}  // namespace kalmerostin
