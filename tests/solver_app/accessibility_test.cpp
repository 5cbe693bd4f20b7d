// What assistive technology is told, on real widgets without a display:
// every control that takes the keyboard, in every window of the program,
// has a name; the plots are charts whose description follows the run and
// is announced (over AT-SPI, as tests/accessibility shows: without a
// platform bridge Qt announces nothing); F6 and Shift+F6 go round the dialog's panes
// and come back to the control they left. The real accessibility stack,
// over AT-SPI, is tests/accessibility's.

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "accessible_chart.h"
#include "box_answerer.h"
#include "chart_colours.h"
#include "convergence_window.h"
#include "exercise_window.h"
#include "help_window.h"
#include "iteration_list.h"
#include "own_function_dialog.h"
#include "plot_canvas.h"
#include "program_settings.h"
#include "scan_window.h"
#include "show_painter.h"
#include "show_window.h"
#include "solver_dialog.h"
#include "step_table_window.h"
#include "typed_input.h"
#include "window_palette.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

// WCAG 2.1's contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString nameOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The widgets of `window` that take the keyboard and have no name.
QStringList unnamed(QWidget* window) {
    QStringList out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus) continue;
        // A scroll area's viewport is the view's own surface, named by it.
        if (const auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) {
            continue;
        }
        // So is a spin box's edit: assistive technology sees the spin box.
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        if (nameOf(w).trimmed().isEmpty()) {
            out << QStringLiteral("%1 %2 (in %3) in %4")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                            w->parentWidget() ? QString::fromLatin1(w->parentWidget()->metaObject()->className())
                                              : QString(),
                            window->windowTitle());
        }
    }
    return out;
}

// How far the outline the style draws round `w` stands from its window's
// ground: the darkest of the first pixels at the middle of its left edge,
// as a frame of it rendered shows them.
double outlineContrast(QWidget* w) {
    const QImage image = w->grab().toImage();
    const QColor ground = w->window()->palette().color(QPalette::Window);
    double most = 1;
    for (int x = 0; x < std::min(3, image.width()); ++x)
        most = std::max(most, contrast(image.pixelColor(x, image.height() / 2), ground));
    return most;
}

// The same for a check box's or radio button's box or ring: its darkest
// pixel, which is the outline while it is not checked.
double indicatorContrast(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button);
    const QRect box = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QImage image = button->grab().toImage();
    const QColor ground = button->window()->palette().color(QPalette::Window);
    double most = 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) most = std::max(most, contrast(image.pixelColor(x, y), ground));
    }
    return most;
}

// The controls of the windows beside the dialog whose boundary is all
// that shows where they are, each with its outline's contrast.
std::vector<std::pair<QString, double>> outlines(const std::vector<QWidget*>& windows) {
    std::vector<std::pair<QString, double>> out;
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool bounded = qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w);
            // A spin box's edit is inside the spin box's outline; a table's
            // header is inside the table's.
            if (!bounded || qobject_cast<QHeaderView*>(w) || !w->isVisible() || w->hasFocus() ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;
            out.emplace_back(QStringLiteral("%1 in %2")
                                 .arg(QString::fromLatin1(w->metaObject()->className()), window->windowTitle()),
                             outlineContrast(w));
        }
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            const bool unchecked = (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && !b->isChecked();
            if (!unchecked || !b->isVisible() || b->hasFocus()) continue;
            out.emplace_back(
                QStringLiteral("%1 %2 in %3")
                    .arg(QString::fromLatin1(b->metaObject()->className()), b->text(), window->windowTitle()),
                indicatorContrast(b));
        }
    }
    return out;
}

