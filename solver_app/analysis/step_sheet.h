#pragma once
// The step table as a person takes it into a spreadsheet: one table for
// "Kopiuj tabelę", for Ctrl+C in "Tabela kroków", for the XLSX file and
// for an HTML copy. A header in the interface language, then a row a step:
// k, the bracket a and b the step started from, x, f(x), the method by its
// name, then how good the step is (|b − a|, |xₖ − xₖ₋₁|, |xₖ − x*|, the
// digits, the order). A number cell holds the value its fewest digits give
// (x as the float it is, f(x) as the double), so a spreadsheet's number is
// the float read back exactly; an undefined value is an empty cell, an
// infinity the text "+∞" or "-∞", which no spreadsheet takes for a number.
// The CSV file (step_table_csv.h) stays the machine's format beside it.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "step_metrics.h"
#include "step_table.h"

namespace kalmerostin {

struct SheetCell {
    std::optional<double> number;
    std::string text;  // the number's shortest digits with a point, or the text
    bool empty() const { return !number && text.empty(); }
};

struct StepSheet {
    std::vector<std::string> header;
    std::vector<std::vector<SheetCell>> rows;  // one a step, as wide as the header
};

StepSheet stepSheet(const RunMetrics& run);

// The rows numbered in `only` (from 0; all when it is empty) under the
// header, fields separated by tabs, lines ended with a newline, each
// number with `decimalSeparator`: what a spreadsheet of that language
// splits into number cells on paste.
std::string sheetText(const StepSheet& sheet, char decimalSeparator, const std::set<std::size_t>& only = {});

// The same as an HTML table, which office programs paste as cells.
std::string sheetHtml(const StepSheet& sheet, char decimalSeparator, const std::set<std::size_t>& only = {});

// The decimal separator of a spreadsheet in the interface language: a
// comma in Polish, a point in English.
char sheetDecimalSeparator();

}  // namespace kalmerostin
