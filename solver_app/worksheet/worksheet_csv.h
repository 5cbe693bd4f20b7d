#pragma once
// The class's files as CSV: variants.csv, one row per student with all a
// check needs; key.csv, the answers as the students hand them in, one row
// per student and step; and the reading of both, and of what the students
// handed in, which a spreadsheet may have saved with semicolons and
// decimal commas.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet_variant.h"

namespace kalmerostin {

struct CsvRow {
    std::size_t line = 0;  // where it starts in the file, from 1
    std::vector<std::string> cells;
};
// Separator: a comma, or a semicolon when the first line has one and no
// comma. Fields may be quoted ("" a quote inside); blank lines are left out.
struct CsvTable {
    char separator = ',';
    std::vector<CsvRow> rows;
};
CsvTable readCsv(std::string_view text);

// A student's number as the file names and the CSV files write it: two
// digits, or as many as the class's largest number has.
std::string studentId(int student, int students);

std::string variantsCsv(const std::vector<WorksheetVariant>& variants);
std::string keyCsv(const std::vector<WorksheetVariant>& variants, const std::vector<VariantRun>& runs);

// The variants of a variants.csv, or nothing with the line and the fault.
std::optional<std::vector<WorksheetVariant>> readVariantsCsv(std::string_view text, std::string& error);

}  // namespace kalmerostin
