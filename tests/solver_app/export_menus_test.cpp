// Taking a run out of the main dialog, on real widgets without a display:
// the menus of the list and the plot area and how each is reached, the
// clipboard, the files written (the table byte for byte and the plot pixel
// for pixel as the batch tool writes them), and saves that fail or would
// replace a file.
//
// The suite runs under a Polish locale (see CMakeLists.txt), so the points
// in the saved table prove the locale is ignored.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "box_answerer.h"
#include "iteration_list.h"
#include "plot_canvas.h"
#include "plot_picture.h"
#include "save_file.h"
#include "solver_dialog.h"
#include "typing.h"
#include "worked_example.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

// The texts of a menu's items, without mnemonics; "-" for a separator.
QStringList itemTexts(const QMenu& menu, bool enabledOnly = false) {
    QStringList texts;
    for (const QAction* a : menu.actions()) {
        if (enabledOnly && !a->isEnabled()) continue;
        texts << (a->isSeparator() ? QStringLiteral("-") : withoutMnemonic(a->text()));
    }
    return texts;
}

// Whatever popup menu `open` brings up, if any: its items, then it is
// closed by `inMenu` (Escape unless told).
struct OpenedMenu {
    QMenu* menu = nullptr;
    QStringList items;
    QStringList enabledItems;
};

OpenedMenu openMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& inMenu = {}) {
    OpenedMenu opened;
    bool looked = false;
    QObject lookedWhileHere;  // no look after the return, should nothing have opened
    QTimer::singleShot(0, &lookedWhileHere, [&] {
        looked = true;
        opened.menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!opened.menu) return;
        opened.items = itemTexts(*opened.menu);
        opened.enabledItems = itemTexts(*opened.menu, true);
        if (inMenu) {
            inMenu(*opened.menu);
        } else {
            QTest::keyClick(opened.menu, Qt::Key_Escape);
        }
    });
    open();
    // A look that never came leaves no menu, which the caller finds.
    (void)QTest::qWaitFor([&] { return looked; });
    return opened;
}

void rightClick(QWidget* widget, QPoint at) {
    // What a right click becomes; the offscreen platform makes none itself.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList rowTexts(const IterationList& list) { return list.rowTexts(); }

QString linesOf(const QStringList& rows) { return rows.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

const QStringList listItems = {QStringLiteral("Kopiuj wiersze"), QStringLiteral("Kopiuj tabelę"),
                               QStringLiteral("Zapisz tabelę...")};
const QStringList printItems = {QStringLiteral("Drukuj..."), QStringLiteral("Podgląd wydruku...")};
const QStringList plotItems = {QStringLiteral("Kopiuj wykres"),
                               QStringLiteral("Zapisz wykres..."),
                               QStringLiteral("-"),
                               printItems[0],
                               printItems[1],
                               QStringLiteral("-"),
                               QStringLiteral("Pokaz...")};
// Enabled only after "Od nowa", until something else is done.
const QString undoStartOverItem = QStringLiteral("Cofnij „Od nowa”");
// The window menu: Zamknij, Od nowa and taking it back, own functions, the items of both
// menus, printing, the methods, the scan, the chart, the step table and
// the presentation, the help and the About box.
const QStringList windowMenuItems = {QStringLiteral("Zamknij"),
                                     QStringLiteral("-"),
                                     QStringLiteral("Od nowa"),
                                     undoStartOverItem,
                                     QStringLiteral("Własna funkcja..."),
                                     QStringLiteral("-"),
                                     listItems[0],
                                     listItems[1],
                                     listItems[2],
                                     plotItems[0],
                                     plotItems[1],
                                     QStringLiteral("-"),
                                     printItems[0],
                                     printItems[1],
                                     QStringLiteral("-"),
                                     QStringLiteral("Metoda"),
                                     QStringLiteral("Znajdź zera..."),
                                     QStringLiteral("Zbieżność..."),
                                     QStringLiteral("Tabela kroków..."),
                                     QStringLiteral("Ćwiczenie"),
                                     QStringLiteral("Pokaz..."),
                                     QStringLiteral("-"),
                                     QStringLiteral("Pomoc"),
                                     QStringLiteral("About Kalmerostin..."),
                                     QStringLiteral("-"),
                                     QStringLiteral("Język / Language")};

// An edit's own menu, as the toolkit makes it: undo, cut, copy, paste and the rest.
QStringList editItems() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return itemTexts(*menu);
}

// The worked example's plot as the batch tool frames it.
QImage batchFramedPlot() { return QImage(QStringLiteral(BATCH_FRAMED_PNG)).convertToFormat(QImage::Format_RGB32); }

}  // namespace

class ExportMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusHoldTheirItems_data();
    void menusHoldTheirItems();
    void menuKeyOpensOneMenu_data();
    void menuKeyOpensOneMenu();
    void tableIsTheBatchToolsCsv();
    void plotIsSavedAsTheWykresBoxShowsIt();
    void copiedRowsAreTheRowsShown_data();
    void copiedRowsAreTheRowsShown();
    void copiedTableSplitsIntoColumns();
    void copiedPlotIsTheSavedOne();
    void failedSaveIsReportedAndLeavesNothing_data();
    void failedSaveIsReportedAndLeavesNothing();
    void appendedExtensionAsksBeforeReplacing_data();
    void appendedExtensionAsksBeforeReplacing();
    void cancelledSaveWritesNothing();
    void nothingToTakeFromAnEmptyList();
    void printingWithoutAPrinterWritesAPdfFile();
    void printingToAFileThatCannotBeWrittenSaysWhy();
    void previewShowsThePagesToPrint();

private:
    struct Asked {
        QString caption;
        QString suggestedPath;
        QString nameFilter;
    };

    // The save dialog answers with `typed` (relative to the test's folder
    // unless empty) and remembers what it was asked.
    void answerSaveDialogWith(const QString& typed);
    // Saves through a menu as a user would: `open` brings the menu up,
    // `item` is the mnemonic of its save item, and the save dialog answers
    // `typed`. The dialog must be asked once, as `expected`, no message box
    // may open, and the folder then holds `written` alone.
    void saveThroughMenu(const std::function<void()>& open, Qt::Key item, const QString& typed, const Asked& expected,
                         const QString& written);
    void runWorkedExample();
    QString inFolder(const QString& name) const { return folder_->filePath(name); }
    const SolverControls& controls() const { return dialog_->controls(); }
    // Where the white plot area begins on the canvas.
    QPoint whiteOffset() const {
        const PlotImage& image = controls().plotArea->image();
        return QPoint(image.plotArea().left - image.area().left, image.plotArea().top - image.area().top);
    }

    std::unique_ptr<CSolverDialog> dialog_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::vector<Asked> asked_;
};

void ExportMenusTest::initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Kalmerostin_86lf")); }

void ExportMenusTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    asked_.clear();
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QGuiApplication::clipboard()->clear();
}

void ExportMenusTest::cleanup() { dialog_.reset(); }

void ExportMenusTest::answerSaveDialogWith(const QString& typed) {
    dialog_->exports().setSavePathAsker(
        [this, typed](const QString& caption, const QString& suggestedPath, const QString& nameFilter) {
            asked_.push_back({caption, suggestedPath, nameFilter});
            return typed.isEmpty() ? typed : inFolder(typed);
        });
}

void ExportMenusTest::saveThroughMenu(const std::function<void()>& open, Qt::Key item, const QString& typed,
                                      const Asked& expected, const QString& written) {
    answerSaveDialogWith(typed);
    BoxAnswerer closer(dialog_.get());
    const OpenedMenu opened = openMenu(open, [item](QMenu& menu) { QTest::keyClick(&menu, item); });
    QVERIFY(opened.menu);
    QTRY_COMPARE(asked_.size(), std::size_t{1});

    QVERIFY(closer.boxes.empty());
    QCOMPARE(asked_[0].caption, expected.caption);
    QCOMPARE(asked_[0].suggestedPath, expected.suggestedPath);
    QCOMPARE(asked_[0].nameFilter, expected.nameFilter);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
}

// f(x) = x*x-4 on 0 to 5 with precision 0.001, by the buttons.
void ExportMenusTest::runWorkedExample() {
    const SolverControls& c = controls();
    BoxAnswerer closer(dialog_.get());
    c.function->setCurrentIndex(0);
    const std::pair<QLineEdit*, const char*> inputs[] = {{c.start, "0"}, {c.end, "5"}, {c.precision, "0.001"}};
    for (const auto& [edit, text] : inputs) {
        typeInto(edit, QString::fromLatin1(text));
    }
    QTest::mouseClick(c.autoRun, Qt::LeftButton);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), 12);
    QCOMPARE(closer.boxes.size(), std::size_t{1});  // the solution
}

