/*
 * Builds one table of cells from a run's step records and metrics, then writes it as tab-separated
 * text or as an HTML table. Cells keep their digits with a point, and the decimal separator is put
 * in only while writing, so one sheet serves either separator. Both writers pick rows by the same
 * test and put the header first whatever rows are picked.
 */
#include "step_sheet.h"

#include <charconv>
#include <cmath>

#include "c_format.h"
#include "metrics_text.h"
#include "readable_number.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// The number its shortest digits give: for a float, the double nearest to
// those digits, which reads back to the float and shows no binary tail.
template <typename Real>
SheetCell numberCell(Real v) {
    // NaN and the infinities leave before the parsing below: NaN as an empty cell, an infinity as
    // text without a number, so the writers treat it as words.
    if (std::isnan(v)) return {};
    if (std::isinf(v)) return {std::nullopt, readableFixed(v, 0)};
    const std::string digits = formatShortest(v);
    double value = 0;
    // Parsing the digits instead of widening the float matters: 0.1f widened is
    // 0.10000000149011612, while its digits "0.1" give the double 0.1. from_chars reads a point
    // whatever the locale.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return {value, digits};
}

SheetCell optionalCell(const std::optional<double>& v) { return v ? numberCell(*v) : SheetCell{}; }

std::string withSeparator(const SheetCell& cell, char decimalSeparator) {
    // A text cell goes out as it is, so a point inside a name is never turned into a comma.
    if (!cell.number) return cell.text;
    std::string text = cell.text;
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

// Works in one pass over the input, so the ampersand of an entity just added is not escaped again.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// An empty set means no restriction rather than no rows, so a caller with nothing selected gets
// the whole table.
bool chosen(const std::set<std::size_t>& only, std::size_t row) { return only.empty() || only.count(row) > 0; }

}  // namespace

StepSheet stepSheet(const RunMetrics& run) {
    const StepTable& steps = run.records();
    StepSheet sheet;
    sheet.header = {"k", "a", "b", "x", "f(x)", trText("Sheet", "metoda")};
    // These labels follow allMetricColumns, while the values below are pushed by hand as width,
    // dx, error, digits, order. A change to either order needs the same change in the other, or
    // values land under the wrong heading.
    for (const MetricColumn c : allMetricColumns) sheet.header.push_back(metricColumnLabel(c));
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const StepRecord& s = steps[k];
        std::vector<SheetCell> row = {{double(s.step), std::to_string(s.step)},
                                      numberCell(s.a),
                                      numberCell(s.b),
                                      numberCell(s.x),
                                      numberCell(s.fx),
                                      {std::nullopt, methodName(s.method)}};
        const StepMetrics m = run.at(k);
        row.push_back(numberCell(m.width));
        for (const std::optional<double>* v : {&m.dx, &m.error, &m.digits, &m.order}) row.push_back(optionalCell(*v));
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

std::string sheetText(const StepSheet& sheet, char decimalSeparator, const std::set<std::size_t>& only) {
    std::string text;
    for (std::size_t i = 0; i < sheet.header.size(); ++i) text += (i ? "\t" : "") + sheet.header[i];
    text += '\n';
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        if (!chosen(only, r)) continue;
        for (std::size_t i = 0; i < sheet.rows[r].size(); ++i) {
            text += (i ? "\t" : "") + withSeparator(sheet.rows[r][i], decimalSeparator);
        }
        text += '\n';
    }
    return text;
}

std::string sheetHtml(const StepSheet& sheet, char decimalSeparator, const std::set<std::size_t>& only) {
    std::string html = "<table>\n<tr>";
    for (const std::string& h : sheet.header) html += "<th>" + escaped(h) + "</th>";
    html += "</tr>\n";
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        if (!chosen(only, r)) continue;
        html += "<tr>";
        for (const SheetCell& cell : sheet.rows[r])
            html += "<td>" + escaped(withSeparator(cell, decimalSeparator)) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

char sheetDecimalSeparator() {
    // The translation says which: "," in the source, "." in English.
    const std::string separator = trText("Sheet", ",");
    // The result is a single char, so a translation that is empty or longer than one byte falls
    // back to the comma.
    return separator.size() == 1 ? separator[0] : ',';
}

}  // namespace kalmerostin
