#pragma once
// The main dialog's behaviour: the data exchange between its controls and
// its members, the two commands, apply ("&Zatwierdź") and compute
// ("&Licz"), starting over ("Od nowa" in the window menu) and the scan for
// zeros ("Znajdź zera..."). Written against SolverWindow, so the Qt dialog
// and the dialog kept in memory run the very same code.

#include <optional>
#include <string_view>

#include "dialog_members.h"
#include "expression.h"
#include "false_position.h"
#include "plot_frame.h"
#include "solver_session.h"
#include "solver_window.h"

namespace kalmerostin {

class SolverCommands {
public:
    // The dialog whose window layer is `window`, writing into `session`
    // (made for the build's plot rectangle), with the members as a fresh
    // start has them. The members reach the controls at the first
    // updateData(false).
    SolverCommands(SolverWindow& window, Session& session) : window_(window), session_(session) {}

    // true: controls to members, stopping at the first unreadable number
    // (reported, with the focus put on it); false: members to controls.
    // Gives false when a number could not be read.
    bool updateData(bool saveAndValidate);

    // Each press of a button ends at an unreadable number, which the read
    // has reported: nothing is drawn, written back or computed.
    void onApply();
    void onCompute();
    // The window menu's "Metoda": the next apply takes it over.
    void chooseMethod(Method method);

    // What choosing "Własna funkcja..." and confirming `text` does: the
    // function the text describes gets an item of the function combo box
    // (the item that has its label already, if one does) and that item is
    // selected. When the text is no expression, nothing changes and the
    // reason comes back.
    std::optional<ExpressionError> addOwnFunction(std::string_view text);
    // The same for an expression read already.
    void addOwnFunction(Expression expression);

    // Wipes the plot and the list, empties the range labels and resets the
    // solver state as a fresh start has it; the edits, the combo box and
    // "Auto" keep what they show, so the same input can be applied again.
    void onStartOver();

    // What "Od nowa" takes away from the commands: the members and the
    // session's run (the solver state, the steps with their metrics, why
    // they have no answer, the last scan). The host keeps the plot and the
    // rows beside it.
    struct Work {
        DialogMembers members;
        Session::Run run;
    };
    Work work() const { return {members_, session_.run()}; }
    // Gives the work back, the range labels written as they were; the
    // method the window menu shows stays the one chosen since.
    void restoreWork(const Work& work);

    // Whether the controls hold input the last "Zatwierdź" did not take
    // over: a start, an end or a precision other than the applied one (or
    // one that cannot be read), another function, another method. Never
    // before the first "Zatwierdź", nor after "Od nowa": then nothing has
    // been applied to differ from.
    bool inputChanged() const;

    // "Znajdź zera...": reads the controls as "Zatwierdź" does, with its
    // messages for an unreadable number, no function and an empty interval,
    // and scans the interval for zeros, poles and touching zeros. Where the
    // plot shows that function on that interval, the findings are marked on
    // it. Gives false, keeping the last scan, when the read stopped it.
    bool onScan();
    // Choosing finding `index` of the last scan: a zero's bracket goes into
    // "Początek" and "Koniec", its function is chosen and "Zatwierdź" is
    // pressed, so that "Licz" solves it; for a touching zero or a pole a
    // message says why no method of the dialog can.
    void chooseFinding(std::size_t index);

    const DialogMembers& members() const { return members_; }
    const Session& session() const { return session_; }

private:
    SolverState& state() const { return session_.state(); }
    Function currentFunction() const { return session_.currentFunction(); }
    bool readControls();
    void writeControls();
    void writeRangeLabels();
    void chooseFunction();
    bool reportNoChoice();
    // A box of the command under way, once the views have been told what it
    // has changed so far.
    void say(const Wording& text, const Wording& caption, MessageIcon icon);
    void reportEmptyInterval();
    void drawScanMarks();
    void wipe();
    void drawAxes(const PlotFrame& frame);
    void drawCurve(const PlotSamples& samples);
    bool testEnds();  // whether either end is a zero
    void recordInterval(bool accepted);
    void drawStep(const PlotFrame& frame, float a, float b, const StepResult& step);
    void drawOpenStep(const PlotFrame& frame, float a, const StepResult& step);
    void drawLines(const std::vector<LineSegment>& lines, Rgb colour);

    SolverWindow& window_;
    Session& session_;
    DialogMembers members_;
};

}  // namespace kalmerostin
