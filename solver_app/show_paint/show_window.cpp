#include "show_window.h"

#include <QCoreApplication>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

#include "accessible_chart.h"
#include "audio_trace.h"
#include "c_format.h"
#include "comparison_painter.h"
#include "desktop_font.h"
#include "program_settings.h"
#include "run_description.h"
#include "save_as.h"
#include "save_file.h"
#include "show_figure.h"
#include "show_painter.h"
#include "show_palette.h"
#include "single.h"
#include "slides.h"
#include "solver_session.h"
#include "trace_player.h"
#include "window_look.h"

namespace kalmerostin {

namespace {

// Keys of the program's own settings (program_settings.h), beside the
// remembered expressions.
const QString geometryKey = QStringLiteral("show/geometry");
const QString scaleKey = QStringLiteral("show/scale");
const QString fullScreenScaleKey = QStringLiteral("show/fullScreenScale");
const QString legendKey = QStringLiteral("show/legend");
const QString figureSizeKey = QStringLiteral("show/figureSize");
const QString figureTypedKey = QStringLiteral("show/figureTypedSize");
const QString figureScaleKey = QStringLiteral("show/figureScale");

// The size names as the settings keep them, in FigureOptions::Size's order.
constexpr std::array<const char*, 5> figureSizeNames = {"window", "1280x720", "1920x1080", "3840x2160", "typed"};

// The last figure's choice; what the settings hold beyond what can be
// chosen is left for the window's size and scale.
FigureOptions rememberedFigureOptions() {
    FigureOptions o;
    const QString size = readSetting(figureSizeKey).toString();
    for (std::size_t i = 0; i < figureSizeNames.size(); ++i) {
        if (size == QLatin1String(figureSizeNames[i])) o.size = static_cast<FigureOptions::Size>(i);
    }
    if (const auto typed = parseFigureSize(readSetting(figureTypedKey).toString().toStdString())) o.typed = *typed;
    const double scale = readSetting(figureScaleKey, 0.0).toDouble();
    if (std::find(FigureOptionsDialog::scales.begin(), FigureOptionsDialog::scales.end(), scale) !=
        FigureOptionsDialog::scales.end()) {
        o.scale = scale;
    }
    return o;
}

void rememberFigureOptions(const FigureOptions& o) {
    writeSetting(figureSizeKey, QLatin1String(figureSizeNames[static_cast<std::size_t>(o.size)]));
    writeSetting(figureTypedKey, QStringLiteral("%1x%2").arg(o.typed.width()).arg(o.typed.height()));
    writeSetting(figureScaleKey, o.scale);
}

// The scales Ctrl+= and Ctrl+− step through.
constexpr std::array<double, 9> scaleSteps = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};

// The place the window was left in, if the settings can be read without
// waiting on them. A window's place is not worth a box: a note on the
// standard error.
QByteArray rememberedGeometry() { return readSetting(geometryKey, {}).toByteArray(); }

// `window` brought onto the screen it stands on (else the dialog's),
// whatever the settings claimed: no larger than the screen's room, unless
// that is below the window's least size, and its corner on it.
void fitToScreen(QWidget& window, const QScreen& fallback) {
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().topLeft());
    const QRect room = (screen ? screen : &fallback)->availableGeometry();
    QRect placed = window.geometry();
    placed.setSize(placed.size().boundedTo(room.size()).expandedTo(window.minimumSize()));
    if (!room.contains(placed.topLeft())) {
        placed.moveTopLeft(
            {std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())),
             std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height()))});
    }
    if (placed != window.geometry()) window.setGeometry(placed);
}

// One notch of the wheel zooms in by this much; the other way, out.
constexpr double notchZoom = 0.8;

QString paceText(int milliseconds) {
    return QCoreApplication::translate("kalmerostin::ShowWindow", "%1 s na krok")
        .arg(QLocale::c().toString(milliseconds / 1000.0));
}

// What tells a new run from the same one going on: its function, interval
// and method.
std::string runKey(const RunView& run) {
    return run.functionLabel + '\n' + formatShortest(run.start) + '\n' + formatShortest(run.end) + '\n' +
           std::string(methodId(run.method)) + (run.plotted ? "" : "\nnone");
}

}  // namespace

QString ShowWindow::keyText(const QKeySequence& key) {
    QString text = key.toString(QKeySequence::PortableText);
    if (text == QLatin1String("Right")) return QStringLiteral("→");
    if (text == QLatin1String("Left")) return QStringLiteral("←");
    if (text == QLatin1String("Space")) return tr("Spacja");
    if (text == QLatin1String("Return")) return QStringLiteral("Enter");
    return text;
}

