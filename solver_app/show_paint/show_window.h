#pragma once
// "Kalmerostin — pokaz": the presentation window, a second view of the
// dialog's session for a projector. Any size, full screen with F11; the
// plot drawn for its size, the step shown set apart with its numbers
// beside it; the run stepped through with the arrow keys (the dialog's
// list selects the same row, and a row selected there is shown here) or
// played at a chosen pace; zoomed with the wheel, panned by dragging,
// zoomed to the bracket with Z, which then follows it from step to step;
// saved as slides or as a figure; scaled for the back row with Ctrl+= and
// Ctrl+−, fitted to the screen in full screen. It reads the session; its
// N and M ask the dialog to press Licz or take the next method,
// as a teacher at the projector cannot reach the dialog. With C ("Porównaj
// z...") the dialog's run stands beside other methods run on the same
// interval, in panels moved in lockstep, sharing one view with S, drawn
// over one plot with O.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "comparison.h"
#include "figure_options_dialog.h"
#include "retranslated.h"
#include "run_description.h"
#include "save_as.h"
#include "show_run.h"
#include "show_scene.h"
#include "solver_session.h"

class QAction;
class QMenu;

namespace kalmerostin {

class TracePlayer;
class WindowLook;

class ShowWindow : public QWidget {
    Q_OBJECT

public:
    // Owned by `dialog`, whose session it shows and follows.
    ShowWindow(const Session& session, QWidget& dialog);
    ~ShowWindow() override;

    // The step shown: 0 for the interval before the first step, up to
    // the number of steps.
    int shownStep() const { return shown_; }
    bool isPlaying() const { return player_.isActive(); }
    // The audio trace is sounding on the desktop's sound output.
    bool isSounding() const;
    // The player of the audio trace, once A has asked for it; null before.
    const TracePlayer* tracePlayer() const { return sound_; }
    // Milliseconds a step stays on screen while playing.
    int pace() const { return paces[pace_]; }
    const ViewState& viewState() const { return view_; }
    bool isFollowingBracket() const { return view_.mode == ViewMode::FollowBracket; }
    // What the last paint drew, in the window's coordinates.
    const ShowScene& lastScene() const { return scene_; }
    QMenu* menu() const { return menu_; }
    // The status line's text: the cursor's x and f(x), the player, the view.
    QString statusText() const;
    // The body text's size in pixels: the window's fit, times its own
    // scale, times the desktop's font over Qt's default.
    double unit() const;
    // The text's scale, 1 to 4; in full screen the fitted scale until the
    // reader chooses another.
    double scale() const { return scale_; }
    bool showsLegend() const { return legend_; }
    // The dialog's last message, shown in the panel as well as in its box,
    // worded again when the language changes.
    void setMessage(std::function<std::string()> wording);
    const QString& message() const { return message_; }
    // The methods compared with the dialog's run, in panels beside it;
    // none: the dialog's run alone. The dialog's own method is never
    // repeated.
    void compareWith(std::vector<Method> methods);
    const std::vector<Method>& comparedMethods() const { return compared_; }
    bool isComparing() const { return !compared_.empty(); }
    bool sharesView() const { return sharedView_; }
    bool isOverlaid() const { return overlay_; }
    // The runs shown, the dialog's first: one, or one a panel.
    std::vector<RunView> panelRuns() const;
    // What each panel painted last, in the window's coordinates.
    const std::vector<ShowScene>& lastScenes() const { return scenes_; }
    // The line under the panels: where each run stands at the step shown.
    QString comparisonText() const;
    QMenu* compareMenu() const { return compareMenu_; }

    // While the dialog's box is open, N and M wait for it to close.
    void setDialogBusy(bool busy) { dialogBusy_ = busy; }

    // Asks where to save the slides; the file dialog unless replaced, as
    // tests do.
    void setSavePathAsker(SavePathAsker ask) { askSavePath_ = std::move(ask); }
    // Asks the figure's size and scale, from the last ones chosen; the
    // dialog "Rysunek" unless replaced. Nothing: cancelled.
    using FigureOptionsAsker = std::function<std::optional<FigureOptions>(const FigureOptions& initial)>;
    void setFigureOptionsAsker(FigureOptionsAsker ask) { askFigureOptions_ = std::move(ask); }

