// The methods on real widgets, without a display: the window menu's
// "Metoda" and the title that names the method in force, the window
// "Zbieżność..." with its chart, its comparison and its picture, and the
// window "Tabela kroków..." with how good each step is.

#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

#include "box_answerer.h"
#include "convergence_chart.h"
#include "convergence_layout.h"
#include "convergence_window.h"
#include "export_menus.h"
#include "iteration_list.h"
#include "solver_dialog.h"
#include "step_table_window.h"
#include "typing.h"
#include "worked_example.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

QList<QLineSeries*> lines(const QChart* chart) {
    QList<QLineSeries*> out;
    for (QAbstractSeries* s : chart->series()) out << qobject_cast<QLineSeries*>(s);
    return out;
}

}  // namespace

class MethodsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuChoosesAndTitleNamesTheMethodInForce();
    void chartHoldsTheRowsAndComparesTheMethods();
    void chartIsCopiedAndSavedAsAPicture();
    void chartMarksEpsilonAndExactZerosBelowIt();
    void chartShowsTheStopTestsAndKeepsItsLegendWhole();
    void magnitudeLabelsStandWholeAndApart_data();
    void magnitudeLabelsStandWholeAndApart();
    void stepTableShowsHowGoodEachStepIs();

private:
    // Function `function` (1 to 5) on 0 to 5, precision 0.001, "Auto" ticked.
    void typeOnZeroToFive(int function);
    QAction* methodItem(const QString& text) const;

    std::unique_ptr<CSolverDialog> dialog_;
};

void MethodsWindowTest::init() {
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void MethodsWindowTest::cleanup() { dialog_.reset(); }

void MethodsWindowTest::typeOnZeroToFive(int function) {
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(function - 1);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, QStringLiteral("0.001"));
    if (!c.autoRun->isChecked()) QTest::mouseClick(c.autoRun, Qt::LeftButton);
}

QAction* MethodsWindowTest::methodItem(const QString& text) const {
    for (QAction* a : dialog_->methodActions()) {
        if (a->text() == text) return a;
    }
    return nullptr;
}

