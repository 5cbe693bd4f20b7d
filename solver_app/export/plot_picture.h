#pragma once
// The plot area's picture as a Qt image, to show, copy or save it.

#include <QImage>

#include "plot_image.h"

namespace kalmerostin {

// The whole picture, transparent where nothing has been drawn, sharing the
// picture's pixels: valid while the picture lives unchanged, as during one
// paint.
QImage viewOf(const PlotImage& picture);

// The white plot area as the dialog shows it, in an image of its own: what
// is copied and saved.
QImage toQImage(const PlotImage& picture);

}  // namespace kalmerostin
