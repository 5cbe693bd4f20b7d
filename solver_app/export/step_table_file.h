#pragma once
// "Zapisz tabelę..." and the batch tool's --csv and --xlsx: the step table
// saved whole or not at all, as the machine's CSV or as a workbook.

#include <QString>

#include <optional>

#include "step_metrics.h"

namespace kalmerostin {

// A path ending in .xlsx (in any case) gets the workbook, any other the CSV.
std::optional<QString> saveStepTable(const QString& path, const RunMetrics& run);

std::optional<QString> saveStepTableCsv(const QString& path, const RunMetrics& run);
std::optional<QString> saveStepTableXlsx(const QString& path, const RunMetrics& run);

}  // namespace kalmerostin
