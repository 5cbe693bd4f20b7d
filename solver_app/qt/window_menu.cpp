// The dialog's own window menu, on a right click on its background, the
// Menu key or Shift+F10: starting over and taking that back, own functions,
// taking the work out of the window, the method, the scan for zeros, the
// convergence chart, the step table, the presentation window, the help and
// the About box. The items with a shortcut are also actions of the dialog,
// so that the shortcut works wherever the focus is.

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "language.h"
#include "methods.h"
#include "show_window.h"
#include "solver_dialog.h"

namespace kalmerostin {

void CSolverDialog::createWindowMenu() {
    windowMenu_ = new QMenu(this);
    QAction* close = windowMenu_->addAction(QString());
    texts_.add([close] { close->setText(tr("Zamknij")); });
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Alt+F4 closes the dialog also where no window manager does.
    addAction(close);
    connect(close, &QAction::triggered, this, &QDialog::close);
    windowMenu_->addSeparator();

    QAction* startOver = windowMenu_->addAction(QString());
    texts_.add([startOver] { startOver->setText(tr("&Od nowa")); });
    startOver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addAction(startOver);
    connect(startOver, &QAction::triggered, this, &CSolverDialog::onStartOver);
    undoStartOver_ = windowMenu_->addAction(QString());
    texts_.add([this] { undoStartOver_->setText(tr("&Cofnij „Od nowa”")); });
    undoStartOver_->setShortcut(QKeySequence::Undo);
    undoStartOver_->setEnabled(false);
    addAction(undoStartOver_);
    connect(undoStartOver_, &QAction::triggered, this, &CSolverDialog::undoStartOver);
    QAction* own = windowMenu_->addAction(QString());
    texts_.add([own] { own->setText(tr("Własna &funkcja...")); });
    connect(own, &QAction::triggered, this, &CSolverDialog::chooseOwnFunction);
    windowMenu_->addSeparator();

    exports_.addActionsTo(*windowMenu_);
    windowMenu_->addSeparator();

    addMethodMenu();
    QAction* scan = windowMenu_->addAction(QString());
    texts_.add([scan] { scan->setText(tr("Z&najdź zera...")); });
    connect(scan, &QAction::triggered, this, &CSolverDialog::scanForZeros);
    QAction* convergence = windowMenu_->addAction(QString());
    texts_.add([convergence] { convergence->setText(tr("Z&bieżność...")); });
    connect(convergence, &QAction::triggered, this, &CSolverDialog::openConvergence);
    QAction* stepTable = windowMenu_->addAction(QString());
    texts_.add([stepTable] { stepTable->setText(tr("Tab&ela kroków...")); });
    connect(stepTable, &QAction::triggered, this, &CSolverDialog::openStepTable);
    exerciseAction_ = windowMenu_->addAction(QString());
    texts_.add([this] { exerciseAction_->setText(tr("Ćw&iczenie")); });
    exerciseAction_->setCheckable(true);
    // A function key: an edit takes Ctrl with a letter for its own moves.
    exerciseAction_->setShortcut(QKeySequence(Qt::Key_F7));
    exerciseAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(exerciseAction_);
    connect(exerciseAction_, &QAction::toggled, this, &CSolverDialog::setExercising);
    // Every letter of its name is another item's mnemonic already: F5 opens it.
    QAction* show = windowMenu_->addAction(QString());
    texts_.add([show] { show->setText(tr("Pokaz...")); });
    show->setShortcut(QKeySequence(Qt::Key_F5));
    addAction(show);
    connect(show, &QAction::triggered, this, &CSolverDialog::openShow);
    exports_.plotMenu()->addSeparator();
    exports_.plotMenu()->addAction(show);
    windowMenu_->addSeparator();

    QAction* help = windowMenu_->addAction(QString());
    texts_.add([help] { help->setText(tr("&Pomoc")); });
    help->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(help);
    connect(help, &QAction::triggered, this, &CSolverDialog::openHelp);
    QAction* about = windowMenu_->addAction(QString());
    texts_.add([about] { about->setText(tr("&About Kalmerostin...")); });
    windowMenu_->addSeparator();
    addLanguageMenu(*windowMenu_, *this);
    connect(about, &QAction::triggered, this, &CSolverDialog::openAbout);
}

// Radio items; the choice waits for the next Zatwierdź, as a new precision does.
void CSolverDialog::addMethodMenu() {
    QMenu* menu = windowMenu_->addMenu(QString());
    texts_.add([menu] { menu->setTitle(tr("&Metoda")); });
    methods_ = new QActionGroup(this);
    for (const Method method : allMethods) {
        // Each label's first letter is the mnemonic, but ITP's, whose I is
        // Illinois's: its T.
        QAction* item = menu->addAction(QString());
        texts_.add([item, method] {
            const QString label = QString::fromStdString(methodName(method));
            item->setText(method == Method::Itp ? QStringLiteral("I&TP") : QLatin1Char('&') + label);
        });
        item->setCheckable(true);
        item->setChecked(method == session_.state().chosenMethod);
        methods_->addAction(item);
        connect(item, &QAction::triggered, this, [this, method] {
            commands_.chooseMethod(method);
            showTitle();
        });
    }
}

QList<QAction*> CSolverDialog::methodActions() const { return methods_->actions(); }

void CSolverDialog::showWindowMenu(const QPoint& globalPos) { windowMenu_->exec(globalPos); }

}  // namespace kalmerostin
