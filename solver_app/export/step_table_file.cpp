#include "step_table_file.h"

#include <string>

#include "save_file.h"
#include "step_sheet_xlsx.h"
#include "step_table_csv.h"

namespace kalmerostin {

std::optional<QString> saveStepTable(const QString& path, const StepTable& steps, const RunMetrics& metrics) {
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) return saveStepTableXlsx(path, steps, metrics);
    return saveStepTableCsv(path, steps, metrics);
}

std::optional<QString> saveStepTableCsv(const QString& path, const StepTable& steps, const RunMetrics& metrics) {
    return saveFile(path, QByteArray::fromStdString(stepTableCsv(steps, metrics)));
}

std::optional<QString> saveStepTableXlsx(const QString& path, const StepTable& steps, const RunMetrics& metrics) {
    std::string bytes;
    if (const auto reason = stepSheetXlsx(stepSheet(steps, metrics), bytes)) return QString::fromStdString(*reason);
    return saveFile(path, QByteArray::fromStdString(bytes));
}

}  // namespace kalmerostin