void ExportMenusTest::menusHoldTheirItems_data() {
    QTest::addColumn<std::function<void(CSolverDialog&)>>("open");
    QTest::addColumn<QStringList>("items");
    using Open = std::function<void(CSolverDialog&)>;
    const auto keyInList = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return Open([=](CSolverDialog& d) {
            IterationList* list = d.controls().iterationList;
            list->setFocus();
            QTest::keyClick(list, key, modifiers);
        });
    };
    QTest::newRow("right click on the list")
        << Open([](CSolverDialog& d) { rightClick(d.controls().iterationList->viewport(), QPoint(5, 5)); })
        << listItems;
    QTest::newRow("Menu key in the list") << keyInList(Qt::Key_Menu, Qt::NoModifier) << listItems;
    QTest::newRow("Shift+F10 in the list") << keyInList(Qt::Key_F10, Qt::ShiftModifier) << listItems;
    QTest::newRow("right click on the plot area")
        << Open([](CSolverDialog& d) { rightClick(d.controls().plotArea, QPoint(5, 5)); }) << plotItems;
    // The plot area takes no focus: the window menu is the keyboard's way to it.
    QTest::newRow("Menu key anywhere else")
        << Open([](CSolverDialog& d) { QTest::keyClick(d.controls().autoRun, Qt::Key_Menu); }) << windowMenuItems;
    QTest::newRow("Shift+F10 in the function box")
        << Open([](CSolverDialog& d) { QTest::keyClick(d.controls().function, Qt::Key_F10, Qt::ShiftModifier); })
        << windowMenuItems;
}

void ExportMenusTest::menusHoldTheirItems() {
    QFETCH(std::function<void(CSolverDialog&)>, open);
    QFETCH(QStringList, items);
    runWorkedExample();
    const OpenedMenu opened = openMenu([&] { open(*dialog_); });
    QVERIFY(opened.menu);
    QCOMPARE(opened.items, items);
    QStringList enabled = items;
    enabled.removeAll(undoStartOverItem);
    QCOMPARE(opened.enabledItems, enabled);
    QVERIFY(dialog_->isVisible());
}

// X11 sends the Menu key to the focus widget as a request for its context
// menu and then as the key; the offscreen platform only as the key.
void ExportMenusTest::menuKeyOpensOneMenu_data() {
    QTest::addColumn<std::function<QWidget*(const SolverControls&)>>("target");
    QTest::addColumn<QStringList>("items");
    using Target = std::function<QWidget*(const SolverControls&)>;
    QTest::newRow("in an edit") << Target([](const SolverControls& c) -> QWidget* { return c.start; }) << editItems();
    QTest::newRow("in the check box") << Target([](const SolverControls& c) -> QWidget* { return c.autoRun; })
                                      << windowMenuItems;
    QTest::newRow("in the list") << Target([](const SolverControls& c) -> QWidget* { return c.iterationList; })
                                 << listItems;
}

void ExportMenusTest::menuKeyOpensOneMenu() {
    QFETCH(std::function<QWidget*(const SolverControls&)>, target);
    QFETCH(QStringList, items);
    runWorkedExample();
    QWidget* focus = target(controls());
    focus->setFocus();

    const OpenedMenu byRequest = openMenu([&] {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), focus->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(focus, &request);
    });
    QVERIFY2(!byRequest.menu, qPrintable(byRequest.items.join(QLatin1Char('|'))));
    const OpenedMenu byKey = openMenu([&] { QTest::keyClick(focus, Qt::Key_Menu); });
    QCOMPARE(byKey.items, items);
}

