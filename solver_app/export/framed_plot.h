#pragma once
// The plot as the "Wykres" box shows it: the plot area with its four range
// labels around it, and the function's label as a caption line below. The
// dialog copies and saves it, and kalmerostin-batch --png-labels writes it;
// both call this one function, which draws without widgets: it needs a
// QGuiApplication for the font, but no display.

#include <QImage>
#include <QString>

#include "plot_image.h"
#include "range_label_layout.h"
#include "screen_modes.h"
#include "solver_session.h"
#include "solver_window.h"

namespace kalmerostin {

// `picture` is the plot area's picture of a dialog of `mode`, `labels` the
// whole texts of its range labels, `caption` the label of the function
// plotted (empty for none).
QImage framedPlotImage(const ScreenMode& mode, const PlotImage& picture, const RangeLabelTexts& labels,
                       const QString& caption);

// The same for a dialog whose window layer is `window`: the whole texts of
// its range labels, and the function its session plotted.
QImage framedPlotImage(const ScreenMode& mode, const PlotImage& picture, const SolverWindow& window,
                       const Session& session);

}  // namespace kalmerostin
