/*
 * Offers copying, saving and printing through one set of actions, shared by the list's menu, the
 * plot's menu and menus passed to addActionsTo, so a new text or a disabled state shows in all of
 * them. The content is read from the session, the list and the canvas when an action runs, not
 * stored beforehand. Saves go through save, which remembers the folder of the last file written;
 * printing and its preview both go through preparePrinter and then printReport.
 */
#include "export_menus.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <string>

#include "dialog_members.h"
#include "framed_plot.h"
#include "iteration_list.h"
#include "lab_report_page.h"
#include "plot_canvas.h"
#include "png_file.h"
#include "qt_solver_window.h"
#include "save_file.h"
#include "solver_session.h"
#include "step_sheet.h"
#include "step_table_file.h"

namespace kalmerostin {

namespace {

// One row a line, each line ended, so a paste of several rows ends where
// the last one does.
QString rowLines(const QStringList& rows) {
    // Rows "a" and "b" give "a\nb\n"; an empty list gives an empty text.
    QString text;
    for (const QString& row : rows) text += row + QLatin1Char('\n');
    return text;
}

}  // namespace

ExportMenus::ExportMenus(QWidget& dialog, const ScreenMode& mode, const SolverControls& controls,
                         const Session& session, const DialogMembers& members, SolverWindow& window)
    : dialog_(dialog), mode_(mode), controls_(controls), session_(session), members_(members), window_(window) {
    askSavePath_ = fileDialogAsker(dialog_);

    // Mnemonics that differ across all six, as they share the window menu.
    copyRows_ = new QAction(this);
    copyTable_ = new QAction(this);
    saveTable_ = new QAction(this);
    copyPlot_ = new QAction(this);
    savePlot_ = new QAction(this);
    print_ = new QAction(this);
    print_->setShortcut(QKeySequence::Print);
    // The shortcut works wherever the focus is in the dialog.
    dialog.addAction(print_);
    printPreview_ = new QAction(this);
    // The actions are created without texts, and retranslate writes to each of them, so it must
    // come after the last one is made.
    retranslate();
    connect(copyRows_, &QAction::triggered, this, &ExportMenus::copyRows);
    connect(copyTable_, &QAction::triggered, this, &ExportMenus::copyTable);
    connect(saveTable_, &QAction::triggered, this, &ExportMenus::saveTable);
    connect(copyPlot_, &QAction::triggered, this, &ExportMenus::copyPlot);
    connect(savePlot_, &QAction::triggered, this, &ExportMenus::savePlot);
    connect(print_, &QAction::triggered, this, &ExportMenus::print);
    connect(printPreview_, &QAction::triggered, this, &ExportMenus::printPreview);

    listMenu_ = new QMenu(&dialog);
    listMenu_->addActions({copyRows_, copyTable_, saveTable_});
    // The number of rows changes between openings, so the state is brought up to date just before
    // the menu shows. The plot's menu needs no such step, as it holds no table actions.
    connect(listMenu_, &QMenu::aboutToShow, this, &ExportMenus::enableTableActions);
    plotMenu_ = new QMenu(&dialog);
    plotMenu_->addActions({copyPlot_, savePlot_});
    plotMenu_->addSeparator();
    plotMenu_->addActions({print_, printPreview_});

    // A list view reports the place of a right click in its viewport.
    IterationList* list = controls_.iterationList;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &ExportMenus::showListMenu);
    PlotCanvas* canvas = controls_.plotArea;
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(canvas, &QWidget::customContextMenuRequested, this, &ExportMenus::showPlotMenu);
    enableTableActions();
}

// The letters after the ampersands share one menu in addActionsTo, so a changed text must not take
// a letter that another one uses.
void ExportMenus::retranslate() {
    copyRows_->setText(tr("Kopiuj &wiersze"));
    copyTable_->setText(tr("Kopiuj tabe&lę"));
    saveTable_->setText(tr("Zapisz &tabelę..."));
    copyPlot_->setText(tr("&Kopiuj wykres"));
    savePlot_->setText(tr("&Zapisz wykres..."));
    print_->setText(tr("&Drukuj..."));
    printPreview_->setText(tr("Podgląd wyd&ruku..."));
}

// The menu only lists the actions; they stay children of this object, which must outlive their use
// there.
void ExportMenus::addActionsTo(QMenu& menu) {
    menu.addActions({copyRows_, copyTable_, saveTable_, copyPlot_, savePlot_});
    menu.addSeparator();
    menu.addActions({print_, printPreview_});
    connect(&menu, &QMenu::aboutToShow, this, &ExportMenus::enableTableActions);
}