// The step table's grid: the line under its first row, halfway along its
// first column, against the cells' ground.
double gridContrast(QTableView* table) {
    const QImage image = table->viewport()->grab().toImage();
    const int y = table->rowViewportPosition(0) + table->rowHeight(0) - 1;
    const int x = table->columnViewportPosition(0) + table->columnWidth(0) / 2;
    return contrast(image.pixelColor(x, y), table->palette().color(QPalette::Base));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWindowNamesEveryControl();
    void thePlotsAreChartsDescribedByTheRun();
    void sixGoesRoundThePanesAndKTakesToTheList();
    void theFocusedPlotIsReadStepByStep();
    void thePresentationsMarksStandOutFromItsWhite();
    void theOtherWindowsColoursStandOut();
    void oneSchemeInEveryWindowAtOnce();
    void theirTextFollowsTheDesktopsFont();
    void keyASavesWhatThePlotSoundsLike();

private:
    void runWorkedExample();
    const SolverControls& controls() const { return dialog_->controls(); }

    QTemporaryDir settingsDir_;
    std::unique_ptr<CSolverDialog> dialog_;
};

void AccessibilityTest::initTestCase() {
    // The user's own settings stay untouched.
    QVERIFY(settingsDir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
}

void AccessibilityTest::init() {
    QFile::remove(settingsDir_.filePath(QStringLiteral("Kalmerostin/Kalmerostin.conf")));
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void AccessibilityTest::cleanup() { dialog_.reset(); }

void AccessibilityTest::runWorkedExample() {
    const SolverControls& c = controls();
    BoxAnswerer closer(dialog_.get());
    test::typeInput(c, 1, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0.001"), true);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), 12);
}

void AccessibilityTest::everyWindowNamesEveryControl() {
    const SolverControls& c = controls();
    QCOMPARE(nameOf(c.start), QStringLiteral("Początek"));
    QCOMPARE(nameOf(c.end), QStringLiteral("Koniec"));
    QCOMPARE(nameOf(c.precision), QStringLiteral("Precyzja"));
    QCOMPARE(nameOf(c.iterationList), QStringLiteral("Kroki"));
    QCOMPARE(nameOf(c.plotArea), QStringLiteral("Wykres"));
    runWorkedExample();
    dialog_->openConvergence();
    dialog_->openStepTable();
    dialog_->openHelp();
    dialog_->openShow();
    {
        BoxAnswerer closer(dialog_.get());
        dialog_->scanForZeros();
    }
    QStringList missing = unnamed(dialog_.get()) + unnamed(c.function->view()->window());
    dialog_->setExercising(true);
    std::vector<QWidget*> windows{dialog_->convergenceWindow(), dialog_->stepTableWindow(), dialog_->helpWindow(),
                                  dialog_->showWindow(),        dialog_->scanWindow(),      dialog_->exerciseWindow()};
    for (QWidget* w : windows) {
        QVERIFY(w != nullptr);
        missing += unnamed(w);
    }
    // The modal ones, looked at while they are open: the dialog's own,
    // and the presentation's "Rysunek" (Ctrl+Shift+S).
    const auto walkModal = [&](const std::function<void()>& open) {
        QStringList seen;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            seen << modal->windowTitle();
            missing += unnamed(modal);
            modal->close();
        });
        open();
        return seen;
    };
    for (const auto open : {&CSolverDialog::openAbout, &CSolverDialog::chooseOwnFunction})
        QCOMPARE(walkModal([&] { (dialog_.get()->*open)(); }).size(), 1);
    ShowWindow* show = dialog_->showWindow();
    show->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), show);
    QCOMPARE(walkModal([&] { QTest::keyClick(show, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }),
             QStringList{QStringLiteral("Rysunek")});
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

void AccessibilityTest::thePlotsAreChartsDescribedByTheRun() {
    PlotCanvas* plot = controls().plotArea;
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(plot);
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->role(), QAccessible::Chart);
    QVERIFY(chart->state().focusable);
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Wykres pusty: wybierz funkcję, podaj zakres i naciśnij Zatwierdź."));
    runWorkedExample();
    const QString last = QStringLiteral(
        "f(x) = x*x-4 na przedziale od 0 do 5; krok 12 z 12; przedział od 1.9996418 do 5; x = 1.99985, "
        "f(x) = −0.000614; zbieżność: |f(x)| ≤ 0.001");
    QCOMPARE(chart->text(QAccessible::Description), last);
    // The presentation describes the step it shows.
    dialog_->openShow();
    ShowWindow* show = dialog_->showWindow();
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(show);
    QCOMPARE(shown->role(), QAccessible::Chart);
    QVERIFY(!shown->text(QAccessible::Name).isEmpty());
    show->showStep(3);
    QVERIFY(shown->text(QAccessible::Description).contains(QStringLiteral("; krok 3 z 12; ")));
    show->showStep(0);
    QCOMPARE(shown->text(QAccessible::Description),
             QStringLiteral("f(x) = x*x-4 na przedziale od 0 do 5; przed krokami, kroków: 12; precyzja 0.001"));
    show->showStep(12);
    QCOMPARE(shown->text(QAccessible::Description), last);
}

