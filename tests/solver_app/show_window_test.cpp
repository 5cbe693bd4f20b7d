// The presentation window on real widgets, without a display, driven by its
// keys, its wheel and its mouse as a teacher would: it opens from the
// dialog, steps with the list both ways, plays to the end and no further,
// zooms to the bracket and follows it, zooms about the cursor and pans,
// goes full screen and back, remembers its place and saves slides. What it
// draws is checked on its pixels, where the scene it painted puts things.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

#include "box_answerer.h"
#include "comparison.h"
#include "iteration_list.h"
#include "program_settings.h"
#include "show_painter.h"
#include "show_palette.h"
#include "show_window.h"
#include "solver_dialog.h"
#include "typing.h"

using namespace kalmerostin;
using namespace kalmerostin::test;

namespace {

QPointF qt(PointD p) { return {p.x, p.y}; }

// A point a share `t` of the way along a segment.
QPointF along(const SegmentD& s, double t) {
    return {s.from.x + t * (s.to.x - s.from.x), s.from.y + t * (s.to.y - s.from.y)};
}

void sendWheel(QWidget* widget, QPointF at, int notches) {
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class ShowWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheDialogAndFollowsIt();
    void keysStepAndTheListFollowsBothWays();
    void drawsTheStepSetApart();
    void playsToTheLastStepAndPressesNothing();
    void zoomsToTheBracketAndFollowsIt();
    void wheelZoomsAboutTheCursorAndDraggingPans();
    void fullScreenThenEscapeLeavesItThenCloses();
    void remembersItsSizeAndPlace();
    void aPlaceBeyondTheScreenIsBroughtOntoIt();
    void settingsThatCannotBeReadOrLockedHoldNothingUp_data();
    void settingsThatCannotBeReadOrLockedHoldNothingUp();
    void savesSlidesFromItsMenu();
    void scalesItsTextAndRemembersIt();
    void drivesTheRunFromItsKeys();
    void showsTheDialogsMessageInItsPanel();
    void savesAFigureAsShown();
    void savesTheSoundTraceWhereTheLastWent();
    void asksTheFiguresSizeAndScale();
    void aScanIsMarkedAtOnce();
    void comparesMethodsInLockstepByItsKeys();

private:
    // Function `function` on 0 to 5, precision 0.001, "Auto", applied and
    // computed; the solution's box answered.
    void run(int function, int steps);
    ShowWindow* openShow();
    void activate(QWidget* window);
    // What the window shows now, painted afresh.
    QImage picture() const { return show_->grab().toImage(); }
    QColor pixelAt(const QImage& image, QPointF at) const {
        const QPointF device = at * image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(device.x()), static_cast<int>(device.y()));
    }
    const SolverControls& controls() const { return dialog_->controls(); }
    // C, then the comparison's menu item `item` (0: the first method
    // offered) chosen by its keys.
    void chooseComparison(int item);
    // Every panel painted afresh shows step k: its heading and its chords.
    void expectLockstep(int k);
    QString settingsFile() const { return settingsDir_.filePath(QStringLiteral("Kalmerostin/Kalmerostin.conf")); }

    QTemporaryDir settingsDir_;
    QTemporaryDir folder_;
    std::unique_ptr<CSolverDialog> dialog_;
    ShowWindow* show_ = nullptr;
};

void ShowWindowTest::initTestCase() {
    // The user's own settings stay untouched.
    QVERIFY(settingsDir_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
    QVERIFY(QDir(settingsDir_.path()).mkpath(QStringLiteral("Kalmerostin")));
}

void ShowWindowTest::init() {
    QFile::remove(settingsFile());
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    show_ = nullptr;
}

void ShowWindowTest::cleanup() { dialog_.reset(); }

void ShowWindowTest::run(int function, int steps) {
    const SolverControls& c = controls();
    BoxAnswerer closer(dialog_.get());
    c.function->setCurrentIndex(function - 1);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, QStringLiteral("0.001"));
    if (!c.autoRun->isChecked()) QTest::mouseClick(c.autoRun, Qt::LeftButton);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QTest::mouseClick(c.compute, Qt::LeftButton);
    QCOMPARE(c.iterationList->count(), steps);
    // The keys go to the window that has them, as after a click there.
    activate(show_ && show_->isVisible() ? static_cast<QWidget*>(show_) : dialog_.get());
}

