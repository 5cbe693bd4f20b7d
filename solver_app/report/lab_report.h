#pragma once
// The printed lab report of the run in the dialog, as plain values: its
// title, what was solved and how, the steps as the list shows them, the
// result and the convergence chart's numbers. The page that lays them out
// and the plot's drawing are the Qt side's (solver_app/report).

#include <array>
#include <string>
#include <vector>

#include "convergence.h"
#include "dialog_members.h"
#include "solver_session.h"
#include "translation.h"

namespace kalmerostin {

inline constexpr char labReportTitle[] = KALMEROSTIN_TR_NOOP("Report", "Kalmerostin — miejsce zerowe funkcji");
inline constexpr char labReportExerciseHeading[] = "Ćwiczenie";

struct LabReportFact {
    std::string name;  // "Funkcja"
    std::string value;
};

// One step with the digits the list shows: the bracket it started from and
// its point with five decimals, the value there with six; then the point
// with as many digits as tell it from every other float (where rows of
// five decimals look alike), the bracket's width and the distance from
// the reference zero x* (empty without one).
struct LabReportRow {
    std::string step;
    std::string a;
    std::string b;
    std::string x;
    std::string fx;
    std::string xDigits;
    std::string width;
    std::string error;
};

inline constexpr std::array<const char*, 8> labReportColumns = {
    "k", "a", "b", "x", "f(x)", KALMEROSTIN_TR_NOOP("Report", "x, pełne cyfry"), "|b − a|", "|xₖ − x*|"};

struct LabReport {
    std::string title = labReportTitle;
    // The function, the interval, the precision, the method and the date.
    std::vector<LabReportFact> facts;
    // The range labels' whole texts, by LabelId.
    std::array<std::string, 4> rangeLabels;
    std::vector<LabReportRow> rows;
    // The converged point, or why there is none.
    std::string result;
    // A stop by |f| far from the zero, said plainly; empty otherwise.
    std::string warning;
    // The reference zero and the order over the last steps; where each
    // stop test would have stopped the run. Empty without steps.
    std::string reference;
    std::string stopTests;
    // The list's run alone, when it has more than one step; else nothing.
    std::vector<ConvergenceSeries> convergence;
    // The exercise on the run: each step's verdict and the score or the
    // summary; empty without one.
    std::vector<std::string> exercise;
};

// The report of `session` as it is now: the interval, the precision and
// the method as the last Zatwierdź took them over, which the plot and the
// list belong to, whatever the edits show since; the range labels from the
// dialog's `members`. `date` is printed as given.
LabReport labReport(const Session& session, const DialogMembers& members, const std::string& date);

}  // namespace kalmerostin
