#pragma once
// The main program's main window: its controls laid out in the build's
// pixels, the two commands behind its buttons, keys that must not end it,
// a window menu of its own (a window manager's menu cannot be extended)
// that starts over, adds own functions, chooses the method, scans for
// zeros, leads to the convergence chart, the step table, the presentation
// window, the help and the About box, and the menus that take the rows and
// the plot out of the window.

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <optional>

#include "export_menus.h"
#include "plot_image.h"
#include "qt_solver_window.h"
#include "retranslated.h"
#include "screen_modes.h"
#include "show_run.h"
#include "solver_commands.h"
#include "translation.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QMenu;

namespace kalmerostin {

class ConvergenceWindow;
class ExerciseWindow;
class HelpWindow;
class ScanWindow;
class StepTableWindow;
class ShowWindow;

class CSolverDialog : public QDialog {
    Q_OBJECT

public:
    explicit CSolverDialog(const ScreenMode& mode, QWidget* parent = nullptr);
    ~CSolverDialog() override;

    const SolverControls& controls() const { return controls_; }
    const DialogMembers& members() const { return commands_.members(); }
    const SolverState& state() const { return session_.state(); }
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
    // Nothing until "Pokaz..." first opens it.
    ShowWindow* showWindow() const { return show_; }
    // Nothing until "Ćwiczenie" is first chosen.
    ExerciseWindow* exerciseWindow() const { return exercise_; }
    // "Ćwiczenie" is ticked: each Licz grades a guess of its step.
    bool exercising() const;
    // Nothing until "Znajdź zera..." first scans.
    ScanWindow* scanWindow() const { return scan_; }
    const SolverCommands& commands() const { return commands_; }
    const Session& session() const { return session_; }

public slots:
    void onApply();
    void onCompute();
    void onStartOver();  // "Od nowa", Ctrl+N
    // "Cofnij „Od nowa”", Ctrl+Z: the plot, the rows and the run as they
    // were before "Od nowa", as long as nothing has been done since.
    void undoStartOver();
    void showWindowMenu(const QPoint& globalPos);
    void openAbout();
    // "Własna funkcja": asks for an expression and, on OK, adds the
    // function and selects it.
    void chooseOwnFunction();
    void openConvergence();
    // "Znajdź zera...": scans the interval of the edits and lists what it
    // found in its window; a read that stops the scan leaves the window as
    // it was.
    void scanForZeros();
    // A row of that window chosen: a zero's bracket is applied, ready for
    // "Licz", and the dialog comes forward for it.
    void chooseFinding(int index);
    void openStepTable();
    void openHelp();  // "Pomoc", F1
    // "Pokaz...", F5: the presentation window, following the dialog.
    void openShow();
    // "Ćwiczenie", F7: the exercise on or off, its panel shown or
    // hidden. On, "Auto" is cleared, so that each Licz makes the one step
    // guessed.
    void setExercising(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A language switch sets every text again.
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createWindowMenu();
    void addMethodMenu();
    // After every press: the rows shown and the title; the companion
    // windows follow the session themselves.
    void showPress();
    // The method in force, and whether the controls hold input the last
    // Zatwierdź did not take over.
    void showTitle();
    // Anything the user does after "Od nowa" but Ctrl+Z makes it final.
    void forgetStartOver();
    // The plot's description for assistive technology: the run at the step
    // read out (readStep_), else at its last.
    QString describePlot() const;
    // Left, Right, Home and End on the focused plot: the step read out.
    // Only the description changes; the plot shows every step as before.
    bool readPlotStep(const QKeyEvent& key);
    // F6 and Shift+F6: the next or previous pane (controls, list, plot).
    void focusPane(int direction);
    // Alt+K.
    void focusList();
    // The rows in the language just put in force.
    void rewordRows();
    // The guess marked on the plot, coloured by its verdict, and the
    // exercise as the presentation window shows it.
    void showGuess();
    // The exercise after a change of the session.
    void followRun();
    ExerciseView exerciseView() const;

    // What "Od nowa" took away, until it is taken back or made final.
    struct StartedOver {
        SolverCommands::Work work;
        QStringList rows;
        int currentRow = -1;
        PlotImage image;
    };

    const ScreenMode mode_;
    Retranslated texts_;
    SolverControls controls_;
    QMenu* windowMenu_ = nullptr;
    QActionGroup* methods_ = nullptr;
    QAction* undoStartOver_ = nullptr;
    ConvergenceWindow* convergence_ = nullptr;
    StepTableWindow* stepTable_ = nullptr;
    HelpWindow* help_ = nullptr;
    ShowWindow* show_ = nullptr;
    ScanWindow* scan_ = nullptr;
    ExerciseWindow* exercise_ = nullptr;
    QAction* exerciseAction_ = nullptr;
    QtSolverWindow window_;
    Session session_;
    SolverCommands commands_;
    ExportMenus exports_;
    Session::Subscription sessionSubscription_;
    std::optional<StartedOver> startedOver_;
    // A command is under way: its message box runs a nested event loop, in
    // which a button's delayed click (a mnemonic's) could start another.
    bool commandRunning_ = false;
    // The step the focused plot is read at, 1 to the steps' count; 0 for
    // the last, which every press goes back to.
    int readStep_ = 0;
    // The control F6 left, to come back to.
    QPointer<QWidget> lastControl_;
    // How the rows shown name a value that is no number.
    QString rowsNanWord_ = QString::fromStdString(trText("Number", "brak"));
};

}  // namespace kalmerostin
