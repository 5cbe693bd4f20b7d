#pragma once
// The plot as the "Wykres" box shows it, drawn as vectors at any size: for
// a printed page, where a picture of the window's pixels would print as a
// blur. The same fills and lines the window painted (PlotDrawing), each
// line covering the cells of the pixels the window gave it, and the four
// range labels placed as the dialog places them, in its font.

#include <QPainter>
#include <QRectF>

#include "plot_drawing.h"
#include "range_label_layout.h"
#include "screen_modes.h"

namespace kalmerostin {

// Paints the "Wykres" box of a dialog of `mode`, less its frame and title,
// scaled onto `target`: the plot area's edge, `drawing` clipped to the
// plot's canvas, and `labels`, the range labels' whole texts.
void paintPlotVectors(QPainter& painter, const QRectF& target, const ScreenMode& mode, const PlotDrawing& drawing,
                      const RangeLabelTexts& labels);

// The target's height for a width: the box's proportions.
double plotVectorsHeight(const ScreenMode& mode, double width);

}  // namespace kalmerostin
