// The text scale of the windows beside the dialog, on real widgets: Ctrl+=
// and Ctrl+wheel over the table make the step table's text larger, Ctrl+−
// smaller, Ctrl+0 takes it back; the chart's own fonts follow; each
// window's scale outlives the program, apart from the others'; the ends
// of the range hold.

#include <QAbstractAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

#include "box_answerer.h"
#include "convergence_window.h"
#include "help_window.h"
#include "solver_dialog.h"
#include "step_table_window.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

double size(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF(); }

void ctrlWheel(QWidget* widget, int notches) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

}  // namespace

class TextZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings(QStringLiteral("Kalmerostin"), QStringLiteral("Kalmerostin")).clear();
        openDialog();
    }
    void cleanup() { dialog_.reset(); }

    void scalesTheStepTableAndRemembersIt();
    void scalesTheChartsOwnFonts();

private:
    // The dialog with the worked example run.
    void openDialog() {
        dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        const SolverControls& c = dialog_->controls();
        BoxAnswerer closer(dialog_.get());
        c.function->setCurrentIndex(0);
        typeInto(c.start, QStringLiteral("0"));
        typeInto(c.end, QStringLiteral("5"));
        typeInto(c.precision, QStringLiteral("0.001"));
        QTest::mouseClick(c.autoRun, Qt::LeftButton);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QTest::mouseClick(c.compute, Qt::LeftButton);
    }

    std::unique_ptr<CSolverDialog> dialog_;
};

void TextZoomTest::scalesTheStepTableAndRemembersIt() {
    dialog_->openStepTable();
    StepTableWindow* table = dialog_->stepTableWindow();
    QVERIFY(QTest::qWaitForWindowActive(table));
    QTableView* view = table->table();
    const double plain = size(view->font());
    const int plainRow = view->verticalHeader()->defaultSectionSize();
    QTest::keyClick(table, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(size(view->font()) > plain * 1.2);
    // The wheel over the table's rows, which would scroll them without Ctrl.
    ctrlWheel(view->viewport(), 3);
    QCOMPARE(size(view->font()), plain * 2);
    QVERIFY(view->verticalHeader()->defaultSectionSize() > plainRow * 1.6);
    for (int i = 0; i < 12; ++i) QTest::keyClick(table, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(size(view->font()), plain * 4);
    QTest::keyClick(table, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(size(view->font()), plain * 3.5);

    // The next run of the program: the table as it was left, the help
    // at its own 100 %.
    dialog_.reset();
    openDialog();
    dialog_->openStepTable();
    QCOMPARE(size(dialog_->stepTableWindow()->table()->font()), plain * 3.5);
    dialog_->openHelp();
    HelpWindow* help = dialog_->helpWindow();
    const double helpPlain = size(help->browser()->font());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Plus, Qt::ControlModifier);
    // A pixel size, rounded.
    QVERIFY(std::abs(size(help->browser()->font()) - helpPlain * 1.25) <= 0.5);
    QTest::keyClick(help, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(size(help->browser()->font()), helpPlain);
    for (int i = 0; i < 3; ++i) QTest::keyClick(help, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(size(help->browser()->font()), helpPlain);
}

void TextZoomTest::scalesTheChartsOwnFonts() {
    dialog_->openConvergence();
    ConvergenceWindow* chart = dialog_->convergenceWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    const QList<QAbstractAxis*> axes = chart->chart()->axes();
    QVERIFY(!axes.isEmpty());
    const double labels = size(axes.front()->labelsFont());
    const double legend = size(chart->chart()->legend()->font());
    QTest::keyClick(chart, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(chart, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(chart, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(chart, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(size(chart->chart()->axes().front()->labelsFont()), labels * 2);
    QCOMPARE(size(chart->chart()->legend()->font()), legend * 2);
    // Drawn anew (the axes made again), still at the scale.
    chart->refresh();
    QCOMPARE(size(chart->chart()->axes().front()->labelsFont()), labels * 2);
}

QTEST_MAIN(TextZoomTest)
#include "text_zoom_test.moc"
