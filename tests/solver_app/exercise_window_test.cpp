// The exercise on real widgets, without a display: "Ćwiczenie" in the
// window menu opens its panel and clears "Auto"; each Licz first reads the
// guess (one that cannot be read is said so and makes no step), makes one
// step and grades the guess, marked on the plot over the picture, which
// stays the commands' own; the score runs on and the summary closes the run.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "box_answerer.h"
#include "exercise_window.h"
#include "lab_report_page.h"
#include "memory_window.h"
#include "plot_canvas.h"
#include "show_window.h"
#include "solver_dialog.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

class ExerciseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { dialog_.reset(); }
    void guessesAreGradedStepByStep();
    void anUnreadableGuessMakesNoStep();
    void thePresentationTakesAClickForTheGuess();
    void aNewRunTakesTheMarkAwayBeforeItsBox();

private:
    QAction* exerciseItem() const;
    QLineEdit* guessEdit() const { return dialog_->exerciseWindow()->findChildren<QLineEdit*>().at(0); }
    QRadioButton* endButton(const QString& name) const;
    void guess(const QString& x, const QString& end);
    std::unique_ptr<CSolverDialog> dialog_;
};

void ExerciseWindowTest::init() {
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    // x*x-4 on 0 to 5, "Auto" ticked, which the exercise clears.
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(0);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, QStringLiteral("0.001"));
    QTest::mouseClick(c.autoRun, Qt::LeftButton);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    exerciseItem()->trigger();
    QVERIFY(dialog_->exercising());
    QVERIFY(dialog_->exerciseWindow()->isVisible());
    QVERIFY(!c.autoRun->isChecked());
}

QAction* ExerciseWindowTest::exerciseItem() const {
    for (QAction* a : dialog_->windowMenu()->actions())
        if (a->text() == QStringLiteral("Ćw&iczenie")) return a;
    return nullptr;
}

QRadioButton* ExerciseWindowTest::endButton(const QString& name) const {
    for (QRadioButton* b : dialog_->exerciseWindow()->findChildren<QRadioButton*>())
        if (b->accessibleName() == name) return b;
    return nullptr;
}

void ExerciseWindowTest::guess(const QString& x, const QString& end) {
    typeInto(guessEdit(), x);
    endButton(QStringLiteral("Zastąpiony koniec ") + end)->setChecked(true);
}

void ExerciseWindowTest::guessesAreGradedStepByStep() {
    const SolverControls& c = dialog_->controls();
    const ExerciseWindow* panel = dialog_->exerciseWindow();
    BoxAnswerer closer(dialog_.get());

    // Step 1 is 0.8 and replaces a: 0.82 is 0.4 % of |b − a| off.
    guess(QStringLiteral("0.82"), QStringLiteral("a"));
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), 1);
    QCOMPARE(panel->score().verdicts.size(), std::size_t{1});
    QVERIFY(panel->score().verdicts[0].good && panel->score().verdicts[0].endRight);
    auto* list = panel->findChild<QListWidget*>();
    QVERIFY(list->item(0)->text().contains(QStringLiteral("0.40 % |b − a|: dobrze; koniec a: dobrze")));
    // The guess is marked over the plot, in green; the commands' picture is
    // that of the same run without the exercise.
    const auto* canvas = c.plotArea;
    QVERIFY(canvas->mark());
    QCOMPARE(canvas->mark()->colour, QColor(0, 130, 0));
    QCOMPARE(canvas->mark()->label, QStringLiteral("dobrze"));
    MemoryDialog plain;
    plain.window.chooseFunction(0);
    plain.window.typeInto(EditId::Start, "0");
    plain.window.typeInto(EditId::End, "5");
    plain.window.typeInto(EditId::Precision, "0.001");
    plain.commands.onApply();
    plain.commands.onCompute();
    const auto shown = canvas->image().pixels(), alone = plain.window.picture().pixels();
    QVERIFY(std::equal(shown.begin(), shown.end(), alone.begin(), alone.end()));

    // A wrong end and a point far off: red, and the score says so.
    guess(QStringLiteral("2.5"), QStringLiteral("b"));
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), 2);
    QVERIFY(!panel->score().verdicts[1].good && !panel->score().verdicts[1].endRight);
    QCOMPARE(canvas->mark()->colour, QColor(200, 0, 0));
    auto* score = panel->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    bool found = false;
    for (QLabel* label : panel->findChildren<QLabel*>())
        found = found || label->text().startsWith(QStringLiteral("Wynik: 1 z 2 kroków dobrze"));
    QVERIFY2(found, qPrintable(score ? score->text() : QString()));

    // Right guesses to the end: the summary closes the run.
    while (!panel->finished() && c.iterationList->count() < 40) {
        const float a = dialog_->session().state().bracketStart, b = dialog_->session().state().bracketEnd;
        const Function f = dialog_->session().currentFunction();
        const double x = a - f(a) * (static_cast<double>(b) - a) / (f(b) - f(a));
        guess(QString::number(x, 'g', 9),
              f(static_cast<float>(x)) * f(a) > 0 ? QStringLiteral("a") : QStringLiteral("b"));
        QTest::mouseClick(c.compute, Qt::LeftButton);
    }
    QVERIFY(panel->finished());
    found = false;
    for (QLabel* label : panel->findChildren<QLabel*>())
        found = found || label->text().startsWith(QStringLiteral("Podsumowanie ćwiczenia: odgadnięte kroki"));
    QVERIFY(found);
    // The printed report ends with the verdicts and the summary.
    LabReport report = labReport(dialog_->session(), dialog_->members(), "01.01.2027");
    report.exercise = panel->reportLines();
    QCOMPARE(report.exercise.size(), panel->score().verdicts.size() + 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("raport.pdf"));
    QVERIFY(!saveLabReportPdf(pdf, report, defaultScreenMode(), canvas->image().drawing()));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Ćwiczenie", "Krok 1: xₖ = 0.8, twój punkt 0.82", "Podsumowanie ćwiczenia"})
        QVERIFY2(read.contains(QString::fromUtf8(expected)), expected);

    // A new run starts a new score.
    dialog_->onStartOver();
    QVERIFY(panel->score().verdicts.empty());
    QVERIFY(!canvas->mark());
}

