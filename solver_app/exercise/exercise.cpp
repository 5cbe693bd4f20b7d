/*
 * Grades a student's guess against the step that was then made, and words the result. judgeGuess()
 * takes the step's record, evaluates the function again at the bracket's ends to work out what the
 * step did, and stores the outcome in a verdict. The score's totals and the three texts read those
 * stored verdicts and grade nothing again.
 */
#include "exercise.h"

#include <cmath>

#include "c_format.h"
#include "exercise_texts.h"

namespace kalmerostin {

namespace {

// A share of |b − a| as a percentage with two decimals: "0.13 %".
std::string percent(double share) { return formatFixed(100 * share, 2) + " %"; }

std::string verdictWord(bool right) { return exercise_texts::text(right ? exercise_texts::good : exercise_texts::bad); }

}  // namespace

// With f(a) = -1, f(b) = 16 and a new value of -0.5, the products are 0.5 and -8, so 'a' is
// replaced. A zero or NaN value makes both products fail the test, which gives nothing.
std::optional<char> replacedEnd(const Function& function, const StepRecord& step) {
    if (step.converged) return std::nullopt;
    const float v = static_cast<float>(step.fx);
    const bool startMoves = function(step.a) * v > 0, endMoves = function(step.b) * v > 0;
    if (startMoves == endMoves) return std::nullopt;
    return startMoves ? 'a' : 'b';
}

// The record holds the values the chord ran through, so one that differs from the function's own
// at that end was scaled. The comparison is exact, and the start is looked at first.
std::optional<double> scaledValue(const Function& function, const StepRecord& step) {
    if (!isRepair(step.method)) return std::nullopt;
    if (step.startValue != function(step.a)) return step.startValue;
    if (step.endValue != function(step.b)) return step.endValue;
    return std::nullopt;
}

bool nextStepUsesScaledValue(const SolverState& state, const Function& function) {
    const Repair& repair = state.methodState.repair;
    if (!isRepair(state.method) || repair.newest == BracketEnd::Neither) return false;
    // The kept end is the one opposite the end that moved last.
    const float kept = repair.newest == BracketEnd::Start ? state.bracketEnd : state.bracketStart;
    return repair.keptValue != function(kept);
}

ExerciseVerdict judgeGuess(const Function& function, const StepRecord& step, const ExerciseGuess& guess,
                           double tolerance) {
    ExerciseVerdict v;
    v.step = step.step;
    v.guess = guess;
    v.x = step.x;
    // Widened to double first, so the subtraction is not rounded to float.
    v.width = std::fabs(static_cast<double>(step.b) - step.a);
    const double distance = std::fabs(guess.x - step.x);
    // A bracket of no width leaves only the point itself right.
    v.error = v.width > 0 ? distance / v.width : (distance == 0 ? 0 : INFINITY);
    // On [2, 3] a guess 0.01 off has error 0.01 and passes a tolerance of 0.02; a NaN error fails.
    v.good = v.error <= tolerance;
    v.end = replacedEnd(function, step);
    // An empty end equals no letter, so this is false when the step replaced neither.
    v.endRight = v.end == guess.end;
    v.scaled = scaledValue(function, step);
    if (v.scaled && guess.scaled) {
        const double scale = std::fabs(*v.scaled);
        const double off = std::fabs(*guess.scaled - *v.scaled);
        // Relative to the value's size: 4.04 for 4 is an error of 0.01. A value of zero accepts
        // only zero.
        v.scaledError = scale > 0 ? off / scale : (off == 0 ? 0 : INFINITY);
        v.scaledRight = *v.scaledError <= tolerance;
    } else if (v.scaled) {
        // A value not given counts as wrong, and scaledError stays empty.
        v.scaledRight = false;
    }
    return v;
}

int ExerciseScore::good() const {
    int n = 0;
    for (const ExerciseVerdict& v : verdicts) n += v.good && v.endRight && v.scaledRight;
    return n;
}

double ExerciseScore::meanError() const {
    // Avoids dividing zero by zero.
    if (verdicts.empty()) return 0;
    double sum = 0;
    for (const ExerciseVerdict& v : verdicts) sum += v.error;
    return sum / static_cast<double>(verdicts.size());
}

std::string verdictText(const ExerciseVerdict& v) {
    namespace t = exercise_texts;
    using t::text;
    std::string s = text(t::step) + " " + std::to_string(v.step) + ": xₖ = " + formatShortest(v.x) + ", " +
                    text(t::yourPoint) + " " + formatShortest(v.guess.x) + " — " + text(t::error) + " " +
                    (std::isfinite(v.error) ? percent(v.error) : std::string("∞")) +
                    " |b − a|: " + verdictWord(v.good) + "; " + text(t::end) + " " + std::string(1, v.guess.end) +
                    ": " + (v.end ? verdictWord(v.endRight) : text(t::noEnd));
    if (v.scaled) {
        s += std::string("; ") + text(t::scaled) + " " + formatShortest(*v.scaled) + ", " + text(t::yours) + " " +
             (v.guess.scaled ? formatShortest(*v.guess.scaled) : text(t::none)) + ": " + verdictWord(v.scaledRight);
    }
    return s;
}

std::string scoreText(const ExerciseScore& score) {
    namespace t = exercise_texts;
    using t::text;
    return text(t::score) + " " + std::to_string(score.good()) + " " + text(t::of) + " " +
           std::to_string(score.verdicts.size()) + " " + text(t::stepsRight) + "; " + text(t::meanError) + " " +
           percent(score.meanError()) + " |b − a|";
}

// The tolerance is only printed here; changing it in the score leaves the verdicts as they were
// graded.
std::string summaryText(const ExerciseScore& score) {
    namespace t = exercise_texts;
    using t::text;
    return text(t::summary) + " " + std::to_string(score.good()) + " " + text(t::of) + " " +
           std::to_string(score.verdicts.size()) + ", " + text(t::meanError) + " " + percent(score.meanError()) +
           " |b − a| (" + text(t::tolerance) + " " + percent(score.tolerance) + ")";
}

}  // namespace kalmerostin
