#pragma once
// The worksheets of a class on paper: one page a student with the
// exercise, its plot without the steps, an empty table of the asked
// columns and a name field; the key, every student's table filled in; and
// the summary of a check. Laid out as the lab report is, on A4.

#include <QString>

#include <optional>
#include <vector>

#include "answer_check.h"
#include "worksheet_variant.h"

namespace kalmerostin {

// Each written whole or not at all; nothing on success, else the reason,
// as saveFile gives it. Need a QGuiApplication, for the fonts.
std::optional<QString> saveWorksheetPdf(const QString& path, const WorksheetVariant& variant, int students);
std::optional<QString> saveWorksheetKeyPdf(const QString& path, const std::vector<WorksheetVariant>& variants,
                                           const std::vector<VariantRun>& runs);
std::optional<QString> saveCheckReportPdf(const QString& path, const CheckResult& result,
                                          const std::vector<WorksheetVariant>& variants);

}  // namespace kalmerostin