ShowWindow::ShowWindow(const Session& session, QWidget& dialog) : QWidget(nullptr, Qt::Window), session_(session) {
    markAsChart(*this);
    texts_.add([this] { setAccessibleName(tr("Wykres — pokaz")); });
    // The whole window is painted on every update.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(480, 320);
    askSavePath_ = fileDialogAsker(*this);
    askFigureOptions_ = [this](const FigureOptions& initial) -> std::optional<FigureOptions> {
        FigureOptionsDialog dialog(initial, size(), scale_, this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.options();
    };
    player_.setInterval(pace());
    connect(&player_, &QTimer::timeout, this, &ShowWindow::playNext);

    // The window's menu; each item's key works anywhere in the window.
    menu_ = new QMenu(this);
    // A step gone to by a key is read out; one the player shows is not.
    addKeyedAction(QT_TR_NOOP("&Następny krok"), {Qt::Key_Right, Qt::Key_PageDown}, [this] {
        nextStep();
        announceChartStep(*this);
    });
    addKeyedAction(QT_TR_NOOP("&Poprzedni krok"), {Qt::Key_Left, Qt::Key_PageUp}, [this] {
        previousStep();
        announceChartStep(*this);
    });
    addKeyedAction(QT_TR_NOOP("Przedział przed &krokami"), {Qt::Key_Home}, [this] {
        showStep(0);
        announceChartStep(*this);
    });
    addKeyedAction(QT_TR_NOOP("&Ostatni krok"), {Qt::Key_End}, [this] {
        showStep(lastStep());
        announceChartStep(*this);
    });
    menu_->addSeparator();
    addKeyedAction(QT_TR_NOOP("Odtwarzaj / &wstrzymaj"), {Qt::Key_Space}, [this] { togglePlay(); });
    addKeyedAction(QT_TR_NOOP("&Szybciej"), {Qt::Key_Plus, Qt::Key_Equal, Qt::KeypadModifier | Qt::Key_Plus},
                   [this] { faster(); });
    addKeyedAction(QT_TR_NOOP("Wo&lniej"), {Qt::Key_Minus, Qt::KeypadModifier | Qt::Key_Minus}, [this] { slower(); });
    menu_->addSeparator();
    follow_ =
        addKeyedAction(QT_TR_NOOP("Przybliż i śle&dź przedział kroku"), {Qt::Key_Z}, [this] { toggleFollowBracket(); });
    follow_->setCheckable(true);
    addKeyedAction(QT_TR_NOOP("&Cały przedział"), {Qt::Key_0, Qt::KeypadModifier | Qt::Key_0}, [this] { showWhole(); });
    fullScreen_ = addKeyedAction(QT_TR_NOOP("Pełny &ekran"), {Qt::Key_F11}, [this] { toggleFullScreen(); });
    fullScreen_->setCheckable(true);
    addKeyedAction(QT_TR_NOOP("&Legenda"), {Qt::Key_L}, [this] { toggleLegend(); });
    menu_->addSeparator();
    addKeyedAction(QT_TR_NOOP("Większy &tekst"),
                   {QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus}, [this] { zoomText(1); });
    addKeyedAction(QT_TR_NOOP("Mniejszy te&kst"), {QKeySequence::ZoomOut, Qt::CTRL | Qt::Key_Minus},
                   [this] { zoomText(-1); });
    addKeyedAction(QT_TR_NOOP("Tekst &100 %"), {Qt::CTRL | Qt::Key_0}, [this] { zoomText(0); });
    menu_->addSeparator();
    // N alone: Enter is the exercise's Licz, and nothing outside it.
    addKeyedAction(QT_TR_NOOP("Licz &następny krok (Licz)"), {Qt::Key_N}, [this] { requestCompute(); });
    addKeyedAction(QT_TR_NOOP("Następna &metoda"), {Qt::Key_M}, [this] { requestNextMethod(); });
    // One scheme for every window: the choice here is theirs too.
    useRememberedScheme();
    look_ = new WindowLook(*this, [this] { update(); });
    highContrast_ = look_->highContrastAction();
    menu_->addAction(highContrast_);
    menu_->addSeparator();
    compareMenu_ = new QMenu(this);
    texts_.add([this] {
        compareMenu_->setTitle(tr("Porównaj &z..."));
        compareMenu_->setAccessibleName(tr("Porównaj z"));
    });
    connect(compareMenu_, &QMenu::aboutToShow, this, [this] { fillCompareMenu(); });
    menu_->addMenu(compareMenu_);
    {
        // C opens the same choice where the teacher stands: the window's middle.
        auto* choose = new QAction(this);
        texts_.add([choose] { choose->setText(tr("Porównaj z...")); });
        choose->setShortcut(Qt::Key_C);
        choose->setShortcutContext(Qt::WindowShortcut);
        connect(choose, &QAction::triggered, this, [this] { chooseComparison(); });
        addAction(choose);
    }
    shared_ = addKeyedAction(QT_TR_NOOP("&Wspólny widok paneli"), {Qt::Key_S}, [this] { toggleSharedView(); });
    shared_->setCheckable(true);
    overlayAction_ =
        addKeyedAction(QT_TR_NOOP("Oba przebiegi na &jednym wykresie"), {Qt::Key_O}, [this] { toggleOverlay(); });
    overlayAction_->setCheckable(true);
    menu_->addSeparator();
    exerciseAction_ = addKeyedAction(QT_TR_NOOP("Ćwiczenie: p&rognoza kliknięciem"), {Qt::Key_P},
                                     [this] { emit exerciseToggled(exerciseAction_->isChecked()); });
    exerciseAction_->setCheckable(true);
    compute_ = addKeyedAction(QT_TR_NOOP("L&icz"), {Qt::Key_Return, Qt::Key_Enter}, [this] { emit computeAsked(); });
    compute_->setEnabled(false);
    menu_->addSeparator();
    slides_ = addKeyedAction(QT_TR_NOOP("&Zapisz slajdy (PDF)..."), {QKeySequence::Save}, [this] { saveSlides(); });
    addKeyedAction(QT_TR_NOOP("&Odsłuchaj ślad dźwiękowy"), {Qt::Key_A}, [this] { toggleSound(); });
    addKeyedAction(QT_TR_NOOP("Zapisz ślad dźwiękowy (W&AV)..."), {Qt::SHIFT | Qt::Key_A}, [this] { saveAudio(); });
    addKeyedAction(QT_TR_NOOP("Zapisz &rysunek..."), {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, [this] { saveFigure(); });
    menu_->addSeparator();
    addKeyedAction(QT_TR_NOOP("Za&mknij"), {Qt::Key_Escape}, [this] { leave(); });
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        follow_->setChecked(isFollowingBracket());
        fullScreen_->setChecked(isFullScreen());
        slides_->setEnabled(lastStep() > 0);
        shared_->setChecked(sharedView_);
        shared_->setEnabled(isComparing());
        overlayAction_->setChecked(overlay_);
        overlayAction_->setEnabled(isComparing());
        exerciseAction_->setChecked(exercise_.on());
    });

    scale_ = std::clamp(readSetting(scaleKey, 1.0).toDouble(), minShowScale, maxShowScale);
    if (const QVariant full = readSetting(fullScreenScaleKey); full.isValid()) {
        fullScreenScale_ = std::clamp(full.toDouble(), minShowScale, maxShowScale);
    }
    legend_ = readSetting(legendKey, true).toBool();

    // Where the user left it last time, else most of the screen.
    if (!restoreGeometry(rememberedGeometry())) {
        const QRect screen = dialog.screen()->availableGeometry();
        resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
        move(screen.center() - rect().center());
    } else {
        fitToScreen(*this, *dialog.screen());
    }
    refresh();
    // Every change shows: the run, the method chosen, the scan's marks.
    subscription_ = session_.subscribe([this](Changes) { refresh(); });
}