void MethodsWindowTest::menuChoosesAndTitleNamesTheMethodInForce() {
    QStringList items;
    for (QAction* a : dialog_->methodActions()) items << a->text() + (a->isChecked() ? QStringLiteral(" *") : "");
    QCOMPARE(items,
             QStringList({QStringLiteral("&Regula falsi *"), QStringLiteral("&Illinois"), QStringLiteral("&Pegasus"),
                          QStringLiteral("&Anderson–Björck"), QStringLiteral("&Bisekcja"), QStringLiteral("I&TP"),
                          QStringLiteral("&Sieczne"), QStringLiteral("&Newton"), QStringLiteral("Ste&ffensen")}));
    // The submenu, the scan, the chart, the step table, the exercise and the
    // presentation stand in the window menu, before the help, About and the
    // language.
    QStringList top;
    for (QAction* a : dialog_->windowMenu()->actions()) top << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(top.mid(top.size() - 11, 9),
             QStringList({QStringLiteral("&Metoda"), QStringLiteral("Z&najdź zera..."), QStringLiteral("Z&bieżność..."),
                          QStringLiteral("Tab&ela kroków..."), QStringLiteral("Ćw&iczenie"), QStringLiteral("Pokaz..."),
                          QStringLiteral("-"), QStringLiteral("&Pomoc"), QStringLiteral("&About Kalmerostin...")}));

    typeOnZeroToFive(2);
    BoxAnswerer closer(dialog_.get());
    methodItem(QStringLiteral("&Illinois"))->trigger();
    QVERIFY(methodItem(QStringLiteral("&Illinois"))->isChecked());
    QVERIFY(!methodItem(QStringLiteral("&Regula falsi"))->isChecked());
    // Chosen, not yet in force: the title waits for Zatwierdź.
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin"));
    QTest::keyClick(dialog_.get(), Qt::Key_Z, Qt::AltModifier);
    QTRY_COMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin — Illinois"));
    QTest::keyClick(dialog_.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(closer.boxes.size(), std::size_t{1});  // the solution, answered
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(dialog_->controls().iterationList->count(), 9);

    methodItem(QStringLiteral("&Anderson–Björck"))->trigger();
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin — Anderson–Björck"));
    methodItem(QStringLiteral("I&TP"))->trigger();
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin — ITP"));
    methodItem(QStringLiteral("&Regula falsi"))->trigger();
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin"));
}

void MethodsWindowTest::chartHoldsTheRowsAndComparesTheMethods() {
    BoxAnswerer closer(dialog_.get());
    typeOnZeroToFive(1);
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog_->controls().compute, Qt::LeftButton);
    QCOMPARE(dialog_->controls().iterationList->count(), 12);

    QCOMPARE(dialog_->convergenceWindow(), nullptr);
    dialog_->openConvergence();
    ConvergenceWindow* window = dialog_->convergenceWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->parentWidget(), dialog_.get());
    QVERIFY(window->isWindow());
    QVERIFY(!window->compareBox()->isChecked());

    // The worked example's twelve rows, |f(x_k)| at k = 1 to 12.
    auto series = lines(window->chart());
    QCOMPARE(series.size(), 1);
    QCOMPARE(series[0]->name(), QStringLiteral("Regula falsi (lista kroków)<br>12 kroków, rząd ≈ 1.0"));
    const QList<QPointF> points = series[0]->points();
    QCOMPARE(points.size(), 12);
    for (int k = 0; k < 12; ++k) {
        const QString row = QString::fromUtf8(workedExampleRows[k]);
        const double shown = row.section(QStringLiteral("f(x)="), 1).toDouble();
        QCOMPARE(points[k].x(), double(k + 1));
        QVERIFY2(std::fabs(points[k].y() - std::fabs(shown)) <= 5e-7, qPrintable(row));
    }

    // Compared: the other methods, each to its own end.
    window->compareBox()->click();
    series = lines(window->chart());
    QStringList names;
    for (QLineSeries* s : series) names << s->name();
    QCOMPARE(
        names,
        QStringList({QStringLiteral("Regula falsi (lista kroków)<br>12 kroków, rząd ≈ 1.0"),
                     QStringLiteral("Illinois<br>5 kroków"), QStringLiteral("Pegasus<br>6 kroków, rząd ≈ 1.5"),
                     QStringLiteral("Anderson–Björck<br>6 kroków, rząd ≈ 1.5"), QStringLiteral("Bisekcja<br>13 kroków"),
                     QStringLiteral("ITP<br>5 kroków"), QStringLiteral("Sieczne<br>6 kroków, rząd ≈ 1.7"),
                     QStringLiteral("Newton<br>1 krok, pozioma styczna"),
                     QStringLiteral("Steffensen<br>5 kroków, rząd ≈ 2.0")}));

    // Every press redraws it: the cubic, plain, the slowest of all.
    dialog_->controls().function->setCurrentIndex(1);
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QCOMPARE(lines(window->chart())[0]->count(), 0);
    QTest::mouseClick(dialog_->controls().compute, Qt::LeftButton);
    series = lines(window->chart());
    QCOMPARE(series.size(), int(allMethods.size()));
    QCOMPARE(series[0]->count(), 50);
    for (int i = 1; i < series.size(); ++i) QVERIFY(series[i]->count() < 15);

    // Closed and opened again, it is the same window, drawn afresh.
    window->close();
    QVERIFY(!window->isVisible());
    dialog_->openConvergence();
    QCOMPARE(dialog_->convergenceWindow(), window);
    QCOMPARE(lines(window->chart()).size(), int(allMethods.size()));
}