void AccessibilityTest::sixGoesRoundThePanesAndKTakesToTheList() {
    runWorkedExample();
    const SolverControls& c = controls();
    dialog_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog_.get());
    c.end->setFocus();
    QTest::keyClick(c.end, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), c.iterationList);
    // The list gets a row to read: the last step.
    QCOMPARE(c.iterationList->currentRow(), 11);
    QTest::keyClick(c.iterationList, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), c.plotArea);
    QTest::keyClick(c.plotArea, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), c.end);
    // Backwards: from the controls to the plot, then the list.
    QTest::keyClick(c.end, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), c.plotArea);
    QTest::keyClick(c.plotArea, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), c.iterationList);
    // A row chosen in the list stays the one chosen.
    c.iterationList->setCurrentRow(4);
    c.start->setFocus();
    QTest::keyClick(c.start, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), c.iterationList);
    QCOMPARE(c.iterationList->currentRow(), 4);
    // Tab keeps the dialog's own order, without the list or the plot.
    c.function->setFocus();
    QList<QWidget*> order;
    for (int i = 0; i < 7; ++i) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QList<QWidget*>{c.function, c.start, c.end, c.precision, c.apply, c.compute, c.autoRun}));
}

void AccessibilityTest::theFocusedPlotIsReadStepByStep() {
    runWorkedExample();
    const SolverControls& c = controls();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(c.plotArea);
    const QString last = chart->text(QAccessible::Description);
    dialog_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog_.get());
    c.end->setFocus();
    QTest::keyClick(c.end, Qt::Key_F6);
    QTest::keyClick(c.iterationList, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), c.plotArea);
    const QImage pixels = c.plotArea->grab().toImage();
    const QStringList rows = c.iterationList->rowTexts();
    const struct {
        Qt::Key key;
        const char* step;
    } presses[] = {
        {Qt::Key_Left, "krok 11 z 12; przedział od 1.9991641 do 5; x = 1.99964"},
        {Qt::Key_Home, "krok 1 z 12; przedział od 0 do 5; x = 0.80000"},
        {Qt::Key_Left, "krok 1 z 12;"},
        {Qt::Key_Right, "krok 2 z 12;"},
        {Qt::Key_End, "krok 12 z 12;"},
        {Qt::Key_Right, "krok 12 z 12;"},
    };
    // A screen reader reads the focus: each press moves it to the step's
    // child, named by the step's part of the description. (The focus
    // event itself Qt sends only to a platform bridge; the AT-SPI suite
    // reads it.)
    QCOMPARE(chart->childCount(), 12);
    for (const auto& press : presses) {
        QTest::keyClick(c.plotArea, press.key);
        const QString description = chart->text(QAccessible::Description);
        QVERIFY2(description.contains(QString::fromUtf8(press.step)), qPrintable(description));
        QAccessibleInterface* step = chart->focusChild();
        QVERIFY(step && step->isValid() && step->state().focused);
        const QString name = step->text(QAccessible::Name);
        QVERIFY2(name.startsWith(QString::fromUtf8(press.step)) && description.endsWith(QStringLiteral("; ") + name),
                 qPrintable(name));
        QCOMPARE(step->parent(), chart);
        QCOMPARE(chart->child(chart->indexOfChild(step)), step);
    }
    QCOMPARE(chart->text(QAccessible::Description), last);
    // Off the plot, none of its steps has the focus.
    c.plotArea->clearFocus();
    QVERIFY(!chart->child(11)->state().focused);
    c.plotArea->setFocus();
    // Only the words move: the plot, the list and its current row stay.
    QTest::keyClick(c.plotArea, Qt::Key_Left);
    QCOMPARE(c.plotArea->grab().toImage(), pixels);
    QCOMPARE(c.iterationList->rowTexts(), rows);
    QCOMPARE(c.iterationList->currentRow(), 11);
    // The next press describes the run at its last step again (Zatwierdź
    // on the same interval keeps the steps).
    const QAccessible::Id oldStep = QAccessible::uniqueId(chart->child(3));
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QCOMPARE(chart->text(QAccessible::Description), last);
    // Each run has children of its own; those of the run before are gone
    // from Qt's cache, so the bridge cannot hand out a stale one.
    QVERIFY(!QAccessible::accessibleInterface(oldStep));
    QCOMPARE(chart->childCount(), 12);
    QVERIFY(chart->child(3)->isValid());
    QVERIFY(chart->child(3)->text(QAccessible::Name).startsWith(QStringLiteral("krok 4 z 12; ")));
    QVERIFY(!chart->child(12));
}

