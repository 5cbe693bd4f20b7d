// The interface in English: chosen in the window menu, in force at once in
// the dialog, its menus and its boxes, and back to Polish text for text.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <QAbstractItemModel>
#include <QChart>
#include <QListWidget>
#include <QTableView>
#include <QTextBrowser>

#include "accessible_chart.h"
#include "box_answerer.h"
#include "comparison.h"
#include "convergence_window.h"
#include "exercise_window.h"
#include "function_box.h"
#include "help_window.h"
#include "language.h"
#include "own_function_dialog.h"
#include "plot_canvas.h"
#include "scan_window.h"
#include "show_window.h"
#include "solver_dialog.h"
#include "step_table_window.h"
#include "typed_input.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

// The Polish letters, and words of the program's Polish that English never
// has (the one-letter ones, "i", "w", "z", are a key's or a tag's name too).
const QRegularExpression polish(
    QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„]|\\b(na|od|nie|jest|albo|brak|krok\\w*|przedzia\\w*|funkcj\\w*|"
                   "wykres\\w*|zapisz|kopiuj|metod[ay]|zakres\\w*|pomoc|licz|precyzj\\w*|koniec|wersja|"
                   "kompilacja|wybierz|cięciw\\w*|miejsce|zerowe)\\b"),
    QRegularExpression::CaseInsensitiveOption);

// Every text of a menu and its submenus but the language menu's own, which
// is in both languages.
void menuTexts(const QMenu& menu, QStringList& texts) {
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        if (a->menu() && a->menu()->title().startsWith(QStringLiteral("&Język"))) continue;
        texts << a->text() << a->toolTip();
        if (a->menu()) menuTexts(*a->menu(), texts);
    }
}

// What a person reads in the window: titles, captions, buttons, tooltips.
QStringList windowTexts(const QWidget& window) {
    QStringList texts{window.windowTitle(), window.accessibleName()};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty()) texts << w->toolTip();
        // What a screen reader says of it.
        texts << w->accessibleName() << w->accessibleDescription();
        if (auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
        if (auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        }
        if (auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->placeholderText();
        if (auto* m = qobject_cast<const QMenu*>(w)) menuTexts(*m, texts);
    }
    return texts;
}

QStringList polishIn(const QStringList& texts) {
    QStringList found;
    for (const QString& t : texts) {
        if (polish.match(QString(t).remove(QLatin1Char('&'))).hasMatch()) found << t;
    }
    return found;
}

// A text wider than its control is cut: the labels and buttons of a
// window whose rectangles are fixed.
QStringList cutTexts(const QWidget& window) {
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QFontMetrics metrics(w->font());
        if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty() && l->isVisible()) {
            if (metrics.horizontalAdvance(l->text()) > l->contentsRect().width()) cut << l->text();
        }
        if (auto* b = qobject_cast<const QPushButton*>(w); b && b->isVisible() && !b->text().isEmpty()) {
            // The style's least width for a button is no text's need.
            if (metrics.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 4 > b->width()) {
                cut << b->text();
            }
        }
        if (auto* b = qobject_cast<const QCheckBox*>(w); b && b->isVisible()) {
            if (b->sizeHint().width() > b->width()) cut << b->text();
        }
    }
    return cut;
}

// Shows `dialog` and runs function 2 on 0 to 5 at precision 0.001 with
// "Auto" to its zero, as a person would; `answers` closes its one box.
void showAndRun(CSolverDialog& dialog, const BoxAnswerer& answers) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInput(dialog.controls(), 2, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0.001"), true);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog.controls().compute, Qt::LeftButton);
    QTRY_COMPARE(answers.boxes.size(), std::size_t{1});
}