ShowWindow::~ShowWindow() {
    // The dialog ends with the window still open.
    if (isVisible()) rememberGeometry();
    // The steps are worded from the session and this window's members.
    setChartSteps(*this, 0, {});
}

QAction* ShowWindow::addKeyedAction(const char* text, const QList<QKeySequence>& keys,
                                    const std::function<void()>& act) {
    auto* action = new QAction(this);
    // The key as a person reads it on the keyboard, not Qt's translated
    // name of it ("Katalog domowy" for Home).
    texts_.add([action, text, key = keys.value(0)] { action->setText(tr(text) + QLatin1Char('\t') + keyText(key)); });
    // A key twice in one action (the platform's zoom key and ours) would
    // be ambiguous, and neither would act.
    QList<QKeySequence> distinct;
    for (const QKeySequence& k : keys) {
        if (!k.isEmpty() && !distinct.contains(k)) distinct.append(k);
    }
    action->setShortcuts(distinct);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, act);
    addAction(action);
    menu_->addAction(action);
    return action;
}

std::vector<RunView> ShowWindow::panelRuns() const {
    std::vector<RunView> runs = comparedRunViews(session_, comparison_, compared_);
    // The exercise is the dialog's run's alone.
    runs.front().exercise = exercise_;
    return runs;
}

int ShowWindow::lastStep() const { return longestRun(panelRuns()); }

