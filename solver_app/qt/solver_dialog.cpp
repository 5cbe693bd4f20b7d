#include "solver_dialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "about_dialog.h"
#include "accessible_chart.h"
#include "convergence_window.h"
#include "dialog_template.h"
#include "exercise_texts.h"
#include "exercise_window.h"
#include "function_box.h"
#include "help_window.h"
#include "icon.h"
#include "iteration_list.h"
#include "methods.h"
#include "own_function_dialog.h"
#include "plot_canvas.h"
#include "readable_number.h"
#include "remembered_store.h"
#include "run_description.h"
#include "scan_window.h"
#include "show_window.h"
#include "step_table_window.h"

namespace kalmerostin {

namespace {

bool isEnterOrEscape(const QKeyEvent& key) {
    // Alt+Enter belongs to the window manager (it toggles full screen in
    // many), so it passes.
    if (key.modifiers() & Qt::AltModifier) return false;
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

bool opensWindowMenu(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// The dialog's panes in the order F6 goes through them.
enum class Pane { Controls, List, Plot };

}  // namespace

QString CSolverDialog::describePlot() const {
    RunSummary summary = session_.runSummary();
    if (readStep_ > 0 && readStep_ < summary.shown) summary.shown = readStep_;
    return QString::fromStdString(describeRun(summary, qtTranslated));
}

bool CSolverDialog::readPlotStep(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    const int count = static_cast<int>(session_.steps().size());
    const int now = readStep_ > 0 && readStep_ < count ? readStep_ : count;
    int next = now;
    switch (key.key()) {
        case Qt::Key_Left: next = std::max(1, now - 1); break;
        case Qt::Key_Right: next = std::min(count, now + 1); break;
        case Qt::Key_Home: next = 1; break;
        case Qt::Key_End: next = count; break;
        default: return false;
    }
    if (count == 0) return true;
    readStep_ = next;
    describeChart(*controls_.plotArea, describePlot());
    return true;
}

void CSolverDialog::focusPane(int direction) {
    // Controls, list, plot and round again; the control left last is
    // where the keyboard comes back to.
    QWidget* list = controls_.iterationList;
    QWidget* plot = controls_.plotArea;
    QWidget* focused = focusWidget();
    const Pane now = focused == list ? Pane::List : focused == plot ? Pane::Plot : Pane::Controls;
    if (now == Pane::Controls && focused) lastControl_ = focused;
    const int next = (static_cast<int>(now) + direction + 3) % 3;
    switch (static_cast<Pane>(next)) {
        case Pane::Controls:
            (lastControl_ ? lastControl_.data() : controls_.function)->setFocus(Qt::TabFocusReason);
            break;
        case Pane::List: focusList(); break;
        case Pane::Plot: plot->setFocus(Qt::OtherFocusReason); break;
    }
}

void CSolverDialog::focusList() {
    IterationList* list = controls_.iterationList;
    if (QWidget* focused = focusWidget(); focused && focused != list && focused != controls_.plotArea) {
        lastControl_ = focused;
    }
    // A list without a current row has nothing to read: the last step is
    // the one a run leaves to look at. It is made current before the list
    // takes the focus, so that the list's own focus handling finds it.
    if (list->currentRow() < 0 && list->count() > 0) list->setCurrentRow(list->count() - 1);
    list->setFocus(Qt::OtherFocusReason);
    // The focus event names the list; the row is what a screen reader
    // should read.
    list->announceCurrentRow();
}

namespace {}  // namespace

CSolverDialog::CSolverDialog(const ScreenMode& mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      mode_(mode),
      controls_(createControls(*this, mode)),
      window_(*this, controls_, mode),
      session_(plotRect(mode)),
      commands_(window_, session_),
      exports_(*this, mode, controls_, session_, commands_.members(), window_) {
    setWindowTitle(QStringLiteral("Kalmerostin"));
    setWindowIcon(kalmerostinWindowIcon());
    const PixelRect client = clientArea(mode);
    setFixedSize(client.width, client.height);
    move(0, 0);

    createWindowMenu();

    // Every control of the dialog, created by now, takes the key filter.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    connect(controls_.apply, &QPushButton::clicked, this, &CSolverDialog::onApply);
    connect(controls_.compute, &QPushButton::clicked, this, &CSolverDialog::onCompute);
    connect(controls_.function, &FunctionBox::ownEntryChosen, this, &CSolverDialog::chooseOwnFunction);
    for (QLineEdit* edit : {controls_.start, controls_.end, controls_.precision}) {
        connect(edit, &QLineEdit::textChanged, this, &CSolverDialog::showTitle);
        connect(edit, &QLineEdit::textEdited, this, &CSolverDialog::forgetStartOver);
    }
    connect(controls_.function, &QComboBox::currentIndexChanged, this, &CSolverDialog::showTitle);
    connect(controls_.function, &QComboBox::activated, this, &CSolverDialog::forgetStartOver);

    commands_.updateData(false);
    describeChart(*controls_.plotArea, describePlot());
    controls_.function->setFocus();
    // The guess marked follows the run: a new run (Zatwierdź, Od nowa)
    // takes the last one's mark away as soon as the session says so, also
    // before a box of the same press, and starts the score afresh.
    sessionSubscription_ = session_.subscribe([this](Changes) { followRun(); });
    window_.setMessageListener([this](const Wording& text, bool open) {
        if (!show_) return;
        show_->setDialogBusy(open);
        show_->setMessage(text);
    });
}

// The presentation is a window of its own, not the dialog's child, so that
// the dialog's message boxes leave it its keys; it ends with the dialog.
CSolverDialog::~CSolverDialog() { delete show_; }

void CSolverDialog::onApply() {
    // One press at a time: the box a press shows keeps the dialog's own
    // clicks out, but not the click of a mnemonic pressed just before it.
    if (commandRunning_) return;
    const QScopedValueRollback running(commandRunning_, true);
    forgetStartOver();
    commands_.onApply();
    showPress();
}

void CSolverDialog::onCompute() {
    if (commandRunning_) return;
    const QScopedValueRollback running(commandRunning_, true);
    forgetStartOver();
    // Where Licz can make a step, the exercise asks for its guess first; a
    // guess that cannot be read is said so and makes no step.
    std::optional<ExerciseGuess> guess;
    const SolverState& state = session_.state();
    if (exercising() && state.plotState == PlotState::Accepted &&
        hasSignChange(session_.currentFunction(), state.bracketStart, state.bracketEnd)) {
        guess = exercise_->readGuess(nextStepUsesScaledValue(state, session_.currentFunction()));
        if (!guess) return;
    }
    const std::size_t before = session_.steps().size();
    commands_.onCompute();
    if (guess && session_.steps().size() > before) {
        const StepRecord& step = session_.steps().records()[before];
        exercise_->grade(session_.currentFunction(), step, *guess);
        if (step.converged || session_.noAnswer()) exercise_->finish();
    }
    showPress();
}

bool CSolverDialog::exercising() const { return exercise_ && exerciseAction_->isChecked(); }

void CSolverDialog::setExercising(bool on) {
    if (!exercise_) {
        exercise_ = new ExerciseWindow(*this);
        connect(exercise_, &ExerciseWindow::changed, this, &CSolverDialog::showGuess);
        connect(exercise_, &ExerciseWindow::guessEdited, this, &CSolverDialog::showGuess);
        exports_.setExerciseLines(
            [this] { return exercising() ? exercise_->reportLines() : std::vector<std::string>(); });
        // Beside the dialog, else below it, where it covers none of the plot.
        if (const QScreen* s = screen()) {
            for (const QPoint place :
                 {frameGeometry().topRight() + QPoint(8, 0), frameGeometry().bottomLeft() + QPoint(0, 8)}) {
                if (s->availableGeometry().contains(QRect(place, exercise_->frameGeometry().size()))) {
                    exercise_->move(place);
                    break;
                }
            }
        }
    }
    if (exerciseAction_->isChecked() != on) exerciseAction_->setChecked(on);
    if (on) {
        controls_.autoRun->setChecked(false);
        exercise_->askScaledValue(nextStepUsesScaledValue(session_.state(), session_.currentFunction()));
        exercise_->show();
        exercise_->raise();
    } else {
        exercise_->hide();
    }
    showGuess();
}

ExerciseView CSolverDialog::exerciseView() const {
    ExerciseView view;
    if (!exercising()) return view;
    const ExerciseScore& score = exercise_->score();
    for (const ExerciseVerdict& v : score.verdicts) {
        const auto at = static_cast<std::size_t>(v.step - 1);
        if (view.guesses.size() <= at) view.guesses.resize(at + 1);
        view.guesses[at] = ExerciseView::Guess{v.guess.x, v.good && v.endRight && v.scaledRight, verdictText(v)};
    }
    view.next = exercise_->typedGuess();
    view.score = score.verdicts.empty()  ? exercise_texts::text(exercise_texts::noGuessYet)
                 : exercise_->finished() ? summaryText(score)
                                         : scoreText(score);
    return view;
}

void CSolverDialog::showGuess() {
    if (show_) show_->setExercise(exerciseView());
    const std::optional<ExerciseVerdict>* last = exercise_ ? &exercise_->lastVerdict() : nullptr;
    const SolverState& state = session_.state();
    if (!exercising() || !*last || session_.steps().size() != static_cast<std::size_t>((*last)->step)) {
        controls_.plotArea->setMark(std::nullopt);
        return;
    }
    const ExerciseVerdict& v = **last;
    const PlotRect& r = state.rect;
    const double span = static_cast<double>(state.appliedEnd) - state.appliedStart;
    const double column = r.plotLeft + (v.guess.x - state.appliedStart) / span * r.plotWidth;
    if (!(span > 0) || !(column >= r.plotLeft && column <= r.plotRight)) {
        controls_.plotArea->setMark(std::nullopt);
        return;
    }
    const bool right = v.good && v.endRight && v.scaledRight;
    controls_.plotArea->setMark(PlotCanvas::Mark{
        static_cast<int>(std::lround(column)), right ? QColor(0, 130, 0) : QColor(200, 0, 0),
        QString::fromStdString(exercise_texts::text(right ? exercise_texts::good : exercise_texts::bad))});
}

void CSolverDialog::followRun() {
    if (!exercise_) return;
    if (session_.steps().empty() && !exercise_->score().verdicts.empty()) exercise_->reset();
    exercise_->askScaledValue(nextStepUsesScaledValue(session_.state(), session_.currentFunction()));
    showGuess();
}

void CSolverDialog::showPress() {
    window_.showPendingRows();
    showTitle();
    readStep_ = 0;
    describeChart(*controls_.plotArea, describePlot());
}

void CSolverDialog::showTitle() {
    // The method Licz runs, once Zatwierdź has taken it over; the plain
    // method leaves the title the dialog's own, "Kalmerostin". Input not
    // yet applied is said there too, without a box in the way: until
    // Zatwierdź, Licz goes on with the run the plot shows.
    const Method method = session_.state().method;
    QString title = QStringLiteral("Kalmerostin");
    if (method != Method::RegulaFalsi) title += QStringLiteral(" — ") + QString::fromStdString(methodName(method));
    // An open method's interval gives only its starting points; Newton's
    // method shows the derivative it evaluates.
    for (const std::string& note : {session_.methodNote(), session_.derivativeText()}) {
        if (!note.empty()) title += QStringLiteral(" — ") + QString::fromStdString(note);
    }
    if (commands_.inputChanged()) title += tr(" — zmienione dane, naciśnij Zatwierdź");
    if (title != windowTitle()) setWindowTitle(title);
}

void CSolverDialog::onStartOver() {
    // A second "Od nowa" on a dialog with nothing left to lose keeps the
    // first one's work to be taken back.
    const SolverCommands::Work work = commands_.work();
    if (work.run.applied || !work.run.steps.empty() || work.run.state.plotState != PlotState::None || work.run.scan) {
        startedOver_ = StartedOver{work, controls_.iterationList->rowTexts(), controls_.iterationList->currentRow(),
                                   controls_.plotArea->image()};
    }
    commands_.onStartOver();
    undoStartOver_->setEnabled(startedOver_.has_value());
    showPress();
}

void CSolverDialog::undoStartOver() {
    if (!startedOver_) return;
    const StartedOver before = *std::exchange(startedOver_, std::nullopt);
    undoStartOver_->setEnabled(false);
    controls_.plotArea->setImage(before.image);
    commands_.restoreWork(before.work);
    controls_.iterationList->clear();
    controls_.iterationList->appendRows(before.rows);
    if (before.currentRow >= 0) controls_.iterationList->setCurrentRow(before.currentRow);
    showPress();
}

void CSolverDialog::forgetStartOver() {
    if (!startedOver_) return;
    startedOver_.reset();
    undoStartOver_->setEnabled(false);
}

void CSolverDialog::chooseOwnFunction() {
    forgetStartOver();
    // What keeps the list from being read or written is for the user to
    // mend (a FIFO under its name, a lock left by hand): said, not hidden.
    auto sayAboutList = [this](const QString& what, const QString& reason) {
        QMessageBox box(QMessageBox::Warning, tr("Zapamiętane wyrażenia"), what + QLatin1Char('\n') + reason,
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    std::optional<QString> unread;
    const QStringList remembered = rememberedExpressions(&unread);
    if (unread) sayAboutList(tr("Nie wczytano zapamiętanych wyrażeń."), *unread);
    OwnFunctionDialog dialog(
        remembered, [this](const QString& text) { return commands_.addOwnFunction(text.toStdString()); }, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The function is added either way; only its offer next time is lost.
        if (const auto reason = rememberExpressionUsed(dialog.expression()); reason && reason != unread) {
            sayAboutList(tr("Funkcja jest dodana, ale jej wyrażenie nie zostało zapamiętane na następny raz."),
                         *reason);
        }
    }
    // The keyboard comes back here at once, for the next press of
    // Alt+Z, also where no window manager hands it back.
    activateWindow();
}

void CSolverDialog::openConvergence() {
    if (!convergence_) {
        convergence_ = new ConvergenceWindow(session_, exports_, *this);
        convergence_->placeBeside(*this);
    }
    convergence_->show();
    convergence_->raise();
    convergence_->activateWindow();
}

void CSolverDialog::scanForZeros() {
    forgetStartOver();
    const bool scanned = commands_.onScan();
    if (!scanned) return;
    if (!scan_) {
        scan_ = new ScanWindow(session_, *this);
        scan_->placeBeside(*this);
        connect(scan_, &ScanWindow::chosen, this, &CSolverDialog::chooseFinding);
    }
    scan_->show();
    scan_->raise();
    scan_->activateWindow();
}

void CSolverDialog::chooseFinding(int index) {
    if (index < 0) return;
    forgetStartOver();
    commands_.chooseFinding(static_cast<std::size_t>(index));
    showPress();
    // The keyboard comes back here, for Alt+L.
    raise();
    activateWindow();
}

void CSolverDialog::openStepTable() {
    if (!stepTable_) {
        stepTable_ = new StepTableWindow(session_, exports_, *this);
        // Below the dialog where the screen has room, as the chart stands beside it.
        const QPoint below(frameGeometry().left(), frameGeometry().bottom() + 1);
        if (const QScreen* s = screen(); s && s->availableGeometry().contains(QRect(below, stepTable_->size()))) {
            stepTable_->move(below);
        }
    }
    stepTable_->show();
    stepTable_->raise();
    stepTable_->activateWindow();
}

void CSolverDialog::openShow() {
    if (!show_) {
        show_ = new ShowWindow(session_, *this);
        // The step shown there is the row selected here, both ways; a step
        // already shown or a row already selected ends the exchange.
        IterationList* list = controls_.iterationList;
        connect(show_, &ShowWindow::stepShown, list, [list](int step) {
            // Past the list's last row (a longer run compared beside it)
            // the list keeps its last row.
            if (step >= 1 && step <= list->count()) list->setCurrentRow(step - 1);
        });
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, show_,
                [this](const QModelIndex& current) { show_->showStep(current.isValid() ? current.row() + 1 : 0); });
        // The teacher at the projector presses Licz and changes the method from there.
        connect(show_, &ShowWindow::computeRequested, this, [this] {
            if (controls_.compute->isEnabled()) controls_.compute->click();
        });
        connect(show_, &ShowWindow::nextMethodRequested, this, [this] {
            const QList<QAction*> methods = methodActions();
            if (methods.isEmpty()) return;
            const auto current =
                std::find_if(methods.begin(), methods.end(), [](QAction* a) { return a->isChecked(); });
            const qsizetype next = current == methods.end() ? 0 : (current - methods.begin() + 1) % methods.size();
            methods[next]->trigger();
            showTitle();
            if (show_) show_->refresh();
        });
        // The exercise there: P, a click for the guess, Enter for Licz.
        connect(show_, &ShowWindow::exerciseToggled, this, [this](bool on) {
            setExercising(on);
            // The projector's window keeps the keys: its clicks and Enter
            // drive the exercise there.
            show_->raise();
            show_->activateWindow();
        });
        connect(show_, &ShowWindow::guessPicked, this, [this](double x) {
            if (exercise_) exercise_->setGuessX(x);
        });
        connect(show_, &ShowWindow::computeAsked, this, [this] {
            if (!exercising()) return;
            onCompute();
            show_->showStep(static_cast<int>(session_.steps().size()));
        });
    }
    show_->setExercise(exerciseView());
    show_->showStep(controls_.iterationList->currentRow() + 1);
    show_->show();
    show_->raise();
    show_->activateWindow();
}

void CSolverDialog::openAbout() {
    CAboutDialog about(mode_, this);
    about.exec();
}

void CSolverDialog::openHelp() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(mode_, this);
        // Beside the dialog where the screen has room for it, so that both
        // show whole; else centred over it, as a dialog opens.
        const QPoint beside(frameGeometry().right() + 1, frameGeometry().top());
        if (const QScreen* s = screen(); s && s->availableGeometry().contains(QRect(beside, help_->size()))) {
            help_->move(beside);
        }
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

bool CSolverDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only events meant for this window: the window menu, the combo box's
    // list and the message boxes are windows of their own.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    // X11 sends the Menu key to the focus widget twice, first as a request
    // for its context menu and then as the key: an edit would open its own
    // menu and that menu would swallow the key. The key alone chooses the
    // menu below, once, as on platforms that send only the key.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Enter would press a default button and Escape would end the dialog;
    // here neither does anything.
    if (isEnterOrEscape(key)) return true;
    // Keys the dialog's tab order has no place for: F6 (Shift+F6 back) goes
    // through the controls, the list and the plot; Alt+K goes to the list.
    if (key.key() == Qt::Key_F6 && (key.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        focusPane(key.modifiers() & Qt::ShiftModifier ? -1 : 1);
        return true;
    }
    if (key.key() == Qt::Key_K && key.modifiers() == Qt::AltModifier) {
        focusList();
        return true;
    }
    if (watched == controls_.plotArea && readPlotStep(key)) return true;
    const bool inList = watched == controls_.iterationList;
    // Taking "Od nowa" back comes before an edit's own undo, which has
    // nothing of it to undo.
    if (startedOver_ && key.matches(QKeySequence::Undo)) {
        undoStartOver();
        return true;
    }
    if (opensWindowMenu(key)) {
        // An edit has its own menu, undo, cut, copy and paste, as anywhere.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            menu->exec(edit->mapToGlobal(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomRight()));
            return true;
        }
        // The list has a menu of its own; everywhere else the key opens the window's.
        if (inList) {
            exports_.showListMenuAtCurrentRow();
        } else {
            showWindowMenu(mapToGlobal(QPoint(0, 0)));
        }
        return true;
    }
    if (inList && key.matches(QKeySequence::Copy)) {
        // The list view's own copy takes the current row even when it is not selected.
        exports_.copySelection();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CSolverDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        rewordRows();
        translateControls(controls_);
        texts_.retranslate();
        exports_.retranslate();
        window_.layOutRangeLabels();
        showTitle();
        // The screen reader's description and the guess's mark are worded
        // from the run, so they follow the language too.
        describeChart(*controls_.plotArea, describePlot());
        showGuess();
    }
    QDialog::changeEvent(event);
}

void CSolverDialog::rewordRows() {
    // A row's only word is that of a value that is no number ("x=brak"),
    // the rest its digits and signs.
    const QString word = QString::fromStdString(readableFixed(std::nan(""), 0));
    if (word == rowsNanWord_) return;
    IterationList* list = controls_.iterationList;
    QStringList rows = list->rowTexts();
    for (QString& row : rows) row.replace(QLatin1Char('=') + rowsNanWord_, QLatin1Char('=') + word);
    rowsNanWord_ = word;
    const int current = list->currentRow();
    list->clear();
    list->appendRows(rows);
    if (current >= 0) list->setCurrentRow(current);
}

void CSolverDialog::contextMenuEvent(QContextMenuEvent* event) { showWindowMenu(event->globalPos()); }

}  // namespace kalmerostin