void ExerciseWindowTest::anUnreadableGuessMakesNoStep() {
    const SolverControls& c = dialog_->controls();
    BoxAnswerer closer(dialog_.get());
    guess(QStringLiteral("0,8"), QStringLiteral("a"));
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), 0);
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QVERIFY(closer.boxes[0].text.contains(QStringLiteral("kropką dziesiętną")));
    // Without the exercise Licz is Licz again.
    exerciseItem()->trigger();
    QVERIFY(!dialog_->exerciseWindow()->isVisible());
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), 1);
    QVERIFY(!c.plotArea->mark());
}

void ExerciseWindowTest::thePresentationTakesAClickForTheGuess() {
    exerciseItem()->trigger();  // off: P turns it on again
    dialog_->openShow();
    ShowWindow* show = dialog_->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(show));
    QVERIFY(!show->exercise().on());
    QTest::keyClick(show, Qt::Key_P);
    QVERIFY(dialog_->exercising());
    QVERIFY(show->exercise().on());
    QVERIFY(QTest::qWaitForWindowActive(show));

    // A click where x is about 0.8 on the plot the window drew: the guess.
    const ViewTransform& t = show->lastScene().transform;
    const QPoint at(static_cast<int>(std::lround(t.toX(0.8))), static_cast<int>(std::lround(t.toY(5))));
    QTest::mouseClick(show, Qt::LeftButton, {}, at);
    const auto typed = dialog_->exerciseWindow()->typedGuess();
    QVERIFY(typed);
    QVERIFY(std::abs(*typed - 0.8) < 0.02);
    QVERIFY(show->exercise().next);

    // Enter is Licz: the step is made, graded and shown with its verdict.
    BoxAnswerer closer(dialog_.get());
    QTest::keyClick(show, Qt::Key_Return);
    QCOMPARE(dialog_->controls().iterationList->count(), 1);
    QCOMPARE(show->shownStep(), 1);
    QCOMPARE(show->exercise().guesses.size(), std::size_t{1});
    QVERIFY(show->exercise().guesses[0] && show->exercise().guesses[0]->right);
    QVERIFY(QString::fromStdString(show->exercise().score).startsWith(QStringLiteral("Wynik: 1 z 1")));

    // Each slide says the verdict of its step, and the score.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("slajdy.pdf"));
    show->setSavePathAsker([&](const QString&, const QString&, const QString&) { return pdf; });
    show->saveSlides();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString read = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const char* expected : {"Krok 1: xₖ = 0.8", "dobrze; koniec a: dobrze", "Wynik: 1 z 1 kroków dobrze"})
        QVERIFY2(read.contains(QString::fromUtf8(expected)), qPrintable(read));

    // P again ends it: Enter is no Licz there any more.
    QTest::keyClick(show, Qt::Key_P);
    QVERIFY(!dialog_->exercising());
    QVERIFY(!show->exercise().on());
    QTest::keyClick(show, Qt::Key_Return);
    QCOMPARE(dialog_->controls().iterationList->count(), 1);
}

// Zatwierdź with another interval wipes the run; the box it then opens (a
// zero at the start) must not show the old guess over the new curve.
void ExerciseWindowTest::aNewRunTakesTheMarkAwayBeforeItsBox() {
    const SolverControls& c = dialog_->controls();
    {
        BoxAnswerer closer(dialog_.get());
        guess(QStringLiteral("0.82"), QStringLiteral("a"));
        QTest::mouseClick(c.compute, Qt::LeftButton);
    }
    QVERIFY(c.plotArea->mark());
    std::vector<bool> markedBehindBox;
    QTimer poller;
    poller.setInterval(5);
    connect(&poller, &QTimer::timeout, &poller, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            markedBehindBox.push_back(c.plotArea->mark().has_value());
            box->accept();
        }
    });
    poller.start();
    typeInto(c.start, QStringLiteral("2"));
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QCOMPARE(markedBehindBox, std::vector<bool>{false});
    QVERIFY(!c.plotArea->mark());
    QVERIFY(dialog_->exerciseWindow()->score().verdicts.empty());
}

QTEST_MAIN(ExerciseWindowTest)
#include "exercise_window_test.moc"