void AccessibilityTest::thePresentationsMarksStandOutFromItsWhite() {
    const QColor white(Qt::white);
    // The fills (the bracket's band, ITP's interval) are backgrounds: the
    // lines and dots on them are held to 3:1 against them too.
    for (const ShowScheme scheme : {ShowScheme::Default, ShowScheme::HighContrast}) {
        const ShowColours& c = showColours(scheme);
        const struct {
            const char* what;
            QColor colour;
            double least;
        } marks[] = {
            {"curve", c.curve, 3},
            {"chord", c.chord, 3},
            {"earlier chord", c.earlierChord, 3},
            {"marker", c.marker, 3},
            {"current marker", c.currentMarker, 3},
            {"band edge", c.bandEdge, 3},
            {"projection edge", c.projectionEdge, 3},
            {"frame", c.frame, 3},
            {"scan mark", c.mark, 3},
            {"scaled value", c.scaled, 3},
            {"moved end", c.moved, 3},
            {"first overlay", c.overlayFirst, 3},
            {"second overlay", c.overlaySecond, 3},
            {"text", c.text, 4.5},
            {"quiet text", c.quietText, 4.5},
            {"warning", c.warning, 4.5},
            {"right guess", c.guessRight, 3},
            {"wrong guess", c.guessWrong, 3},
        };
        for (const auto& m : marks) {
            for (const QColor& behind : {white, c.band, c.projection}) {
                QVERIFY2(contrast(m.colour, behind) >= m.least,
                         qPrintable(QStringLiteral("%1 on %2: %3:1")
                                        .arg(QString::fromLatin1(m.what), behind.name())
                                        .arg(contrast(m.colour, behind), 0, 'f', 2)));
            }
        }
    }
    QCOMPARE(showColours(ShowScheme::HighContrast).lineScale, 2.0);
    for (const ShowScheme scheme : {ShowScheme::Default, ShowScheme::HighContrast}) {
        const ShowColours& c = showColours(scheme);
        QVERIFY(contrast(c.grid, white) >= 3);
        QVERIFY(contrast(c.overlayFirst, c.overlaySecond) >= 3);
        QVERIFY(contrast(c.statusText, c.statusGround) >= 4.5);
        // The verdicts are written in them on the panel's white too.
        QVERIFY(contrast(c.guessRight, white) >= 4.5 && contrast(c.guessWrong, white) >= 4.5);
    }

    // The presentation's menu switches to it, paints in it at once, and a
    // window opened later remembers it.
    runWorkedExample();
    dialog_->openShow();
    ShowWindow* show = dialog_->showWindow();
    QAction* high = nullptr;
    for (QAction* a : show->menu()->actions()) {
        if (a->text() == QStringLiteral("Wysoki kon&trast")) high = a;
    }
    QVERIFY(high && high->isCheckable() && !high->isChecked());
    show->showStep(12);
    const auto earlierChordPixel = [&] {
        const QImage image = show->grab().toImage();
        const SegmentD& first = show->lastScene().chords.front().line;
        const QPointF at(first.from.x + 0.6 * (first.to.x - first.from.x),
                         first.from.y + 0.6 * (first.to.y - first.from.y));
        return image.pixelColor((at * image.devicePixelRatio()).toPoint());
    };
    // The line is antialiased: its middle is darker in the new scheme.
    const QColor before = earlierChordPixel();
    high->trigger();
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
    const QColor after = earlierChordPixel();
    QVERIFY2(after.lightness() + 20 < before.lightness(), qPrintable(before.name() + QLatin1Char(' ') + after.name()));
    dialog_.reset();
    setShowScheme(ShowScheme::Default);
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    runWorkedExample();
    dialog_->openShow();
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
    setShowScheme(ShowScheme::Default);
}

