// The methods measured on the test problems of G. E. Alefeld, F. A. Potra
// and Y. Shi, "Algorithm 748: Enclosing Zeros of Continuous Functions", ACM
// TOMS 21(3), 1995, each typed as an own function through "Własna
// funkcja...", its interval typed into the edits, at the precision 0.00001,
// "Auto" ticked, Zatwierdź and Licz pressed once per method: the steps a
// user sees in the list.
//
// The problems and their parameter values, as the paper's table has them
// (the names are the table's numbers):
//   1  sin(x) − x/2 on [π/2, π]
//   3  a·x·e^(b·x) on [−9, 31]; (a, b) = (−40, −1), (−100, −2), (−200, −3)
//   4  x^n − a on [0, 5]; a = 0.2 and 1, n = 4, 6, 8, 10, 12;
//      and a = 1 on [−0.95, 4.05], n = 8, 10, 12, 14
//   5  sin(x) − 1/2 on [0, 1.5]
//   6  2x·e^(−n) − 2e^(−nx) + 1 on [0, 1]; n = 1 to 5, 20 to 100 by 20
//   7  (1 + (1 − n)²)x − (1 − nx)² on [0, 1]; n = 5, 10, 20
//   8  x² − (1 − x)^n on [0, 1]; n = 2, 5, 10, 15, 20
//   9  (1 + (1 − n)⁴)x − (1 − nx)⁴ on [0, 1]; n = 1, 2, 4, 5, 8, 15, 20
//  10  e^(−nx)(x − 1) + x^n on [0, 1]; n = 1, 5, 10, 15, 20
//  11  (nx − 1)/((n − 1)x) on [0.01, 1]; n = 2, 5, 15, 20
//  12  x^(1/n) − n^(1/n) on [1, 100]; n = 2 to 7, 9 to 33 by 2
//  13  x·e^(−1/x²) on [−1, 4] (0 at 0, where the exponential is 0)
//  14  n/20·(x/1.5 + sin x − 1) for x > 0, −n/20 for x ≤ 0, on [−1000, π/2];
//      n = 1 to 40 (typed with max(x, 0), which is the same function)
//  15  e^((n + 1)·500x) − 1.859 for 0 ≤ x ≤ 0.002/(n + 1), −0.859 below,
//      e − 1.859 above, on [−1000, 0.0001]; n = 20 to 40, 100 to 1000 by
//      100 (typed with min and max, which is the same function)
// Problem 2, a sum over twenty poles, is left out: written out it is longer
// than the 256 characters an own function takes, and its intervals' ends,
// 1e-9 from the poles, are the poles themselves in single precision.
//
// Measured twice: the whole table above, 144 problems, in which problems
// 14 and 15 sweep one shape over 71 parameter values; and the short table,
// each of the fourteen problems once, at its first parameter values.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "methods.h"
#include "session.h"

