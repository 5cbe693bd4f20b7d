// The main dialog on real widgets, without a display: the controls as they
// open, the worked example through the buttons' mnemonics, the message
// boxes, the keys that must do nothing, the window menu with Od nowa, the
// help and the About box, the tooltips, and the layout of every
// screen-mode build: the newest row in view, the range labels and the
// function labels shown whole or visibly cut.
//
// The suite runs under a Polish locale (see CMakeLists.txt), so every
// number that shows a decimal point here proves the program ignores it.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <clocale>
#include <functional>
#include <memory>
#include <vector>

#include "about_dialog.h"
#include "box_answerer.h"
#include "builtin_functions.h"
#include "help_window.h"
#include "iteration_list.h"
#include "kalmerostin_identity.h"
#include "plot_canvas.h"
#include "plot_picture.h"
#include "range_label_layout.h"
#include "solver_dialog.h"
#include "typing.h"
#include "worked_example.h"

namespace kalmerostin {

char* toString(const Rgb& c) {
    return QTest::toString(QStringLiteral("rgb(%1, %2, %3)").arg(c.red).arg(c.green).arg(c.blue));
}

}  // namespace kalmerostin

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

// Pixels drawn in `colour`, anywhere on the canvas.
int countPixels(const PlotImage& image, Rgb colour) {
    int n = 0;
    const PixelRect& a = image.area();
    for (int row = a.top; row < a.top + a.height; ++row) {
        for (int column = a.left; column < a.left + a.width; ++column) {
            n += image.isDrawn(column, row) && image.pixel(column, row) == colour;
        }
    }
    return n;
}

// The white plot area in the dialog's client pixels.
QRect whiteArea(const PlotImage& image, const ScreenMode& mode) {
    const PixelRect& w = image.plotArea();
    return QRect(w.left - mode.frameLeft, w.top - mode.frameTop, w.width, w.height);
}

// Types the input into the controls and presses "&Zatwierdź" and, when
// asked, "&Licz", answering every box.
void applyInput(CSolverDialog& dialog, int function, const QString& start, const QString& end, const QString& precision,
                bool compute) {
    const SolverControls& c = dialog.controls();
    BoxAnswerer closer(&dialog);
    c.function->setCurrentIndex(function - 1);
    c.start->setText(start);
    c.end->setText(end);
    c.precision->setText(precision);
    c.autoRun->setChecked(true);
    dialog.onApply();
    if (compute) dialog.onCompute();
}

// The group box's title where its style draws it.
QRect titleRect(QGroupBox& group) {
    group.ensurePolished();  // the style sheet's rules
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect inGroup = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    return inGroup.translated(group.pos());
}

}  // namespace

class SolverDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithEmptyControls();
    void workedExample();
    void firstPressOnAFreshDialog();
    void unreadableFieldKeepsWhatWasTyped_data();
    void unreadableFieldKeepsWhatWasTyped();
    void aClickWhileAPressShowsItsBoxDoesNothing();
    void longRunKeepsTheNewestRowInView();
    void newestRowShowsWhole_data();
    void newestRowShowsWhole();
    void rangeLabelsShowWholeOrMarkedCut_data();
    void rangeLabelsShowWholeOrMarkedCut();
    void functionLabelsShowWhole_data();
    void functionLabelsShowWhole();
    void everyControlExplainsItself();
    void helpOpensBesideTheDialog();
    void startOverKeepsTheInput();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void closingEndsTheDialog_data();
    void closingEndsTheDialog();
    void windowMenuOpensTheAboutBox_data();
    void windowMenuOpensTheAboutBox();
    void everyBuildFitsItsScreen_data();
    void everyBuildFitsItsScreen();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void workedRowsShowWhole_data();
    void workedRowsShowWhole();

private:
    void applyWorkedExampleInput(const QString& precision);
    static void addScreenModeRows();

    std::unique_ptr<CSolverDialog> dialog_;
};

void SolverDialogTest::initTestCase() {
    // Named as every build names itself, for its window class: the caption
    // of the messages that are not the program's own must not follow it.
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::windowClass));
    QCOMPARE(std::localeconv()->decimal_point, ",");
}

void SolverDialogTest::init() {
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
}

void SolverDialogTest::cleanup() { dialog_.reset(); }

void SolverDialogTest::applyWorkedExampleInput(const QString& precision) {
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(0);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, precision);
    QTest::mouseClick(c.autoRun, Qt::LeftButton);
    QVERIFY(c.autoRun->isChecked());
}

