// The sentence a screen reader reads for the plot: the worked example at
// each of its stages, numbers as the rows show them with a spoken minus, a
// run that ends without an answer, and the templates going through the
// translation hook whole.

#include <gtest/gtest.h>

#include <string>

#include "false_position.h"
#include "run_description.h"
#include "session.h"

namespace kalmerostin {
namespace {

using test::Session;

// The session's own summary, at step `shown` instead of its last.
RunSummary summaryOf(const Session& s, int shown) {
    RunSummary run = s.dialog.session.runSummary();
    run.shown = shown;
    return run;
}

TEST(RunDescription, TheWorkedExampleAtEachStage) {
    Session s;
    EXPECT_EQ(describeRun(summaryOf(s, 0)), "Wykres pusty: wybierz funkcję, podaj zakres i naciśnij Zatwierdź.");
    s.type(1, "0", "5", "0.001", false);
    s.apply();
    EXPECT_EQ(describeRun(summaryOf(s, 0)), "f(x) = x*x-4 na przedziale od 0 do 5; jeszcze bez kroków; precyzja 0.001");
    s.compute();
    EXPECT_EQ(describeRun(summaryOf(s, 1)),
              "f(x) = x*x-4 na przedziale od 0 do 5; krok 1 z 1; przedział od 0 do 5; x = 0.80000, "
              "f(x) = −3.360000; |f(x)| > 0.001");
    s.dialog.window.tickAuto(true);
    s.compute();
    ASSERT_EQ(s.steps().size(), 12u);
    EXPECT_EQ(describeRun(summaryOf(s, 12)),
              "f(x) = x*x-4 na przedziale od 0 do 5; krok 12 z 12; przedział od 1.9996418 do 5; "
              "x = 1.99985, f(x) = −0.000614; zbieżność: |f(x)| ≤ 0.001");
    // The presentation before its first step, and a step number past the
    // run, which is held to its last.
    EXPECT_EQ(describeRun(summaryOf(s, 0)),
              "f(x) = x*x-4 na przedziale od 0 do 5; przed krokami, kroków: 12; precyzja 0.001");
    EXPECT_EQ(describeRun(summaryOf(s, 99)), describeRun(summaryOf(s, 12)));
}

TEST(RunDescription, NegativeBoundsAndARunWithoutAnAnswer) {
    StepRecord step;
    step.step = 3;
    step.a = -2.5f;
    step.b = 1;
    step.x = -0.25f;
    step.fx = 0.5;
    const StepTable steps{step, step, step};
    NoAnswer reason;
    reason.outcome = RunOutcome::Stuck;
    reason.reason = StopReason::NeighbouringFloats;
    reason.value = 0.5;
    RunSummary run{"f(x) = g", -2.5f, 1, 1e-9f, steps, 3, &reason};
    EXPECT_EQ(describeRun(run),
              "f(x) = g na przedziale od −2.5 do 1; krok 3 z 3; przedział od −2.5 do 1; x = −0.25000, "
              "f(x) = 0.500000; brak wyniku: granica pojedynczej precyzji");
    // A reason belongs to the last step only.
    run.shown = 2;
    EXPECT_NE(describeRun(run).find("|f(x)| > 1e-09"), std::string::npos);
}

// A pole's infinite value is a value, only not a finite one: the sentence
// must not tell a listener there is none, as it rightly does for a point
// outside the domain.
TEST(RunDescription, AnInfiniteValueIsToldApartFromNoValue) {
    struct Case {
        const char* expression;
        const char* ending;
    };
    for (const Case& c : {Case{"1/x", "brak wyniku: brak skończonej wartości w x=-0.00000"},
                          Case{"x/sqrt(x^2-0.01)", "brak wyniku: brak wartości w x=-0.00000"}}) {
        SCOPED_TRACE(c.expression);
        Session s;
        ASSERT_TRUE(s.typeOwn(c.expression, "-1", "1", "0.001", true));
        s.apply();
        s.compute();
        ASSERT_EQ(s.steps().size(), 1u);
        const std::string sentence = describeRun(summaryOf(s, 1));
        const std::string ending = c.ending;
        ASSERT_GE(sentence.size(), ending.size());
        EXPECT_EQ(sentence.substr(sentence.size() - ending.size()), ending) << sentence;
    }
}

TEST(RunDescription, EveryTemplateGoesThroughTheTranslationWhole) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();
    std::string seen;
    const TranslateText upper = [&](const char* context, const char* text) {
        EXPECT_STREQ(context, "RunDescription");
        seen += text;
        seen += '|';
        return std::string("<") + text + ">";
    };
    const std::string text = describeRun(summaryOf(s, 12), upper);
    EXPECT_EQ(text.rfind("<f(x) = x*x-4 na przedziale od 0 do 5>", 0), 0u) << text;
    EXPECT_NE(text.find("<krok 12 z 12>"), std::string::npos) << text;
    EXPECT_NE(seen.find("krok %1 z %2|"), std::string::npos);
}

TEST(RunDescription, RowsAreReadWithTheirStepAndWithoutTheBar) {
    struct Case {
        int step;
        const char* row;
        const char* spoken;
    };
    for (const Case& c : {
             Case{12, "x=1.99985      |      f(x)=-0.000614", "Krok 12: x=1.99985, f(x)=−0.000614"},
             Case{1, "x=-0.80000      |      f(x)=brak", "Krok 1: x=−0.80000, f(x)=brak"},
             Case{3, "x=2.5 | f(x)=+∞", "Krok 3: x=2.5, f(x)=+∞"},
             Case{4, "a row  of words-and-dashes", "Krok 4: a row of words-and-dashes"},
         }) {
        EXPECT_EQ(describeRow(c.step, c.row), c.spoken) << c.row;
    }
}

}  // namespace
}  // namespace kalmerostin
