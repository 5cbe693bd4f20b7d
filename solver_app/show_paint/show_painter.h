#pragma once
// The presentation's drawing, shared by the window, the slides and the
// figures: a caption with the function and the method, the plot of one
// step drawn for the size it is given (antialiased, in the presentation's
// palette, with round ticks), and the step's numbers beside it. Qt Gui
// only, so the batch tool paints the very same pages without widgets.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "show_palette.h"
#include "show_run.h"
#include "show_scene.h"

namespace kalmerostin {

// The size of the presentation's body text, in the painter's units, for an
// area of this size at scale 1: everything else (the captions, the lines'
// widths, the margins) is sized from it, so the picture keeps its
// proportions from a small window to a projector.
double showTextUnit(const QSizeF& area);

// The scales a reader may choose, 1 (100 %) to 4 (400 %).
constexpr double minShowScale = 1;
constexpr double maxShowScale = 4;
// The scale at which a window of `size` reads from the back of a lecture
// hall: its body text a 21st of its height (at 1920x1080: tick digits of
// 26 px, the panel's values of 37 px, the title's capitals of 43 px).
double fittedShowScale(const QSizeF& size);

// What the panel beside the plot says, top to bottom: the heading, the
// step's rows, the dialog's last message and the run's note, both wrapped.
struct PanelText {
    QString heading;
    std::vector<PanelRow> rows;
    QString message;
    QString note;
    // The exercise's verdict on the step's guess, and its score.
    QString verdict;
    bool verdictRight = false;
    QString score;
};

PanelText stepPanelText(const RunView& run, int step, const QString& message = {});

struct PanelPainted {
    double bottom = 0;  // of what was drawn
    int first = 0;      // the first item shown, held within the items
    int shown = 0;      // items shown from `first` on
    int total = 0;      // the rows, the message and the note
};

// `text` in `area`, in `columns` columns filled top to bottom from item
// `first` on: a row's name and value on one line where both fit, else the
// name over the value, wrapped; a word too wide for its column is set
// smaller rather than cut. What does not fit is left for scrolling, with a
// line saying how much more there is. Each text drawn goes to `texts`.
PanelPainted paintPanel(QPainter& painter, const QRectF& area, const PanelText& text, double unit, int columns,
                        int first = 0, std::vector<SceneText>* texts = nullptr);

// The caption, the plot and the panel of step `step` of `run`, filling
// `area`: the window's page, with `unit` as its body text (showTextUnit
// of the window times its scale). `samplesPerUnit` is the device's pixels
// per painter unit (the window's device pixel ratio), so the curve has one
// sample per device pixel. Gives the scene drawn; an empty scene, with a
// hint in place of the plot, when the run has nothing plotted.
struct ShowPage {
    double unit = 0;
    double samplesPerUnit = 1;
    QString message;     // the dialog's last message, for the panel
    int panelFirst = 0;  // the panel's first item, when scrolled
    bool legend = true;  // the key to the marks in use
    // In place of the run's own caption and panel, where a page shows more
    // than one run.
    QString caption;
    std::optional<PanelText> panel;
};
ShowScene paintShowView(QPainter& painter, const QRectF& area, const RunView& run, int step, const ViewState& state,
                        const ShowPage& page);
// Where paintShowView puts the panel in `area`.
QRectF showPanelRect(const QRectF& area, double unit);

// The plot alone of step `step` in `area`, its tick labels inside it, with
// `unit` as the text size: for the window and for each half of a slide.
ShowScene paintShowPlot(QPainter& painter, const QRectF& area, const RunView& run, int step, const ViewState& state,
                        double unit, double samplesPerUnit, bool legend = false);

// The run's note (a warning on how it stopped), wrapped to `area`, in the
// colour of a warning; nothing when there is none.
void paintNote(QPainter& painter, const QRectF& area, const RunView& run, double unit);

// The exercise's verdict of step `step` and its score, wrapped to `area`;
// gives the bottom of what it drew (the area's top without an exercise).
double paintExercise(QPainter& painter, const QRectF& area, const RunView& run, int step, double unit);

// The panel's rows, the heading above them: "krok 3 z 12".
inline QString panelHeading(const RunView& run, int step) { return QString::fromStdString(stepCaption(run, step)); }

}  // namespace kalmerostin
