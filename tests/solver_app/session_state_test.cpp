// Where the session stands, on real widgets without a display: a run of an
// own function that cannot answer says so once, in a box over the row that
// showed it; the title says when the controls hold input the last
// Zatwierdź did not take over; and "Od nowa" can be taken back.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "box_answerer.h"
#include "iteration_list.h"
#include "own_function_dialog.h"
#include "plot_canvas.h"
#include "plot_picture.h"
#include "solver_dialog.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

const QString plainTitle = QStringLiteral("Kalmerostin");
const QString changedTitle = QStringLiteral("Kalmerostin — zmienione dane, naciśnij Zatwierdź");

}  // namespace

class SessionStateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aRunWithoutAnAnswerSaysWhyOnce();
    void aFunctionWithoutValuesHasNoPlot();
    void titleSaysWhenTheInputIsNotApplied();
    void startOverIsTakenBack();
    void typingAfterStartOverMakesItFinal();
    void anEditHasItsOwnMenu();

private:
    // Adds the own function `expression` through "Własna funkcja...", and
    // types the interval and the precision, "Auto" ticked.
    void typeOwn(const QString& expression, const QString& start, const QString& end, const QString& precision);
    void typeWorkedExample();
    // Clicks `button` and waits until the boxes it opened are answered and
    // the dialog is active again, as a window manager makes it, so that its
    // shortcuts work.
    void press(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        dialog_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }
    const SolverControls& controls() const { return dialog_->controls(); }

    std::unique_ptr<CSolverDialog> dialog_;
};

void SessionStateTest::init() {
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void SessionStateTest::cleanup() { dialog_.reset(); }

void SessionStateTest::typeOwn(const QString& expression, const QString& start, const QString& end,
                               const QString& precision) {
    QTimer::singleShot(0, dialog_.get(), [&] {
        auto* d = qobject_cast<OwnFunctionDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->expressionBox()->lineEdit()->setText(expression);
        d->accept();
    });
    dialog_->chooseOwnFunction();
    const SolverControls& c = controls();
    QCOMPARE(c.function->currentText(), QStringLiteral("f(x) = ") + expression);
    typeInto(c.start, start);
    typeInto(c.end, end);
    typeInto(c.precision, precision);
    if (!c.autoRun->isChecked()) QTest::mouseClick(c.autoRun, Qt::LeftButton);
}

void SessionStateTest::typeWorkedExample() {
    const SolverControls& c = controls();
    c.function->setCurrentIndex(0);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, QStringLiteral("0.001"));
    if (!c.autoRun->isChecked()) QTest::mouseClick(c.autoRun, Qt::LeftButton);
}