void SolverDialogTest::opensWithEmptyControls() {
    const SolverControls& c = dialog_->controls();
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Kalmerostin"));
    QCOMPARE(dialog_->pos(), QPoint(0, 0));
    QVERIFY(!(dialog_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QVERIFY(!c.function->isEditable());
    // The five, then below a separator the way to an own function.
    QCOMPARE(c.function->count(), functionCount + 2);
    QCOMPARE(c.function->functionCount(), functionCount);
    for (int index = 1; index <= functionCount; ++index) {
        QCOMPARE(c.function->itemText(index - 1).toStdString(), std::string(functionLabel(index)));
    }
    QVERIFY(!(c.function->model()->flags(c.function->model()->index(functionCount, 0)) & Qt::ItemIsSelectable));
    QCOMPARE(c.function->itemText(functionCount + 1), QStringLiteral("Własna funkcja..."));
    QCOMPARE(c.function->currentIndex(), -1);
    for (QLineEdit* edit : {c.start, c.end, c.precision}) QCOMPARE(edit->text(), QStringLiteral("0"));
    for (QLabel* label : {c.xMin, c.xMax, c.yMax, c.yMin}) QCOMPARE(label->text(), QString());
    QCOMPARE(c.buildLabel->text(), QStringLiteral("kompilacja: 800x600 LF"));
    QVERIFY(!c.autoRun->isChecked());
    QCOMPARE(c.iterationList->count(), 0);
    // White on the plot area, nothing drawn around it.
    const PixelRect& plot = c.plotArea->image().plotArea();
    QCOMPARE(countPixels(c.plotArea->image(), white), plot.width * plot.height);
    for (const Rgb colour : {black, red, blue, grey}) QCOMPARE(countPixels(c.plotArea->image(), colour), 0);

    for (QPushButton* button : {c.apply, c.compute}) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    // Template order is the tab order; the list is no tab stop.
    QCOMPARE(QApplication::focusWidget(), c.function);
    const std::vector<QWidget*> tabOrder = {c.start, c.end, c.precision, c.apply, c.compute, c.autoRun, c.function};
    for (QWidget* expected : tabOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void SolverDialogTest::workedExample() {
    const SolverControls& c = dialog_->controls();
    BoxAnswerer closer(dialog_.get());
    applyWorkedExampleInput(QStringLiteral("0.001"));

    // A mnemonic presses its button the way a click does, a moment later.
    QTest::keyClick(dialog_.get(), Qt::Key_Z, Qt::AltModifier);
    QTRY_COMPARE(c.xMin->text(), QStringLiteral("0.0"));
    QVERIFY(closer.boxes.empty());
    QCOMPARE(c.xMax->text(), QStringLiteral("5.0"));
    QCOMPARE(c.yMax->text(), QStringLiteral("21.0"));
    QCOMPARE(c.yMin->text(), QStringLiteral("-4.0"));

    QTest::keyClick(dialog_.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(c.iterationList->count(), 12);
    for (int row = 0; row < 12; ++row)
        QCOMPARE(c.iterationList->rowText(row), QString::fromUtf8(workedExampleRows[row]));
    QCOMPARE(c.iterationList->currentRow(), 11);
    QVERIFY(c.iterationList->isRowSelected(11));

    QCOMPARE(closer.boxes.size(), std::size_t{1});
    const ShownBox& box = closer.boxes[0];
    QCOMPARE(box.caption, QStringLiteral("Rozwiązanie"));
    QCOMPARE(box.text, QString::fromUtf8(workedExampleSolution));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(box.ownedByDialog);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.rowsBehind, 12);
    QCOMPARE(box.selectedRowBehind, 11);

    const PlotImage& image = c.plotArea->image();
    for (const PixelProbe& p : workedExampleProbes) QVERIFY2(image.pixel(p.at.column, p.at.row) == p.colour, p.what);
    QVERIFY(countPixels(image, red) > 300);

    // The ticks of the y axis on the plot's left edge reach three pixels
    // beyond it, on the dialog's own background.
    const PlotRect& r = dialog_->state().rect;
    QCOMPARE(image.area().left, r.plotLeft - 3);
    for (const int row : {77, 255, 432}) {
        for (int column = r.plotLeft - 3; column < r.plotLeft + 3; ++column) QVERIFY(image.pixel(column, row) == black);
    }

    // The canvas paints what the image holds: a repaint brings the drawing back.
    const QRect plot = whiteArea(image, defaultScreenMode()).translated(-c.plotArea->pos());
    QCOMPARE(c.plotArea->grab(plot).toImage().convertToFormat(QImage::Format_RGB32), toQImage(image));
}

void SolverDialogTest::firstPressOnAFreshDialog() {
    const SolverControls& c = dialog_->controls();
    BoxAnswerer closer(dialog_.get());
    QTest::mouseClick(c.apply, Qt::LeftButton);

    QCOMPARE(closer.boxes.size(), std::size_t{2});
    QCOMPARE(closer.boxes[0].text, QStringLiteral("Nie wybrano żadnej funkcji"));
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Brak funkcji"));
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(closer.boxes[1].text, QStringLiteral("Początek i koniec zakresu mają taką samą wartość"));
    QCOMPARE(closer.boxes[1].caption, QStringLiteral("Zły zakres"));
    QCOMPARE(closer.boxes[1].icon, QMessageBox::Warning);

    QCOMPARE(c.xMin->text(), QStringLiteral("0.0"));
    QCOMPARE(c.xMax->text(), QStringLiteral("0.0"));
    QCOMPARE(c.yMax->text(), QStringLiteral("1.0"));
    QCOMPARE(c.yMin->text(), QStringLiteral("1.0"));
    QCOMPARE(countPixels(c.plotArea->image(), black), 0);
    QCOMPARE(dialog_->state().plotState, PlotState::None);
}

void SolverDialogTest::unreadableFieldKeepsWhatWasTyped_data() {
    QTest::addColumn<bool>("compute");
    QTest::newRow("Zatwierdź") << false;
    QTest::newRow("Licz") << true;
}

// The mistake of a decimal comma: one box, the focus on the precision with
// its text selected, and nothing else: every edit keeps what was typed, the
// labels, the plot and the list stay as they were.
void SolverDialogTest::unreadableFieldKeepsWhatWasTyped() {
    QFETCH(bool, compute);
    const SolverControls& c = dialog_->controls();
    BoxAnswerer closer(dialog_.get());
    c.function->setCurrentIndex(0);
    typeInto(c.start, QStringLiteral("1"));
    typeInto(c.end, QStringLiteral("3"));
    QTest::mouseClick(c.autoRun, Qt::LeftButton);
    typeInto(c.precision, QStringLiteral("0,001"));
    const QImage plot = toQImage(c.plotArea->image());

    QTest::mouseClick(compute ? c.compute : c.apply, Qt::LeftButton);

    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes[0].text, QStringLiteral("Please enter a number."));
    // The executable's file name, as a build's is Kalmerostin_86lf.
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("solver_dialog_tests"));
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Warning);
    QVERIFY(closer.boxes[0].ownedByDialog);

    QCOMPARE(dialog_->focusWidget(), c.precision);
    QCOMPARE(c.precision->selectedText(), QStringLiteral("0,001"));
    QCOMPARE(c.start->text(), QStringLiteral("1"));
    QCOMPARE(c.end->text(), QStringLiteral("3"));
    QCOMPARE(c.precision->text(), QStringLiteral("0,001"));
    for (QLabel* label : {c.xMin, c.xMax, c.yMax, c.yMin}) QCOMPARE(label->text(), QString());
    QCOMPARE(c.iterationList->count(), 0);
    QCOMPARE(toQImage(c.plotArea->image()), plot);
    QCOMPARE(dialog_->state().plotState, PlotState::None);
}

// A mnemonic clicks its button a moment after its key, by a timer that a
// box's event loop runs too: a click landing while the press before it still
// shows its box must not start a second press inside the first.
void SolverDialogTest::aClickWhileAPressShowsItsBoxDoesNothing() {
    const SolverControls& c = dialog_->controls();
    c.function->setCurrentIndex(0);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, QStringLiteral("0,001"));
    std::unique_ptr<BoxAnswerer> closer;
    bool duringTheBox = false;
    QTimer::singleShot(0, dialog_.get(), [&] {
        duringTheBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        closer = std::make_unique<BoxAnswerer>(dialog_.get());
        c.compute->click();
    });

    QTest::mouseClick(c.apply, Qt::LeftButton);

    QVERIFY(duringTheBox);
    QCOMPARE(closer->boxes.size(), std::size_t{1});
    QCOMPARE(c.iterationList->count(), 0);
    QCOMPARE(dialog_->state().plotState, PlotState::None);
}