void ShowWindow::compareWith(std::vector<Method> methods) {
    const Method own = session_.state().method;
    std::erase(methods, own);
    compared_ = std::move(methods);
    if (!isComparing()) {
        comparison_.clear();
        overlay_ = false;
    }
    panelFirst_ = 0;
    refresh();
}

void ShowWindow::fillCompareMenu() {
    compareMenu_->clear();
    const Method own = session_.state().method;
    for (const Method m : allMethods) {
        if (m == own) continue;
        QAction* a =
            compareMenu_->addAction(QString::fromStdString(methodName(m)), this, [this, m] { compareWith({m}); });
        a->setCheckable(true);
        a->setChecked(compared_.size() == 1 && compared_.front() == m);
    }
    std::vector<Method> others;
    for (const Method m : allMethods) {
        if (m != own) others.push_back(m);
    }
    QAction* all =
        compareMenu_->addAction(tr("&Wszystkie metody (siatka paneli)"), this, [this, others] { compareWith(others); });
    all->setCheckable(true);
    all->setChecked(compared_.size() > 1);
    compareMenu_->addSeparator();
    QAction* none = compareMenu_->addAction(tr("&Bez porównania"), this, [this] { compareWith({}); });
    none->setEnabled(isComparing());
}

void ShowWindow::chooseComparison() { compareMenu_->exec(mapToGlobal(rect().center())); }

void ShowWindow::toggleSharedView() {
    if (!isComparing()) {
        hint(tr("C: porównaj z inną metodą; S dzieli wtedy jeden widok między panele"));
        return;
    }
    sharedView_ = !sharedView_;
    update();
}

void ShowWindow::toggleOverlay() {
    if (!isComparing()) {
        hint(tr("C: porównaj z inną metodą; O rysuje wtedy oba przebiegi na jednym wykresie"));
        return;
    }
    overlay_ = !overlay_;
    update();
}

QString ShowWindow::comparisonText() const {
    if (!isComparing()) return {};
    const std::vector<RunView> runs = panelRuns();
    return QString::fromStdString(comparisonStatus(runs, shown_));
}

void ShowWindow::refresh() {
    const RunView run = runView(session_);
    if (const std::string key = runKey(run); key != runKey_) {
        // Another run: a view zoomed for the last one would show nothing
        // of it. Following the bracket goes on following.
        runKey_ = key;
        if (view_.mode == ViewMode::Free) view_.mode = ViewMode::Whole;
    }
    const int last = lastStep();
    if (shown_ > last) shown_ = last;
    if (last == 0) player_.stop();
    updateTitle();
    // One child for the interval before the steps and one per step.
    setChartSteps(*this, last + 1, [this](int index) { return describeStep(index); });
    describe();
    update();
}

RunSummary ShowWindow::summary(int step) const {
    const RunView run = runView(session_);
    return {run.plotted ? run.functionLabel : std::string(),
            run.start,
            run.end,
            session_.state().appliedPrecision,
            run.steps,
            step,
            session_.noAnswer() ? &*session_.noAnswer() : nullptr};
}

QString ShowWindow::describeStep(int step) const {
    return QString::fromStdString(kalmerostin::describeStep(summary(step), qtTranslated));
}

void ShowWindow::describe() {
    describeChart(*this, QString::fromStdString(describeRun(summary(shown_), qtTranslated)));
    setChartStep(*this, shown_);
}

void ShowWindow::updateTitle() {
    const Method method = session_.state().method;
    QString title = tr("Kalmerostin — pokaz");
    if (method != Method::RegulaFalsi) title += QStringLiteral(" — ") + QString::fromStdString(methodName(method));
    if (isComparing()) title += QStringLiteral(" — ") + tr("porównanie");
    setWindowTitle(title);
}

void ShowWindow::showStep(int step) {
    step = std::clamp(step, 0, lastStep());
    if (step == shown_) return;
    shown_ = step;
    hint_.clear();
    panelFirst_ = 0;
    describe();
    update();
    emit stepShown(shown_);
}

void ShowWindow::togglePlay() {
    if (player_.isActive()) {
        player_.stop();
    } else {
        const int steps = lastStep();
        if (steps == 0) return;
        if (shown_ >= steps) showStep(0);
        player_.start(pace());
    }
    update(statusRect().toAlignedRect());
}

void ShowWindow::nextStep() {
    if (shown_ >= lastStep()) {
        hint(tr("to ostatni krok: N liczy następny (jak „Licz” w oknie Kalmerostin)"));
        return;
    }
    showStep(shown_ + 1);
}

