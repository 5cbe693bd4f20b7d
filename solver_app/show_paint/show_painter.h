#pragma once
// The presentation's drawing, shared by the window and the slides: a
// caption with the function and the method, the plot of one step drawn for
// the size it is given (antialiased, in the dialog's colours, with round
// ticks), and the step's numbers beside it. Qt Gui only, so the batch tool
// paints the very same pages without widgets.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

#include "show_run.h"
#include "show_scene.h"

namespace kalmerostin {

// The colours of the presentation and its slides against their white,
// and how thick its lines are drawn.
struct ShowColours {
    QColor curve, chord, earlierChord, marker, currentMarker;
    QColor band, bandEdge, projection, projectionEdge, grid;
    QColor frame, mark, text, quietText, warning;
    double lineScale = 1;
};
enum class ShowScheme { Default, HighContrast };
const ShowColours& showColours(ShowScheme scheme);
// The scheme the presentation paints in: one for the whole program, as
// the desktop's is.
void setShowScheme(ShowScheme scheme);
ShowScheme showScheme();

// The size of the presentation's body text, in the painter's units, for an
// area of this size: everything else (the captions, the lines' widths,
// the margins) is sized from it, so the picture keeps its proportions from
// a small window to a projector.
double showTextUnit(const QSizeF& area);

// The caption, the plot and the panel of step `step` of `run`, filling
// `area`: the window's page. `samplesPerUnit` is the device's pixels per
// painter unit (the window's device pixel ratio), so the curve has one
// sample per device pixel. Gives the scene drawn; an empty scene, with a
// hint in place of the plot, when the run has nothing plotted.
ShowScene paintShowView(QPainter& painter, const QRectF& area, const RunView& run, int step, const ViewState& state,
                        double samplesPerUnit);

// The plot alone of step `step` in `area`, its tick labels inside it, with
// `unit` as the text size: for the window and for each half of a slide.
ShowScene paintShowPlot(QPainter& painter, const QRectF& area, const RunView& run, int step, const ViewState& state,
                        double unit, double samplesPerUnit);

// `heading` and `rows` in `area`, one name over its value a row, in
// `columns` columns filled top to bottom; a value too wide for its column
// is set smaller rather than cut. Gives the bottom of what it drew.
double paintPanel(QPainter& painter, const QRectF& area, const QString& heading, const std::vector<PanelRow>& rows,
                  double unit, int columns);

// The run's note (a warning on how it stopped), wrapped to `area`, in the
// colour of a warning; nothing when there is none.
void paintNote(QPainter& painter, const QRectF& area, const RunView& run, double unit);

// The exercise's verdict of step `step` and its score, wrapped to `area`;
// gives the bottom of what it drew (the area's top without an exercise).
double paintExercise(QPainter& painter, const QRectF& area, const RunView& run, int step, double unit);

// The panel's rows, the heading above them: "krok 3 z 12".
inline QString panelHeading(const RunView& run, int step) { return QString::fromStdString(stepCaption(run, step)); }

}  // namespace kalmerostin