void ExportMenusTest::tableIsTheBatchToolsCsv() {
    runWorkedExample();
    // Through the list's menu, by its mnemonic, as a keyboard user would.
    // The extension comes with the name typed without one.
    saveThroughMenu(
        [&] {
            controls().iterationList->setFocus();
            QTest::keyClick(controls().iterationList, Qt::Key_Menu);
        },
        Qt::Key_T, QStringLiteral("kroki"),
        {QStringLiteral("Zapisz tabelę"), QStringLiteral("kalmerostin-kroki.csv"),
         QStringLiteral("Pliki CSV (*.csv);;Skoroszyty XLSX (*.xlsx)")},
        QStringLiteral("kroki.csv"));
    if (QTest::currentTestFailed()) return;
    const QByteArray golden = fileBytes(QStringLiteral(WORKED_EXAMPLE_CSV));
    QCOMPARE(golden.count('\n'), 13);
    QCOMPARE(fileBytes(inFolder(QStringLiteral("kroki.csv"))), golden);

    // The next save dialog opens where the last save went. The name typed
    // again is asked about replacing: keep the file.
    BoxAnswerer closer(dialog_.get(), QStringLiteral("Nie"));
    dialog_->exports().saveTable();
    QCOMPARE(asked_.size(), std::size_t{2});
    QCOMPARE(asked_[1].suggestedPath, inFolder(QStringLiteral("kalmerostin-kroki.csv")));
}

// The plot with its range labels and the function's label, by the same
// code as the batch tool's --png-labels: the same picture, pixel for pixel.
void ExportMenusTest::plotIsSavedAsTheWykresBoxShowsIt() {
    runWorkedExample();
    saveThroughMenu([&] { rightClick(controls().plotArea, QPoint(100, 100)); }, Qt::Key_Z, QStringLiteral("wykres"),
                    {QStringLiteral("Zapisz wykres"), QStringLiteral("kalmerostin-wykres.png"),
                     QStringLiteral("Obrazy PNG (*.png)")},
                    QStringLiteral("wykres.png"));
    if (QTest::currentTestFailed()) return;
    QImage saved(inFolder(QStringLiteral("wykres.png")), "PNG");
    QVERIFY(!saved.isNull());
    saved = saved.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.width(), controls().plotGroup->width());
    QVERIFY(saved.height() > controls().plotGroup->height());
    QCOMPARE(saved, batchFramedPlot());
    // The canvas as the dialog shows it, inside.
    const QImage plot = toQImage(controls().plotArea->image());
    const QPoint at = controls().plotArea->pos() + whiteOffset() - controls().plotGroup->pos();
    QCOMPARE(saved.copy(QRect(at, plot.size())), plot);
}

void ExportMenusTest::copiedRowsAreTheRowsShown_data() {
    QTest::addColumn<std::function<void(CSolverDialog&)>>("copy");
    QTest::addColumn<int>("onlyRow");  // -1: every row
    using Copy = std::function<void(CSolverDialog&)>;
    const auto clickRow = [](IterationList* list, int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRowRect(row).center());
    };
    // After the run the newest row is selected; the menu's item still takes them all.
    QTest::newRow("Kopiuj wiersze in the list's menu") << Copy([](CSolverDialog& d) {
        openMenu([&] { rightClick(d.controls().iterationList->viewport(), QPoint(5, 5)); },
                 [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_W); });
    }) << -1;
    QTest::newRow("Kopiuj wiersze in the window menu") << Copy([](CSolverDialog& d) {
        openMenu([&] { QTest::keyClick(d.controls().autoRun, Qt::Key_F10, Qt::ShiftModifier); },
                 [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_W); });
    }) << -1;
    QTest::newRow("Ctrl+C on the row clicked") << Copy([=](CSolverDialog& d) {
        IterationList* list = d.controls().iterationList;
        clickRow(list, 2, Qt::NoModifier);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    }) << 2;
    // Ctrl+click takes the selection off the newest row, which stays the current one.
    QTest::newRow("Ctrl+C with no row selected") << Copy([=](CSolverDialog& d) {
        IterationList* list = d.controls().iterationList;
        clickRow(list, 11, Qt::ControlModifier);
        QVERIFY(list->selectedRowTexts().isEmpty());
        QCOMPARE(list->currentRow(), 11);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    }) << -1;
}

void ExportMenusTest::copiedRowsAreTheRowsShown() {
    QFETCH(std::function<void(CSolverDialog&)>, copy);
    QFETCH(int, onlyRow);
    runWorkedExample();
    const QStringList rows = rowTexts(*controls().iterationList);
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows[0], QString::fromUtf8(workedExampleRows[0]));

    copy(*dialog_);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), onlyRow < 0 ? linesOf(rows) : linesOf({rows[onlyRow]}));
    QCOMPARE(controls().iterationList->count(), 12);
}