void ShowWindowTest::activate(QWidget* window) {
    window->activateWindow();
    // A window of the dialog counts as active with it (isActiveWindow):
    // the keys must go to this one.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

ShowWindow* ShowWindowTest::openShow() {
    QTest::keyClick(controls().start, Qt::Key_F5);
    show_ = dialog_->showWindow();
    if (show_ && QTest::qWaitFor([&] { return QApplication::activeWindow() == show_; })) return show_;
    return nullptr;
}

void ShowWindowTest::opensFromTheDialogAndFollowsIt() {
    run(1, 12);
    QVERIFY(openShow());
    QCOMPARE(show_->windowTitle(), QStringLiteral("Kalmerostin — pokaz"));
    // The row the list shows selected: the last.
    QCOMPARE(show_->shownStep(), 12);
    // The plot's menu leads here too.
    bool inPlotMenu = false;
    for (QAction* a : dialog_->exports().plotMenu()->actions()) inPlotMenu |= a->text() == QStringLiteral("Pokaz...");
    QVERIFY(inPlotMenu);

    // "Od nowa": nothing to show but the hint.
    activate(dialog_.get());
    QTest::keyClick(controls().start, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(show_->shownStep(), 0);
    picture();
    QVERIFY(show_->lastScene().curve.empty());
    QVERIFY(!show_->menu()->actions().isEmpty());

    // A method chosen is named at once; in force after Zatwierdź, the title
    // names it and the run shown is its own.
    dialog_->methodActions()[1]->trigger();
    QVERIFY(show_->statusText().contains(QStringLiteral("wybrano Illinois")));
    run(2, 9);
    QCOMPARE(show_->windowTitle(), QStringLiteral("Kalmerostin — pokaz — Illinois"));
    QCOMPARE(show_->shownStep(), 9);
    picture();
    QCOMPARE(show_->lastScene().chords.size(), std::size_t{9});
    QVERIFY(!show_->statusText().contains(QStringLiteral("wybrano")));

    // F5 with the window open brings it back to the front, as it was.
    activate(dialog_.get());
    QTest::keyClick(controls().start, Qt::Key_F5);
    QCOMPARE(dialog_->showWindow(), show_);
    QTRY_COMPARE(QApplication::activeWindow(), show_);
}

void ShowWindowTest::keysStepAndTheListFollowsBothWays() {
    run(1, 12);
    QVERIFY(openShow());
    IterationList* list = controls().iterationList;
    struct Press {
        Qt::Key key;
        int step;
    };
    const Press presses[] = {{Qt::Key_Home, 0}, {Qt::Key_Right, 1},  {Qt::Key_Right, 2}, {Qt::Key_PageDown, 3},
                             {Qt::Key_Left, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_End, 12},  {Qt::Key_Right, 12},
                             {Qt::Key_Home, 0}, {Qt::Key_Left, 0}};
    for (const Press& p : presses) {
        QTest::keyClick(show_, p.key);
        QCOMPARE(show_->shownStep(), p.step);
        // The list selects the row of the step shown; before the first
        // step it keeps its selection.
        if (p.step >= 1) {
            QCOMPARE(list->currentRow(), p.step - 1);
            QVERIFY(list->isRowSelected(p.step - 1));
        }
    }
    // A row selected in the list is the step shown here.
    list->setCurrentRow(6);
    QCOMPARE(show_->shownStep(), 7);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(show_->shownStep(), 8);
}

// The step's bracket as a band, its chord in the dialog's strong blue,
// the earlier ones lighter, the curve red: where the scene put them.
void ShowWindowTest::drawsTheStepSetApart() {
    run(1, 12);
    QVERIFY(openShow());
    show_->resize(1280, 800);
    // The key to the marks would cover the places looked at; L hides it.
    QVERIFY(show_->showsLegend());
    QTest::keyClick(show_, Qt::Key_L);
    QVERIFY(!show_->showsLegend());
    for (const int k : {3, 5}) {
        show_->showStep(k);
        const QImage image = picture();
        const ShowScene& scene = show_->lastScene();
        QVERIFY(scene.band);
        // The band, low in the plot, right of the bracket's start, where no
        // line passes.
        const DeviceRect plot = scene.transform.device;
        const QColor band = pixelAt(image, QPointF(scene.band->hi - 8, plot.bottom() - 8));
        QCOMPARE(band, showPalette().band);
        const QColor outside = pixelAt(image, QPointF(scene.band->lo - 8, plot.top + 8));
        QCOMPARE(outside, QColor(Qt::white));

        const SceneLine& current = scene.chords.back();
        QCOMPARE(current.emphasis, Emphasis::Current);
        const QColor strong = pixelAt(image, along(current.line, 0.6));
        QVERIFY2(strong.blue() > 200 && strong.red() < 60 && strong.green() < 60, qPrintable(strong.name()));
        const QColor faint = pixelAt(image, along(scene.chords.front().line, 0.6));
        const QColor earlier = showPalette().earlierChord;
        QVERIFY2(std::abs(faint.red() - earlier.red()) < 40 && std::abs(faint.blue() - earlier.blue()) < 40,
                 qPrintable(faint.name()));
        QCOMPARE(scene.chords.size(), static_cast<std::size_t>(k));

        // The curve at its middle sample, red.
        const std::vector<PointD>& curve = scene.curve.front();
        const QColor red = pixelAt(image, qt(curve[curve.size() / 2]));
        QVERIFY2(red.red() > 200 && red.green() < 80 && red.blue() < 80, qPrintable(red.name()));
        // The new point, black on the axis.
        QVERIFY(scene.newPoint);
        QCOMPARE(pixelAt(image, qt(*scene.newPoint)), QColor(Qt::black));
    }
}

void ShowWindowTest::playsToTheLastStepAndPressesNothing() {
    run(1, 12);
    QVERIFY(openShow());
    QCOMPARE(show_->pace(), 1000);
    for (int i = 0; i < 5; ++i) QTest::keyClick(show_, Qt::Key_Minus);
    QCOMPARE(show_->pace(), 2000);
    for (int i = 0; i < 5; ++i) QTest::keyClick(show_, Qt::Key_Plus);
    QCOMPARE(show_->pace(), 250);

    // From the step shown, one a quarter second, to the last, and no further.
    QTest::keyClick(show_, Qt::Key_Home);
    QTest::keyClick(show_, Qt::Key_Right);
    QTest::keyClick(show_, Qt::Key_Space);
    QVERIFY(show_->isPlaying());
    QCOMPARE(show_->shownStep(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(show_->shownStep(), 3, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!show_->isPlaying(), 5000);
    QCOMPARE(show_->shownStep(), 12);
    QTest::qWait(600);
    QCOMPARE(controls().iterationList->count(), 12);
    QCOMPARE(dialog_->state().nextRow, 13);
    QCOMPARE(controls().iterationList->currentRow(), 11);

    // Space at the last step plays from the start; Space again pauses.
    QTest::keyClick(show_, Qt::Key_Space);
    QVERIFY(show_->isPlaying());
    QCOMPARE(show_->shownStep(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(show_->shownStep(), 2, 2000);
    QTest::keyClick(show_, Qt::Key_Space);
    QVERIFY(!show_->isPlaying());
    const int paused = show_->shownStep();
    QTest::qWait(600);
    QCOMPARE(show_->shownStep(), paused);
}

// Z: the bracket with a margin of a quarter of its width on either side,
// kept as the steps go on; Z again leaves the view where it is; 0 shows
// the interval again.
void ShowWindowTest::zoomsToTheBracketAndFollowsIt() {
    dialog_->methodActions()[1]->trigger();  // Illinois: the bracket shrinks from both sides
    run(2, 9);
    QVERIFY(openShow());
    const auto bracketFillsTheMiddle = [&] {
        picture();
        const ShowScene& scene = show_->lastScene();
        const DeviceRect plot = scene.transform.device;
        return scene.band && std::abs(scene.band->lo - (plot.left + plot.width / 6)) < 1e-6 &&
               std::abs(scene.band->hi - (plot.right() - plot.width / 6)) < 1e-6;
    };
    QTest::keyClick(show_, Qt::Key_Home);
    for (int i = 0; i < 3; ++i) QTest::keyClick(show_, Qt::Key_Right);
    picture();
    const Span whole = show_->lastScene().transform.view.x;
    QVERIFY(!bracketFillsTheMiddle());
    QTest::keyClick(show_, Qt::Key_Z);
    QVERIFY(show_->isFollowingBracket());
    QVERIFY(bracketFillsTheMiddle());
    const Span atThree = show_->lastScene().transform.view.x;
    // Chords and markers come from the values for the view: the step's own
    // chord ends where the view puts its values, one end off the curve.
    QCOMPARE(show_->lastScene().chordEnds.size(), std::size_t{2});

    for (int i = 0; i < 5; ++i) QTest::keyClick(show_, Qt::Key_Right);
    QCOMPARE(show_->shownStep(), 8);
    QVERIFY(bracketFillsTheMiddle());
    const Span atEight = show_->lastScene().transform.view.x;
    QVERIFY(atEight.width() < atThree.width() / 10);

    QTest::keyClick(show_, Qt::Key_Z);
    QVERIFY(!show_->isFollowingBracket());
    QCOMPARE(show_->viewState().mode, ViewMode::Free);
    QTest::keyClick(show_, Qt::Key_Left);
    picture();
    QCOMPARE(show_->lastScene().transform.view.x, atEight);

    QTest::keyClick(show_, Qt::Key_0);
    QCOMPARE(show_->viewState().mode, ViewMode::Whole);
    picture();
    QCOMPARE(show_->lastScene().transform.view.x, whole);
}

void ShowWindowTest::wheelZoomsAboutTheCursorAndDraggingPans() {
    run(1, 12);
    QVERIFY(openShow());
    picture();
    const ViewTransform before = show_->lastScene().transform;
    const QPointF at(before.toX(2), before.toY(0));

    // The value under the cursor stays under it; two notches in make the
    // view 0.8 * 0.8 as wide.
    sendWheel(show_, at, 2);
    QCOMPARE(show_->viewState().mode, ViewMode::Free);
    picture();
    const ViewTransform zoomed = show_->lastScene().transform;
    QVERIFY(std::abs(zoomed.xAt(at.x()) - before.xAt(at.x())) < 1e-9);
    QVERIFY(std::abs(zoomed.yAt(at.y()) - before.yAt(at.y())) < 1e-9);
    QVERIFY(std::abs(zoomed.view.x.width() - before.view.x.width() * 0.64) < 1e-9);
    // The status line gives x and f(x) at the cursor.
    sendMouse(show_, QEvent::MouseMove, at, Qt::NoButton);
    QVERIFY2(show_->statusText().startsWith(QStringLiteral("x = 2   f(x) = 0")), qPrintable(show_->statusText()));

    // Dragging by (100, 50) moves the values with the hand.
    sendMouse(show_, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(show_, QEvent::MouseMove, at + QPointF(100, 50), Qt::LeftButton);
    sendMouse(show_, QEvent::MouseButtonRelease, at + QPointF(100, 50), Qt::NoButton);
    picture();
    const ViewTransform panned = show_->lastScene().transform;
    QVERIFY(std::abs(panned.xAt(at.x() + 100) - zoomed.xAt(at.x())) < 1e-9);
    QVERIFY(std::abs(panned.yAt(at.y() + 50) - zoomed.yAt(at.y())) < 1e-9);

    // Out again past where it began: the chords are drawn for the view, so
    // the step's chord is as long on the screen as the view makes it.
    sendWheel(show_, at, -6);
    picture();
    QVERIFY(show_->lastScene().transform.view.x.width() > before.view.x.width());
    QTest::keyClick(show_, Qt::Key_0);
    picture();
    QCOMPARE(show_->lastScene().transform.view, before.view);
}

void ShowWindowTest::fullScreenThenEscapeLeavesItThenCloses() {
    run(1, 12);
    QVERIFY(openShow());
    QTest::keyClick(show_, Qt::Key_F11);
    QTRY_VERIFY(show_->isFullScreen());
    QTest::keyClick(show_, Qt::Key_Escape);
    QTRY_VERIFY(!show_->isFullScreen());
    QVERIFY(show_->isVisible());
    QTest::keyClick(show_, Qt::Key_Escape);
    QTRY_VERIFY(!show_->isVisible());
    // The dialog goes on as it was.
    QVERIFY(dialog_->isVisible());
    QCOMPARE(controls().iterationList->count(), 12);
}

void ShowWindowTest::remembersItsSizeAndPlace() {
    QVERIFY(openShow());
    // A place on the screen, the least size of the window, as the
    // offscreen screen scaled twice has room for it.
    show_->resize(480, 320);
    show_->move(40, 30);
    const QRect placed = show_->geometry();
    show_->close();
    QVERIFY(!show_->isVisible());
    // A new run of the program: the window opens where it was left.
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QVERIFY(openShow());
    QCOMPARE(show_->geometry(), placed);
}

// A place in the settings edited by hand or by another program: 2^31
// pixels each way, far off the screen.
void ShowWindowTest::aPlaceBeyondTheScreenIsBroughtOntoIt() {
    QVERIFY(openShow());
    QByteArray saved = show_->saveGeometry();
    show_->close();
    {
        // What this Qt writes, with every rectangle made huge.
        QDataStream in(saved);
        in.setVersion(QDataStream::Qt_4_0);
        quint32 magic;
        quint16 major, minor;
        QRect frame, normal, geometry;
        qint32 screen, screenWidth;
        quint8 maximized, fullScreen;
        in >> magic >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen >> screenWidth >>
            geometry;
        QVERIFY(in.status() == QDataStream::Ok);
        QByteArray crafted;
        QDataStream out(&crafted, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        const QRect huge(QPoint(0, 0), QSize(2147483647, 2147483647));
        out << magic << major << minor << huge << huge << screen << maximized << fullScreen << screenWidth << huge;
        saved = crafted;
    }
    QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("show/geometry"), saved);
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QVERIFY(openShow());
    const QRect room = show_->screen()->availableGeometry();
    const QRect placed = show_->geometry();
    QVERIFY2(
        room.contains(placed.topLeft()) && placed.width() <= std::max(room.width(), show_->minimumWidth()) &&
            placed.height() <= std::max(room.height(), show_->minimumHeight()),
        qPrintable(
            QStringLiteral("%1x%2+%3+%4").arg(placed.width()).arg(placed.height()).arg(placed.x()).arg(placed.y())));
}

// What stands under the settings' name or their lock's: the window opens
// and closes at once, and the file of theirs is left as it was.
void ShowWindowTest::settingsThatCannotBeReadOrLockedHoldNothingUp_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("the settings a FIFO") << QStringLiteral("fifo");
    QTest::newRow("the lock a FIFO") << QStringLiteral("lock fifo");
    QTest::newRow("the lock a folder") << QStringLiteral("lock folder");
    QTest::newRow("the lock not a lock") << QStringLiteral("lock garbage");
}

void ShowWindowTest::settingsThatCannotBeReadOrLockedHoldNothingUp() {
    QFETCH(QString, what);
    const QString lock = settingsFile() + QStringLiteral(".lock");
    if (what == QLatin1String("fifo")) QCOMPARE(mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    if (what == QLatin1String("lock fifo")) QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    if (what == QLatin1String("lock folder")) QVERIFY(QDir().mkdir(lock));
    if (what == QLatin1String("lock garbage")) {
        QFile garbage(lock);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(5000, '\xa7'));
    }
    QVERIFY(openShow());
    show_->close();
    QVERIFY(!show_->isVisible());
    // Nothing saved in their place.
    QVERIFY(!QFileInfo(settingsFile()).isFile());
    QFile::remove(lock);
    QDir().rmdir(lock);
    QFile::remove(settingsFile());
}

void ShowWindowTest::savesSlidesFromItsMenu() {
    QVERIFY(folder_.isValid());
    QVERIFY(openShow());
    QAction* slides = nullptr;
    QStringList keys;
    for (QAction* a : show_->menu()->actions()) {
        if (withoutMnemonic(a->text()) == QStringLiteral("Zapisz slajdy (PDF)...\tCtrl+S")) slides = a;
        if (!a->isSeparator()) keys << a->text().section(QLatin1Char('\t'), 1);
    }
    QVERIFY(slides);
    // The keys as the keyboard names them, not as Qt's Polish does ("Katalog domowy").
    QCOMPARE(keys, QStringList({QStringLiteral("→"),
                                QStringLiteral("←"),
                                QStringLiteral("Home"),
                                QStringLiteral("End"),
                                QStringLiteral("Spacja"),
                                QStringLiteral("+"),
                                QStringLiteral("-"),
                                QStringLiteral("Z"),
                                QStringLiteral("0"),
                                QStringLiteral("F11"),
                                QStringLiteral("L"),
                                QStringLiteral("Ctrl++"),
                                QStringLiteral("Ctrl+-"),
                                QStringLiteral("Ctrl+0"),
                                QStringLiteral("N"),
                                QStringLiteral("M"),
                                QString(),
                                QString(),
                                QStringLiteral("S"),
                                QStringLiteral("O"),
                                QStringLiteral("P"),
                                QStringLiteral("Enter"),
                                QStringLiteral("Ctrl+S"),
                                QStringLiteral("A"),
                                QStringLiteral("Shift+A"),
                                QStringLiteral("Ctrl+Shift+S"),
                                QStringLiteral("Esc")}));
    QStringList asked;
    show_->setSavePathAsker([&](const QString& caption, const QString&, const QString& filter) {
        asked << caption << filter;
        return folder_.filePath(QStringLiteral("lekcja"));
    });
    // Nothing to save before any step.
    emit show_->menu()->aboutToShow();
    QVERIFY(!slides->isEnabled());

    run(1, 12);
    emit show_->menu()->aboutToShow();
    QVERIFY(slides->isEnabled());
    QTest::keyClick(show_, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked, QStringList({QStringLiteral("Zapisz slajdy"), QStringLiteral("Pliki PDF (*.pdf)")}));
    QFile pdf(folder_.filePath(QStringLiteral("lekcja.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The title page, the overview, one page a step.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2 + 12);
}

namespace {

// The height of the first abscissa's label the window painted.
double tickHeight(const ShowScene& scene) {
    const DeviceRect plot = scene.transform.device;
    for (const SceneText& t : scene.texts) {
        if (t.box.top >= plot.bottom()) return t.box.height;
    }
    return 0;
}

void sendCtrlWheel(QWidget* widget, int notches) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

}  // namespace

// Ctrl+= and Ctrl+wheel make the text larger, Ctrl+− smaller, Ctrl+0
// takes it back; the scale outlives the window, and full screen starts
// at the screen's fit, kept apart from the window's.
void ShowWindowTest::scalesItsTextAndRemembersIt() {
    run(1, 12);
    QVERIFY(openShow());
    show_->resize(1000, 700);
    picture();
    const double plain = tickHeight(show_->lastScene());
    QVERIFY(plain > 0);
    QTest::keyClick(show_, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(show_->scale(), 1.25);
    sendCtrlWheel(show_, 1);
    QCOMPARE(show_->scale(), 1.5);
    QTest::keyClick(show_, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(show_, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(show_->scale(), 2.0);
    picture();
    QVERIFY2(std::abs(tickHeight(show_->lastScene()) / plain - 2) < 0.15, qPrintable(QString::number(plain)));
    // At the ends it stays.
    for (int i = 0; i < 10; ++i) QTest::keyClick(show_, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(show_->scale(), 4.0);
    QTest::keyClick(show_, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(show_->scale(), 3.5);
    // The step keys still step, and Key 0 alone still shows the whole interval.
    QCOMPARE(show_->shownStep(), 12);
    QTest::keyClick(show_, Qt::Key_Left);
    QCOMPARE(show_->shownStep(), 11);

    // A new run of the program: the scale is where it was left.
    show_->close();
    dialog_ = std::make_unique<CSolverDialog>(defaultScreenMode());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QVERIFY(openShow());
    QCOMPARE(show_->scale(), 3.5);

    // Full screen: fitted to the screen, then the reader's own choice there.
    QTest::keyClick(show_, Qt::Key_F11);
    QTRY_VERIFY(show_->isFullScreen());
    QTRY_COMPARE(show_->scale(), fittedShowScale(show_->size()));
    QTest::keyClick(show_, Qt::Key_Minus, Qt::ControlModifier);
    const double chosen = show_->scale();
    QVERIFY(chosen < fittedShowScale(show_->size()));
    QTest::keyClick(show_, Qt::Key_Escape);
    QTRY_VERIFY(!show_->isFullScreen());
    QCOMPARE(show_->scale(), 3.5);
    QTest::keyClick(show_, Qt::Key_F11);
    QTRY_VERIFY(show_->isFullScreen());
    QTRY_COMPARE(show_->scale(), chosen);
    QTest::keyClick(show_, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(show_->scale(), fittedShowScale(show_->size()));
    QTest::keyClick(show_, Qt::Key_Escape);
    QTRY_VERIFY(!show_->isFullScreen());
    QTest::keyClick(show_, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(show_->scale(), 1.0);
}

// With "Auto" clear the teacher steps the run from here: N presses Licz, M takes the next method at the next Zatwierdź,
// Right at the last step says how to go on.
void ShowWindowTest::drivesTheRunFromItsKeys() {
    const SolverControls& c = controls();
    c.function->setCurrentIndex(0);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, QStringLiteral("0.001"));
    QVERIFY(!c.autoRun->isChecked());
    QTest::mouseClick(c.apply, Qt::LeftButton);
    QVERIFY(openShow());
    QCOMPARE(show_->shownStep(), 0);
    QTest::keyClick(show_, Qt::Key_N);
    QCOMPARE(c.iterationList->count(), 1);
    QCOMPARE(show_->shownStep(), 1);
    QTest::keyClick(show_, Qt::Key_N);
    QTest::keyClick(show_, Qt::Key_N);
    QCOMPARE(c.iterationList->count(), 3);
    QCOMPARE(show_->shownStep(), 3);
    QCOMPARE(QApplication::activeWindow(), show_);

    QTest::keyClick(show_, Qt::Key_Right);
    QCOMPARE(show_->shownStep(), 3);
    QVERIFY2(show_->statusText().contains(QStringLiteral("N liczy następny")), qPrintable(show_->statusText()));
    // A passing note was worded in the language of its moment: a switch of
    // language drops it rather than leave it in the other language.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(show_, &languageChange);
    QVERIFY2(!show_->statusText().contains(QStringLiteral("N liczy następny")), qPrintable(show_->statusText()));
    QTest::keyClick(show_, Qt::Key_Right);
    QVERIFY(show_->statusText().contains(QStringLiteral("N liczy następny")));
    QTest::keyClick(show_, Qt::Key_Left);
    QVERIFY(!show_->statusText().contains(QStringLiteral("N liczy następny")));

    QTest::keyClick(show_, Qt::Key_M);
    QCOMPARE(dialog_->state().chosenMethod, Method::Illinois);
    QCOMPARE(dialog_->state().method, Method::RegulaFalsi);
    QVERIFY2(show_->statusText().contains(QStringLiteral("od następnego „Zatwierdź”")),
             qPrintable(show_->statusText()));
    // Round all the methods, back to the plain one.
    for (std::size_t i = 1; i < allMethods.size(); ++i) QTest::keyClick(show_, Qt::Key_M);
    QCOMPARE(dialog_->state().chosenMethod, Method::RegulaFalsi);
}

// The dialog's box is shown in the panel too while it is open, with the
// step's metrics known by then, and N there answers it instead of pressing
// again.
void ShowWindowTest::showsTheDialogsMessageInItsPanel() {
    QVERIFY(openShow());
    const SolverControls& c = controls();
    c.function->setCurrentIndex(0);
    typeInto(c.start, QStringLiteral("0"));
    typeInto(c.end, QStringLiteral("5"));
    typeInto(c.precision, QStringLiteral("0.001"));
    QTest::mouseClick(c.autoRun, Qt::LeftButton);
    QTest::mouseClick(c.apply, Qt::LeftButton);
    activate(show_);
    QString boxText;
    QStringList panel;
    bool answered = true;
    QTimer::singleShot(50, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxText = box->text();
        show_->repaint();
        for (const SceneText& t : show_->lastScene().texts) panel << QString::fromStdString(t.text);
        // The box has the keyboard here, where no window manager hands
        // it to the window clicked: the key's action itself.
        show_->requestCompute();
        if (QApplication::activeModalWidget() == box) {
            answered = false;
            box->accept();
        }
    });
    QTest::keyClick(show_, Qt::Key_N);
    QVERIFY(!boxText.isEmpty());
    const QString said = panel.join(QLatin1Char(' '));
    QVERIFY2(said.contains(boxText.split(QLatin1Char(' ')).first()), qPrintable(said));
    // The step's metrics known by then: its length and the stop test it meets.
    QVERIFY2(said.contains(QStringLiteral("spełnia po raz pierwszy")), qPrintable(said));
    // The box answered, nothing pressed again.
    QVERIFY(answered);
    QCOMPARE(c.iterationList->count(), 12);
    QCOMPARE(show_->shownStep(), 12);
}

// "Zapisz rysunek...": the page as the window shows it, as PNG, SVG or PDF
// by the name's suffix, the step's numbers kept as text in the SVG.
void ShowWindowTest::savesAFigureAsShown() {
    QVERIFY(folder_.isValid());
    run(1, 12);
    QVERIFY(openShow());
    show_->resize(900, 600);
    show_->showStep(5);
    QString name;
    show_->setSavePathAsker([&](const QString&, const QString&, const QString&) { return folder_.filePath(name); });
    // The window's size and scale, as the dialog "Rysunek" first offers.
    show_->setFigureOptionsAsker([](const FigureOptions&) { return FigureOptions{}; });
    name = QStringLiteral("krok.png");
    QTest::keyClick(show_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage png(folder_.filePath(name));
    QCOMPARE(png.size(), show_->size());
    name = QStringLiteral("krok.svg");
    QTest::keyClick(show_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile svg(folder_.filePath(name));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray vectors = svg.readAll();
    QVERIFY(vectors.startsWith("<?xml"));
    QVERIFY(vectors.contains("krok 5 z 12"));
    name = QStringLiteral("krok.pdf");
    QTest::keyClick(show_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile pdf(folder_.filePath(name));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
}

// Shift+A: the trace as a WAV file; the next save offers the folder the
// last one went to, as the slides and the figure do.
void ShowWindowTest::savesTheSoundTraceWhereTheLastWent() {
    QVERIFY(folder_.isValid());
    run(1, 12);
    QVERIFY(openShow());
    QStringList suggested;
    show_->setSavePathAsker([&](const QString&, const QString& path, const QString&) {
        suggested << path;
        return folder_.filePath(QStringLiteral("lekcja%1").arg(suggested.size()));
    });
    QTest::keyClick(show_, Qt::Key_A, Qt::ShiftModifier);
    QFile wav(folder_.filePath(QStringLiteral("lekcja1.wav")));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QVERIFY(wav.readAll().startsWith("RIFF"));
    QTest::keyClick(show_, Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(suggested, QStringList({QStringLiteral("kalmerostin-wykres.wav"),
                                     QDir(folder_.path()).filePath(QStringLiteral("kalmerostin-wykres.wav"))}));
}

namespace {

// The largest font-size of an SVG's texts: the figure's text scale.
double largestFontSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    double largest = 0;
    static const QRegularExpression size(QStringLiteral("font-size=\"([0-9.]+)\""));
    for (auto it = size.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
        largest = std::max(largest, it.next().captured(1).toDouble());
    }
    return largest;
}

}  // namespace

// "Zapisz rysunek..." asks the figure's size and scale first, in the dialog
// "Rysunek": a screen's size, a typed one (refused with the reason where it
// cannot be drawn, the dialog kept open to mend it), the window's scale or
// another. The choice is offered again next time; Cancel saves nothing.
void ShowWindowTest::asksTheFiguresSizeAndScale() {
    QVERIFY(folder_.isValid());
    run(1, 12);
    QVERIFY(openShow());
    show_->resize(900, 600);
    QString name;
    int asked = 0;
    show_->setSavePathAsker([&](const QString&, const QString&, const QString&) {
        ++asked;
        return folder_.filePath(name);
    });
    // Answers the dialog with `answer`, from inside its own event loop.
    const auto figure = [&](const std::function<void(FigureOptionsDialog*)>& answer) {
        // The window has the keyboard again once the last dialog closed.
        activate(show_);
        bool answered = false;
        QTimer::singleShot(0, show_, [&] {
            auto* dialog = qobject_cast<FigureOptionsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            answered = true;
            answer(dialog);
        });
        QTest::keyClick(show_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answered);
    };
    const auto ok = [](QDialog* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };

    name = QStringLiteral("hd.svg");
    figure([&](FigureOptionsDialog* d) {
        // The window's size and scale first; every control named.
        QCOMPARE(d->sizeBox()->currentIndex(), 0);
        QVERIFY(d->sizeBox()->currentText().contains(QStringLiteral("900x600")));
        QVERIFY(!d->typedSize()->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(d->sizeBox()), static_cast<QWidget*>(d->typedSize()),
                           static_cast<QWidget*>(d->scaleBox())}) {
            QVERIFY(!w->accessibleName().isEmpty());
        }
        d->sizeBox()->setCurrentIndex(1);
        d->scaleBox()->setCurrentIndex(d->scaleBox()->findText(QStringLiteral("200 %")));
        ok(d);
    });
    QCOMPARE(asked, 1);
    QVERIFY(QFileInfo(folder_.filePath(name)).isFile());
    const double doubled = largestFontSize(folder_.filePath(name));
    name = QStringLiteral("hd-window-scale.svg");
    figure([&](FigureOptionsDialog* d) {
        d->scaleBox()->setCurrentIndex(0);
        ok(d);
    });
    // At the window's 100 %, the same texts half as large.
    QVERIFY2(std::abs(largestFontSize(folder_.filePath(name)) * 2 - doubled) <= 2,
             qPrintable(
                 QStringLiteral("%1 at 200 %, %2 at 100 %").arg(doubled).arg(largestFontSize(folder_.filePath(name)))));
    // A 4K figure of the window at its scale: the view as shown in more
    // pixels, its text as large against the figure as against the window.
    name = QStringLiteral("window.svg");
    figure([&](FigureOptionsDialog* d) {
        d->sizeBox()->setCurrentIndex(0);
        ok(d);
    });
    const double shown = largestFontSize(folder_.filePath(name));
    name = QStringLiteral("uhd.svg");
    figure([&](FigureOptionsDialog* d) {
        d->sizeBox()->setCurrentIndex(3);
        ok(d);
    });
    const double grown = std::min(3840.0 / 900, 2160.0 / 600);
    QVERIFY2(std::abs(largestFontSize(folder_.filePath(name)) / shown / grown - 1) < 0.05,
             qPrintable(QStringLiteral("%1 in the window's figure, %2 in 4K")
                            .arg(shown)
                            .arg(largestFontSize(folder_.filePath(name)))));
    name = QStringLiteral("hd.png");
    figure([&](FigureOptionsDialog* d) {
        d->sizeBox()->setCurrentIndex(1);
        ok(d);
    });
    QCOMPARE(QImage(folder_.filePath(name)).size(), QSize(1280, 720));
    QCOMPARE(readSetting(QStringLiteral("show/figureSize")).toString(), QStringLiteral("1280x720"));

    // A typed size beyond the bounds: the reason, and the text to mend.
    name = QStringLiteral("typed.png");
    QString said;
    figure([&](FigureOptionsDialog* d) {
        QCOMPARE(d->sizeBox()->currentIndex(), 1);  // remembered
        d->sizeBox()->setCurrentIndex(4);
        QVERIFY(d->typedSize()->isEnabled());
        typeInto(d->typedSize(), QStringLiteral("10x10"));
        QTimer::singleShot(0, d, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            said = box->text();
            box->accept();
        });
        ok(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->typedSize()->selectedText(), QStringLiteral("10x10"));
        typeInto(d->typedSize(), QStringLiteral("1600 x 900"));
        ok(d);
    });
    QVERIFY2(said.contains(QStringLiteral("10x10")) && said.contains(QStringLiteral("16")) &&
                 said.contains(QStringLiteral("7680")),
             qPrintable(said));
    QCOMPARE(QImage(folder_.filePath(name)).size(), QSize(1600, 900));

    // Cancelled: no file asked for, nothing written.
    const int before = asked;
    figure([](FigureOptionsDialog* d) { d->reject(); });
    QCOMPARE(asked, before);
}

// The window follows the session, not the dialog's presses: a scan of the
// plotted interval is marked without anything else repainting it.
void ShowWindowTest::aScanIsMarkedAtOnce() {
    run(1, 12);
    QVERIFY(openShow());
    picture();
    QVERIFY(show_->lastScene().marks.empty());
    dialog_->scanForZeros();
    QTRY_COMPARE(show_->lastScene().marks.size(), std::size_t{1});
}

void ShowWindowTest::chooseComparison(int item) {
    bool chosen = false;
    QTimer::singleShot(0, show_, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        for (int i = 0; i <= item; ++i) QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        chosen = true;
    });
    QTest::keyClick(show_, Qt::Key_C);
    QVERIFY(chosen);
    activate(show_);
}

void ShowWindowTest::expectLockstep(int k) {
    QCOMPARE(show_->shownStep(), k);
    picture();
    const std::vector<RunView> runs = show_->panelRuns();
    const std::vector<ShowScene>& scenes = show_->lastScenes();
    QCOMPARE(scenes.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunView& run = runs[i];
        const int step = std::min(k, run.stepCount());
        const std::string finished = finishedCaption(run, k);
        const std::string heading = finished.empty() ? stepCaption(run, step) : finished;
        const auto& texts = scenes[i].texts;
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const SceneText& t) { return t.text == heading; }),
                 (std::string(methodLabel(run.method)) + ": no \"" + heading + "\"").c_str());
        // An open method's lines run from points that may lie beyond the
        // view, the secant's and Steffensen's two a step.
        const int chords = static_cast<int>(scenes[i].chords.size());
        if (isOpen(run.method)) {
            QVERIFY(chords <= 2 * step);
        } else if (run.method != Method::Bisection) {
            QCOMPARE(chords, step);
        }
        // A step that found no point (an open method's last) marks none.
        const bool found = step > 0 && std::isfinite(run.steps[static_cast<std::size_t>(step - 1)].x);
        QCOMPARE(scenes[i].newPoint.has_value(), found);
    }
}

void ShowWindowTest::comparesMethodsInLockstepByItsKeys() {
    run(1, 12);
    QVERIFY(openShow());
    show_->resize(1200, 700);
    QVERIFY(!show_->compareMenu()->accessibleName().isEmpty());

    // S and O say what they need before there is anything to compare.
    QTest::keyClick(show_, Qt::Key_S);
    QVERIFY(!show_->sharesView());
    QVERIFY(show_->statusText().contains(QStringLiteral("C: porównaj")));

    chooseComparison(0);
    QCOMPARE(show_->comparedMethods(), std::vector<Method>{Method::Illinois});
    QVERIFY(show_->windowTitle().endsWith(QStringLiteral("porównanie")));
    const std::vector<RunView> runs = show_->panelRuns();
    QCOMPARE(runs.size(), std::size_t{2});
    QCOMPARE(runs[0].method, Method::RegulaFalsi);
    QCOMPARE(runs[1].method, Method::Illinois);
    const int shorter = runs[1].stepCount();
    QVERIFY(shorter > 1 && shorter < 12);
    QCOMPARE(show_->shownStep(), 12);
    expectLockstep(12);

    struct Press {
        Qt::Key key;
        int step;
    };
    const Press presses[] = {{Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
                             {Qt::Key_End, 12}, {Qt::Key_Left, 11}, {Qt::Key_Right, 12}};
    for (const Press& p : presses) {
        QTest::keyClick(show_, p.key);
        expectLockstep(p.step);
    }
    // The list follows the dialog's own run, both ways.
    QCOMPARE(controls().iterationList->currentRow(), 11);
    controls().iterationList->setCurrentRow(shorter - 1);
    expectLockstep(shorter);
    QVERIFY(show_->comparisonText().startsWith(QStringLiteral("krok %1: Regula falsi |x−x*| = ").arg(shorter)));

    // Played, every panel goes on to the longest run's end and no further.
    QTest::keyClick(show_, Qt::Key_Home);
    for (int i = 0; i < 3; ++i) QTest::keyClick(show_, Qt::Key_Plus);
    QTest::keyClick(show_, Qt::Key_Space);
    QVERIFY(show_->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!show_->isPlaying(), 10000);
    expectLockstep(12);
    QVERIFY(show_->comparisonText().endsWith(QStringLiteral("(zakończono w kroku %1)").arg(shorter)));

    // Following the bracket: each panel its own, or with S one for both.
    QTest::keyClick(show_, Qt::Key_Z);
    // By its last step the repair has freed the end the plain method keeps.
    show_->showStep(shorter);
    picture();
    const auto xView = [&](std::size_t i) { return show_->lastScenes()[i].transform.view.x; };
    QVERIFY(xView(0) != xView(1));
    QTest::keyClick(show_, Qt::Key_S);
    QVERIFY(show_->sharesView());
    picture();
    QCOMPARE(xView(0), xView(1));
    expectLockstep(shorter);

    // O: both runs over one plot; again, side by side.
    QTest::keyClick(show_, Qt::Key_O);
    QVERIFY(show_->isOverlaid());
    picture();
    QCOMPARE(show_->lastScenes().size(), std::size_t{1});
    QTest::keyClick(show_, Qt::Key_O);
    QVERIFY(!show_->isOverlaid());

    // Every method at once: a panel each, still in lockstep. The menu
    // lists the others, then all of them, then none.
    const int others = static_cast<int>(allMethods.size()) - 1;
    chooseComparison(others);
    QCOMPARE(show_->panelRuns().size(), allMethods.size());
    for (const int k : {0, 7, 12}) {
        show_->showStep(k);
        expectLockstep(k);
    }
    QTest::keyClick(show_, Qt::Key_End);
    expectLockstep(longestRun(show_->panelRuns()));

    // And none: the dialog's run alone, its own steps again.
    chooseComparison(others + 1);
    QVERIFY(!show_->isComparing());
    QCOMPARE(show_->shownStep(), 12);
    picture();
    QCOMPARE(show_->lastScenes().size(), std::size_t{1});
}

QTEST_MAIN(ShowWindowTest)
#include "show_window_test.moc"
