// The printed report's contents: the steps with the digits the list shows,
// what was solved as the last Zatwierdź took it, and a result line for
// every way a run can stand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lab_report.h"
#include "session.h"
#include "worked_example.h"

namespace kalmerostin {
namespace {

using test::Session;

std::vector<std::string> factValues(const LabReport& report) {
    std::vector<std::string> values;
    for (const LabReportFact& f : report.facts) values.push_back(f.name + ": " + f.value);
    return values;
}

TEST(LabReport, TheWorkedExampleAsTheListShowsIt) {
    Session s;
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();
    // Typed after the run, not applied: the report keeps to what the plot shows.
    s.dialog.window.typeInto(EditId::End, "7");

    const LabReport report = labReport(s.dialog.session, s.dialog.commands.members(), "16.12.2026");
    EXPECT_EQ(report.title, "Kalmerostin — miejsce zerowe funkcji");
    EXPECT_EQ(factValues(report),
              (std::vector<std::string>{"Funkcja: f(x) = x*x-4", "Przedział: od 0 do 5", "Precyzja: 0.001",
                                        "Metoda: Regula falsi", "Data: 16.12.2026"}));
    const std::array<std::string, 4> labels = s.labels();
    EXPECT_EQ(report.rangeLabels, labels);

    ASSERT_EQ(report.rows.size(), std::size(test::workedExampleRows));
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const LabReportRow& r = report.rows[i];
        EXPECT_EQ(r.step, std::to_string(i + 1));
        EXPECT_EQ("x=" + r.x + "      |      f(x)=" + r.fx, test::workedExampleRows[i]) << "row " << i + 1;
        // The bracket the step started from: the point before it, or the interval's start.
        EXPECT_EQ(r.a, i == 0 ? "0.00000" : report.rows[i - 1].x);
        EXPECT_EQ(r.b, "5.00000");
    }
    EXPECT_EQ(report.result, "Wynik: miejsce zerowe funkcji w punkcie x=1.99985 (po 12 krokach)");
    ASSERT_EQ(report.convergence.size(), 1u);
    EXPECT_TRUE(report.convergence[0].current);
    EXPECT_EQ(report.convergence[0].values.size(), 12u);
}

// How a run can stand when the report is printed: its result line, and
// whether the chart comes with it (a run of more than one step).
TEST(LabReport, ResultLineAndChartForEveryOutcome) {
    struct Case {
        const char* what;
        int function;
        const char* start;
        const char* end;
        const char* precision;
        bool autoRun;
        int computes;
        const char* result;
        bool chart;
    };
    const Case cases[] = {
        {"nothing applied", 0, "0", "0", "0", false, 0, "Wynik: nie wykonano żadnego kroku metody", false},
        {"one step", 1, "0", "5", "0.001", false, 1, "Wynik: brak zbieżności po 1 kroku", false},
        {"two steps", 1, "0", "5", "0.001", false, 2, "Wynik: brak zbieżności po 2 krokach", true},
        {"the whole budget", 1, "0", "5", "-1", true, 1, "Wynik: brak zbieżności po 201 krokach", true},
        {"a zero at an end", 1, "2", "5", "0.001", true, 1, "Wynik: miejsce zerowe funkcji leży na końcu zakresu",
         false},
        {"no sign change", 1, "3", "5", "0.001", true, 1, "Wynik: nie wykonano żadnego kroku metody", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        if (c.function != 0) {
            s.type(c.function, c.start, c.end, c.precision, c.autoRun);
            s.apply();
        }
        for (int i = 0; i < c.computes; ++i) s.compute();
        const LabReport report = labReport(s.dialog.session, s.dialog.commands.members(), "");
        EXPECT_EQ(report.result, c.result);
        EXPECT_EQ(report.rows.size(), s.rows().size());
        EXPECT_EQ(!report.convergence.empty(), c.chart);
        if (c.function == 0) {
            EXPECT_EQ(report.facts[0].value, "nie wybrano");
        }
    }
}

TEST(LabReport, NamesTheMethodInForce) {
    Session s;
    s.type(2, "0", "5", "0.001", true);
    s.dialog.commands.chooseMethod(Method::Illinois);
    s.apply();
    // Chosen, not yet applied: the rows are Illinois'.
    s.dialog.commands.chooseMethod(Method::Bisection);
    s.compute();
    const LabReport report = labReport(s.dialog.session, s.dialog.commands.members(), "");
    EXPECT_EQ(report.facts[3].value, "Illinois");
    EXPECT_EQ(report.result, "Wynik: miejsce zerowe funkcji w punkcie x=" + report.rows.back().x + " (po 9 krokach)");
}

// A run that could not go on: the report gives the message box's reason,
// and its rows read as the list's, without "nan".
TEST(LabReport, SaysWhyARunHasNoAnswer) {
    Session s;
    ASSERT_TRUE(s.typeOwn("exp(x)-2", "0", "1000", "0.001", true));
    s.apply();
    s.compute();
    ASSERT_EQ(s.messages.size(), 1u);
    const LabReport report = labReport(s.dialog.session, s.dialog.commands.members(), "");
    EXPECT_EQ(report.result, "Wynik: brak wyniku. " + s.messages[0].text);
    ASSERT_EQ(report.rows.size(), 1u);
    EXPECT_EQ(report.rows[0].x, "brak");
    EXPECT_EQ(report.rows[0].fx, "brak");
    EXPECT_EQ(report.rows[0].b, "1000.00000");

    // Zatwierdź with another interval wipes the list, and the reason with it.
    s.dialog.window.typeInto(EditId::End, "5");
    s.apply();
    s.compute();
    EXPECT_EQ(labReport(s.dialog.session, s.dialog.commands.members(), "").result,
              "Wynik: miejsce zerowe funkcji w punkcie x=0.69265 (po 123 krokach)");
}

}  // namespace
}  // namespace kalmerostin