// "Kopiuj tabelę": a line a step, tab-separated, with every digit and a
// decimal comma, as a Polish spreadsheet splits it into number cells, and
// the same as an HTML table; from the list's menu and the window's.
void ExportMenusTest::copiedTableSplitsIntoColumns() {
    runWorkedExample();
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [&] { rightClick(controls().iterationList->viewport(), QPoint(5, 5)); },
             [&] { QTest::keyClick(controls().autoRun, Qt::Key_F10, Qt::ShiftModifier); }}) {
        QGuiApplication::clipboard()->clear();
        openMenu(open, [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_L); });
        QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 14);  // the header, 12 steps, and the end of the last line
        QCOMPARE(lines[0], QStringLiteral("k\ta\tb\tx\tf(x)\tmetoda\t|b − a|\t|xₖ − xₖ₋₁|\t|xₖ − x*|\tcyfry\tqₖ"));
        // The first step has no step before it, and no order yet.
        QCOMPARE(lines[1], QStringLiteral("1\t0\t5\t0,8\t-3,3599999809265135\tRegula falsi\t5\t\t1,199999988079071\t"
                                          "0,22184875393068443\t"));
        QCOMPARE(lines[12].split(QLatin1Char('\t')).mid(1, 3),
                 QStringList({QStringLiteral("1,9996418"), QStringLiteral("5"), QStringLiteral("1,9998465")}));
        QVERIFY(lines[13].isEmpty());
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        QVERIFY(html.startsWith(QStringLiteral("<table>\n<tr><th>k</th><th>a</th>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td>1</td><td>0</td><td>5</td><td>0,8</td>")));
        QCOMPARE(html.count(QStringLiteral("<tr>")), 13);
    }
}

void ExportMenusTest::copiedPlotIsTheSavedOne() {
    runWorkedExample();
    const OpenedMenu opened = openMenu([&] { rightClick(controls().plotArea, QPoint(5, 5)); },
                                       [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_K); });
    QVERIFY(opened.menu);
    QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), batchFramedPlot());
    // The run's first chord, not a blank area.
    QVERIFY(controls().plotArea->image().pixel(firstChord.from.column, firstChord.from.row) == blue);
}

void ExportMenusTest::failedSaveIsReportedAndLeavesNothing_data() {
    using Save = std::function<void(ExportMenus&)>;
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("target");  // "%1" the test's folder
    QTest::addColumn<QString>("reason");
    const Save table = &ExportMenus::saveTable;
    const Save plot = &ExportMenus::savePlot;
    const Save chart = [](ExportMenus& menus) { menus.saveChart(QImage(40, 30, QImage::Format_RGB32)); };
    // A folder under a regular file cannot be made, even by root.
    const QString underFile = QStringLiteral("%1/plik/x.out");
    const QString notAFolder = QStringLiteral("Część ścieżki nie jest folderem");
    QTest::newRow("table under a file") << table << underFile << notAFolder;
    QTest::newRow("plot under a file") << plot << underFile << notAFolder;
    QTest::newRow("chart under a file") << chart << underFile << notAFolder;
    // A device is written in place, and its error said.
    const QString full = QStringLiteral("Na dysku zabrakło miejsca");
    QTest::newRow("table to a full device") << table << QStringLiteral("/dev/full") << full;
    QTest::newRow("plot to a full device") << plot << QStringLiteral("/dev/full") << full;
    QTest::newRow("plot over a folder") << plot << QStringLiteral("%1/folder.png")
                                        << QStringLiteral("Pod tą nazwą jest folder");
    // A FIFO that no program reads: refused at once, not waited on.
    QTest::newRow("plot to a FIFO without a reader")
        << plot << QStringLiteral("%1/pipe.png") << QStringLiteral("Nikt nie czyta z tego potoku (FIFO)");
}

