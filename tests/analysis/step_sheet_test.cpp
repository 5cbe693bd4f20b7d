// The step sheet a spreadsheet takes: the cells' numbers are the steps'
// values read back exactly, the text has the language's decimal separator,
// undefined values are empty cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "session.h"
#include "step_sheet.h"
#include "step_sheet_xlsx.h"

namespace kalmerostin {
namespace {

void runWorkedExample(test::Session& s) {
    s.type(1, "0", "5", "0.001", true);
    s.apply();
    s.compute();
}

TEST(StepSheet, NumbersAreTheStepsValuesReadBackExactly) {
    test::Session s;
    runWorkedExample(s);
    const StepTable& steps = s.dialog.session.steps().records();
    const StepSheet sheet = stepSheet(s.dialog.session.steps());
    ASSERT_EQ(sheet.rows.size(), steps.size());
    EXPECT_EQ(sheet.header.size(), 11u);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const std::vector<SheetCell>& row = sheet.rows[k];
        ASSERT_EQ(row.size(), sheet.header.size());
        EXPECT_EQ(*row[0].number, steps[k].step);
        // The float's shortest digits as a double: the float again, and no
        // binary tail a spreadsheet would show (0.8, not 0.800000011920929).
        EXPECT_EQ(static_cast<float>(*row[3].number), steps[k].x);
        EXPECT_EQ(std::stod(row[3].text), *row[3].number);
        EXPECT_EQ(*row[4].number, steps[k].fx);
        EXPECT_EQ(row[5].text, "Regula falsi");
        EXPECT_FALSE(row[5].number);
    }
    EXPECT_EQ(*sheet.rows[0][3].number, 0.8);
    EXPECT_TRUE(sheet.rows[0][7].empty());  // no step before the first
}

TEST(StepSheet, TextHasTheLanguagesSeparatorAndHtmlTheSameCells) {
    test::Session s;
    runWorkedExample(s);
    const StepSheet sheet = stepSheet(s.dialog.session.steps());
    const std::string comma = sheetText(sheet, ',', {0});
    EXPECT_EQ(comma.substr(0, comma.find('\n')),
              "k\ta\tb\tx\tf(x)\tmetoda\t|b − a|\t|xₖ − xₖ₋₁|\t|xₖ − x*|\tcyfry\tqₖ");
    EXPECT_EQ(comma.substr(comma.find('\n') + 1, 37), "1\t0\t5\t0,8\t-3,3599999809265135\tRegula ");
    const std::string point = sheetText(sheet, '.');
    EXPECT_NE(point.find("\n1\t0\t5\t0.8\t-3.3599999809265135\t"), std::string::npos);
    EXPECT_EQ(std::count(point.begin(), point.end(), '\n'), 13);
    EXPECT_EQ(point.find(','), std::string::npos);  // the method's name holds none either
    const std::string html = sheetHtml(sheet, ',', {0, 11});
    EXPECT_EQ(std::count(html.begin(), html.end(), '\n'), 5);  // table, header, two rows, end
    EXPECT_NE(html.find("<td>0,8</td>"), std::string::npos);

    StepSheet odd{{"<a & b>"}, {{{std::nullopt, "\"x\""}}}};
    EXPECT_EQ(sheetHtml(odd, '.'),
              "<table>\n<tr><th>&lt;a &amp; b&gt;</th></tr>\n<tr><td>&quot;x&quot;</td></tr>\n</table>\n");
}

// No number is an empty cell, an infinity a text no spreadsheet takes for
// a number; both in the workbook too.
TEST(StepSheet, NoNumberIsAnEmptyCellAndTheWorkbookIsWritten) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const StepTable steps = {{1, 0, 1000, nan, nan, false, Method::RegulaFalsi, {}, -2, inf},
                             {2, -1, 1, 0, -inf, false, Method::Bisection, {}, -1, 1}};
    RunMetrics run;
    for (const StepRecord& step : steps) run.add(step);
    const StepSheet sheet = stepSheet(run);
    EXPECT_TRUE(sheet.rows[0][3].empty());
    EXPECT_TRUE(sheet.rows[0][4].empty());
    EXPECT_EQ(sheet.rows[1][4].text, "-∞");
    EXPECT_FALSE(sheet.rows[1][4].number);
    EXPECT_EQ(sheet.rows[1][5].text, "Bisekcja");
    EXPECT_EQ(sheetText(sheet, ','),
              "k\ta\tb\tx\tf(x)\tmetoda\t|b − a|\t|xₖ − xₖ₋₁|\t|xₖ − x*|\tcyfry\tqₖ\n"
              "1\t0\t1000\t\t\tRegula falsi\t1000\t\t\t\t\n2\t-1\t1\t0\t-∞\tBisekcja\t2\t\t\t\t\n");
    std::string bytes;
    ASSERT_FALSE(stepSheetXlsx(sheet, bytes));
    EXPECT_EQ(bytes.substr(0, 2), "PK");  // a zip, as every workbook is
}

}  // namespace
}  // namespace kalmerostin
