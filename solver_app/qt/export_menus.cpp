/*
 * Copies, saves and prints the solver's results from one set of actions, which the list's menu,
 * the plot's menu and a menu passed in by the caller all share. Copies go straight to the
 * clipboard. Each save passes a fixed description and a writer function to save(), which settles
 * the path, calls the writer and reports a failure. Printing and its preview prepare a printer in
 * the same way and draw through printReport(). Saves and PDF prints share the last folder used,
 * which changes only after a success.
 */
#include "export_menus.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <string>

#include "framed_plot.h"
#include "iteration_list.h"
#include "lab_report_page.h"
#include "plot_canvas.h"
#include "qt_solver_window.h"
#include "save_file.h"
#include "solver_commands.h"
#include "step_table_csv.h"

namespace kalmerostin {

// The texts are UTF-8, decoded in save(). The suffix is given without its dot, which save() adds
// where the typed name lacks one.
struct ExportMenus::SaveTarget {
    const char* caption;
    const char* defaultName;
    const char* nameFilter;
    const char* suffix;
};

namespace {

// One row a line, each line ended, so a paste of several rows ends where
// the last one does.
QString rowLines(const QStringList& rows) {
    QString text;
    for (const QString& row : rows) text += row + QLatin1Char('\n');
    return text;
}

}  // namespace

ExportMenus::ExportMenus(QWidget& dialog, const ScreenMode& mode, const SolverControls& controls,
                         const SolverCommands& commands, SolverWindow& window)
    : dialog_(dialog), mode_(mode), controls_(controls), commands_(commands), window_(window) {
    // save() asks for its path through this function; an empty answer means that the user
    // cancelled.
    askSavePath_ = [this](const QString& caption, const QString& suggestedPath, const QString& nameFilter) {
        return QFileDialog::getSaveFileName(&dialog_, caption, suggestedPath, nameFilter);
    };

    // Mnemonics that differ across all six, as they share the window menu.
    copyRows_ = new QAction(QStringLiteral("Kopiuj &wiersze"), this);
    saveTable_ = new QAction(QStringLiteral("Zapisz &tabelę..."), this);
    copyPlot_ = new QAction(QStringLiteral("&Kopiuj wykres"), this);
    savePlot_ = new QAction(QStringLiteral("&Zapisz wykres..."), this);
    print_ = new QAction(QStringLiteral("&Drukuj..."), this);
    print_->setShortcut(QKeySequence::Print);
    // The shortcut works wherever the focus is in the dialog.
    dialog.addAction(print_);
    printPreview_ = new QAction(QStringLiteral("Podgląd wyd&ruku..."), this);
    connect(copyRows_, &QAction::triggered, this, &ExportMenus::copyRows);
    connect(saveTable_, &QAction::triggered, this, &ExportMenus::saveTable);
    connect(copyPlot_, &QAction::triggered, this, &ExportMenus::copyPlot);
    connect(savePlot_, &QAction::triggered, this, &ExportMenus::savePlot);
    connect(print_, &QAction::triggered, this, &ExportMenus::print);
    connect(printPreview_, &QAction::triggered, this, &ExportMenus::printPreview);

    listMenu_ = new QMenu(&dialog);
    listMenu_->addActions({copyRows_, saveTable_});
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
    // Sets the first state, before any menu has been opened.
    enableTableActions();
}

// The menu gets the same action objects, not copies, so enabling or disabling one shows in every
// menu that holds it. The caller's menu needs its own connection, as it can open without the
// list's menu being involved.
void ExportMenus::addActionsTo(QMenu& menu) {
    menu.addActions({copyRows_, saveTable_, copyPlot_, savePlot_});
    menu.addSeparator();
    menu.addActions({print_, printPreview_});
    connect(&menu, &QMenu::aboutToShow, this, &ExportMenus::enableTableActions);
}

// Run as a menu is about to open, so the list need not report each change of its rows. Both
// actions need at least one row.
void ExportMenus::enableTableActions() {
    const bool rows = controls_.iterationList->count() > 0;
    copyRows_->setEnabled(rows);
    saveTable_->setEnabled(rows);
}

void ExportMenus::showListMenu(const QPoint& viewportPos) {
    listMenu_->exec(controls_.iterationList->viewport()->mapToGlobal(viewportPos));
}

void ExportMenus::showListMenuAtCurrentRow() {
    const IterationList* list = controls_.iterationList;
    QPoint at(0, 0);
    // A current row scrolled out of sight would put the menu beside the list.
    if (const int row = list->currentRow(); row >= 0) {
        // The test uses the middle of the row: if that lies outside the viewport, the menu opens
        // at the viewport's top left corner, as it does with no current row.
        const QRect shown = list->visualRowRect(row);
        if (list->viewport()->rect().contains(shown.center())) at = shown.center();
    }
    showListMenu(at);
}

void ExportMenus::showPlotMenu(const QPoint& canvasPos) { plotMenu_->exec(controls_.plotArea->mapToGlobal(canvasPos)); }

void ExportMenus::copyRows() {
    const QStringList& rows = controls_.iterationList->rowTexts();
    // copySelection() gets here without passing through the action, so its disabled state is no
    // guard; an empty list leaves the clipboard as it was.
    if (!rows.isEmpty()) QGuiApplication::clipboard()->setText(rowLines(rows));
}

void ExportMenus::copySelection() {
    const QStringList selected = controls_.iterationList->selectedRowTexts();
    // With nothing selected, the whole list is copied.
    if (selected.isEmpty()) {
        copyRows();
    } else {
        QGuiApplication::clipboard()->setText(rowLines(selected));
    }
}

QImage ExportMenus::framedPlot() const {
    return framedPlotImage(mode_, controls_.plotArea->image(), window_, commands_);
}

void ExportMenus::copyPlot() { copyPicture(framedPlot()); }

void ExportMenus::copyPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

void ExportMenus::saveTable() {
    static constexpr SaveTarget table{"Zapisz tabelę", "kalmerostin-kroki.csv", "Pliki CSV (*.csv)", "csv"};
    // The table is put together inside the writer, so nothing is built if the user cancels. The
    // byte count is passed along, so the text is not measured by a closing zero.
    save(table, [this](const QString& path) {
        const std::string csv = stepTableCsv(commands_.steps(), commands_.metrics());
        return saveFileAtomically(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    });
}

void ExportMenus::savePlot() {
    static constexpr SaveTarget plot{"Zapisz wykres", "kalmerostin-wykres.png", "Obrazy PNG (*.png)", "png"};
    save(plot, [this](const QString& path) { return savePngAtomically(path, framedPlot()); });
}

void ExportMenus::saveChart(const QImage& picture) {
    static constexpr SaveTarget chart{"Zapisz wykres zbieżności", "kalmerostin-zbieznosc.png", "Obrazy PNG (*.png)",
                                      "png"};
    // The picture is captured by reference, which holds because save() calls the writer before it
    // returns and does not keep it.
    save(chart, [&](const QString& path) { return savePngAtomically(path, picture); });
}

// Asks for a path, completes its suffix, writes and remembers the folder. The writer returns no
// value on success and the reason as text on failure. Cancelling, or refusing to replace a file,
// ends the save without a message and without asking for another name.
void ExportMenus::save(const SaveTarget& target, const Writer& write) {
    const QString caption = QString::fromUtf8(target.caption);
    const QString name = QString::fromUtf8(target.defaultName);
    // Before the first success there is no folder to suggest, so the bare file name is passed and
    // the file dialog picks the place.
    QString path = askSavePath_(caption, lastFolder_.isEmpty() ? name : QDir(lastFolder_).filePath(name),
                                QString::fromUtf8(target.nameFilter));
    if (path.isEmpty()) return;  // cancelled

    // With the suffix png, both "wykres" and "wykres." become "wykres.png". A name such as
    // "wykres.dat" already has a suffix and is kept as typed; the suffix does not change what the
    // writer produces.
    if (QFileInfo(path).suffix().isEmpty()) {
        if (!path.endsWith(QLatin1Char('.'))) path += QLatin1Char('.');
        path += QString::fromUtf8(target.suffix);
        // The file dialog asked about replacing the name typed, not this one.
        if (QFileInfo::exists(path) && !confirmReplace(caption, path)) return;
    }

    if (const std::optional<QString> reason = write(path)) {
        window_.messageBox(saveFailedText(path, *reason).toStdString(), saveFailedCaption, MessageIcon::Exclamation);
        return;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
}

void ExportMenus::preparePrinter(QPrinter& printer) const {
    // The printer's paper, upright, with margins every printer can print in.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(labReportPageLayout().margins(), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("kalmerostin-raport"));
    printer.setCreator(QStringLiteral("Kalmerostin"));
    // With no printer to choose, the dialog's choice is a PDF file, named
    // for the report in the folder of the last save.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
        // A file name ending in .pdf also switches QPrinter to PDF output, the format that
        // printReport() and print() test for.
        printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("kalmerostin-raport.pdf")));
    }
}