void SolverDialogTest::longRunKeepsTheNewestRowInView() {
    const SolverControls& c = dialog_->controls();
    BoxAnswerer closer(dialog_.get());
    // A negative precision never converges: the run goes to its step budget.
    applyWorkedExampleInput(QStringLiteral("-1"));
    QTest::mouseClick(c.apply, Qt::LeftButton);
    for (int press = 0; press < 2; ++press) QTest::mouseClick(c.compute, Qt::LeftButton);

    QVERIFY(closer.boxes.empty());
    QCOMPARE(c.iterationList->count(), 202);
    QCOMPARE(c.iterationList->currentRow(), 201);
    QVERIFY(c.iterationList->isRowSelected(201));
    const QRect shown = c.iterationList->visualRowRect(201);
    QVERIFY(shown.top() >= 0);
    QVERIFY(shown.bottom() <= c.iterationList->viewport()->height());
}

void SolverDialogTest::newestRowShowsWhole_data() { addScreenModeRows(); }

// Function 2 on 0 to 5 takes 50 steps: the list grows a vertical scroll
// bar, its rows then a horizontal one, and the newest row, selected, must
// still show whole above it once the list is laid out.
void SolverDialogTest::newestRowShowsWhole() {
    QFETCH(QString, id);
    CSolverDialog dialog(*findScreenMode(id.toStdString()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    applyInput(dialog, 2, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0.001"), true);
    QCoreApplication::processEvents();

    const IterationList* list = dialog.controls().iterationList;
    QCOMPARE(list->count(), 50);
    QVERIFY(list->isRowSelected(49));
    // Whole from top to bottom; a row wider than the list scrolls sideways.
    const QRect shown = list->visualRowRect(49), viewport = list->viewport()->rect();
    QVERIFY2(shown.top() >= viewport.top() && shown.bottom() <= viewport.bottom(),
             qPrintable(QStringLiteral("row %1,%2 %3x%4 in a viewport %5x%6")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(viewport.width())
                            .arg(viewport.height())));
}

void SolverDialogTest::rangeLabelsShowWholeOrMarkedCut_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("whole");  // every label must show its whole text
    struct Case {
        const char* name;
        int function;
        const char *start, *end;
        bool whole;
    };
    const Case cases[] = {
        {"worked example", 1, "0", "5", true},
        {"cubic on 1e6 either side", 2, "-1e6", "1e6", true},
        {"square on 1e19 either side", 1, "-1e19", "1e19", true},
        {"sine across the float range", 3, "-3e38", "3e38", false},
        {"one end huge, one small", 4, "-1e38", "1", false},
        {"a tiny interval", 5, "1e-30", "2e-30", true},
    };
    for (const ScreenMode& mode : screenModes()) {
        for (const Case& c : cases) {
            const QString id = QString::fromLatin1(mode.id.data(), mode.id.size());
            QTest::newRow(qPrintable(id + QStringLiteral(", ") + QString::fromUtf8(c.name)))
                << id << c.function << QString::fromLatin1(c.start) << QString::fromLatin1(c.end) << c.whole;
        }
    }
}

// Each range label shows its whole text, or what fits of it with "…" on
// the cut side and the whole text in its tooltip; it keeps its anchor, stays
// in the "Wykres" box and off the plot, the box's title and the other labels.
void SolverDialogTest::rangeLabelsShowWholeOrMarkedCut() {
    QFETCH(QString, id);
    QFETCH(int, function);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, whole);
    const ScreenMode& mode = *findScreenMode(id.toStdString());
    CSolverDialog dialog(mode);
    applyInput(dialog, function, start, end, QStringLiteral("0.001"), false);

    const SolverControls& c = dialog.controls();
    const DialogMembers& m = dialog.members();
    const QLabel* labels[] = {c.xMin, c.xMax, c.yMax, c.yMin};
    const std::string texts[] = {m.xMinText, m.xMaxText, m.yMaxText, m.yMinText};
    const LabelId ids[] = {LabelId::XMin, LabelId::XMax, LabelId::YMax, LabelId::YMin};
    const QRect white = whiteArea(c.plotArea->image(), mode);
    const QRect box = c.plotGroup->geometry().adjusted(1, 1, -1, -1);
    const QRect title = titleRect(*c.plotGroup);
    QVERIFY(!title.isEmpty());
    for (int i = 0; i < 4; ++i) {
        const QLabel* label = labels[i];
        const QString text = QString::fromStdString(texts[i]);
        const QString shown = label->text();
        QVERIFY2(!text.isEmpty(), label->toolTip().toUtf8());
        const QFontMetrics metrics = label->fontMetrics();
        QVERIFY2(metrics.horizontalAdvance(shown) <= label->contentsRect().width(), qPrintable(shown));
        QVERIFY2(label->toolTip().endsWith(QStringLiteral(": ") + text), qPrintable(label->toolTip()));
        const bool left = ids[i] == LabelId::XMin;
        if (shown != text) {
            QVERIFY2(!whole, qPrintable(shown + QStringLiteral(" for ") + text));
            const QString kept = shown;
            QVERIFY2(left ? kept.endsWith(QChar(0x2026)) : kept.startsWith(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(left ? text.startsWith(kept.chopped(1)) : text.endsWith(kept.mid(1)), qPrintable(shown));
        }
        // Grown away from the anchor, never moved off it.
        const PixelRect anchor = rangeLabelAnchor(mode, ids[i]);
        const QRect r = label->geometry();
        QCOMPARE(r.top(), anchor.top);
        QCOMPARE(r.height(), anchor.height);
        QVERIFY(r.width() >= anchor.width);
        if (left) {
            QCOMPARE(r.left(), anchor.left);
        } else {
            QCOMPARE(r.right(), anchor.left + anchor.width - 1);
        }
        if (metrics.horizontalAdvance(text) <= anchor.width) QCOMPARE(r.width(), anchor.width);

        QVERIFY2(box.contains(r), qPrintable(shown));
        QVERIFY2(!r.intersects(white), qPrintable(shown));
        QVERIFY2(!r.intersects(title), qPrintable(shown));
        for (int j = 0; j < i; ++j) QVERIFY2(!r.intersects(labels[j]->geometry()), qPrintable(shown));
    }
}

void SolverDialogTest::functionLabelsShowWhole_data() { addScreenModeRows(); }

// The open list is as wide as its longest item; the closed box, which may
// cut the chosen label, shows it whole in its tooltip.
void SolverDialogTest::functionLabelsShowWhole() {
    QFETCH(QString, id);
    CSolverDialog dialog(*findScreenMode(id.toStdString()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QComboBox* box = dialog.controls().function;
    QVERIFY(box->toolTip().startsWith(QStringLiteral("Nie wybrano funkcji.\n")));

    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        QVERIFY2(view->sizeHintForIndex(index).width() <= view->viewport()->width(), qPrintable(box->itemText(row)));
    }
    box->hidePopup();

    for (int function = 1; function <= functionCount; ++function) {
        box->setCurrentIndex(function - 1);
        const QString label = QString::fromUtf8(functionLabel(function).data());
        QVERIFY2(box->toolTip().startsWith(label + QLatin1Char('\n')), qPrintable(box->toolTip()));
    }
}

// Every control has a tooltip in Polish that says what it takes.
void SolverDialogTest::everyControlExplainsItself() {
    for (QWidget* child : dialog_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        QVERIFY2(!child->toolTip().isEmpty(), child->metaObject()->className());
    }
    const SolverControls& c = dialog_->controls();
    QVERIFY(c.precision->toolTip().contains(QStringLiteral("|f(x)| ≤ precyzja")));
    QVERIFY(c.precision->toolTip().contains(QStringLiteral("nie błąd x")));
    QVERIFY(c.autoRun->toolTip().contains(QStringLiteral("201")));
    QVERIFY(c.start->toolTip().contains(QStringLiteral("kropką")));
}

// F1 anywhere, and Pomoc in the window menu, open the one help window,
// beside the dialog and not modal over it.
void SolverDialogTest::helpOpensBesideTheDialog() {
    const SolverControls& c = dialog_->controls();
    QCOMPARE(dialog_->helpWindow(), nullptr);
    c.start->setFocus();
    QTest::keyClick(c.start, Qt::Key_F1);
    HelpWindow* help = dialog_->helpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QCOMPARE(help->windowTitle(), QStringLiteral("Kalmerostin – pomoc"));
    const QString page = help->browser()->toPlainText();
    for (const char* topic : {"Zatwierdź", "Auto", "201", "kropka", "|f(x)| ≤ precyzja", "Please enter a number.",
                              "Nie wybrano żadnej funkcji", "W podanym przedziale nie można wyznaczyć miejsca zerowego",
                              "Od nowa", "Metoda", "Funkcje", "Brak wyniku", "Brak wykresu", "Kopiuj tabelę",
                              "Cofnij „Od nowa”", "zmienione dane, naciśnij Zatwierdź"}) {
        QVERIFY2(page.contains(QString::fromUtf8(topic)), topic);
    }
    const PixelRect client = clientArea(defaultScreenMode());
    QVERIFY(help->width() <= client.width && help->height() <= client.height);

    help->close();
    QTimer::singleShot(0, dialog_.get(), [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_P);  // Pomoc
    });
    QTest::keyClick(c.autoRun, Qt::Key_Menu);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(dialog_->helpWindow(), help);
    QCOMPARE(dialog_->findChildren<HelpWindow*>().size(), 1);
    // Escape ends the help, not the dialog.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(dialog_->isVisible());
}

// Ctrl+N after a run: the plot, the list and the labels as on a fresh
// start, the input as typed.
void SolverDialogTest::startOverKeepsTheInput() {
    const SolverControls& c = dialog_->controls();
    BoxAnswerer closer(dialog_.get());
    applyWorkedExampleInput(QStringLiteral("0.001"));
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), 12);
    // The offscreen platform leaves no window active when the box closes.
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));

    QTest::keyClick(c.end, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(c.iterationList->count(), 0);
    for (QLabel* label : {c.xMin, c.xMax, c.yMax, c.yMin}) QCOMPARE(label->text(), QString());
    for (const Rgb colour : {black, red, blue, grey}) QCOMPARE(countPixels(c.plotArea->image(), colour), 0);
    QCOMPARE(c.start->text(), QStringLiteral("0"));
    QCOMPARE(c.end->text(), QStringLiteral("5"));
    QCOMPARE(c.precision->text(), QStringLiteral("0.001"));
    QCOMPARE(c.function->currentIndex(), 0);
    QVERIFY(c.autoRun->isChecked());
    QCOMPARE(dialog_->state().plotState, PlotState::None);
    QCOMPARE(dialog_->state().nextRow, 1);
    QCOMPARE(closer.boxes.size(), std::size_t{1});  // the solution, before
}

