/*
 * Turns a run into the bytes of a workbook or a CSV, chosen by the path's ending, and hands them
 * complete to the file writer.
 */
#include "step_table_file.h"

#include <string>

#include "save_file.h"
#include "step_sheet_xlsx.h"
#include "step_table_csv.h"

namespace kalmerostin {

std::optional<QString> saveStepTable(const QString& path, const RunMetrics& run) {
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) return saveStepTableXlsx(path, run);
    return saveStepTableCsv(path, run);
}

std::optional<QString> saveStepTableCsv(const QString& path, const RunMetrics& run) {
    return saveFile(path, QByteArray::fromStdString(stepTableCsv(run)));
}

std::optional<QString> saveStepTableXlsx(const QString& path, const RunMetrics& run) {
    std::string bytes;
    // A workbook that cannot be built returns its reason here, before anything is written to
    // `path`.
    if (const auto reason = stepSheetXlsx(stepSheet(run), bytes)) return QString::fromStdString(*reason);
    return saveFile(path, QByteArray::fromStdString(bytes));
}

}  // namespace kalmerostin