    static constexpr std::array<int, 4> paces = {250, 500, 1000, 2000};

public slots:
    // After every change of the session: the title, the step within the
    // run, a view of the new run.
    void refresh();
    // Shows step `step`, held within the run, and tells stepShown when it
    // changed.
    void showStep(int step);
    // Right: the next step; at the last, the status line says how to get one.
    void nextStep();
    void previousStep() { showStep(shown_ - 1); }
    // Space: plays from the step shown, or from the start when the last
    // is shown; pauses when playing. Playing stops at the last step.
    void togglePlay();
    void faster();
    void slower();
    // Z: the bracket of the step shown, with a margin, kept from step to
    // step; again, the view stays where it is.
    void toggleFollowBracket();
    // 0: the applied interval again.
    void showWhole();
    void toggleFullScreen();
    // The menu's "Wysoki kontrast": darker marks and thicker lines, here,
    // on the slides and in every other window beside the dialog; remembered.
    void setHighContrast(bool on);
    // A: the plot as it sounds at the step shown (audio_trace.h), played
    // on the desktop's sound output, or stopped when it is playing; where
    // there is no output, saved as a WAV file. The status line says which.
    void toggleSound();
    // Shift+A: the same trace saved as a WAV file; the status line says where.
    void saveAudio();
    // Escape: out of full screen, else closes.
    void leave();
    void saveSlides();
    // "Zapisz rysunek...": the page as shown, at the window's size or a
    // chosen one, its text at the window's scale or a chosen one; the
    // choice is remembered for the next figure.
    void saveFigure();
    void zoomText(int direction);  // +1 larger, -1 smaller, 0 back to 100 % (fitted in full screen)
    void toggleLegend();
    void requestCompute();
    void requestNextMethod();
    // C: the menu of what to compare with, at the window's centre.
    void chooseComparison();
    // S: one view for every panel, or each its own; O: two runs over one plot.
    void toggleSharedView();
    void toggleOverlay();

    // The dialog's exercise, drawn over the plot and beside it, and in the
    // slides.
    void setExercise(ExerciseView exercise);
    const ExerciseView& exercise() const { return exercise_; }

signals:
    void stepShown(int step);
    // N: press Licz in the dialog. M: choose the next method.
    void computeRequested();
    void nextMethodRequested();
    // P: the exercise on or off, which the dialog decides.
    void exerciseToggled(bool on);
    // During the exercise, a click on the plot without a drag: the guess
    // of the next point.
    void guessPicked(double x);
    // Enter or L: "Licz", as the dialog's button.
    void computeAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // An item of the window's menu whose keys work anywhere in the window,
    // `text` translated, the first of `keys` shown beside it.
    QAction* addKeyedAction(const char* text, const QList<QKeySequence>& keys, const std::function<void()>& act);
    static QString keyText(const QKeySequence& key);
    void playNext();
    // The trace saved as a WAV file, `why` not played (empty: asked for).
    void writeAudio(const QString& why);
    // The step shown in words, for assistive technology: the run at it
    // as the description, and each step as the chart's child.
    void describe();
    RunSummary summary(int step) const;
    QString describeStep(int step) const;
    void updateTitle();
    // The last step of the longest run shown: where End and playing go.
    int lastStep() const;
    void fillCompareMenu();
    QRectF comparisonRect() const;
    void rememberGeometry() const;
    QRectF statusRect() const;
    void setScale(double scale);
    // A hint in the status line until the step shown changes.
    void hint(const QString& text);
    // The cursor's place on the plot, when it is over it.
    std::optional<PointD> valueAt(QPointF position) const;
    // The view the last paint drew, to zoom or pan from.
    ViewRange shownView() const { return scene_.transform.view; }

    // The run with the exercise on it.
    RunView shownRun() const;

    const Session& session_;
    Session::Subscription subscription_;
    Retranslated texts_;
    ExerciseView exercise_;
    QPointF pressedAt_;
    int shown_ = 0;
    ViewState view_;
    QTimer player_;
    std::size_t pace_ = 2;  // 1 s a step
    ShowScene scene_;
    // What tells one run from another: a new one is shown whole.
    std::string runKey_;
    std::optional<QPointF> cursor_;
    // A drag in progress: where it began and the view then.
    std::optional<QPointF> dragFrom_;
    ViewTransform dragTransform_;
    SavePathAsker askSavePath_;
    FigureOptionsAsker askFigureOptions_;
    QString slidesFolder_;  // where the last slides went; the next save offers it
    QString figureFolder_;
    QString audioFolder_;

    double scale_ = 1;
    // The scale chosen in full screen, when the reader chose one.
    std::optional<double> fullScreenScale_;
    bool legend_ = true;
    int panelFirst_ = 0;
    std::function<std::string()> messageWording_;
    QString message_;  // its words in the language in force
    QString hint_;
    bool dialogBusy_ = false;

    QMenu* menu_ = nullptr;
    QAction* follow_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* slides_ = nullptr;
    QAction* highContrast_ = nullptr;
    WindowLook* look_ = nullptr;
    QString note_;  // what the last A did, in the status line
    TracePlayer* sound_ = nullptr;

    std::vector<Method> compared_;
    mutable ComparisonRuns comparison_;
    bool sharedView_ = false;
    bool overlay_ = false;
    std::vector<ShowScene> scenes_;
    QMenu* compareMenu_ = nullptr;
    QAction* shared_ = nullptr;
    QAction* overlayAction_ = nullptr;
    QAction* exerciseAction_ = nullptr;
    QAction* compute_ = nullptr;  // only during the exercise
};

}  // namespace kalmerostin