// Types `expression` into "Własna funkcja..." and accepts it; false when the dialog did not open.
bool chooseOwnFunction(CSolverDialog& dialog, const QString& expression) {
    bool typed = false;
    QTimer poller;
    poller.setInterval(5);
    QObject::connect(&poller, &QTimer::timeout, &poller, [&] {
        if (auto* own = qobject_cast<OwnFunctionDialog*>(QApplication::activeModalWidget()); !typed && own) {
            typed = true;
            own->expressionBox()->setEditText(expression);
            own->accept();
        }
    });
    poller.start();
    dialog.chooseOwnFunction();
    return typed;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useLanguage(Language::Polish); }

    void switchesAtOnceAndBackTextForText();
    void noPolishLeftAndNothingCut_data();
    void noPolishLeftAndNothingCut();
    void companionWindowsInEnglish();
    void rowsFollowTheLanguage();
    void openMethodsInEnglish();
    void exerciseAndDescriptionFollowTheLanguage();
    void comparisonInEnglish();
    void noDerivativeFollowsTheLanguage();
    void mirroredMessageFollowsTheLanguage();
};

void LanguageTest::switchesAtOnceAndBackTextForText() {
    CSolverDialog dialog(defaultScreenMode());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList polishTexts = windowTexts(dialog);
    menuTexts(*dialog.windowMenu(), polishTexts);
    QVERIFY(!polishIn(polishTexts).isEmpty());

    // As the window menu does it.
    QAction* english = nullptr;
    for (QAction* a : dialog.windowMenu()->actions()) {
        if (a->menu() && a->menu()->title().startsWith(QStringLiteral("&Język"))) english = a->menu()->actions().at(1);
    }
    QVERIFY(english);
    QCOMPARE(english->text(), QStringLiteral("English"));
    english->trigger();
    QCOMPARE(interfaceLanguage(), Language::English);
    QCOMPARE(rememberedLanguage(), Language::English);
    // Qt posts the change to every window.
    QTRY_COMPARE(dialog.controls().apply->text(), QStringLiteral("&Apply"));
    QStringList englishTexts = windowTexts(dialog);
    menuTexts(*dialog.windowMenu(), englishTexts);
    QCOMPARE(polishIn(englishTexts).join(QStringLiteral(" | ")), QString());

    useLanguage(Language::Polish);
    QTRY_COMPARE(dialog.controls().apply->text(), QStringLiteral("&Zatwierdź"));
    QStringList again = windowTexts(dialog);
    menuTexts(*dialog.windowMenu(), again);
    QCOMPARE(again, polishTexts);
    QVERIFY(!rememberLanguage(Language::Polish));
}

void LanguageTest::noPolishLeftAndNothingCut_data() {
    QTest::addColumn<QString>("mode");
    for (const ScreenMode& m : screenModes()) QTest::newRow(std::string(m.id).c_str()) << QString::fromUtf8(m.id);
}

void LanguageTest::noPolishLeftAndNothingCut() {
    QFETCH(QString, mode);
    useLanguage(Language::English);
    CSolverDialog dialog(*findScreenMode(mode.toStdString()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(cutTexts(dialog), QStringList());

    // The commands' boxes: no function, the same ends, a solution, and
    // an own function that does not parse.
    BoxAnswerer answers(&dialog);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    dialog.controls().function->setCurrentIndex(0);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    typeInto(dialog.controls().end, QStringLiteral("5"));
    dialog.controls().autoRun->setChecked(true);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog.controls().compute, Qt::LeftButton);
    QTRY_VERIFY(answers.boxes.size() >= 3);
    QStringList texts = windowTexts(dialog);
    menuTexts(*dialog.windowMenu(), texts);
    for (const ShownBox& box : answers.boxes) texts << box.caption << box.text << box.buttons;

    // The modal windows, read while they are open.
    QStringList modal;
    auto readAndClose = [&modal] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        modal << windowTexts(*w);
        for (const QString& cut : cutTexts(*w)) modal << QStringLiteral("cut: ") + cut;
        w->close();
    };
    QTimer::singleShot(100, &dialog, readAndClose);
    dialog.openAbout();
    QVERIFY(!modal.isEmpty());
    texts << modal;
    QCOMPARE(polishIn(texts).join(QStringLiteral(" | ")), QString());
    QCOMPARE(texts.filter(QStringLiteral("cut: ")), QStringList());
    QVERIFY(texts.contains(QStringLiteral("The function's zero was found at x=2.00000")));
}