void MethodsWindowTest::chartIsCopiedAndSavedAsAPicture() {
    BoxAnswerer closer(dialog_.get());
    typeOnZeroToFive(2);
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog_->controls().compute, Qt::LeftButton);
    dialog_->openConvergence();
    ConvergenceWindow* window = dialog_->convergenceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QGuiApplication::clipboard()->clear();
    QTest::keySequence(window, QKeySequence::Copy);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.size(), window->picture().size());
    QCOMPARE(copied.size(), QSize(1920, 1080));
    QStringList items;
    for (QAction* a : window->menu()->actions()) items << a->text();
    QCOMPARE(items, QStringList({QStringLiteral("&Kopiuj wykres"), QStringLiteral("&Zapisz wykres..."), QString(),
                                 QStringLiteral("Wysoki kon&trast")}));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString asked;
    dialog_->exports().setSavePathAsker([&](const QString& caption, const QString& suggested, const QString&) {
        asked = caption + QLatin1Char('|') + suggested;
        return folder.filePath(QStringLiteral("wykres"));
    });
    QTest::keySequence(window, QKeySequence::Save);
    QCOMPARE(asked, QStringLiteral("Zapisz wykres zbieżności|kalmerostin-zbieznosc.png"));
    const QImage saved(folder.filePath(QStringLiteral("wykres.png")));
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), window->picture().size());
    QVERIFY(closer.boxes.size() <= 1);  // the solution's message, no failure

    // The Menu key opens it wherever the focus is, the check box too.
    QWidget* opened = nullptr;
    QTimer::singleShot(0, window, [&] {
        opened = QApplication::activePopupWidget();
        if (opened) opened->close();
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              window->compareBox()->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(window->compareBox(), &menuKey);
    QCOMPARE(opened, window->menu());
}

// Texts of the dashed lines over the chart, by the graphics items that show them.
// The labels of the chart's marks of one kind: "stopMarks" or "levelMarks".
QStringList markLabels(const QChart* chart, const QString& kind) {
    QStringList texts;
    for (QGraphicsItem* group : chart->childItems()) {
        if (group->data(0).toString() != kind) continue;
        for (QGraphicsItem* item : group->childItems()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
        }
    }
    return texts;
}

QStringList stopLabels(const QChart* chart) { return markLabels(chart, QStringLiteral("stopMarks")); }

void MethodsWindowTest::chartShowsTheStopTestsAndKeepsItsLegendWhole() {
    BoxAnswerer closer(dialog_.get());
    typeOnZeroToFive(2);
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog_->controls().compute, Qt::LeftButton);
    dialog_->openConvergence();
    ConvergenceWindow* window = dialog_->convergenceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->compareBox()->click();

    // Where the plain method's 50 steps meet each test: |f| at the last
    // step, the step's two tests before it, the width never.
    QCOMPARE(stopLabels(window->chart()),
             QStringList({QStringLiteral("|f| ≤ ε"), QStringLiteral("|Δx| ≤ ε"), QStringLiteral("|Δx| ≤ ε|x|")}));
    QVERIFY(window->summary()->text().contains(QStringLiteral("x* = 1; rząd ≈ 1.0")));
    QVERIFY(window->summary()->text().contains(QStringLiteral("|b − a| ≤ ε: w żadnym kroku")));
    QVERIFY(window->warning()->isHidden());
    QVERIFY(window->stepLine()->text().startsWith(QStringLiteral("Krok 50: ")));

    // However narrow the window is made, every legend entry is whole:
    // the chart scrolls rather than cutting it.
    window->resize(200, 300);
    QCoreApplication::processEvents();
    const std::vector<LaidOutEntry> legend = laidOutLegend(*window->chart());
    QCOMPARE(legend.size(), std::size_t{allMethods.size()});
    QCOMPARE(legend.front().text, QStringLiteral("Regula falsi (lista kroków)\n50 kroków, rząd ≈ 1.0"));
    for (const LaidOutEntry& e : legend) QVERIFY(window->chart()->rect().contains(e.box));

    // The error on the log axis: one point a step, the axis says so; the
    // title line says what was solved.
    window->quantityBox()->setCurrentIndex(1);
    const QList<QAbstractAxis*> axes = window->chart()->axes(Qt::Vertical);
    QCOMPARE(axes.size(), 1);
    QCOMPARE(axes[0]->titleText(), QStringLiteral("|xₖ − x*|"));
    QCOMPARE(lines(window->chart())[0]->count(), 50);
    QString title = QTextDocumentFragment::fromHtml(window->chart()->title()).toPlainText();
    title.replace(QChar::LineSeparator, QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(title.contains(QStringLiteral(
                 "f(x) = x*x*x+5*x*x-2*x-4, od 0 do 5, precyzja 0.001 metody: Regula falsi, Illinois, Pegasus")),
             qPrintable(title));

    // The saved picture's title line has text across it, at full HD.
    const QImage picture = window->picture();
    QCOMPARE(picture.size(), QSize(1920, 1080));
    int dark = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
    }
    QVERIFY2(dark > 2000, qPrintable(QString::number(dark)));
}

void MethodsWindowTest::magnitudeLabelsStandWholeAndApart_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("step");
    // Labels 14 units high, so each takes 29 of the axis' height.
    QTest::newRow("eight decades, room for eleven") << -7 << 1 << 400.0 << 1;
    QTest::newRow("eight decades in a squat chart") << -7 << 1 << 100.0 << 3;
    QTest::newRow("fifteen decades around a pole") << -7 << 8 << 100.0 << 5;
    QTest::newRow("from denormals to overflows") << -301 << 300 << 400.0 << 100;
    QTest::newRow("one decade") << -1 << 0 << 100.0 << 1;
    QTest::newRow("tiny magnitudes alone") << -12 << -9 << 100.0 << 2;
    QTest::newRow("room for one label") << -7 << 1 << 30.0 << 10;
    QTest::newRow("not laid out yet") << -7 << 1 << 0.0 << 1;
}