// Where a check of colours failed: what, on what, and how far apart.
QString ratioText(const char* what, const QColor& colour, const QColor& ground) {
    return QStringLiteral("%1 %2 on %3: %4:1")
        .arg(QString::fromLatin1(what), colour.name(), ground.name())
        .arg(contrast(colour, ground), 0, 'f', 2);
}

void AccessibilityTest::theOtherWindowsColoursStandOut() {
    // A desktop whose selection and links fall short, as Qt's own palette's
    // selection does (white on a light blue), and one of dark colours.
    QPalette faint = QApplication::palette();
    faint.setColor(QPalette::Highlight, QColor(48, 140, 198));
    faint.setColor(QPalette::HighlightedText, Qt::white);
    faint.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    faint.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    QPalette dark(QColor(50, 50, 50), QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Text, QColor(110, 110, 110));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    for (const ShowScheme scheme : {ShowScheme::Default, ShowScheme::HighContrast}) {
        const bool high = scheme == ShowScheme::HighContrast;
        // The chart: each method's line and the marks 3:1 from its white,
        // 4.5:1 in high contrast; its texts 4.5:1 in both.
        const ChartColours& chart = chartColours(scheme);
        const double line = high ? 4.5 : 3;
        for (const Method m : allMethods) {
            QVERIFY2(contrast(methodColour(m, scheme), chart.ground) >= line,
                     qPrintable(ratioText(methodId(m).data(), methodColour(m, scheme), chart.ground)));
        }
        for (const auto& [what, colour, least] :
             {std::tuple{"axis", chart.axis, line}, std::tuple{"grid", chart.grid, 3.0},
              std::tuple{"own stop test", chart.ownStop, 4.5}, std::tuple{"other stop test", chart.otherStop, 4.5},
              std::tuple{"chart text", chart.text, 4.5}}) {
            QVERIFY2(contrast(colour, chart.ground) >= least, qPrintable(ratioText(what, colour, chart.ground)));
        }
        QCOMPARE(chart.lineScale, high ? 2.0 : 1.0);
        // The step table's marked rows.
        QVERIFY(contrast(Qt::black, markedRowGround(scheme)) >= 4.5);
        // The widgets of every window beside the dialog, over whatever
        // palette the desktop gives.
        for (const QPalette& desktop : {QApplication::palette(), faint, dark}) {
            const QPalette p = schemePalette(desktop, scheme);
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                for (const PaletteTextPair& pair : paletteTextPairs) {
                    const QColor text = p.color(group, pair.text), ground = p.color(group, pair.ground);
                    QCOMPARE(text.alpha(), 255);
                    QVERIFY2(contrast(text, ground) >= 4.5, qPrintable(ratioText("palette text", text, ground)));
                }
            }
            const QColor window = p.color(QPalette::Window);
            const QColor warning(warningStyle(p).section(QLatin1Char(' '), 1, 1).chopped(1));
            QVERIFY2(contrast(warning, window) >= 4.5, qPrintable(ratioText("warning", warning, window)));
        }
    }
    // The plain scheme leaves what already reads alone.
    const QPalette plain = schemePalette(faint, ShowScheme::Default);
    QCOMPARE(plain.color(QPalette::Text), faint.color(QPalette::Text));
    QCOMPARE(plain.color(QPalette::Window), faint.color(QPalette::Window));
    QVERIFY(plain.color(QPalette::Highlight) != faint.color(QPalette::Highlight));
}