// Every window beside the dialog, opened after a run, in English; and the
// ones open when the language changes follow it.
void LanguageTest::companionWindowsInEnglish() {
    CSolverDialog dialog(defaultScreenMode());
    BoxAnswerer answers(&dialog);
    showAndRun(dialog, answers);
    if (QTest::currentTestFailed()) return;
    dialog.openStepTable();
    dialog.openConvergence();
    dialog.scanForZeros();
    dialog.openShow();
    dialog.openHelp();
    QVERIFY(dialog.scanWindow());

    // Polish while they are open, then English for all of them at once.
    QVERIFY(!polishIn(windowTexts(*dialog.stepTableWindow())).isEmpty());
    useLanguage(Language::English);
    QTRY_COMPARE(dialog.stepTableWindow()->windowTitle(), QStringLiteral("Step table — Kalmerostin"));

    QStringList texts;
    for (QWidget* w : std::initializer_list<QWidget*>{dialog.stepTableWindow(), dialog.convergenceWindow(),
                                                      dialog.scanWindow(), dialog.showWindow(), dialog.helpWindow()}) {
        texts << windowTexts(*w);
    }
    menuTexts(*dialog.stepTableWindow()->menu(), texts);
    menuTexts(*dialog.convergenceWindow()->menu(), texts);
    menuTexts(*dialog.showWindow()->menu(), texts);
    const QAbstractItemModel* table = dialog.stepTableWindow()->findChild<QTableView*>()->model();
    for (int c = 0; c < table->columnCount(); ++c) texts << table->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < table->rowCount(); ++r) texts << table->index(r, table->columnCount() - 1).data().toString();
    const QListWidget* findings = dialog.scanWindow()->list();
    for (int r = 0; r < findings->count(); ++r) texts << findings->item(r)->text();
    QChart* chart = dialog.convergenceWindow()->chart();
    texts << chart->title();
    for (QAbstractAxis* axis : chart->axes()) texts << axis->titleText();
    for (QAbstractSeries* series : chart->series()) texts << series->name();
    // The page names the language menu, in both languages, as the menu does.
    texts << dialog.helpWindow()->browser()->toPlainText().remove(QStringLiteral("Język / Language"));
    QCOMPARE(polishIn(texts).join(QStringLiteral(" | ")), QString());
    QVERIFY(texts.contains(QStringLiteral("Convergence — Kalmerostin")));
    QVERIFY(dialog.helpWindow()->browser()->toPlainText().contains(QStringLiteral("false position")));
}

// A row's word for a value that is no number, in the rows already listed.
void LanguageTest::rowsFollowTheLanguage() {
    CSolverDialog dialog(defaultScreenMode());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(chooseOwnFunction(dialog, QStringLiteral("x/sqrt(x^2-0.01)")));
    typeInto(dialog.controls().start, QStringLiteral("-1"));
    typeInto(dialog.controls().end, QStringLiteral("1"));
    typeInto(dialog.controls().precision, QStringLiteral("0.001"));
    BoxAnswerer answers(&dialog);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog.controls().compute, Qt::LeftButton);
    QTRY_VERIFY(!answers.boxes.empty());
    const QStringList polishRows = dialog.controls().iterationList->rowTexts();
    QCOMPARE(polishRows.size(), 1);
    QVERIFY2(polishRows[0].endsWith(QStringLiteral("f(x)=brak")), qPrintable(polishRows[0]));
    useLanguage(Language::English);
    QTRY_VERIFY(dialog.controls().iterationList->rowTexts()[0].endsWith(QStringLiteral("f(x)=none")));
    useLanguage(Language::Polish);
    QTRY_COMPARE(dialog.controls().iterationList->rowTexts(), polishRows);
}

