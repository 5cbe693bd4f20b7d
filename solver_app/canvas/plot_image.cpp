#include "solver_app/canvas/plot_image.h"

#include <algorithm>
#include <cstdint>

namespace kalmerostin {

namespace {

using Wide = __int128;  // products of two 32-bit spans and a step count

QRgb toQRgb(Rgb c) { return qRgb(c.red, c.green, c.blue); }

// floor(n / d) for d > 0.
Wide floorDiv(Wide n, Wide d) {
    const Wide q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

}  // namespace

PlotImage::PlotImage(const PixelRect& area)
    : area_(area), image_(std::max(area.width, 0), std::max(area.height, 0), QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void PlotImage::fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour) {
    const std::int64_t x0 = std::max<std::int64_t>(left, area_.left);
    const std::int64_t y0 = std::max<std::int64_t>(top, area_.top);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{left} + width, std::int64_t{area_.left} + area_.width);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{top} + height, std::int64_t{area_.top} + area_.height);
    const QRgb c = toQRgb(colour);
    for (std::int64_t y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y - area_.top)));
        std::fill(line + (x0 - area_.left), line + (x1 - area_.left), c);
    }
}

// A DDA along the major axis: step i (0 <= i < major length) paints the
// pixel whose minor coordinate is i * minor / major rounded half up, so the
// line is symmetric to Bresenham's and its last pixel is never painted.
// Only the steps whose major coordinate falls within the image are visited,
// so a line to a far-away point costs no more than one across the image.
void PlotImage::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    const Wide dx = Wide{to.column} - from.column, dy = Wide{to.row} - from.row;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const Wide major = xMajor ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
    if (major == 0) return;
    const Wide minor = xMajor ? dy : dx;  // signed
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const Wide majorOrigin = xMajor ? from.column : from.row;
    const Wide minorOrigin = xMajor ? from.row : from.column;

    // The steps i whose major coordinate lies inside the image.
    const Wide lo = xMajor ? area_.left : area_.top;
    const Wide hi = lo + (xMajor ? area_.width : area_.height) - 1;
    Wide first = majorStep > 0 ? lo - majorOrigin : majorOrigin - hi;
    Wide last = majorStep > 0 ? hi - majorOrigin : majorOrigin - lo;
    first = std::max<Wide>(first, 0);
    last = std::min<Wide>(last, major - 1);

    const QRgb c = toQRgb(colour);
    for (Wide i = first; i <= last; ++i) {
        const Wide m = majorOrigin + majorStep * i;
        const Wide n = minorOrigin + floorDiv(2 * i * minor + major, 2 * major);
        const Wide x = xMajor ? m : n, y = xMajor ? n : m;
        if (x < area_.left || x >= Wide{area_.left} + area_.width || y < area_.top ||
            y >= Wide{area_.top} + area_.height) {
            continue;
        }
        image_.setPixel(static_cast<int>(x - area_.left), static_cast<int>(y - area_.top), c);
    }
}

Rgb PlotImage::pixel(std::int32_t column, std::int32_t row) const {
    const QRgb c = image_.pixel(column - area_.left, row - area_.top);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)), static_cast<std::uint8_t>(qBlue(c))};
}

}  // namespace kalmerostin
