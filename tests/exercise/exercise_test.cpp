/*
 * Checks how a student's guess of a solver step is graded, by running real steps on a dialog kept
 * in memory and judging guesses against their records. SolverRun does the setup and the presses;
 * judgeGuess then takes the function, one recorded step and a guess of point, replaced end and,
 * optionally, scaled value. Verdicts gathered in an ExerciseScore feed the score and summary
 * texts, which are compared as the Polish strings shown to the user.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "exercise.h"
#include "memory_window.h"

namespace kalmerostin {
namespace {

// x*x-4 on 0 to 5, precision 0.001, "Auto" clear, `method` chosen, and
// `steps` presses of Licz.
struct SolverRun {
    MemoryDialog dialog;
    // The edits and the method are set before onApply, and the presses follow it. With 0 steps the
    // run is applied but has no record yet, so a test can look at the state before the first step.
    SolverRun(Method method, int steps) {
        dialog.window.chooseFunction(0);
        dialog.window.typeInto(EditId::Start, "0");
        dialog.window.typeInto(EditId::End, "5");
        dialog.window.typeInto(EditId::Precision, "0.001");
        dialog.commands.chooseMethod(method);
        dialog.commands.onApply();
        for (int k = 0; k < steps; ++k) dialog.commands.onCompute();
    }
    // Steps count from 1. Asking for a step not recorded, 0 included, throws from at() instead of
    // reading past the records.
    const StepRecord& step(int k) const { return dialog.session.steps().records().at(static_cast<std::size_t>(k - 1)); }
    Function function() const { return dialog.session.currentFunction(); }
};

TEST(Exercise, GradesThePointInWidthsOfTheBracketAndTheEnd) {
    const SolverRun run(Method::RegulaFalsi, 1);
    // The chord from (0, -4) to (5, 21) meets the axis at 0.8, where f < 0:
    // a is replaced.
    ASSERT_FLOAT_EQ(run.step(1).x, 0.8f);
    struct Case {
        double x;
        char end;
        bool good;
        bool endRight;
    };
    // The point alone decides `good` here: 0.75 is 0.05 / 5 = 1 % off and passes although its end
    // is wrong, while 2.5 is 34 % off.
    const Case cases[] = {
        {0.8, 'a', true, true},   {0.85, 'a', true, true},   // 1 % of 5
        {0.9, 'a', true, true},                              // 2 %, the tolerance itself
        {0.95, 'a', false, true},                            // 3 %
        {0.75, 'b', true, false}, {2.5, 'b', false, false},  // bisection's midpoint
    };
    for (const Case& c : cases) {
        const ExerciseVerdict v = judgeGuess(run.function(), run.step(1), {c.x, c.end, {}}, defaultExerciseTolerance);
        EXPECT_EQ(v.good, c.good) << c.x;
        EXPECT_EQ(v.endRight, c.endRight) << c.x;
        EXPECT_NEAR(v.error, std::fabs(c.x - 0.8) / 5, 1e-7) << c.x;
        // The verdict carries the end the step replaced, not the one guessed, so it stays 'a' for
        // the 'b' guesses too.
        EXPECT_EQ(v.end, std::optional<char>('a'));
        EXPECT_FALSE(v.scaled);
    }
    // A looser teacher takes 3 %.
    EXPECT_TRUE(judgeGuess(run.function(), run.step(1), {0.95, 'a', {}}, 0.03).good);
}

TEST(Exercise, AsksARepairForItsScaledValueWhereTheStepUsesOne) {
    // Asked before a step exactly where the step then runs its chord
    // through a value other than the function's.
    for (const Method method : allMethods) {
        SolverRun run(method, 0);
        int asked = 0;
        for (int k = 1; k <= 8; ++k) {
            // Must be asked before the press, which moves the state on to the following step.
            const bool ask = nextStepUsesScaledValue(run.dialog.session.state(), run.function());
            run.dialog.commands.onCompute();
            EXPECT_EQ(ask, scaledValue(run.function(), run.step(k)).has_value()) << methodId(method) << " step " << k;
            asked += ask;
        }
        EXPECT_EQ(asked > 0, isRepair(method)) << methodId(method);
    }

    // Illinois keeps b at steps 1 and 2, and halves f(5) = 21 for step 3.
    SolverRun run(Method::Illinois, 3);
    const StepRecord& third = run.step(3);
    ASSERT_EQ(scaledValue(run.function(), third), std::optional<double>(10.5));
    ExerciseScore score;
    // All three guesses have the right point and end, so the scaled value alone separates them;
    // leaving it out counts as wrong.
    for (const std::optional<double> guess :
         {std::optional<double>(10.5), std::optional<double>(21), std::optional<double>()})
        score.verdicts.push_back(judgeGuess(run.function(), third, {third.x, 'a', guess}, score.tolerance));
    EXPECT_TRUE(score.verdicts[0].scaledRight);
    EXPECT_FALSE(score.verdicts[1].scaledRight);
    EXPECT_FALSE(score.verdicts[2].scaledRight);
    EXPECT_EQ(score.good(), 1);
    EXPECT_NE(verdictText(score.verdicts[1]).find("wartość skalowana 10.5, twoja 21: źle"), std::string::npos)
        << verdictText(score.verdicts[1]);
    EXPECT_EQ(summaryText(score),
              "Podsumowanie ćwiczenia: odgadnięte kroki 1 z 3, średni błąd punktu 0.00 % |b − a| (tolerancja 2.00 %)");
}

TEST(Exercise, AStepThatMeetsThePrecisionReplacesNoEnd) {
    const SolverRun run(Method::RegulaFalsi, 40);
    const StepRecord& last = run.dialog.session.steps().records().back();
    ASSERT_TRUE(last.converged);
    const ExerciseVerdict v = judgeGuess(run.function(), last, {last.x, 'a', {}}, defaultExerciseTolerance);
    EXPECT_TRUE(v.good);
    // No end was replaced, so a guessed 'a' cannot be right, yet the step still counts as good by
    // its point.
    EXPECT_FALSE(v.end);
    EXPECT_FALSE(v.endRight);
    EXPECT_NE(verdictText(v).find("krok nie zastąpił żadnego końca"), std::string::npos) << verdictText(v);
    ExerciseScore score;
    // Off by 0.05 / 5 = 1 % and 1 / 5 = 20 %: one good step, and a mean of 10.5 % that includes
    // the bad one.
    score.verdicts = {judgeGuess(run.function(), run.step(1), {0.85, 'a', {}}, score.tolerance),
                      judgeGuess(run.function(), run.step(1), {1.8, 'b', {}}, score.tolerance)};
    EXPECT_EQ(scoreText(score), "Wynik: 1 z 2 kroków dobrze; średni błąd punktu 10.50 % |b − a|");
}

}  // namespace
}  // namespace kalmerostin