// Used for paper, PDF and preview alike. The report is built from the current results at each
// call, and a failure is shown here, so callers need no message of their own.
bool ExportMenus::printReport(QPrinter& printer) {
    const LabReport report = labReport(commands_, labReportDate());
    // A result above zero counts as printed; anything else falls through to the message, which
    // names the file when the output is a PDF.
    if (printLabReport(printer, report, mode_, controls_.plotArea->image().drawing()) > 0) return true;
    QString text = QStringLiteral("Nie można wydrukować raportu.");
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        text = saveFailedText(printer.outputFileName(), QStringLiteral("Nie można utworzyć pliku PDF."));
    }
    window_.messageBox(text.toStdString(), "Błąd drukowania", MessageIcon::Exclamation);
    return false;
}

void ExportMenus::print() {
    QPrinter printer(QPrinter::HighResolution);
    // Before the dialog is created, so that it opens with these settings; what the user then
    // changes there is what gets printed.
    preparePrinter(printer);
    QPrintDialog dialog(&printer, &dialog_);
    dialog.setWindowTitle(QStringLiteral("Drukuj"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The output format is read after the dialog, as the user may have chosen another there. Only
    // a PDF leaves a folder to remember.
    if (printReport(printer) && printer.outputFormat() == QPrinter::PdfFormat) {
        lastFolder_ = QFileInfo(printer.outputFileName()).absolutePath();
    }
}

void ExportMenus::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintPreviewDialog preview(&printer, &dialog_);
    preview.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    // The preview asks for its pages by this signal, possibly more than once while it is open, and
    // each request draws the whole report again.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { printReport(*p); });
    preview.exec();
}

bool ExportMenus::confirmReplace(const QString& caption, const QString& path) {
    QMessageBox box(QMessageBox::Warning, caption, QStringLiteral("Plik %1 już istnieje.\nCzy zastąpić go?").arg(path),
                    QMessageBox::NoButton, &dialog_);
    // The path is part of the text, and characters in it that look like markup must show as they
    // are.
    box.setTextFormat(Qt::PlainText);
    QPushButton* replace = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    QPushButton* keep = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    // Enter keeps the file as it is.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // Only a press of the first button gives true; Escape and the close box count as the second
    // one, so the file stays.
    return box.clickedButton() == replace;
}

}  // namespace kalmerostin