// Asks the list and not the session whether there is a table. The copying methods can also be
// called without a menu, so copyRows and copySheet test for empty content themselves.
void ExportMenus::enableTableActions() {
    const bool rows = controls_.iterationList->count() > 0;
    copyRows_->setEnabled(rows);
    copyTable_->setEnabled(rows);
    saveTable_->setEnabled(rows);
}

// The position counts from the viewport's corner, not the list's, so it is the viewport that maps
// it to the screen.
void ExportMenus::showListMenu(const QPoint& viewportPos) {
    listMenu_->exec(controls_.iterationList->viewport()->mapToGlobal(viewportPos));
}

// For opening the menu without a mouse position. With no current row, or with its centre out of
// view, the menu opens at the viewport's top left corner.
void ExportMenus::showListMenuAtCurrentRow() {
    const IterationList* list = controls_.iterationList;
    QPoint at(0, 0);
    // A current row scrolled out of sight would put the menu beside the list.
    if (const int row = list->currentRow(); row >= 0) {
        const QRect shown = list->visualRowRect(row);
        // The centre is tested both ways: a row cut at the edge still counts while its middle
        // shows, but a very wide row whose middle lies off to the side does not.
        if (list->viewport()->rect().contains(shown.center())) at = shown.center();
    }
    showListMenu(at);
}

void ExportMenus::showPlotMenu(const QPoint& canvasPos) { plotMenu_->exec(controls_.plotArea->mapToGlobal(canvasPos)); }

// An empty list leaves the clipboard as it was instead of clearing it.
void ExportMenus::copyRows() {
    const QStringList& rows = controls_.iterationList->rowTexts();
    if (!rows.isEmpty()) QGuiApplication::clipboard()->setText(rowLines(rows));
}

void ExportMenus::copyTable() { copySheet(); }

// Puts the same sheet on the clipboard as plain text and as HTML, with one decimal separator for
// both, so the numbers read alike whichever form the receiving program takes. Without steps the
// clipboard is left alone.
void ExportMenus::copySheet(const std::set<std::size_t>& rows) {
    if (session_.steps().empty()) return;
    const StepSheet sheet = stepSheet(session_.steps());
    const char separator = sheetDecimalSeparator();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(sheetText(sheet, separator, rows)));
    data->setHtml(QString::fromStdString(sheetHtml(sheet, separator, rows)));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

// With nothing selected, copying means the whole list.
void ExportMenus::copySelection() {
    const QStringList selected = controls_.iterationList->selectedRowTexts();
    if (selected.isEmpty()) {
        copyRows();
    } else {
        QGuiApplication::clipboard()->setText(rowLines(selected));
    }
}

// Composed anew at each call from the canvas's current image, so a copied and a saved plot both
// show the state at that moment.
QImage ExportMenus::framedPlot() const {
    return framedPlotImage(mode_, controls_.plotArea->image(), window_, session_);
}

void ExportMenus::copyPlot() { copyPicture(framedPlot()); }

void ExportMenus::copyPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

// QT_TR_NOOP only marks the texts for translation and leaves them as they are. The last field
// names the translation context, which has to stay equal to this class's qualified name for the
// marked texts to be found.
void ExportMenus::saveTable() {
    // A name ending in .xlsx is a workbook; any other is the CSV, the
    // suffix .csv added to a name without one.
    static constexpr SaveTarget table{QT_TR_NOOP("Zapisz tabelę"), QT_TR_NOOP("kalmerostin-kroki.csv"),
                                      QT_TR_NOOP("Pliki CSV (*.csv);;Skoroszyty XLSX (*.xlsx)"), "csv",
                                      "kalmerostin::ExportMenus"};
    save(table, [this](const QString& path) { return saveStepTable(path, session_.steps()); });
}

void ExportMenus::savePlot() {
    static constexpr SaveTarget plot{QT_TR_NOOP("Zapisz wykres"), QT_TR_NOOP("kalmerostin-wykres.png"),
                                     QT_TR_NOOP("Obrazy PNG (*.png)"), "png", "kalmerostin::ExportMenus"};
    // The plot is composed inside the writer, once there is a path to write to; saveChart is
    // handed a finished picture instead.
    save(plot, [this](const QString& path) { return savePng(path, framedPlot()); });
}