void ShowWindow::playNext() {
    const int steps = lastStep();
    // Past the last step the run is over: nothing is pressed in the dialog.
    if (shown_ < steps) showStep(shown_ + 1);
    if (shown_ >= steps) player_.stop();
    update(statusRect().toAlignedRect());
}

void ShowWindow::faster() {
    if (pace_ > 0) --pace_;
    player_.setInterval(pace());
    update(statusRect().toAlignedRect());
}

void ShowWindow::slower() {
    if (pace_ + 1 < paces.size()) ++pace_;
    player_.setInterval(pace());
    update(statusRect().toAlignedRect());
}

void ShowWindow::toggleFollowBracket() {
    if (view_.mode == ViewMode::FollowBracket) {
        // Left where it is, to be moved on from there.
        view_ = {ViewMode::Free, shownView()};
    } else {
        view_.mode = ViewMode::FollowBracket;
    }
    update();
}

bool ShowWindow::isSounding() const { return sound_ != nullptr && sound_->isPlaying(); }

void ShowWindow::toggleSound() {
    if (isSounding()) {
        sound_->stop();
        return;
    }
    const RunView run = runView(session_);
    if (!run.plotted) {
        note_ = tr("brak wykresu do odsłuchania");
        update(statusRect().toAlignedRect());
        return;
    }
    if (sound_ == nullptr) {
        // Made on the first A: the sound server is asked for its outputs
        // only by someone who wants to listen.
        sound_ = new TracePlayer(this);
        connect(sound_, &TracePlayer::ended, this, [this](TracePlayer::End end) {
            note_ = end == TracePlayer::End::Played    ? tr("ślad dźwiękowy odtworzony")
                    : end == TracePlayer::End::Stopped ? tr("ślad dźwiękowy zatrzymany")
                                                       : tr("odtwarzanie przerwane: %1").arg(sound_->failure());
            update(statusRect().toAlignedRect());
        });
    }
    const int shown = shown_;
    if (!sound_->play([&](int rate) { return audioTrace(run, shown, AudioTraceTiming{rate}); })) {
        writeAudio(sound_->failure());
        return;
    }
    note_ = shown == 0 ? tr("odtwarzanie śladu dźwiękowego przedziału na: %1; A zatrzymuje").arg(sound_->deviceName())
                       : tr("odtwarzanie śladu dźwiękowego do kroku %1 z %2 na: %3; A zatrzymuje")
                             .arg(shown)
                             .arg(run.stepCount())
                             .arg(sound_->deviceName());
    update(statusRect().toAlignedRect());
}

void ShowWindow::saveAudio() { writeAudio({}); }

void ShowWindow::writeAudio(const QString& why) {
    const RunView run = runView(session_);
    if (!run.plotted) {
        note_ = tr("brak wykresu do odsłuchania");
        update(statusRect().toAlignedRect());
        return;
    }
    static constexpr SaveTarget audio{QT_TR_NOOP("Zapisz ślad dźwiękowy"), QT_TR_NOOP("kalmerostin-wykres.wav"),
                                      QT_TR_NOOP("Pliki WAV (*.wav)"), "wav", "kalmerostin::ShowWindow"};
    const std::vector<std::uint8_t> wav = wavBytes(audioTrace(run, shown_));
    const auto path = saveAs(*this, audio, askSavePath_, audioFolder_, [&](const QString& to) {
        return saveFile(to, QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<qsizetype>(wav.size())));
    });
    if (path && QFileInfo(*path).isFile()) audioFolder_ = QFileInfo(*path).absolutePath();
    if (why.isEmpty()) {
        note_ = path ? tr("ślad dźwiękowy zapisany w %1").arg(QFileInfo(*path).fileName())
                     : tr("ślad dźwiękowy niezapisany");
    } else {
        // Not played: the file is for any player, and the status line says why.
        note_ = path ? tr("bez odtwarzania dźwięku (%1): ślad zapisany w %2").arg(why, QFileInfo(*path).fileName())
                     : tr("bez odtwarzania dźwięku (%1): ślad niezapisany").arg(why);
    }
    update(statusRect().toAlignedRect());
}

void ShowWindow::setHighContrast(bool on) { chooseScheme(on ? ShowScheme::HighContrast : ShowScheme::Default); }

void ShowWindow::showWhole() {
    view_.mode = ViewMode::Whole;
    update();
}

void ShowWindow::toggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

void ShowWindow::leave() {
    if (isFullScreen()) {
        showNormal();
    } else {
        close();
    }
}