void SolverDialogTest::enterAndEscapeDoNothing_data() {
    QTest::addColumn<int>("control");
    const char* names[] = {"function", "start", "end", "precision", "apply", "compute", "autoRun", "list"};
    for (int i = 0; i < 8; ++i) QTest::newRow(names[i]) << i;
}

void SolverDialogTest::enterAndEscapeDoNothing() {
    QFETCH(int, control);
    const SolverControls& c = dialog_->controls();
    QWidget* const controls[] = {c.function, c.start,   c.end,     c.precision,
                                 c.apply,    c.compute, c.autoRun, c.iterationList};
    QWidget* target = controls[control];
    target->setFocus();
    BoxAnswerer closer(dialog_.get());

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(target, key);
        QVERIFY(dialog_->isVisible());
    }
    QTest::qWait(20);
    QVERIFY(dialog_->isVisible());
    QVERIFY(closer.boxes.empty());  // no button was pressed
    QCOMPARE(c.autoRun->isChecked(), false);
    QCOMPARE(c.iterationList->count(), 0);
}

void SolverDialogTest::closingEndsTheDialog_data() {
    QTest::addColumn<std::function<void(CSolverDialog&)>>("closeIt");
    QTest::newRow("close box") << std::function<void(CSolverDialog&)>([](CSolverDialog& d) { d.close(); });
    QTest::newRow("Alt+F4") << std::function<void(CSolverDialog&)>(
        [](CSolverDialog& d) { QTest::keyClick(d.controls().start, Qt::Key_F4, Qt::AltModifier); });
    QTest::newRow("Zamknij in the window menu") << std::function<void(CSolverDialog&)>([](CSolverDialog& d) {
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Down);  // the first item, Zamknij
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(&d, Qt::Key_Menu);
    });
}

