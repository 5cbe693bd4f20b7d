#pragma once
// The picture of the plot area: an image that takes drawing in whole-window
// pixel coordinates, kept so that the drawing survives every repaint.
// What falls outside the area is clipped.

#include <QImage>

#include <optional>
#include <span>

#include "plot/pixel.h"
#include "solver_app/screen_modes.h"
#include "solver_app/solver_window.h"

namespace kalmerostin {

class PlotImage {
public:
    // A white image covering `area` (whole-window pixels).
    explicit PlotImage(const PixelRect& area);

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour);
    // One pixel wide, from `from` up to but not including `to`.
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour);
    // drawLine for each line; and from each point to the next, skipping the
    // pairs with a missing point.
    void drawLines(std::span<const LineSegment> lines, Rgb colour);
    void drawPolyline(std::span<const std::optional<PixelPoint>> points, Rgb colour);

    const QImage& image() const { return image_; }
    const PixelRect& area() const { return area_; }
    // The colour at a whole-window pixel inside the area.
    Rgb pixel(std::int32_t column, std::int32_t row) const;

private:
    void drawLineInto(uchar* bits, PixelPoint from, PixelPoint to, QRgb c) const;
    // The number of lines from the first that make a band of ticks (1 when
    // they do not), and the band painted as the rectangle it is.
    static std::size_t tickBand(std::span<const LineSegment> lines);
    void fillBand(std::span<const LineSegment> band, Rgb colour);
    // [left, right) x [top, bottom) in whole-window pixels, clipped.
    void fillClipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Rgb colour);

    PixelRect area_;
    QImage image_;
    qsizetype stride_ = 0;  // bytes from one row of the image to the next
};

}  // namespace kalmerostin