void ShowWindow::saveSlides() {
    const std::vector<RunView> runs = panelRuns();
    if (longestRun(runs) == 0) return;
    static constexpr SaveTarget slides{QT_TR_NOOP("Zapisz slajdy"), QT_TR_NOOP("kalmerostin-slajdy.pdf"),
                                       QT_TR_NOOP("Pliki PDF (*.pdf)"), "pdf", "kalmerostin::ShowWindow"};
    const auto path = saveAs(*this, slides, askSavePath_, slidesFolder_,
                             [&](const QString& to) { return saveComparisonSlidesPdf(to, runs); });
    if (path && QFileInfo(*path).isFile()) slidesFolder_ = QFileInfo(*path).absolutePath();
}

void ShowWindow::setScale(double scale) {
    scale = std::clamp(scale, minShowScale, maxShowScale);
    scale_ = scale;
    if (isFullScreen()) {
        fullScreenScale_ = scale;
        writeSetting(fullScreenScaleKey, scale);
    } else {
        writeSetting(scaleKey, scale);
    }
    panelFirst_ = 0;
    update();
}

void ShowWindow::zoomText(int direction) {
    if (direction == 0) {
        if (isFullScreen()) {
            // Back to the screen's own fit, and to following it.
            fullScreenScale_.reset();
            writeSetting(fullScreenScaleKey, QVariant());
            scale_ = fittedShowScale(size());
            update();
        } else {
            setScale(1);
        }
        return;
    }
    double next = scale_;
    if (direction > 0) {
        const auto* up =
            std::find_if(scaleSteps.begin(), scaleSteps.end(), [&](double s) { return s > scale_ + 1e-9; });
        next = up == scaleSteps.end() ? maxShowScale : *up;
    } else {
        const auto down =
            std::find_if(scaleSteps.rbegin(), scaleSteps.rend(), [&](double s) { return s < scale_ - 1e-9; });
        next = down == scaleSteps.rend() ? minShowScale : *down;
    }
    setScale(next);
}

void ShowWindow::toggleLegend() {
    legend_ = !legend_;
    writeSetting(legendKey, legend_);
    update();
}

void ShowWindow::hint(const QString& text) {
    hint_ = text;
    update(statusRect().toAlignedRect());
}

void ShowWindow::setMessage(std::function<std::string()> wording) {
    messageWording_ = std::move(wording);
    message_ = messageWording_ ? QString::fromStdString(messageWording_()) : QString();
    panelFirst_ = 0;
    update();
}

void ShowWindow::requestCompute() {
    // The exercise reads the guess before its Licz.
    if (exercise_.on()) {
        emit computeAsked();
        return;
    }
    if (dialogBusy_) {
        // The box's text is in the panel: N answers it with OK,
        // as the teacher at the projector would, and the next press goes on.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        return;
    }
    messageWording_ = nullptr;
    message_.clear();
    emit computeRequested();
    // The new step is shown: the last one.
    showStep(runView(session_).stepCount());
    update();
}

void ShowWindow::requestNextMethod() {
    if (dialogBusy_) {
        hint(tr("najpierw zamknij komunikat w oknie Kalmerostin"));
        return;
    }
    emit nextMethodRequested();
    update();
}

void ShowWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Full screen reads from the back row; a window at its own scale.
        if (isFullScreen()) {
            scale_ = fullScreenScale_.value_or(fittedShowScale(size()));
        } else {
            scale_ = std::clamp(readSetting(scaleKey, 1.0).toDouble(), minShowScale, maxShowScale);
        }
        update();
    }
    if (event->type() == QEvent::LanguageChange) {
        texts_.retranslate();
        // The passing notes were worded when they happened: gone, rather
        // than left in the other language beside the retranslated line.
        hint_.clear();
        note_.clear();
        // The dialog's message is kept as what it says, not its words.
        if (messageWording_) message_ = QString::fromStdString(messageWording_());
        refresh();
    }
    QWidget::changeEvent(event);
}

// The desktop's larger font makes the text larger, over the window's fit
// and its own scale.
double ShowWindow::unit() const { return showTextUnit(size()) * scale_ * desktopTextScale(); }