void ExportMenusTest::failedSaveIsReportedAndLeavesNothing() {
    QFETCH(std::function<void(ExportMenus&)>, save);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    runWorkedExample();
    const QStringList rowsBefore = rowTexts(*controls().iterationList);
    const QImage plotBefore = toQImage(controls().plotArea->image());
    QFile regular(inFolder(QStringLiteral("plik")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("folder.png")));
    QCOMPARE(mkfifo(QFile::encodeName(inFolder(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    const QStringList folderBefore =
        QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString path = target.contains(QLatin1String("%1")) ? target.arg(folder_->path()) : target;
    dialog_->exports().setSavePathAsker([&](const QString&, const QString&, const QString&) { return path; });
    BoxAnswerer closer(dialog_.get());
    save(dialog_->exports());

    QCOMPARE(closer.boxes.size(), std::size_t{1});
    const ShownBox& box = closer.boxes[0];
    QCOMPARE(box.caption, QString::fromUtf8(saveFailedCaption));
    QCOMPARE(box.caption, QStringLiteral("Błąd zapisu"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(box.ownedByDialog);
    const QString head = QStringLiteral("Nie można zapisać pliku\n") + path + QLatin1Char('\n');
    QVERIFY2(box.text.startsWith(head + reason), qPrintable(box.text));

    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), folderBefore);
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
    QCOMPARE(rowTexts(*controls().iterationList), rowsBefore);
    QCOMPARE(toQImage(controls().plotArea->image()), plotBefore);
}

void ExportMenusTest::appendedExtensionAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no extension typed, Tak") << QStringLiteral("kroki") << QStringLiteral("Tak") << true << true;
    QTest::newRow("no extension typed, Nie") << QStringLiteral("kroki") << QStringLiteral("Nie") << true << false;
    QTest::newRow("no extension typed, Escape") << QStringLiteral("kroki") << QStringLiteral("Escape") << true << false;
    // The file dialog has asked about the very name typed.
    QTest::newRow("extension typed") << QStringLiteral("kroki.csv") << QStringLiteral("Tak") << false << true;
}

void ExportMenusTest::appendedExtensionAsksBeforeReplacing() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    runWorkedExample();
    const QString target = inFolder(QStringLiteral("kroki.csv"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\n");
    }
    answerSaveDialogWith(typed);
    BoxAnswerer closer(dialog_.get(), answer);
    dialog_->exports().saveTable();

    QCOMPARE(closer.boxes.size(), std::size_t{asked ? 1u : 0u});
    if (asked) {
        const ShownBox& box = closer.boxes[0];
        QCOMPARE(box.caption, QStringLiteral("Zapisz tabelę"));
        QCOMPARE(box.text, QStringLiteral("Plik %1 już istnieje.\nCzy zastąpić go?").arg(target));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Tak"), QStringLiteral("Nie")}));
        QVERIFY(box.ownedByDialog);
    }
    QCOMPARE(fileBytes(target) == "old\n", !replaced);
    QCOMPARE(fileBytes(target).startsWith("step,a,b,x,fx,converged,method,width,dx,error,digits,order\n"), replaced);
}

void ExportMenusTest::cancelledSaveWritesNothing() {
    runWorkedExample();
    answerSaveDialogWith(QString());
    BoxAnswerer closer(dialog_.get());
    dialog_->exports().saveTable();
    dialog_->exports().savePlot();
    QCOMPARE(asked_.size(), std::size_t{2});
    QVERIFY(closer.boxes.empty());
    QVERIFY(QDir(folder_->path()).isEmpty());
}

// The steps go with the rows: a new interval wipes both, and the table
// saved afterwards holds only what the list shows.
void ExportMenusTest::nothingToTakeFromAnEmptyList() {
    const OpenedMenu fresh = openMenu([&] { rightClick(controls().iterationList->viewport(), QPoint(5, 5)); });
    QCOMPARE(fresh.items, listItems);
    QVERIFY(fresh.enabledItems.isEmpty());
    const OpenedMenu plot = openMenu([&] { rightClick(controls().plotArea, QPoint(5, 5)); });
    QCOMPARE(plot.enabledItems, plotItems);  // a white picture is a picture
    QGuiApplication::clipboard()->setText(QStringLiteral("przedtem"));
    controls().iterationList->setFocus();
    QTest::keyClick(controls().iterationList, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("przedtem"));

    runWorkedExample();
    {
        BoxAnswerer closer(dialog_.get());
        typeInto(controls().end, QStringLiteral("6"));
        QTest::mouseClick(controls().apply, Qt::LeftButton);
    }
    QCOMPARE(controls().iterationList->count(), 0);
    const OpenedMenu wiped = openMenu([&] { QTest::keyClick(controls().autoRun, Qt::Key_Menu); });
    QVERIFY(!wiped.enabledItems.contains(listItems[0]));
    QVERIFY(!wiped.enabledItems.contains(listItems[1]));

    // One step on the new interval, with "Auto" cleared.
    {
        BoxAnswerer closer(dialog_.get());
        QTest::mouseClick(controls().autoRun, Qt::LeftButton);
        QTest::mouseClick(controls().compute, Qt::LeftButton);
    }
    QCOMPARE(controls().iterationList->count(), 1);
    answerSaveDialogWith(QStringLiteral("kroki.csv"));
    dialog_->exports().saveTable();
    const QList<QByteArray> lines = fileBytes(inFolder(QStringLiteral("kroki.csv"))).split('\n');
    QCOMPARE(lines.size(), 3);  // the header, one step and the end of the last line
    QVERIFY2(lines[1].startsWith("1,0,6,"), lines[1].constData());
}

// No printer is installed here: Ctrl+P opens the print dialog with a PDF
// file as its one choice, named for the report, and printing writes the
// report there without a message.
void ExportMenusTest::printingWithoutAPrinterWritesAPdfFile() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    runWorkedExample();
    const QString pdf = inFolder(QStringLiteral("raport.pdf"));
    QStringList offered;
    QString suggested;
    bool looked = false;
    BoxAnswerer closer(dialog_.get());
    // The keyboard back in the dialog after the solution's message, as a
    // click on it gives it.
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QTimer::singleShot(0, dialog_.get(), [&] {
        looked = true;
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(print);
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(printers && file);
        for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
        suggested = file->text();
        file->setText(pdf);
        print->accept();
    });
    QTest::keyClick(controls().start, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(looked);
    QCOMPARE(offered.size(), 1);
    QVERIFY2(offered[0].contains(QStringLiteral("PDF")), qPrintable(offered[0]));
    QVERIFY2(suggested.endsWith(QStringLiteral("/kalmerostin-raport.pdf")), qPrintable(suggested));
    QVERIFY(closer.boxes.empty());

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"f(x) = x*x-4", "-0.000614", "x=1.99985", "Strona 1 z 1"}) {
        QVERIFY2(read.contains(QString::fromUtf8(expected)), expected);
    }
}

// A PDF file printed is saved as every other file: a device that fails
// is reported with its reason, and never replaced.
void ExportMenusTest::printingToAFileThatCannotBeWrittenSaysWhy() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    runWorkedExample();
    // Should the print dialog ask whether to replace the file, yes.
    BoxAnswerer closer(dialog_.get(), QStringLiteral("Yes"));
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QTimer::singleShot(0, dialog_.get(), [&] {
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(print);
        auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(file);
        file->setText(QStringLiteral("/dev/full"));
        print->accept();
    });
    QTest::keyClick(controls().start, Qt::Key_P, Qt::ControlModifier);

    QStringList said;
    for (const ShownBox& shown : closer.boxes) said << shown.caption + QLatin1String(": ") + shown.text;
    QVERIFY2(!closer.boxes.empty() && closer.boxes.size() <= 2, qPrintable(said.join(QLatin1Char('|'))));
    const ShownBox& box = closer.boxes.back();
    QCOMPARE(box.caption, QStringLiteral("Błąd zapisu"));
    QVERIFY(box.ownedByDialog);
    QVERIFY2(box.text.startsWith(QStringLiteral("Nie można zapisać pliku\n/dev/full\nNa dysku zabrakło miejsca")),
             qPrintable(box.text));
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void ExportMenusTest::previewShowsThePagesToPrint() {
    runWorkedExample();
    int pages = 0;
    BoxAnswerer closer(dialog_.get());
    const auto look = [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QVERIFY(preview);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget);
        QTRY_VERIFY(widget->pageCount() > 0);
        pages = widget->pageCount();
        preview->reject();
    };
    const OpenedMenu opened = openMenu([&] { rightClick(controls().plotArea, QPoint(5, 5)); },
                                       [&](QMenu& menu) {
                                           QTimer::singleShot(0, dialog_.get(), look);
                                           QTest::keyClick(&menu, Qt::Key_R);  // "Podgląd wyd&ruku..."
                                       });
    QVERIFY(opened.menu);
    QCOMPARE(pages, 1);
    QVERIFY(closer.boxes.empty());
}

QTEST_MAIN(ExportMenusTest)
#include "export_menus_test.moc"