// The open methods' labels, keys, note, derivative and reasons, which the
// word list above cannot tell from English ("Sieczne", "Newton").
void LanguageTest::openMethodsInEnglish() {
    useLanguage(Language::English);
    CSolverDialog dialog(defaultScreenMode());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList labels;
    for (QAction* a : dialog.methodActions()) labels << a->text();
    QCOMPARE(labels.mid(6), QStringList({QStringLiteral("&Secant method"), QStringLiteral("&Newton's method"),
                                         QStringLiteral("Ste&ffensen's method")}));
    dialog.methodActions()[7]->trigger();
    typeInput(dialog.controls(), 2, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("-1"), true);
    BoxAnswerer answers(&dialog);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog.controls().compute, Qt::LeftButton);
    QTRY_VERIFY(!answers.boxes.empty());
    QVERIFY2(dialog.windowTitle().contains(QStringLiteral(" — Newton's method — open method: no bracket — f'(x) = ")),
             qPrintable(dialog.windowTitle()));
    const QString reason = answers.boxes.back().text;
    QCOMPARE(reason, QStringLiteral("The limit of single precision is reached: at step 6 the point x=-0.76393 no "
                                    "longer changes, and |f(x)| does not meet the precision."));
    QCOMPARE(polishIn({dialog.windowTitle(), reason}), QStringList());
}