void ExportMenus::saveChart(const QImage& picture) {
    static constexpr SaveTarget chart{QT_TR_NOOP("Zapisz wykres zbieżności"), QT_TR_NOOP("kalmerostin-zbieznosc.png"),
                                      QT_TR_NOOP("Obrazy PNG (*.png)"), "png", "kalmerostin::ExportMenus"};
    save(chart, [&](const QString& path) { return savePng(path, picture); });
}

void ExportMenus::save(const SaveTarget& target, const SaveWriter& write) {
    const std::optional<QString> path = saveAs(dialog_, target, askSavePath_, lastFolder_, write);
    // Checked on disk, so a cancelled save, or one that left no file, keeps the earlier folder. A
    // file /home/u/lab/a.png makes the next save start in /home/u/lab.
    if (path && QFileInfo(*path).isFile()) lastFolder_ = QFileInfo(*path).absolutePath();
}

void ExportMenus::preparePrinter(QPrinter& printer) const {
    // The printer's paper, upright, with margins every printer can print in.
    printer.setPageOrientation(QPageLayout::Portrait);
    // The margins are those of the lab report's own page layout, passed on as millimetres.
    printer.setPageMargins(labReportPageLayout().margins(), QPageLayout::Millimeter);
    printer.setDocName(tr("kalmerostin-raport"));
    printer.setCreator(QStringLiteral("Kalmerostin"));
    // With no printer to choose, the dialog's choice is a PDF file, named
    // for the report in the folder of the last save.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
        // The .pdf suffix also switches the printer to PDF output, which printReport and print
        // test for later. Before any save the folder is the user's home.
        printer.setOutputFileName(QDir(folder).filePath(tr("kalmerostin-raport") + QStringLiteral(".pdf")));
    }
}

// Returns whether the report was written or printed. On failure the message has already been
// shown, so callers need not report it again.
bool ExportMenus::printReport(QPrinter& printer) {
    LabReport report = labReport(session_, members_, labReportDate());
    // The exercise's lines come from an optional callback; where none is set, the report keeps its
    // default for them.
    if (exerciseLines_) report.exercise = exerciseLines_();
    const PlotDrawing& drawing = controls_.plotArea->image().drawing();
    // Printing to a PDF file is a save like any other: whole or not at
    // all, and a failure says why. The preview paints on the same printer
    // with an engine of its own, and is painted.
    QPaintEngine* engine = printer.paintEngine();
    if (printer.outputFormat() == QPrinter::PdfFormat && engine && engine->type() == QPaintEngine::Pdf) {
        const QString path = printer.outputFileName();
        // A value here is the reason for a failure; an empty result means that the file was
        // written.
        if (const auto reason = saveLabReportPdf(path, report, mode_, drawing, printer.pageLayout())) {
            window_.messageBox(saveFailedText(path, *reason).toStdString(), saveFailedCaptionText().toStdString(),
                               MessageIcon::Exclamation);
            return false;
        }
        return true;
    }
    // The result is compared with zero, so a run that yields nothing positive counts as a failure.
    if (printLabReport(printer, report, mode_, drawing) > 0) return true;
    window_.messageBox(tr("Nie można wydrukować raportu.").toStdString(), tr("Błąd drukowania").toStdString(),
                       MessageIcon::Exclamation);
    return false;
}

void ExportMenus::print() {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    // The dialog works on this same printer object, so once accepted it carries the user's choice
    // of printer, paper and output file.
    QPrintDialog dialog(&printer, &dialog_);
    dialog.setWindowTitle(tr("Drukuj"));
    if (dialog.exec() != QDialog::Accepted) return;
    // Only a PDF that was really written moves the folder for later saves; paper output and
    // failures leave it.
    if (printReport(printer) && printer.outputFormat() == QPrinter::PdfFormat) {
        lastFolder_ = QFileInfo(printer.outputFileName()).absolutePath();
    }
}

void ExportMenus::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    // Declared after the printer it points to, so it is destroyed first.
    QPrintPreviewDialog preview(&printer, &dialog_);
    preview.setWindowTitle(tr("Podgląd wydruku"));
    // The preview asks for painting whenever it needs its pages again, for instance after a change
    // of paper, and the report is assembled afresh each time. The result is not used, as
    // printReport shows its own message.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { printReport(*p); });
    preview.exec();
}

}  // namespace kalmerostin
