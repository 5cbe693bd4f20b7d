#pragma once
// The exercise: before each step the student says where the step's point
// x_k will fall and which end of the bracket it will replace (for a
// repair, also the scaled value the chord will run through at the kept
// end, where the step uses one); the step is then made and the guess
// graded against it. The error of a point is measured in widths of the
// bracket the step started from, so a guess is as good on [2, 3] as on
// [2.0945, 2.0946]; "dobrze" within a tolerance the teacher sets.

#include <optional>
#include <string>
#include <vector>

#include "evaluated_function.h"
#include "solver_state.h"
#include "step_table.h"

namespace kalmerostin {

// 2 % of |b − a|.
inline constexpr double defaultExerciseTolerance = 0.02;

// The end of the bracket the step's point replaces, 'a' or 'b', by the rule
// every method moves the bracket by: the end whose own value has the sign
// of the new point's. Nothing for a step that replaces neither (it met the
// precision, or its value rounds to zero) or, where a value is no number,
// both.
std::optional<char> replacedEnd(const Function& function, const StepRecord& step);

// The value a repair's chord ran through in place of the function's at the
// end it kept, when the step used one; nothing for a step on the
// function's own values.
std::optional<double> scaledValue(const Function& function, const StepRecord& step);

// Whether the next step of a run of `function` in `state` will run its
// chord through a scaled value: a repair whose kept end's value has been
// scaled since that end last moved.
bool nextStepUsesScaledValue(const SolverState& state, const Function& function);

struct ExerciseGuess {
    double x = 0;
    char end = 'a';
    std::optional<double> scaled;  // asked where the step uses a scaled value
};

struct ExerciseVerdict {
    int step = 0;  // the row, from 1
    ExerciseGuess guess;
    float x = 0;                        // the step's point
    double width = 0;                   // |b − a| of the bracket it started from
    double error = 0;                   // |guess − x_k| / |b − a|
    bool good = false;                  // error within the tolerance
    std::optional<char> end;            // the end replaced; nothing when none was
    bool endRight = false;              // the guessed end is it
    std::optional<double> scaled;       // the scaled value the step used
    std::optional<double> scaledError;  // |guess − value| / |value|
    bool scaledRight = true;            // within the tolerance, or not asked
};

ExerciseVerdict judgeGuess(const Function& function, const StepRecord& step, const ExerciseGuess& guess,
                           double tolerance);

// The verdicts of a run, one per step guessed, and the tolerance they were
// graded with.
struct ExerciseScore {
    double tolerance = defaultExerciseTolerance;
    std::vector<ExerciseVerdict> verdicts;

    int good() const;          // points within the tolerance, the end right and any scaled value
    double meanError() const;  // of the points, in widths of the bracket; 0 for none
};

// In Polish, as the panel, the report and the slides say it:
// "Krok 3: xₖ = 2.0812637, twój punkt 2.08 — błąd 0.13 % |b − a|: dobrze;
// koniec a: dobrze".
std::string verdictText(const ExerciseVerdict& verdict);
// "Wynik: 2 z 3 kroków dobrze" and "średni błąd punktu: 1.4 % |b − a|".
std::string scoreText(const ExerciseScore& score);
// The summary at the end of a run: "Podsumowanie ćwiczenia: odgadnięte
// kroki 3 z 4, średni błąd punktu 1.2 % |b − a| (tolerancja 2 %)".
std::string summaryText(const ExerciseScore& score);

}  // namespace kalmerostin