namespace kalmerostin {
namespace {

using test::Session;

struct Problem {
    std::string name;  // the table's number and parameters
    std::string expression;
    std::string start;
    std::string end;
    bool first;  // the problem's first parameter values: in the short table
};

std::vector<Problem> apsTable() {
    std::vector<Problem> table;
    auto add = [&](std::string name, std::string expression, std::string start, std::string end) {
        const bool first = table.empty() || table.back().name.substr(0, 2) != name.substr(0, 2);
        table.push_back({std::move(name), std::move(expression), std::move(start), std::move(end), first});
    };
    const auto n = [](int v) { return std::to_string(v); };

    add("01", "sin(x)-x/2", "1.5707963", "3.1415927");
    for (const auto& [a, b] : std::array<std::array<int, 2>, 3>{{{-40, -1}, {-100, -2}, {-200, -3}}}) {
        add("03 a=" + n(a) + " b=" + n(b), n(a) + "*x*exp(" + n(b) + "*x)", "-9", "31");
    }
    for (const char* a : {"0.2", "1"}) {
        for (int k : {4, 6, 8, 10, 12}) add("04 n=" + n(k) + " a=" + a, "x^" + n(k) + "-" + a, "0", "5");
    }
    for (int k : {8, 10, 12, 14}) add("04 n=" + n(k) + " a=1", "x^" + n(k) + "-1", "-0.95", "4.05");
    add("05", "sin(x)-0.5", "0", "1.5");
    for (int k : {1, 2, 3, 4, 5, 20, 40, 60, 80, 100}) {
        add("06 n=" + n(k), "2*x*exp(-" + n(k) + ")-2*exp(-" + n(k) + "*x)+1", "0", "1");
    }
    for (int k : {5, 10, 20}) add("07 n=" + n(k), "(1+(1-" + n(k) + ")^2)*x-(1-" + n(k) + "*x)^2", "0", "1");
    for (int k : {2, 5, 10, 15, 20}) add("08 n=" + n(k), "x^2-(1-x)^" + n(k), "0", "1");
    for (int k : {1, 2, 4, 5, 8, 15, 20}) {
        add("09 n=" + n(k), "(1+(1-" + n(k) + ")^4)*x-(1-" + n(k) + "*x)^4", "0", "1");
    }
    for (int k : {1, 5, 10, 15, 20}) add("10 n=" + n(k), "exp(-" + n(k) + "*x)*(x-1)+x^" + n(k), "0", "1");
    for (int k : {2, 5, 15, 20}) add("11 n=" + n(k), "(" + n(k) + "*x-1)/((" + n(k) + "-1)*x)", "0.01", "1");
    for (int k : {2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33}) {
        add("12 n=" + n(k), "x^(1/" + n(k) + ")-" + n(k) + "^(1/" + n(k) + ")", "1", "100");
    }
    add("13", "x*exp(-1/x^2)", "-1", "4");
    for (int k = 1; k <= 40; ++k) {
        add("14 n=" + n(k), n(k) + "/20*(max(x,0)/1.5+sin(max(x,0))-1)", "-1000", "1.5707963");
    }
    std::vector<int> sweep;
    for (int k = 20; k <= 40; ++k) sweep.push_back(k);
    for (int k = 100; k <= 1000; k += 100) sweep.push_back(k);
    for (int k : sweep) {
        add("15 n=" + n(k), "exp(min(max(" + n(k + 1) + "*500*x,0),1))-1.859", "-1000", "0.0001");
    }
    return table;
}

// What one method did on one problem.
struct Outcome {
    std::size_t steps = 0;
    bool converged = false;
    std::optional<RunOutcome> noAnswer;  // why it stopped without an answer, where it said so
};

struct Totals {
    std::size_t problems = 0;
    std::array<std::size_t, allMethods.size()> steps{};
    std::array<std::size_t, allMethods.size()> converged{};
    // The runs that ran away: diverged, cycled or escaped from the interval.
    std::array<std::size_t, allMethods.size()> diverged{};
    std::array<std::size_t, allMethods.size()> cycled{};
    std::array<std::size_t, allMethods.size()> escaped{};
};

// The problem typed once, then each method chosen, applied and computed:
// every apply with another method wipes the list and starts from the
// interval, as a user switching methods sees it.
std::array<Outcome, allMethods.size()> solve(const Problem& p) {
    Session s;
    std::array<Outcome, allMethods.size()> out;
    if (const auto error = s.dialog.commands.addOwnFunction(p.expression)) {
        ADD_FAILURE() << p.name << ": " << describe(*error);
        return out;
    }
    s.dialog.window.typeInto(EditId::Start, p.start);
    s.dialog.window.typeInto(EditId::End, p.end);
    s.dialog.window.typeInto(EditId::Precision, "0.00001");
    s.dialog.window.tickAuto(true);
    for (std::size_t m = 0; m < allMethods.size(); ++m) {
        s.dialog.commands.chooseMethod(allMethods[m]);
        s.apply();
        s.compute();
        const auto& noAnswer = s.dialog.session.noAnswer();
        out[m] = {s.steps().size(), !s.steps().empty() && s.steps().back().converged,
                  noAnswer ? std::optional(noAnswer->outcome) : std::nullopt};
    }
    return out;
}

constexpr std::size_t indexOf(Method method) {
    for (std::size_t m = 0; m < allMethods.size(); ++m) {
        if (allMethods[m] == method) return m;
    }
    return allMethods.size();
}

// ITP converges on every problem bisection converges on (all of them), in
// 62.5 % of bisection's steps on the whole table and 46.8 % on the short
// one. It does not take fewer steps than Illinois (2136 against 1795, and
// 110 against 104): the stop test weighs |f(x)|, and where the function is
// steep at its zero (problem 15) the bracket must get far narrower than
// 2ε, past ITP's nmax steps, where its radius is 0 and it bisects, while
// the repairs close in on the zero faster than linearly. The plain method
// stops at its first step on problem 4 with n = 14 on [−0.95, 4.05]: the
// chord's zero rounds to the end −0.95 it already has. The totals of every
// method are recorded: a change to any method's steps shows here.
TEST(ApsTable, StepsOfEveryMethodAtThePrecision0_00001) {
    const std::size_t bisection = indexOf(Method::Bisection), itp = indexOf(Method::Itp);
    Totals whole, shortTable;
    for (const Problem& p : apsTable()) {
        SCOPED_TRACE(p.name);
        const auto outcome = solve(p);
        // Every interval holds a sign change: each method makes steps (an
        // open method one at least, if only to say it cannot go on).
        for (const Outcome& o : outcome) EXPECT_GT(o.steps, 0u);
        if (outcome[bisection].converged) {
            EXPECT_TRUE(outcome[itp].converged);
        }
        for (Totals* t : {&whole, p.first ? &shortTable : nullptr}) {
            if (!t) continue;
            ++t->problems;
            for (std::size_t m = 0; m < allMethods.size(); ++m) {
                t->steps[m] += outcome[m].steps;
                t->converged[m] += outcome[m].converged;
                t->diverged[m] += outcome[m].noAnswer == RunOutcome::Diverged;
                t->cycled[m] += outcome[m].noAnswer == RunOutcome::Cycle;
                t->escaped[m] += outcome[m].noAnswer == RunOutcome::Escaped;
            }
        }
    }

    for (const auto& [title, totals] :
         {std::pair{"the whole table", &whole}, std::pair{"each problem once", &shortTable}}) {
        std::cout << "Alefeld-Potra-Shi, " << title << " (" << totals->problems << " problems), precision 0.00001:\n";
        for (std::size_t m = 0; m < allMethods.size(); ++m) {
            std::cout << "  " << methodLabel(allMethods[m]) << ": " << totals->steps[m] << " steps, "
                      << totals->converged[m] << " converged";
            if (isOpen(allMethods[m])) {
                std::cout << ", " << totals->diverged[m] << " diverged, " << totals->cycled[m] << " cycled, "
                          << totals->escaped[m] << " escaped";
            }
            std::cout << "\n";
        }
    }
    // In menu order: Regula falsi, Illinois, Pegasus, Anderson–Björck,
    // Bisekcja, ITP, Sieczne, Newton, Steffensen. The open methods start
    // from the interval's start (the secant method from both ends), which
    // in many problems is 0, where x^n and its kin have a level tangent and
    // the function's values at the secant's first points are the same
    // double: most of their runs stop there, and say so.
    using Counts = std::array<std::size_t, allMethods.size()>;
    EXPECT_EQ(whole.problems, 144u);
    EXPECT_EQ(whole.steps, (Counts{6209, 1795, 1658, 3261, 3417, 2136, 544, 415, 2459}));
    EXPECT_EQ(whole.converged, (Counts{125, 144, 144, 136, 144, 144, 32, 63, 54}));
    EXPECT_EQ(whole.diverged, (Counts{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(whole.cycled, (Counts{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(whole.escaped, (Counts{0, 0, 0, 0, 0, 0, 3, 0, 0}));
    EXPECT_EQ(shortTable.problems, 14u);
    EXPECT_EQ(shortTable.steps, (Counts{701, 104, 97, 172, 235, 110, 75, 47, 50}));
    EXPECT_EQ(shortTable.converged, (Counts{11, 14, 14, 14, 14, 14, 10, 11, 10}));
}

}  // namespace
}  // namespace kalmerostin