// The step is the least round one whose labels (the powers of ten with
// exponents it divides) fit the axis, one at least.
void MethodsWindowTest::magnitudeLabelsStandWholeAndApart() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, height);
    QFETCH(int, step);
    QCOMPARE(decadesPerMagnitudeLabel(from, to, height, 14), step);
}

void MethodsWindowTest::stepTableShowsHowGoodEachStepIs() {
    BoxAnswerer closer(dialog_.get());
    typeOnZeroToFive(1);
    QTest::mouseClick(dialog_->controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog_->controls().compute, Qt::LeftButton);

    QAction* item = nullptr;
    for (QAction* a : dialog_->windowMenu()->actions()) {
        if (a->text() == QStringLiteral("Tab&ela kroków...")) item = a;
    }
    QVERIFY(item);
    item->trigger();
    StepTableWindow* window = dialog_->stepTableWindow();
    QVERIFY(window && window->isVisible() && !window->isModal());
    const QAbstractItemModel* model = window->table()->model();
    QCOMPARE(model->rowCount(), 12);
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c) headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"k", "a", "b", "x", "f(x)", "|b − a|", "|xₖ − xₖ₋₁|", "|xₖ − x*|", "cyfry", "qₖ",
                                   "Kryterium spełnione po raz pierwszy"}));
    // Row 1: x = 0.8 with all its float digits, 1.2 from x* = 2.
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("0.8"));
    QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("5"));
    QCOMPARE(model->index(0, 6).data().toString(), QString());
    QCOMPARE(model->index(0, 7).data().toString(), QStringLiteral("1.2"));
    // The last row is where |f| first meets the precision, marked.
    QCOMPARE(model->index(11, 10).data().toString(), QStringLiteral("|f(x)| ≤ ε"));
    QVERIFY(model->index(11, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(window->summary()->text(), QStringLiteral("x* = 2; rząd ≈ 1.0"));

    // Copied as the list's "Kopiuj tabelę" copies: two rows selected, then
    // none (every row).
    window->table()->selectRow(0);
    window->table()->selectionModel()->select(model->index(1, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window->copyRows();
    QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), 3);
    QCOMPARE(copied[0], QStringLiteral("k\ta\tb\tx\tf(x)\tmetoda\t|b − a|\t|xₖ − xₖ₋₁|\t|xₖ − x*|\tcyfry\tqₖ"));
    QVERIFY(copied[1].startsWith(QStringLiteral("1\t0\t5\t0,8\t-3,3599999809265135\tRegula falsi\t5\t\t")));
    QVERIFY(copied[2].startsWith(QStringLiteral("2\t0,8\t5\t")));
    window->table()->clearSelection();
    window->copyRows();
    copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), 13);

    // Every press reloads it; "Od nowa" empties it.
    dialog_->onStartOver();
    QCOMPARE(model->rowCount(), 0);
}

// ε is a line on the |f| axis alone; a step with |f| = 0 stands below
// every other value and below ε, labelled "0".
void MethodsWindowTest::chartMarksEpsilonAndExactZerosBelowIt() {
    ConvergenceSeries run;
    run.current = true;
    run.name = "Illinois";
    run.method = Method::Illinois;
    run.values = {1, 0.01, 1e-5, 0};
    run.metrics.setPrecision(0.001f);
    QChart chart;
    showConvergence(chart, {run}, {ChartQuantity::Residual, ""});
    QCOMPARE(markLabels(&chart, QStringLiteral("levelMarks")), QStringList({QStringLiteral("ε"), QStringLiteral("0")}));
    const QList<QLineSeries*> series = lines(&chart);
    QCOMPARE(series[0]->count(), 4);
    const double zero = series[0]->at(3).y();
    QVERIFY(zero > 0 && zero < 1e-5);
    QVERIFY(static_cast<QLogValueAxis*>(chart.axes(Qt::Vertical)[0])->min() < zero);

    run.values = {1, 0.01};
    showConvergence(chart, {run}, {ChartQuantity::Width, ""});
    QVERIFY(markLabels(&chart, QStringLiteral("levelMarks")).isEmpty());
}

QTEST_MAIN(MethodsWindowTest)
#include "methods_window_test.moc"
