#pragma once
// The plot area's picture as a Qt image, to show, copy or save it.

#include <QImage>

#include "plot_image.h"

namespace kalmerostin {

// Shares the picture's pixels: valid while the picture lives unchanged,
// as during one paint.
QImage viewOf(const PlotImage& picture);

// A copy of its own.
QImage toQImage(const PlotImage& picture);

}  // namespace kalmerostin