void SolverDialogTest::closingEndsTheDialog() {
    QFETCH(std::function<void(CSolverDialog&)>, closeIt);
    dialog_->hide();
    bool stillOpen = false;
    QTimer::singleShot(0, dialog_.get(), [&] { closeIt(*dialog_); });
    // Should the dialog refuse to close, end the test instead of waiting.
    QTimer::singleShot(3000, dialog_.get(), [&] {
        stillOpen = true;
        dialog_->done(QDialog::Accepted);
    });
    const int result = dialog_->exec();
    QVERIFY(!stillOpen);
    QCOMPARE(result, int(QDialog::Rejected));
}

void SolverDialogTest::windowMenuOpensTheAboutBox_data() {
    using Action = std::function<void(QWidget&)>;
    QTest::addColumn<Action>("openMenu");
    QTest::addColumn<Action>("closeAbout");
    const Action menuKey = [](QWidget& d) {
        QTest::keyClick(static_cast<CSolverDialog&>(d).controls().autoRun, Qt::Key_Menu);
    };
    const Action shiftF10 = [](QWidget& d) { QTest::keyClick(&d, Qt::Key_F10, Qt::ShiftModifier); };
    // What a right click becomes; the offscreen platform makes none itself.
    // The plot area and the list have menus of their own, not the frame around them.
    const Action rightClick = [](QWidget& d) {
        QGroupBox* plotFrame = nullptr;
        for (QGroupBox* g : d.findChildren<QGroupBox*>()) {
            if (g->title() == QStringLiteral("Wykres")) plotFrame = g;
        }
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 30), plotFrame->mapToGlobal(QPoint(3, 30)));
        QApplication::sendEvent(plotFrame, &event);
    };
    const Action ok = [](QWidget& about) { QTest::mouseClick(about.findChild<QPushButton*>(), Qt::LeftButton); };
    const Action enter = [](QWidget& about) { QTest::keyClick(&about, Qt::Key_Return); };
    const Action escape = [](QWidget& about) { QTest::keyClick(&about, Qt::Key_Escape); };
    const Action closeBox = [](QWidget& about) { about.close(); };
    QTest::newRow("Menu key, OK") << menuKey << ok;
    QTest::newRow("Shift+F10, Enter") << shiftF10 << enter;
    QTest::newRow("right click on the plot's frame, Escape") << rightClick << escape;
    QTest::newRow("Menu key, close box") << menuKey << closeBox;
}