void AccessibilityTest::oneSchemeInEveryWindowAtOnce() {
    runWorkedExample();
    dialog_->openShow();
    dialog_->openConvergence();
    dialog_->openStepTable();
    dialog_->openHelp();
    {
        BoxAnswerer closer(dialog_.get());
        dialog_->scanForZeros();
    }
    dialog_->setExercising(true);
    ShowWindow* show = dialog_->showWindow();
    ConvergenceWindow* chart = dialog_->convergenceWindow();
    StepTableWindow* table = dialog_->stepTableWindow();
    const std::vector<QWidget*> widgetWindows{table, chart, dialog_->helpWindow(), dialog_->scanWindow(),
                                              dialog_->exerciseWindow()};
    for (QWidget* w : widgetWindows) QCOMPARE(w->palette(), schemePalette(QApplication::palette(), showScheme()));
    const auto entry = [](QMenu* menu) -> QAction* {
        for (QAction* a : menu->actions()) {
            if (a->text() == QStringLiteral("Wysoki kon&trast")) return a;
        }
        return nullptr;
    };
    const std::vector<QAction*> entries{entry(show->menu()), entry(chart->menu()), entry(table->menu())};
    for (QAction* a : entries) QVERIFY(a && a->isCheckable() && !a->isChecked());
    const QPalette dialogPalette = dialog_->palette();
    const auto runLine = [&] { return qobject_cast<QLineSeries*>(chart->chart()->series().front()); };
    QCOMPARE(runLine()->pen().widthF(), 3.0);
    const QColor plainHighlight = table->palette().color(QPalette::Highlight);
    const auto plainOutlines = outlines(widgetWindows);
    const double plainGrid = gridContrast(table->table());

    // Chosen in the step table, as a new user's first setting: in force in
    // every window, its entries checked, the chart drawn again in darker,
    // thicker lines.
    QVERIFY(QDir(settingsDir_.filePath(QStringLiteral("Kalmerostin"))).removeRecursively());
    entries[2]->trigger();
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
    for (QAction* a : entries) QVERIFY(a->isChecked());
    QCOMPARE(runLine()->pen().widthF(), 6.0);
    QCOMPARE(runLine()->pen().color(), methodColour(Method::RegulaFalsi, ShowScheme::HighContrast));
    QCOMPARE(chart->chart()->axes().front()->linePen().color(), QColor(Qt::black));
    for (QWidget* w : widgetWindows) {
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(w->palette().color(QPalette::Highlight), QColor(0, 0, 128));
    }
    QCOMPARE(show->menu()->palette().color(QPalette::Highlight), QColor(0, 0, 128));
    QCOMPARE(table->menu()->palette().color(QPalette::Highlight), QColor(0, 0, 128));
    // The row where the stop test first holds: a deeper yellow, bold.
    const QModelIndex last = table->table()->model()->index(11, 0);
    QCOMPARE(last.data(Qt::BackgroundRole).value<QBrush>().color(), markedRowGround(ShowScheme::HighContrast));
    QVERIFY(last.data(Qt::FontRole).value<QFont>().bold());
    // Where every control and the table's grid lies shows 3:1, in the
    // pixels drawn; below it before.
    const auto controls = outlines(widgetWindows);
    QVERIFY(controls.size() >= 5);
    for (const auto& [what, ratio] : controls)
        QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1: %2:1").arg(what).arg(ratio, 0, 'f', 2)));
    QVERIFY2(gridContrast(table->table()) >= 3, qPrintable(QString::number(gridContrast(table->table()))));
    QVERIFY(std::any_of(plainOutlines.begin(), plainOutlines.end(), [](const auto& o) { return o.second < 3; }));
    QVERIFY(plainGrid < 3);
    // The dialog keeps its own colours.
    QCOMPARE(dialog_->palette(), dialogPalette);

    // Taken back in the chart's menu, everywhere; remembered both times.
    QCOMPARE(readSetting(QStringLiteral("show/highContrast")).toBool(), true);
    entries[1]->trigger();
    QCOMPARE(showScheme(), ShowScheme::Default);
    for (QAction* a : entries) QVERIFY(!a->isChecked());
    QCOMPARE(runLine()->pen().widthF(), 3.0);
    QCOMPARE(table->palette().color(QPalette::Highlight), plainHighlight);
    for (QWidget* w : widgetWindows) QCOMPARE(w->palette(), schemePalette(QApplication::palette(), showScheme()));
    QCOMPARE(readSetting(QStringLiteral("show/highContrast")).toBool(), false);

    // A desktop in a high-contrast theme is followed until a choice is made.
    QFile::remove(settingsDir_.filePath(QStringLiteral("Kalmerostin/Kalmerostin.conf")));
    qputenv("GTK_THEME", "HighContrast");
    useRememberedScheme();
    qunsetenv("GTK_THEME");
    QCOMPARE(showScheme(), ShowScheme::HighContrast);
    for (QAction* a : entries) QVERIFY(a->isChecked());
    setShowScheme(ShowScheme::Default);
}