// The cubic below the limit of single precision: fourteen rows, then one
// warning over the fourteenth, which stays the last and selected.
void SessionStateTest::aRunWithoutAnAnswerSaysWhyOnce() {
    typeOwn(QStringLiteral("x^3-2*x-5"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0.000001"));
    BoxAnswerer closer(dialog_.get());
    press(controls().apply);
    QVERIFY(closer.boxes.empty());
    press(controls().compute);
    QTRY_COMPARE(closer.boxes.size(), std::size_t{1});
    const ShownBox& box = closer.boxes[0];
    QCOMPARE(box.caption, QStringLiteral("Brak wyniku"));
    QVERIFY(box.text.startsWith(QStringLiteral("Osiągnięto granicę pojedynczej precyzji: w kroku 14 ")));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(box.ownedByDialog);
    QCOMPARE(box.rowsBehind, 14);
    QCOMPARE(box.selectedRowBehind, 13);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(controls().iterationList->count(), 14);
    QCOMPARE(controls().iterationList->currentRow(), 13);
}

// sqrt(x) on -5 to -1 has no value to draw: one box, a white plot, no
// numbers beside it.
void SessionStateTest::aFunctionWithoutValuesHasNoPlot() {
    typeOwn(QStringLiteral("sqrt(x)"), QStringLiteral("-5"), QStringLiteral("-1"), QStringLiteral("0.001"));
    BoxAnswerer closer(dialog_.get());
    press(controls().apply);
    QTRY_COMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Brak wykresu"));
    QCOMPARE(
        closer.boxes[0].text,
        QStringLiteral("Funkcja nie ma wartości w żadnym punkcie przedziału od -5 do -1: nie ma czego narysować."));
    const PlotImage& image = controls().plotArea->image();
    const PixelRect& plot = image.plotArea();
    for (std::int32_t row = plot.top; row < plot.top + plot.height; ++row) {
        for (std::int32_t column = plot.left; column < plot.left + plot.width; ++column) {
            QVERIFY(image.pixel(column, row) == white);
        }
    }
    QVERIFY(controls().yMax->text().isEmpty());
    QVERIFY(controls().yMin->text().isEmpty());
    QCOMPARE(controls().xMin->text(), QStringLiteral("-5.0"));
}

// Nothing applied, nothing to differ from: typing before the first
// Zatwierdź leaves the title as it is, as in every session that edits only
// before it applies.
void SessionStateTest::titleSaysWhenTheInputIsNotApplied() {
    const SolverControls& c = controls();
    BoxAnswerer closer(dialog_.get());
    typeWorkedExample();
    QCOMPARE(dialog_->windowTitle(), plainTitle);
    press(c.apply);
    press(c.compute);
    QCOMPARE(dialog_->windowTitle(), plainTitle);

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    QAction* illinois = nullptr;
    QAction* plain = nullptr;
    for (QAction* a : dialog_->methodActions()) {
        if (a->text() == QStringLiteral("&Illinois")) illinois = a;
        if (a->text() == QStringLiteral("&Regula falsi")) plain = a;
    }
    const Change changes[] = {
        {"end", [&] { typeInto(c.end, QStringLiteral("6")); }, [&] { typeInto(c.end, QStringLiteral("5")); }},
        // A number that cannot be read differs; the same number written
        // otherwise does not.
        {"precision", [&] { typeInto(c.precision, QStringLiteral("0,001")); },
         [&] { typeInto(c.precision, QStringLiteral("1e-3")); }},
        {"function", [&] { c.function->setCurrentIndex(2); }, [&] { c.function->setCurrentIndex(0); }},
        {"method", [&] { illinois->trigger(); }, [&] { plain->trigger(); }},
    };
    for (const Change& change : changes) {
        change.make();
        QVERIFY2(dialog_->windowTitle() == changedTitle, change.what);
        // "Auto" waits for no Zatwierdź.
        QTest::mouseClick(c.autoRun, Qt::LeftButton);
        QTest::mouseClick(c.autoRun, Qt::LeftButton);
        QVERIFY2(dialog_->windowTitle() == changedTitle, change.what);
        change.undo();
        QVERIFY2(dialog_->windowTitle() == plainTitle, change.what);
    }

    // Gone at the next Zatwierdź, which takes the change over; Licz does not.
    typeInto(c.start, QStringLiteral("1"));
    press(c.compute);
    QCOMPARE(dialog_->windowTitle(), changedTitle);
    press(c.apply);
    QCOMPARE(dialog_->windowTitle(), plainTitle);
    illinois->trigger();
    QCOMPARE(dialog_->windowTitle(), changedTitle);
    press(c.apply);
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin — Illinois"));
    typeInto(c.end, QStringLiteral("4"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin — Illinois — zmienione dane, naciśnij Zatwierdź"));
    // After "Od nowa" nothing is applied any more.
    QTest::keyClick(c.autoRun, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(dialog_->windowTitle(), plainTitle);
}

// Ctrl+Z after Ctrl+N gives back the plot, the rows, the labels and the
// run, which Licz then goes on with; also with the focus in an edit, whose
// own undo has nothing of "Od nowa" to undo.
void SessionStateTest::startOverIsTakenBack() {
    const SolverControls& c = controls();
    BoxAnswerer closer(dialog_.get());
    typeWorkedExample();
    typeInto(c.precision, QStringLiteral("-1"));
    QTest::mouseClick(c.autoRun, Qt::LeftButton);  // one step a press
    press(c.apply);
    for (int i = 0; i < 3; ++i) press(c.compute);
    const QImage plot = toQImage(c.plotArea->image());
    const QStringList rows = c.iterationList->rowTexts();
    const SolverState state = dialog_->state();
    const QString yMax = c.yMax->text();
    QCOMPARE(rows.size(), 3);

    QAction* undo = nullptr;
    for (QAction* a : dialog_->windowMenu()->actions()) {
        if (withoutMnemonic(a->text()) == QStringLiteral("Cofnij „Od nowa”")) undo = a;
    }
    QVERIFY(undo);
    QVERIFY(!undo->isEnabled());
    c.precision->setFocus();
    QTest::keyClick(c.precision, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(c.iterationList->count(), 0);
    QVERIFY(c.yMax->text().isEmpty());
    QVERIFY(toQImage(c.plotArea->image()) != plot);
    QVERIFY(undo->isEnabled());

    QTest::keyClick(c.precision, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(c.iterationList->rowTexts(), rows);
    QCOMPARE(c.iterationList->currentRow(), 2);
    QCOMPARE(toQImage(c.plotArea->image()), plot);
    QCOMPARE(c.yMax->text(), yMax);
    QVERIFY(dialog_->state() == state);
    QCOMPARE(c.precision->text(), QStringLiteral("-1"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(dialog_->windowTitle(), plainTitle);

    // The run goes on where it was.
    press(c.compute);
    QCOMPARE(c.iterationList->count(), 4);
    QCOMPARE(dialog_->state().nextRow, 5);
    QVERIFY(closer.boxes.empty());

    // From the window menu, too; a second Ctrl+N on an empty dialog keeps
    // the first one's work.
    QTest::keyClick(c.autoRun, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(c.autoRun, Qt::Key_N, Qt::ControlModifier);
    QTimer::singleShot(0, dialog_.get(), [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_C);
    });
    QTest::keyClick(c.autoRun, Qt::Key_Menu);
    QTRY_COMPARE(c.iterationList->count(), 4);
}

// Whatever the user does after "Od nowa" makes it final: then Ctrl+Z in
// an edit is the edit's own undo.
void SessionStateTest::typingAfterStartOverMakesItFinal() {
    const SolverControls& c = controls();
    BoxAnswerer closer(dialog_.get());
    typeWorkedExample();
    press(c.apply);
    press(c.compute);
    c.end->setFocus();
    QTest::keyClick(c.end, Qt::Key_N, Qt::ControlModifier);
    c.end->end(false);
    QTest::keyClicks(c.end, QStringLiteral("0"));
    QCOMPARE(c.end->text(), QStringLiteral("50"));
    QTest::keyClick(c.end, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(c.end->text() != QStringLiteral("50"));
    QCOMPARE(c.iterationList->count(), 0);

    // So does a press.
    press(c.apply);
    press(c.compute);
    QTest::keyClick(c.autoRun, Qt::Key_N, Qt::ControlModifier);
    press(c.apply);
    QTest::keyClick(c.autoRun, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(c.iterationList->count(), 0);
}

// Shift+F10 and the Menu key in an edit open the edit's menu, as in any
// dialog: its Paste pastes there.
void SessionStateTest::anEditHasItsOwnMenu() {
    QLineEdit plain;
    const std::unique_ptr<QMenu> standard(plain.createStandardContextMenu());
    QStringList expected;
    for (const QAction* a : standard->actions()) expected << a->text();

    const SolverControls& c = controls();
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        c.end->setFocus();
        typeInto(c.end, QStringLiteral("5"));
        QApplication::clipboard()->setText(QStringLiteral("7"));
        c.end->selectAll();
        QStringList items;
        QTimer::singleShot(0, dialog_.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QString paste = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            for (const QAction* a : menu->actions()) items << a->text();
            for (QAction* a : menu->actions()) {
                if (a->text().endsWith(QLatin1Char('\t') + paste)) a->trigger();
            }
            menu->close();
        });
        QTest::keyClick(c.end, key, key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_VERIFY(!items.isEmpty());
        QCOMPARE(items, expected);
        QCOMPARE(c.end->text(), QStringLiteral("7"));
    }
}

QTEST_MAIN(SessionStateTest)
#include "session_state_test.moc"