// The exercise's panel, its verdicts and score written from the grades, and
// the plot's description for a screen reader: Polish while graded, English
// at once when the language changes with the panel open.
void LanguageTest::exerciseAndDescriptionFollowTheLanguage() {
    CSolverDialog dialog(defaultScreenMode());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInput(dialog.controls(), 2, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0.001"), false);
    BoxAnswerer answers(&dialog);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    dialog.setExercising(true);
    ExerciseWindow* panel = dialog.exerciseWindow();
    QVERIFY(panel);
    typeInto(panel->findChildren<QLineEdit*>().front(), QStringLiteral("0.8"));
    QTest::mouseClick(dialog.controls().compute, Qt::LeftButton);
    QCOMPARE(panel->score().verdicts.size(), std::size_t{1});
    const auto* verdicts = panel->findChild<QListWidget*>();
    const auto panelTexts = [&] {
        QStringList texts = windowTexts(*panel);
        for (int r = 0; r < verdicts->count(); ++r) texts << verdicts->item(r)->text();
        return texts;
    };
    QVERIFY(verdicts->item(0)->text().startsWith(QStringLiteral("Krok 1: ")));
    QVERIFY(!polishIn(panelTexts()).isEmpty());
    QVERIFY(chartDescription(*dialog.controls().plotArea).contains(QStringLiteral("na przedziale od 0 do 5")));
    // The presentation keeps the exercise's words it was given.
    dialog.openShow();
    const ExerciseView& shown = dialog.showWindow()->exercise();
    QVERIFY(QString::fromStdString(shown.score).startsWith(QStringLiteral("Wynik: ")));

    useLanguage(Language::English);
    QTRY_COMPARE(panel->windowTitle(), QStringLiteral("Kalmerostin — exercise"));
    QVERIFY2(QString::fromStdString(shown.score).startsWith(QStringLiteral("Score: ")), shown.score.c_str());
    QVERIFY(shown.guesses.size() == 1 && shown.guesses[0]);
    QVERIFY2(QString::fromStdString(shown.guesses[0]->verdict).startsWith(QStringLiteral("Step 1: ")),
             shown.guesses[0]->verdict.c_str());
    QCOMPARE(polishIn(panelTexts()).join(QStringLiteral(" | ")), QString());
    QCOMPARE(verdicts->count(), 1);
    QVERIFY2(verdicts->item(0)->text().startsWith(QStringLiteral("Step 1: xₖ = ")),
             qPrintable(verdicts->item(0)->text()));
    QVERIFY(panelTexts().filter(QStringLiteral("Score: ")).size() == 1);
    const QString description = chartDescription(*dialog.controls().plotArea);
    QVERIFY2(description.contains(QStringLiteral("on the interval from 0 to 5; step 1 of 1; bracket from")),
             qPrintable(description));
    QCOMPARE(polishIn({description}).join(QStringLiteral(" | ")), QString());
}

// The comparison's words are painted, so the walk of widgets cannot see
// them: each panel's heading, rows and note, the line under the panels and
// the overlay's caption and key, as the scenes record them.
void LanguageTest::comparisonInEnglish() {
    useLanguage(Language::English);
    CSolverDialog dialog(defaultScreenMode());
    BoxAnswerer answers(&dialog);
    showAndRun(dialog, answers);
    if (QTest::currentTestFailed()) return;
    dialog.openShow();
    ShowWindow* show = dialog.showWindow();
    QVERIFY(show);
    show->resize(1600, 900);
    show->compareWith(std::vector<Method>(allMethods.begin(), allMethods.end()));
    QStringList texts;
    const auto paintedTexts = [&] {
        show->grab();
        for (const ShowScene& scene : show->lastScenes()) {
            for (const SceneText& t : scene.texts) texts << QString::fromStdString(t.text);
        }
        texts << show->comparisonText();
    };
    // Before the steps, in them, and at the end, where the shorter runs say they ended.
    for (const int k : {0, 1, longestRun(show->panelRuns())}) {
        show->showStep(k);
        paintedTexts();
    }
    for (const RunView& run : show->panelRuns()) texts << QString::fromStdString(run.note);
    show->compareWith({Method::Bisection});
    show->toggleOverlay();
    QVERIFY(show->isOverlaid());
    paintedTexts();
    QCOMPARE(polishIn(texts).join(QStringLiteral(" | ")), QString());
    // The methods by their English names, which the word list cannot tell from Polish.
    const QString all = texts.join(QLatin1Char('\n'));
    for (const QString& name :
         {QStringLiteral("Bisection"), QStringLiteral("Secant method"), QStringLiteral("Newton's method"),
          QStringLiteral("ended at step "), QStringLiteral(" and Bisection")}) {
        QVERIFY2(all.contains(name), qPrintable(name));
    }
    QVERIFY2(!all.contains(QStringLiteral("Bisekcja")) && !all.contains(QStringLiteral("Sieczne")), qPrintable(all));
}

// Why Newton's method has no derivative, in the title: worded anew when
// the language changes, though the algebra tried only once.
void LanguageTest::noDerivativeFollowsTheLanguage() {
    CSolverDialog dialog(defaultScreenMode());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.methodActions()[7]->trigger();
    // GiNaC writes sqrt(-1) as the imaginary unit, which no real formula holds.
    QVERIFY(chooseOwnFunction(dialog, QStringLiteral("sqrt(-1)*x")));
    typeInto(dialog.controls().start, QStringLiteral("1"));
    typeInto(dialog.controls().end, QStringLiteral("2"));
    BoxAnswerer answers(&dialog);
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    QVERIFY2(dialog.windowTitle().endsWith(QStringLiteral("f'(x): Dla tego wyrażenia nie udało się wyznaczyć wzoru "
                                                          "pochodnej.")),
             qPrintable(dialog.windowTitle()));
    useLanguage(Language::English);
    QTRY_VERIFY2(dialog.windowTitle().endsWith(
                     QStringLiteral("f'(x): No formula of the derivative could be found for this expression.")),
                 qPrintable(dialog.windowTitle()));
}

// The presentation's panel says what the dialog's box said, and goes on
// saying it in the language chosen after the box opened, in the box's
// loop as after it.
void LanguageTest::mirroredMessageFollowsTheLanguage() {
    CSolverDialog dialog(defaultScreenMode());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.openShow();
    ShowWindow* show = dialog.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(show));
    // x*x-4 keeps its sign from 3 to 5: Licz says so in a box.
    typeInput(dialog.controls(), 1, QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("0.001"), false);
    QStringList shownInBox;
    QTimer poller;
    poller.setInterval(5);
    QObject::connect(&poller, &QTimer::timeout, &poller, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            shownInBox << show->message();
            useLanguage(Language::English);
            QCoreApplication::processEvents();
            shownInBox << show->message();
            box->accept();
        }
    });
    poller.start();
    QTest::mouseClick(dialog.controls().apply, Qt::LeftButton);
    QTest::mouseClick(dialog.controls().compute, Qt::LeftButton);
    QCOMPARE(shownInBox, (QStringList{QStringLiteral("W podanym przedziale nie można wyznaczyć miejsca zerowego"),
                                      QStringLiteral("No zero can be found in the given interval")}));
    // Still in the panel after OK, and back in Polish with the interface.
    useLanguage(Language::Polish);
    QTRY_COMPARE(show->message(), QStringLiteral("W podanym przedziale nie można wyznaczyć miejsca zerowego"));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
