#pragma once
// The main program's main window: its controls laid out in the build's
// pixels, the two commands behind its buttons, keys that must not end it,
// a window menu of its own (a window manager's menu cannot be extended)
// that starts over, adds own functions, chooses the method, leads to the
// convergence chart, the help and the About box, and the menus
// that take the rows and the plot out of the window.

#include <QDialog>

#include "export_menus.h"
#include "qt_solver_window.h"
#include "screen_modes.h"
#include "solver_commands.h"

class QAction;
class QActionGroup;
class QMenu;

namespace kalmerostin {

class ConvergenceWindow;
class HelpWindow;
class StepTableWindow;

class CSolverDialog : public QDialog {
    Q_OBJECT

public:
    explicit CSolverDialog(const ScreenMode& mode, QWidget* parent = nullptr);

    const SolverControls& controls() const { return controls_; }
    const DialogMembers& members() const { return commands_.members(); }
    const SolverState& state() const { return commands_.state(); }
    QMenu* windowMenu() const { return windowMenu_; }
    // The window menu's "Metoda": one checkable action per method, in menu order.
    QList<QAction*> methodActions() const;
    ExportMenus& exports() { return exports_; }
    // Nothing until "Zbieżność..." first opens it.
    ConvergenceWindow* convergenceWindow() const { return convergence_; }
    // Nothing until "Tabela kroków..." first opens it.
    StepTableWindow* stepTableWindow() const { return stepTable_; }
    // Nothing until the help is first opened.
    HelpWindow* helpWindow() const { return help_; }

public slots:
    void onApply();
    void onCompute();
    void onStartOver();  // "Od nowa", Ctrl+N
    void showWindowMenu(const QPoint& globalPos);
    void openAbout();
    // "Własna funkcja": asks for an expression and, on OK, adds the
    // function and selects it.
    void chooseOwnFunction();
    void openConvergence();
    void openStepTable();
    void openHelp();  // "Pomoc", F1

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createWindowMenu();
    void addMethodMenu();
    // After every press: the method in force in the title, the chart and
    // the step table redrawn.
    void showPress();

    const ScreenMode mode_;
    SolverControls controls_;
    QMenu* windowMenu_ = nullptr;
    QActionGroup* methods_ = nullptr;
    ConvergenceWindow* convergence_ = nullptr;
    StepTableWindow* stepTable_ = nullptr;
    HelpWindow* help_ = nullptr;
    QtSolverWindow window_;
    SolverCommands commands_;
    ExportMenus exports_;
};

}  // namespace kalmerostin
