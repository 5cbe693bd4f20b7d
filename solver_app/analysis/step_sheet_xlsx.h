#pragma once
// The step sheet as an XLSX workbook, written with libxlsxwriter: every
// number a numeric cell, the header in bold and frozen, the columns as
// wide as their widest text, the method by its name, an empty cell where
// a value is undefined.

#include <optional>
#include <string>

#include "step_sheet.h"

namespace kalmerostin {

// The workbook's bytes in `bytes`; nothing, else why it could not be made.
std::optional<std::string> stepSheetXlsx(const StepSheet& sheet, std::string& bytes);

}  // namespace kalmerostin
