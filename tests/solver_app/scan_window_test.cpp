// "Znajdź zera..." on real widgets, without a display: the window menu's
// item scans and lists, choosing a zero applies its bracket and "Licz"
// solves it, a touching zero is explained, the marks come only with a
// scan of the plotted interval.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "box_answerer.h"
#include "own_function_dialog.h"
#include "plot_canvas.h"
#include "plot_picture.h"
#include "scan_window.h"
#include "solver_dialog.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

class ScanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanChooseAndSolve();
    void touchingZeroIsExplained();
    void readStopsTheScanWithZatwierdzsMessage();
    void marksComeOnlyWithAScanOfThePlottedInterval();
    void startingOverEmptiesTheWindowAndUndoingFillsIt();
    void longNotesScrollWhole();

private:
    void type(int function, const QString& start, const QString& end);
    QAction* scanItem() const;
    // Types `text` into "Własna funkcja..." and presses Enter, as a user would.
    void addOwnFunction(const QString& text);

    std::unique_ptr<CSolverDialog> dialog_;
};

void ScanWindowTest::init() {
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void ScanWindowTest::cleanup() { dialog_.reset(); }

// Function `function` on start to end, precision 0.001, "Auto" ticked.
void ScanWindowTest::type(int function, const QString& start, const QString& end) {
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(function - 1);
    typeInto(c.start, start);
    typeInto(c.end, end);
    typeInto(c.precision, QStringLiteral("0.001"));
    if (!c.autoRun->isChecked()) QTest::mouseClick(c.autoRun, Qt::LeftButton);
}

void ScanWindowTest::addOwnFunction(const QString& text) {
    bool typed = false;
    QTimer poller;
    poller.setInterval(5);
    connect(&poller, &QTimer::timeout, &poller, [&] {
        if (auto* d = qobject_cast<OwnFunctionDialog*>(QApplication::activeModalWidget());
            !typed && d && d->isVisible()) {
            typed = true;
            QTest::keyClicks(d->expressionBox()->lineEdit(), text);
            QTest::keyClick(d->expressionBox()->lineEdit(), Qt::Key_Return);
        }
    });
    poller.start();
    dialog_->chooseOwnFunction();
    QTRY_VERIFY(typed);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
}

QAction* ScanWindowTest::scanItem() const {
    for (QAction* a : dialog_->windowMenu()->actions()) {
        if (withoutMnemonic(a->text()) == QStringLiteral("Znajdź zera...")) return a;
    }
    return nullptr;
}

// Sine on 0..10 from the window menu: four zeros listed, the first on the
// start; the second chosen with Enter goes into the edits and is applied,
// and Alt+L solves it.
void ScanWindowTest::scanChooseAndSolve() {
    type(3, QStringLiteral("0"), QStringLiteral("10"));
    QAction* item = scanItem();
    QVERIFY(item);
    item->trigger();
    ScanWindow* window = dialog_->scanWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->heading()->text(), QStringLiteral("f(x) = sin(x), x od 0 do 10:"));
    QListWidget* list = window->list();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), QStringLiteral("miejsce zerowe: x = 0 w [0; 0.15625]"));
    QVERIFY(list->item(1)->text().startsWith(QStringLiteral("miejsce zerowe: x = 3.1415927 w [")));
    QVERIFY(window->notes()->isHidden());

    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    const SolverControls& c = dialog_->controls();
    QCOMPARE(c.start->text(), QStringLiteral("3.125"));
    QCOMPARE(c.end->text(), QStringLiteral("3.20313"));
    QCOMPARE(dialog_->state().plotState, PlotState::Accepted);
    QTRY_VERIFY(dialog_->isActiveWindow());

    BoxAnswerer closer(dialog_.get());
    // The mnemonic presses the button a moment later.
    QTest::keyClick(dialog_.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Rozwiązanie"));
    QCOMPARE(closer.boxes[0].text, QStringLiteral("Wyznaczono miejsce zerowe funkcji w punkcie x=3.14160"));
}

// (x-1)^2 as an own function: one touching zero; choosing it says why no
// method here solves it and leaves the edits alone.
void ScanWindowTest::touchingZeroIsExplained() {
    QVERIFY(!dialog_->session().lastScan());
    addOwnFunction(QStringLiteral("(x-1)^2"));
    type(6, QStringLiteral("0"), QStringLiteral("3"));
    BoxAnswerer closer(dialog_.get());
    dialog_->scanForZeros();
    QListWidget* list = dialog_->scanWindow()->list();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("miejsce zerowe bez zmiany znaku: x = 1 w [0.99902344; 1.0019531]"));
    QTest::mouseClick(dialog_->scanWindow()->chooseButton(), Qt::LeftButton);
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Miejsce zerowe bez zmiany znaku"));
    QVERIFY(closer.boxes[0].text.contains(QStringLiteral("nie zmienia w nim znaku")));
    QCOMPARE(dialog_->controls().start->text(), QStringLiteral("0"));
    QCOMPARE(dialog_->state().plotState, PlotState::None);
}

