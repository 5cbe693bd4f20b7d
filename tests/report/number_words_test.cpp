// Sessions whose steps have no number, an infinite one or a point beyond
// the floats: no text a person reads says "nan", "inf" or digits "-0.00" (the
// list's rows, the step table's cells and lines, the presentation's panel,
// from which the slides are drawn, the report, the chart's legend, the CSV
// and the clipboard), and every view words the same value alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "lab_report.h"
#include "metrics_text.h"
#include "session.h"
#include "show_run.h"
#include "step_sheet.h"
#include "step_table_csv.h"

namespace kalmerostin {
namespace {

using test::Session;

// Every text of the session's views.
std::vector<std::string> everyText(const Session& s) {
    std::vector<std::string> texts = s.rows();
    const RunMetrics& run = s.dialog.session.steps();
    for (std::size_t k = 0; k < run.size(); ++k) {
        const StepMetrics m = run.at(k);
        texts.push_back(stepText(run.records()[k], m));
        for (const MetricColumn c : allMetricColumns) texts.push_back(metricText(m, c));
    }
    const RunView view = runView(s.dialog.session);
    for (int step = 0; step <= view.stepCount(); ++step) {
        for (const PanelRow& row : stepPanelRows(view, step)) texts.push_back(row.name + " " + row.value);
    }
    texts.push_back(view.note);
    const LabReport report = labReport(s.dialog.session, s.dialog.commands.members(), "");
    for (const LabReportRow& r : report.rows) {
        for (const std::string* cell : {&r.a, &r.b, &r.x, &r.fx, &r.xDigits, &r.width, &r.error})
            texts.push_back(*cell);
    }
    for (const std::string* line : {&report.result, &report.warning, &report.reference, &report.stopTests})
        texts.push_back(*line);
    for (const ConvergenceSeries& series : s.dialog.session.convergence(true))
        texts.push_back(convergenceLegend(series));
    texts.push_back(stepTableCsv(run));
    texts.push_back(sheetText(stepSheet(run), '.'));
    for (const MessageShown& m : s.messages) texts.push_back(m.text);
    return texts;
}

TEST(NumberWords, NoRawNumberWordsInAnyView) {
    struct Case {
        const char* expression;
        const char* start;
        const char* end;
        Method method;
    };
    const Case cases[] = {
        {"x/sqrt(x^2-0.01)", "-1", "1", Method::RegulaFalsi},  // no value at the point
        {"x/sqrt(x^2-0.01)", "-1", "1", Method::Bisection},
        {"1/x", "-1", "1", Method::RegulaFalsi},             // an infinite value
        {"cos(x)-x", "-1e30", "1e30", Method::RegulaFalsi},  // the chord beyond the floats
        {"exp(x)-2", "0", "1000", Method::Illinois},         // an end without a finite value
        {"x/abs(x)", "-1", "1", Method::Itp},                // a jump
        {"x^3-2*x-5", "-100", "3", Method::Itp},             // errors that stop falling
    };
    const std::regex raw(R"((^|[^a-ząćęłńóśźż])(nan|-?inf)($|[^a-ząćęłńóśźż])|-0\.00($|[^0-9]))", std::regex::icase);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " by " + std::string(methodId(c.method)));
        Session s;
        ASSERT_FALSE(s.dialog.commands.addOwnFunction(c.expression));
        s.dialog.window.typeInto(EditId::Start, c.start);
        s.dialog.window.typeInto(EditId::End, c.end);
        s.dialog.window.typeInto(EditId::Precision, "0.001");
        s.dialog.window.tickAuto(true);
        s.dialog.commands.chooseMethod(c.method);
        s.apply();
        s.compute();
        ASSERT_FALSE(s.rows().empty());
        for (const std::string& text : everyText(s)) EXPECT_FALSE(std::regex_search(text, raw)) << text;
    }
}

// The same value reads the same in the list's line, the step table, the
// panel and the clipboard: no number "brak", an infinity "+∞" or "-∞".
TEST(NumberWords, OneWordingOfAValueWithoutDigits) {
    Session s;
    ASSERT_FALSE(s.dialog.commands.addOwnFunction("1/x"));
    s.dialog.window.typeInto(EditId::Start, "-1");
    s.dialog.window.typeInto(EditId::End, "1");
    s.dialog.window.typeInto(EditId::Precision, "0.001");
    s.apply();
    s.compute();
    const RunMetrics& run = s.dialog.session.steps();
    ASSERT_EQ(run.size(), 1u);
    const double fx = run.records()[0].fx;
    ASSERT_TRUE(std::isinf(fx));
    const std::string word = fx > 0 ? "+∞" : "-∞";
    EXPECT_NE(s.rows()[0].find("f(x)=" + word), std::string::npos) << s.rows()[0];
    EXPECT_NE(stepText(run.records()[0], run.at(0)).find("f(x) = " + word), std::string::npos);
    const std::vector<PanelRow> panel = stepPanelRows(runView(s.dialog.session), 1);
    EXPECT_NE(std::find(panel.begin(), panel.end(), PanelRow{"f(x)", word}), panel.end());
    EXPECT_NE(sheetText(stepSheet(run), '.').find('\t' + word + '\t'), std::string::npos);
    EXPECT_NE(stepTableCsv(run).find(',' + word + ','), std::string::npos);
}

}  // namespace
}  // namespace kalmerostin
