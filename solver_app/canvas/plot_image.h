#pragma once
// The picture of the plot area: the pixels the commands draw, in
// whole-window coordinates, kept so that the drawing survives every
// repaint. What falls outside the picture is clipped. A pixel nothing has
// been drawn on yet, outside the white plot area, is left transparent, so
// that what lies beneath shows there. The calls that made the picture are
// kept beside it, to draw it again as vectors.

#include <cstdint>
#include <span>
#include <vector>

#include "pixel.h"
#include "plot_drawing.h"

namespace kalmerostin {

class PlotImage {
public:
    // A picture covering `area`, white on `plotArea` and transparent
    // around it.
    PlotImage(const PixelRect& area, const PixelRect& plotArea);
    // White all over.
    explicit PlotImage(const PixelRect& area) : PlotImage(area, area) {}

    void fillRect(const PixelRect& rect, Rgb colour);
    // One pixel wide, from `from` up to but not including `to`: step i of
    // the major axis lies on the minor coordinate i * minor / major of the
    // line, rounded half up.
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour);

    const PixelRect& area() const { return area_; }
    const PixelRect& plotArea() const { return plotArea_; }
    // The colour at a whole-window pixel inside the area; black where
    // nothing has been drawn.
    Rgb pixel(std::int32_t column, std::int32_t row) const;
    bool isDrawn(std::int32_t column, std::int32_t row) const;
    // Row by row from the area's top-left corner, each pixel 0xffRRGGBB,
    // or 0 where nothing has been drawn: the layout of a 32-bit ARGB
    // image, so a picture can be shown or saved without converting it.
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    // The same picture as the fills and lines that painted it.
    const PlotDrawing& drawing() const { return drawing_; }

private:
    std::uint32_t at(std::int32_t column, std::int32_t row) const;

    PixelRect area_;
    PixelRect plotArea_;
    std::int64_t width_ = 0;  // the area's size, or 0 for an empty one
    std::int64_t height_ = 0;
    std::vector<std::uint32_t> pixels_;
    PlotDrawing drawing_;
};

}  // namespace kalmerostin
