#pragma once
// Taking a run out of the window: the iteration list's rows and its step
// table, the plot picture and the convergence chart's, to the clipboard or
// to a file, and the lab report to a printer or a PDF file. The list and
// the plot area each have a menu of their own; the same actions also stand
// in the window menu, since the plot area takes no focus and the list is no
// tab stop, and the keyboard must reach them too.

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "save_as.h"

class QAction;
class QMenu;
class QPoint;
class QPrinter;
class QWidget;

namespace kalmerostin {

class Session;
class SolverWindow;
struct DialogMembers;
struct ScreenMode;
struct SolverControls;

class ExportMenus : public QObject {
    Q_OBJECT

public:
    // Menus and boxes are owned by `dialog`, a dialog of `mode`; `window`
    // shows the messages.
    ExportMenus(QWidget& dialog, const ScreenMode& mode, const SolverControls& controls, const Session& session,
                const DialogMembers& members, SolverWindow& window);

    QMenu* listMenu() const { return listMenu_; }
    QMenu* plotMenu() const { return plotMenu_; }

    // Adds every action, the list's first and printing last, to `menu`
    // (the window menu).
    void addActionsTo(QMenu& menu);
    // The items' texts in the interface language.
    void retranslate();

    // The file dialog unless replaced, as tests do.
    void setSavePathAsker(SavePathAsker ask) { askSavePath_ = std::move(ask); }
    // What the lab report says of an exercise on the run, a line each;
    // none unless told.
    void setExerciseLines(std::function<std::vector<std::string>()> lines) { exerciseLines_ = std::move(lines); }

public slots:
    void copyRows();  // every row
    // The step table as tab-separated text with every digit, for a spreadsheet.
    void copyTable();
    // The step sheet on the clipboard as text and as an HTML table: the
    // steps numbered in `rows` (from 0), or all of them.
    void copySheet(const std::set<std::size_t>& rows = {});
    // The selected row, or every row when none is: what Ctrl+C copies.
    void copySelection();
    void saveTable();
    // The plot as the "Wykres" box shows it: with its range labels and the
    // function's label below.
    void copyPlot();
    void savePlot();
    // The list's menu where the keyboard is: at the current row.
    void showListMenuAtCurrentRow();
    // "Drukuj..." (Ctrl+P): the lab report through the print dialog, which
    // also offers a PDF file; with no printer installed the file is its
    // choice.
    void print();
    // "Podgląd wydruku...": the report's pages as they will print, from
    // where they can be printed.
    void printPreview();

public:
    // The convergence chart's picture, as the plot's: to the clipboard, or
    // through the same save dialog into a PNG file.
    void copyPicture(const QImage& picture);
    void saveChart(const QImage& picture);

private:
    void showListMenu(const QPoint& viewportPos);
    void showPlotMenu(const QPoint& canvasPos);
    // Nothing to copy or save from an empty list.
    void enableTableActions();
    void save(const SaveTarget& target, const SaveWriter& write);
    QImage framedPlot() const;
    void preparePrinter(QPrinter& printer) const;
    // Reports a printer or file that cannot be printed on.
    bool printReport(QPrinter& printer);

    QWidget& dialog_;
    const ScreenMode& mode_;
    const SolverControls& controls_;
    const Session& session_;
    const DialogMembers& members_;
    SolverWindow& window_;
    SavePathAsker askSavePath_;
    std::function<std::vector<std::string>()> exerciseLines_;
    // Where the last save went; the next dialog opens there.
    QString lastFolder_;

    QAction* copyRows_ = nullptr;
    QAction* copyTable_ = nullptr;
    QAction* saveTable_ = nullptr;
    QAction* copyPlot_ = nullptr;
    QAction* savePlot_ = nullptr;
    QAction* print_ = nullptr;
    QAction* printPreview_ = nullptr;
    QMenu* listMenu_ = nullptr;
    QMenu* plotMenu_ = nullptr;
};

}  // namespace kalmerostin