void ScanWindowTest::readStopsTheScanWithZatwierdzsMessage() {
    BoxAnswerer closer(dialog_.get());
    type(1, QStringLiteral("0,5"), QStringLiteral("5"));
    dialog_->scanForZeros();
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes[0].text, QStringLiteral("Please enter a number."));
    QVERIFY(!dialog_->scanWindow());
    QCOMPARE(dialog_->focusWidget(), dialog_->controls().start);
}

// A scan of another interval than the plot shows leaves every pixel as it
// was; a scan of the plotted one marks its zero on the x axis in green.
void ScanWindowTest::marksComeOnlyWithAScanOfThePlottedInterval() {
    type(1, QStringLiteral("0"), QStringLiteral("5"));
    dialog_->onApply();
    const PlotImage& image = dialog_->controls().plotArea->image();
    const QImage before = toQImage(image);

    typeInto(dialog_->controls().start, QStringLiteral("-5"));
    dialog_->scanForZeros();
    QCOMPARE(dialog_->scanWindow()->list()->count(), 2);
    QCOMPARE(toQImage(image), before);

    typeInto(dialog_->controls().start, QStringLiteral("0"));
    dialog_->scanForZeros();
    QCOMPARE(dialog_->scanWindow()->list()->count(), 1);
    const PlotRect& r = dialog_->state().rect;
    const PlotFrame frame = computePlotFrame(0, 5, 1, r);
    const std::int32_t column = *valueColumn(frame, 2), row = *axisRow(frame);
    QVERIFY(image.pixel(column - 4, row - 4) == green);
    QVERIFY(image.pixel(column + 4, row - 4) == green);
    QVERIFY(toQImage(image) != before);
}

// The findings belong to the session: "Od nowa" takes them away from the
// open window, whose rows then choose nothing, and its undo brings them back.
void ScanWindowTest::startingOverEmptiesTheWindowAndUndoingFillsIt() {
    type(3, QStringLiteral("0.5"), QStringLiteral("10"));
    dialog_->scanForZeros();
    ScanWindow* window = dialog_->scanWindow();
    QCOMPARE(window->list()->count(), 3);

    dialog_->onStartOver();
    QCOMPARE(window->list()->count(), 0);
    QVERIFY(!window->chooseButton()->isEnabled());
    QVERIFY(!window->notes()->isVisibleTo(window));
    QVERIFY(!window->heading()->text().contains(QStringLiteral("sin")));

    dialog_->undoStartOver();
    QCOMPARE(window->list()->count(), 3);
    QVERIFY(window->chooseButton()->isEnabled());

    // Gone for good, a finding chosen from before applies nothing.
    dialog_->onStartOver();
    BoxAnswerer closer(dialog_.get());
    dialog_->chooseFinding(0);
    QCOMPARE(dialog_->state().plotState, PlotState::None);
    QCOMPARE(dialog_->controls().start->text(), QStringLiteral("0.5"));
    QVERIFY(closer.boxes.empty());
}

// Function 4 on 0..1000 leaves many stretches out, a note each: they are
// shown whole in a room of their own that scrolls, and the window stays
// within the screen.
void ScanWindowTest::longNotesScrollWhole() {
    type(4, QStringLiteral("0"), QStringLiteral("1000"));
    scanItem()->trigger();
    ScanWindow* window = dialog_->scanWindow();
    QVERIFY(window && window->isVisible());
    QLabel* notes = window->notes();
    QVERIFY(notes->isVisible());
    QVERIFY(notes->text().count(QLatin1Char('\n')) >= 3);
    auto* area = qobject_cast<QScrollArea*>(notes->parentWidget()->parentWidget());
    QVERIFY(area);
    QCOMPARE(area->accessibleName(), QStringLiteral("Uwagi"));
    QTRY_VERIFY(notes->height() >= notes->heightForWidth(notes->width()));
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(area->verticalScrollBar()->maximum(), notes->height() - area->viewport()->height());
    QVERIFY(window->screen()->availableGeometry().height() >= window->height());
}

QTEST_MAIN(ScanWindowTest)
#include "scan_window_test.moc"
