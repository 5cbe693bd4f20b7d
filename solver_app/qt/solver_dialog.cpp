#include "solver_dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "about_dialog.h"
#include "convergence_window.h"
#include "dialog_template.h"
#include "function_box.h"
#include "help_window.h"
#include "icon.h"
#include "iteration_list.h"
#include "methods.h"
#include "own_function_dialog.h"
#include "remembered_store.h"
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

}  // namespace

CSolverDialog::CSolverDialog(const ScreenMode& mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      mode_(mode),
      controls_(createControls(*this, mode)),
      window_(*this, controls_, mode),
      commands_(window_, plotRect(mode)),
      exports_(*this, mode, controls_, commands_, window_) {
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

    commands_.updateData(false);
    controls_.function->setFocus();
}

void CSolverDialog::onApply() {
    commands_.onApply();
    showPress();
}

void CSolverDialog::onCompute() {
    commands_.onCompute();
    showPress();
}

void CSolverDialog::showPress() {
    window_.showPendingRows();
    // The method Licz runs, once Zatwierdź has taken it over; the plain
    // method leaves the title the dialog's own, "Kalmerostin".
    const Method method = commands_.state().method;
    QString title = QStringLiteral("Kalmerostin");
    if (method != Method::RegulaFalsi) title += QStringLiteral(" — ") + QString::fromUtf8(methodLabel(method));
    setWindowTitle(title);
    if (convergence_) convergence_->refresh();
    if (stepTable_) stepTable_->refresh();
}

void CSolverDialog::onStartOver() {
    commands_.onStartOver();
    showPress();
}

void CSolverDialog::chooseOwnFunction() {
    OwnFunctionDialog dialog(
        rememberedExpressions(), [this](const QString& text) { return commands_.addOwnFunction(text.toStdString()); },
        this);
    if (dialog.exec() == QDialog::Accepted) rememberExpressionUsed(dialog.expression());
    // The keyboard comes back here at once, for the next press of
    // Alt+Z, also where no window manager hands it back.
    activateWindow();
}

void CSolverDialog::openConvergence() {
    if (!convergence_) {
        convergence_ = new ConvergenceWindow(commands_, exports_, *this);
        convergence_->placeBeside(*this);
    }
    convergence_->show();
    convergence_->raise();
    convergence_->activateWindow();
}

void CSolverDialog::openStepTable() {
    if (!stepTable_) {
        stepTable_ = new StepTableWindow(commands_, exports_, *this);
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
    const bool inList = watched == controls_.iterationList;
    if (opensWindowMenu(key)) {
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

void CSolverDialog::contextMenuEvent(QContextMenuEvent* event) { showWindowMenu(event->globalPos()); }

}  // namespace kalmerostin
