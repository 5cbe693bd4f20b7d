#include "plot_picture.h"

namespace kalmerostin {

QImage viewOf(const PlotImage& picture) {
    const PixelRect& area = picture.area();
    if (area.width <= 0 || area.height <= 0) return {};
    // The picture's pixels are laid out as Format_RGB32's, row after row.
    return QImage(reinterpret_cast<const uchar*>(picture.pixels().data()), area.width, area.height,
                  static_cast<qsizetype>(area.width) * 4, QImage::Format_RGB32);
}

QImage toQImage(const PlotImage& picture) { return viewOf(picture).copy(); }

}  // namespace kalmerostin