void SolverDialogTest::windowMenuOpensTheAboutBox() {
    using Action = std::function<void(QWidget&)>;
    QFETCH(Action, openMenu);
    QFETCH(Action, closeAbout);

    QStringList menuItems;
    QString aboutCaption;
    QPoint aboutCentre;
    bool aboutClosed = false;
    QTimer::singleShot(0, dialog_.get(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions()) {
            menuItems << (a->isSeparator() ? QStringLiteral("-")
                                           : a->text() + QLatin1Char('\t') + a->shortcut().toString());
        }
        QTimer::singleShot(0, dialog_.get(), [&] {
            auto* about = qobject_cast<CAboutDialog*>(QApplication::activeModalWidget());
            QVERIFY(about);
            aboutCaption = about->windowTitle();
            aboutCentre = about->geometry().center();
            closeAbout(*about);
            aboutClosed = !about->isVisible();
        });
        QTest::keyClick(menu, Qt::Key_A);  // the About item's mnemonic
    });
    openMenu(*dialog_);

    QCOMPARE(menuItems, QStringList({QStringLiteral("Zamknij\tAlt+F4"),
                                     QStringLiteral("-"),
                                     QStringLiteral("&Od nowa\tCtrl+N"),
                                     QStringLiteral("&Cofnij „Od nowa”\tCtrl+Z"),
                                     QStringLiteral("Własna &funkcja...\t"),
                                     QStringLiteral("-"),
                                     QStringLiteral("Kopiuj &wiersze\t"),
                                     QStringLiteral("Kopiuj tabe&lę\t"),
                                     QStringLiteral("Zapisz &tabelę...\t"),
                                     QStringLiteral("&Kopiuj wykres\t"),
                                     QStringLiteral("&Zapisz wykres...\t"),
                                     QStringLiteral("-"),
                                     QStringLiteral("&Drukuj...\tCtrl+P"),
                                     QStringLiteral("Podgląd wyd&ruku...\t"),
                                     QStringLiteral("-"),
                                     QStringLiteral("&Metoda\t"),
                                     QStringLiteral("Z&najdź zera...\t"),
                                     QStringLiteral("Z&bieżność...\t"),
                                     QStringLiteral("Tab&ela kroków...\t"),
                                     QStringLiteral("Ćw&iczenie\tF7"),
                                     QStringLiteral("Pokaz...\tF5"),
                                     QStringLiteral("-"),
                                     QStringLiteral("&Pomoc\tF1"),
                                     QStringLiteral("&About Kalmerostin...\t"),
                                     QStringLiteral("-"),
                                     QStringLiteral("&Język / Language\t")}));
    QCOMPARE(aboutCaption, QStringLiteral("O projekcie KALMEROSTIN"));
    QVERIFY((aboutCentre - dialog_->geometry().center()).manhattanLength() <= 2);
    QVERIFY(aboutClosed);
    QVERIFY(dialog_->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void SolverDialogTest::addScreenModeRows() {
    QTest::addColumn<QString>("id");
    for (const ScreenMode& mode : screenModes()) {
        const QString id = QString::fromLatin1(mode.id.data(), mode.id.size());
        QTest::newRow(qPrintable(id)) << id;
    }
}

void SolverDialogTest::everyBuildFitsItsScreen_data() { addScreenModeRows(); }

void SolverDialogTest::everyBuildFitsItsScreen() {
    QFETCH(QString, id);
    const ScreenMode& mode = *findScreenMode(id.toStdString());
    CSolverDialog dialog(mode);

    // The frame: frameLeft on either side and below, frameTop above.
    QVERIFY(dialog.width() + 2 * mode.frameLeft <= mode.screenWidth);
    QVERIFY(dialog.height() + mode.frameTop + mode.frameLeft <= mode.screenHeight);
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        QVERIFY2(dialog.rect().contains(child->geometry()), qPrintable(child->metaObject()->className()));
    }

    // The plot rectangle, first and last sample column and row included,
    // lies on the white plot area in whole-window pixels.
    const SolverControls& c = dialog.controls();
    const QRect area = c.plotArea->geometry().translated(mode.frameLeft, mode.frameTop);
    const PlotRect plot = dialog.state().rect;
    QVERIFY(area.contains(QPoint(plot.plotLeft, plot.plotTop)));
    QVERIFY(area.contains(QPoint(plot.plotRight, plot.plotBottom)));
    const PixelRect imageArea = c.plotArea->image().area();
    QCOMPARE(QRect(imageArea.left, imageArea.top, imageArea.width, imageArea.height), area);

    // The range labels stand beside the white plot area, never on it, and
    // above the canvas, whose edge the drawing may reach under them.
    const QRect white = whiteArea(c.plotArea->image(), mode);
    for (QLabel* label : {c.xMin, c.xMax, c.yMax, c.yMin}) {
        QVERIFY(!label->geometry().intersects(white));
        QVERIFY(dialog.children().indexOf(label) > dialog.children().indexOf(c.plotArea));
    }
    QVERIFY(c.xMin->geometry().top() > white.bottom());
    QVERIFY(c.xMax->geometry().top() > white.bottom());
    QVERIFY(c.yMax->geometry().right() > white.right());
    QVERIFY(c.yMin->geometry().right() > white.right());
    QCOMPARE(c.buildLabel->text().toStdString(), std::string(mode.buildLabel));
}