void AccessibilityTest::theirTextFollowsTheDesktopsFont() {
    runWorkedExample();
    dialog_->openShow();
    dialog_->openConvergence();
    dialog_->openStepTable();
    dialog_->openHelp();
    {
        BoxAnswerer closer(dialog_.get());
        dialog_->scanForZeros();
    }
    ShowWindow* show = dialog_->showWindow();
    ConvergenceWindow* chart = dialog_->convergenceWindow();
    const QFont desktop = QApplication::font();
    QCOMPARE(desktop.pointSizeF(), 9.0);
    const double unit = show->unit();
    const int helpPixels = dialog_->helpWindow()->font().pixelSize();
    const QFont dialogFont = dialog_->font();
    const QImage plot = controls().plotArea->grab().toImage();
    QVERIFY(helpPixels > 0);

    // Half as large again, while the windows are open.
    QFont larger = desktop;
    larger.setPointSizeF(13.5);
    QApplication::setFont(larger);
    // The windows hear of it from the event loop, as from the desktop.
    QTRY_COMPARE(chart->font().pointSizeF(), 13.5);
    QCOMPARE(show->unit(), unit * 1.5);
    QCOMPARE(chart->chart()->titleFont().pointSizeF(), 13.5);
    QCOMPARE(chart->chart()->axes().front()->labelsFont().pointSizeF(), 13.5);
    QCOMPARE(chart->font().pointSizeF(), 13.5);
    QCOMPARE(dialog_->stepTableWindow()->table()->font().pointSizeF(), 13.5);
    QCOMPARE(dialog_->scanWindow()->list()->font().pointSizeF(), 13.5);
    QCOMPARE(dialog_->helpWindow()->font().pixelSize(), static_cast<int>(helpPixels * 1.5 + 0.5));
    // The dialog keeps its build's font and its plot every pixel.
    QCOMPARE(dialog_->font(), dialogFont);
    QCOMPARE(controls().plotArea->grab().toImage(), plot);
    // A smaller desktop font leaves the presentation at its own size.
    QFont smaller = desktop;
    smaller.setPointSizeF(7);
    QApplication::setFont(smaller);
    QCOMPARE(show->unit(), unit);
    QApplication::setFont(desktop);
    QTRY_COMPARE(chart->chart()->titleFont().pointSizeF(), 9.0);
    QCOMPARE(dialog_->helpWindow()->font().pixelSize(), helpPixels);
}

void AccessibilityTest::keyASavesWhatThePlotSoundsLike() {
    runWorkedExample();
    dialog_->openShow();
    ShowWindow* show = dialog_->showWindow();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ślad.wav"));
    show->setSavePathAsker([&](const QString&, const QString&, const QString&) { return path; });
    show->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), show);
    show->showStep(4);
    QTest::keyClick(show, Qt::Key_A);
    QFile wav(path);
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    QVERIFY(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE");
    // There is no sound server here (PULSE_SERVER names none): nothing
    // plays, and the status line says the trace went to a file, and why.
    QVERIFY(!show->isSounding());
    QVERIFY2(show->statusText().contains(
                 QStringLiteral("bez odtwarzania dźwięku (brak urządzenia dźwięku): ślad zapisany w ślad.wav")),
             qPrintable(show->statusText()));
}

int main(int argc, char* argv[]) {
    installAccessibleCharts();
    QApplication app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
