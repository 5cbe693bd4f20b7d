#pragma once
// The lab report on paper: one piece of code lays out its pages for the
// printer, the print preview and kalmerostin-batch --pdf alike. The title
// and what was solved beside the plot, drawn as vectors as the dialog
// shows it; the steps as a table that goes on over further pages, its
// header on each; the result; the convergence chart. Every text is text,
// in DejaVu Sans, so a PDF of it can be searched and copied from.

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <optional>
#include <string>

#include "lab_report.h"
#include "plot_drawing.h"
#include "screen_modes.h"

namespace kalmerostin {

// A4 portrait with margins of 15 mm, which every printer can print in:
// the page unless the printer's paper is another.
QPageLayout labReportPageLayout();

// Today, as the report gives its date: 05.03.2025.
std::string labReportDate();

// Paints `report` on `device`, on as many pages of its page layout as it
// takes; the plot is `drawing` as a dialog of `mode` shows it. Gives the
// number of pages, or 0 when painting could not begin (a file that
// cannot be written). Needs a QApplication, for the chart.
int printLabReport(QPagedPaintDevice& device, const LabReport& report, const ScreenMode& mode,
                   const PlotDrawing& drawing);

// The report as a PDF file on `layout`, written whole or not at all;
// nothing on success, else the reason, as saveFile gives it.
std::optional<QString> saveLabReportPdf(const QString& path, const LabReport& report, const ScreenMode& mode,
                                        const PlotDrawing& drawing, const QPageLayout& layout = labReportPageLayout());

}  // namespace kalmerostin