void SolverDialogTest::textsFitTheirControls_data() { addScreenModeRows(); }

void SolverDialogTest::textsFitTheirControls() {
    QFETCH(QString, id);
    const ScreenMode& mode = *findScreenMode(id.toStdString());
    CSolverDialog dialog(mode);
    CAboutDialog about(mode, nullptr);

    for (QWidget* d : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&about)}) {
        for (QLabel* label : d->findChildren<QLabel*>()) {
            const QFontMetrics fm = label->fontMetrics();
            QVERIFY2(fm.horizontalAdvance(label->text()) <= label->contentsRect().width(), qPrintable(label->text()));
            QVERIFY2(fm.height() <= label->contentsRect().height(), qPrintable(label->text()));
        }
        for (QPushButton* button : d->findChildren<QPushButton*>()) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            QVERIFY2(button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) + 2 * margin <=
                         button->width(),
                     qPrintable(button->text()));
        }
    }
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        QVERIFY(group->fontMetrics().horizontalAdvance(group->title()) < group->width());
        // "Auto" may grow past its template width, but not out of its group.
        if (group->title() == QStringLiteral("Funkcja")) {
            QVERIFY(dialog.controls().autoRun->geometry().right() < group->geometry().right());
        }
    }
}

void SolverDialogTest::workedRowsShowWhole_data() { addScreenModeRows(); }

// The worked example's rows show whole in every build, with no scrolling:
// the widest row fits the list's viewport.
void SolverDialogTest::workedRowsShowWhole() {
    QFETCH(QString, id);
    const ScreenMode& mode = *findScreenMode(id.toStdString());
    CSolverDialog dialog(mode);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    IterationList* list = dialog.controls().iterationList;
    QStringList rows;
    for (const char* row : test::workedExampleRows) rows << QString::fromUtf8(row);
    list->appendRows(rows);
    list->setCurrentRow(static_cast<int>(rows.size()) - 1);
    QCoreApplication::processEvents();

    int widest = 0;
    for (const QString& row : rows) widest = std::max(widest, list->fontMetrics().horizontalAdvance(row));
    QVERIFY2(list->columnWidth(0) <= list->viewport()->width(),
             qPrintable(QStringLiteral("%1: rows %2 px wide (column %3) in a viewport of %4 px, font %5 %6 px")
                            .arg(id)
                            .arg(widest)
                            .arg(list->columnWidth(0))
                            .arg(list->viewport()->width())
                            .arg(list->font().family())
                            .arg(list->font().pixelSize())));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(SolverDialogTest)
#include "solver_dialog_test.moc"