void ShowWindow::saveFigure() {
    static constexpr SaveTarget figure{QT_TR_NOOP("Zapisz rysunek"), QT_TR_NOOP("kalmerostin-rysunek.png"),
                                       QT_TR_NOOP("Rysunki (*.png *.svg *.pdf);;Obrazy PNG (*.png);;Rysunki SVG "
                                                  "(*.svg);;Pliki PDF (*.pdf)"),
                                       "png", "kalmerostin::ShowWindow"};
    const std::optional<FigureOptions> chosen = askFigureOptions_(rememberedFigureOptions());
    if (!chosen) return;
    rememberFigureOptions(*chosen);
    FigureRequest request;
    request.size = figurePixels(*chosen, size());
    request.step = shown_;
    if (chosen->scale > 0) {
        request.scale = chosen->scale;
    } else {
        // As in the window: the text as large against the figure as it is
        // against the window, so that a larger figure is the view as shown
        // in more pixels (the text unit of a size alone stops growing at a
        // 4K screen's).
        const double grown = std::min(double(request.size.width()) / width(), double(request.size.height()) / height());
        request.scale = std::clamp(unit() * grown / showTextUnit(QSizeF(request.size)), minShowScale, maxShowScale);
    }
    // The values shown stay shown, though the page has no status line.
    request.view = view_.mode == ViewMode::Free ? ViewState{ViewMode::Free, shownView()} : view_;
    request.legend = legend_;
    request.message = message_;
    request.sharedView = sharedView_;
    request.overlay = overlay_;
    const std::vector<RunView> runs = panelRuns();
    const auto path = saveAs(*this, figure, askSavePath_, figureFolder_,
                             [&](const QString& to) { return saveShowFigure(to, runs, request); });
    if (path && QFileInfo(*path).isFile()) figureFolder_ = QFileInfo(*path).absolutePath();
}

QRectF ShowWindow::statusRect() const {
    // Whole pixels, so that an update of the status line alone is one.
    const int height = std::min(this->height() / 3, static_cast<int>(std::ceil(unit() * 0.7 * 1.9)));
    return QRectF(0, this->height() - height, width(), height);
}

QRectF ShowWindow::comparisonRect() const {
    if (!isComparing()) return {};
    const QRectF status = statusRect();
    return QRectF(0, status.top() - status.height(), width(), status.height());
}

std::optional<PointD> ShowWindow::valueAt(QPointF position) const {
    const ViewTransform& t = scene_.transform;
    if (!runView(session_).plotted || !t.device.contains({position.x(), position.y()})) return std::nullopt;
    return PointD{t.xAt(position.x()), t.yAt(position.y())};
}

QString ShowWindow::statusText() const {
    QStringList parts;
    if (cursor_) {
        if (const std::optional<PointD> at = valueAt(*cursor_)) {
            // The function where the method would evaluate it: at the float.
            const float x = single(at->x);
            parts << QStringLiteral("x = %1   f(x) = %2")
                         .arg(QString::fromStdString(formatShortest(x)),
                              QString::fromStdString(shortestSingle(session_.currentFunction()(x))));
        }
    }
    if (!hint_.isEmpty()) parts << hint_;
    if (!note_.isEmpty()) parts << note_;
    parts << (isPlaying() ? tr("▶ odtwarzanie") : tr("pauza")) << paceText(pace());
    switch (view_.mode) {
        case ViewMode::Whole: parts << tr("cały przedział"); break;
        case ViewMode::FollowBracket: parts << tr("śledzi przedział kroku"); break;
        case ViewMode::Free: parts << tr("widok własny"); break;
        case ViewMode::FollowMoves: parts << tr("śledzi ruch kroku"); break;
    }
    const SolverState& state = session_.state();
    if (state.chosenMethod != state.method) {
        parts
            << tr("wybrano %1: od następnego „Zatwierdź”").arg(QString::fromStdString(methodName(state.chosenMethod)));
    }
    if (scale_ != 1) parts << tr("tekst %1 %").arg(std::lround(scale_ * 100));
    if (isComparing()) {
        parts << (sharedView_ ? tr("wspólny widok") : tr("widok każdego panelu"));
        if (overlay_) parts << tr("oba na jednym wykresie");
    }
    parts << tr("←/→ krok, N: Licz, M: metoda, spacja: odtwarzaj, Z: przedział, 0: całość, L: legenda, "
                "Ctrl+=/−: tekst, F11: pełny ekran") +
                 (isComparing() ? tr(", C: porównaj, S: wspólny widok, O: nałóż") : tr(", C: porównaj"));
    return parts.join(QStringLiteral("   ·   "));
}

void ShowWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRectF status = statusRect();
    // The cursor's line alone changes as the mouse moves: the plot stays.
    if (!status.contains(event->rect())) {
        ShowPage page;
        page.unit = unit();
        page.samplesPerUnit = devicePixelRatioF();
        page.message = message_;
        page.panelFirst = panelFirst_;
        page.legend = legend_;
        if (isComparing()) {
            const QRectF line = comparisonRect();
            const QRectF body(0, 0, width(), line.top());
            const std::vector<RunView> runs = panelRuns();
            ComparisonView view;
            view.runs = runs;
            view.step = shown_;
            view.state = view_;
            view.shared = sharedView_;
            view.overlay = overlay_;
            painter.fillRect(body, showPalette().ground);
            scenes_ = paintComparison(painter, body, view, page);
            scene_ = scenes_.empty() ? ShowScene{} : scenes_.front();
            // Where the runs stand, in the words the batch tool would use.
            painter.fillRect(line, showPalette().ground);
            QFont lineFont(QStringLiteral("DejaVu Sans"));
            lineFont.setPixelSize(std::max(9, static_cast<int>(unit() * 0.8)));
            painter.setFont(lineFont);
            painter.setPen(showPalette().text);
            const double margin = unit() * 0.6;
            painter.drawText(line.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(lineFont).elidedText(QString::fromStdString(comparisonStatus(runs, shown_)),
                                                                Qt::ElideRight, line.width() - 2 * margin));
        } else {
            scenes_.clear();
            scene_ = paintShowView(painter, QRectF(0, 0, width(), status.top()), shownRun(), shown_, view_, page);
            scenes_.push_back(scene_);
        }
    }
    const ShowPalette& c = showPalette();
    painter.fillRect(status, c.statusGround);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(9, static_cast<int>(unit() * 0.7)));
    painter.setFont(font);
    painter.setPen(c.statusText);
    const double margin = unit() * 0.6;
    painter.drawText(status.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(statusText(), Qt::ElideRight, status.width() - 2 * margin));
}

void ShowWindow::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    if (event->modifiers() & Qt::ControlModifier) {
        zoomText(notches > 0 ? 1 : -1);
        return;
    }
    if (!isComparing() &&
        showPanelRect(QRectF(0, 0, width(), statusRect().top()), unit()).contains(event->position())) {
        // The panel scrolls by an item a notch, when it holds more than it shows.
        panelFirst_ = std::max(0, panelFirst_ - static_cast<int>(notches > 0 ? 1 : -1));
        update();
        return;
    }
    const std::optional<PointD> at = valueAt(event->position());
    if (!at) return;
    view_ = {ViewMode::Free, zoomAbout(shownView(), at->x, at->y, std::pow(notchZoom, notches))};
    update();
}

RunView ShowWindow::shownRun() const {
    RunView run = runView(session_);
    run.exercise = exercise_;
    return run;
}

void ShowWindow::setExercise(ExerciseView exercise) {
    exercise_ = std::move(exercise);
    exerciseAction_->setChecked(exercise_.on());
    compute_->setEnabled(exercise_.on());
    update();
}

void ShowWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && valueAt(event->position())) {
        pressedAt_ = event->position();
        dragFrom_ = event->position();
        dragTransform_ = scene_.transform;
        setCursor(Qt::ClosedHandCursor);
    }
}

void ShowWindow::mouseMoveEvent(QMouseEvent* event) {
    cursor_ = event->position();
    if (dragFrom_) {
        // The plot follows the hand: the values under it stay under it.
        const ViewTransform& t = dragTransform_;
        const QPointF moved = event->position() - *dragFrom_;
        const double dx = -moved.x() / t.device.width * t.view.x.width();
        const double dy = moved.y() / t.device.height * t.view.y.width();
        view_ = {ViewMode::Free, panBy(t.view, dx, dy)};
        update();
    } else {
        update(statusRect().toAlignedRect());
    }
}

void ShowWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragFrom_) {
        dragFrom_.reset();
        unsetCursor();
        // A click that did not drag, during the exercise: the guess of x_k.
        const QPointF moved = event->position() - pressedAt_;
        if (exercise_.on() && std::abs(moved.x()) + std::abs(moved.y()) < 4) {
            if (const std::optional<PointD> at = valueAt(event->position())) {
                // As many decimals as a pixel of the view tells apart.
                const ViewTransform& t = scene_.transform;
                const double pixel = t.view.x.width() / t.device.width;
                const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(pixel))), 0, 12);
                const double scale = std::pow(10.0, decimals);
                emit guessPicked(std::round(at->x * scale) / scale);
            }
        }
    }
}

void ShowWindow::leaveEvent(QEvent* event) {
    cursor_.reset();
    update(statusRect().toAlignedRect());
    QWidget::leaveEvent(event);
}

void ShowWindow::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at =
        event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : event->globalPos();
    menu_->exec(at);
}

void ShowWindow::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the menu as the Menu key does.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        menu_->exec(mapToGlobal(rect().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShowWindow::closeEvent(QCloseEvent* event) {
    player_.stop();
    if (sound_) sound_->stop();
    rememberGeometry();
    QWidget::closeEvent(event);
}

void ShowWindow::rememberGeometry() const { writeSetting(geometryKey, saveGeometry()); }

}  // namespace kalmerostin
