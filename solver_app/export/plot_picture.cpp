#include "plot_picture.h"

namespace kalmerostin {

namespace {

QImage wrap(const PlotImage& picture, QImage::Format format) {
    const PixelRect& area = picture.area();
    if (area.width <= 0 || area.height <= 0) return {};
    // The picture's pixels are laid out as a 32-bit image's, row after row.
    return QImage(reinterpret_cast<const uchar*>(picture.pixels().data()), area.width, area.height,
                  static_cast<qsizetype>(area.width) * 4, format);
}

}  // namespace

QImage viewOf(const PlotImage& picture) { return wrap(picture, QImage::Format_ARGB32_Premultiplied); }

QImage toQImage(const PlotImage& picture) {
    const PixelRect& area = picture.area();
    const PixelRect& plot = picture.plotArea();
    return wrap(picture, QImage::Format_RGB32)
        .copy(plot.left - area.left, plot.top - area.top, plot.width, plot.height);
}

}  // namespace kalmerostin
