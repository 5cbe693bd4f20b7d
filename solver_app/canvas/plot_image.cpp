#include "plot_image.h"

#include <algorithm>
#include <cstdlib>

namespace kalmerostin {

namespace {

constexpr std::uint32_t notDrawn = 0;

constexpr std::uint32_t packed(Rgb c) {
    return 0xff000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | std::uint32_t{c.blue};
}

// floor(n / d) for d > 0.
__int128 floorDiv(__int128 n, __int128 d) {
    const __int128 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

}  // namespace

PlotImage::PlotImage(const PixelRect& area, const PixelRect& plotArea)
    : area_(area),
      plotArea_(plotArea),
      width_(std::max(area.width, 0)),
      height_(std::max(area.height, 0)),
      pixels_(static_cast<std::size_t>(width_ * height_), notDrawn),
      drawing_(area) {
    fillRect(plotArea, white);
}

void PlotImage::fillRect(const PixelRect& rect, Rgb colour) {
    drawing_.fillRect(rect, colour);
    // In picture coordinates; 64 bits, since a rectangle may reach beyond
    // the int range from anywhere in it.
    const std::int64_t left = std::max<std::int64_t>(std::int64_t{rect.left} - area_.left, 0);
    const std::int64_t top = std::max<std::int64_t>(std::int64_t{rect.top} - area_.top, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{rect.left} + rect.width - area_.left, width_);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{rect.top} + rect.height - area_.top, height_);
    if (left >= right) return;
    for (std::int64_t y = top; y < bottom; ++y) {
        std::fill_n(pixels_.begin() + y * width_ + left, right - left, packed(colour));
    }
}

void PlotImage::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    drawing_.drawLine(from, to, colour);
    // Differences of two 32-bit coordinates take 33 bits.
    const std::int64_t dx = std::int64_t{to.column} - from.column, dy = std::int64_t{to.row} - from.row;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t major = std::max(std::abs(dx), std::abs(dy));
    if (major == 0) return;
    const std::int64_t minor = xMajor ? dy : dx;  // signed
    const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t x0 = std::int64_t{from.column} - area_.left, y0 = std::int64_t{from.row} - area_.top;
    const std::int64_t majorOrigin = xMajor ? x0 : y0, minorOrigin = xMajor ? y0 : x0;
    const std::int64_t majorSize = xMajor ? width_ : height_;

    // Only the steps whose major coordinate lies on the picture are walked,
    // so a line from far away costs what it paints.
    const std::int64_t first = std::max<std::int64_t>(majorStep > 0 ? -majorOrigin : majorOrigin - (majorSize - 1), 0);
    const std::int64_t last =
        std::min<std::int64_t>(majorStep > 0 ? majorSize - 1 - majorOrigin : majorOrigin, major - 1);
    if (first > last) return;

    // The minor coordinate at step i is floor((2 i minor + major) / (2 major)),
    // carried from step to step as a quotient and a remainder. The first
    // step's numerator takes up to 67 bits.
    const std::int64_t divisor = 2 * major;
    const __int128 numerator = 2 * __int128{first} * minor + major;
    const __int128 firstQuotient = floorDiv(numerator, divisor);
    std::int64_t quotient = static_cast<std::int64_t>(firstQuotient);
    std::int64_t remainder = static_cast<std::int64_t>(numerator - firstQuotient * divisor);
    const std::uint32_t c = packed(colour);
    // The major coordinate stays on the picture over [first, last]; only the
    // minor one is tested. One loop per direction, with the pixel's offset
    // carried along: the chords and markers of an automatic run are most
    // of what "Licz" costs in the dialog (its goal in bench/README.md).
    const std::int64_t minorSize = xMajor ? height_ : width_;
    const std::int64_t majorStride = (xMajor ? 1 : width_) * majorStep, minorStride = xMajor ? width_ : 1;
    const std::int64_t along = majorOrigin + majorStep * first;
    std::int64_t offset = xMajor ? along : along * width_;
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t across = minorOrigin + quotient;
        if (across >= 0 && across < minorSize) pixels_[static_cast<std::size_t>(offset + across * minorStride)] = c;
        offset += majorStride;
        // |2 minor| is at most the divisor: one carry at the most.
        remainder += 2 * minor;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        } else if (remainder < 0) {
            remainder += divisor;
            --quotient;
        }
    }
}

std::uint32_t PlotImage::at(std::int32_t column, std::int32_t row) const {
    return pixels_.at(
        static_cast<std::size_t>((std::int64_t{row} - area_.top) * width_ + (std::int64_t{column} - area_.left)));
}

Rgb PlotImage::pixel(std::int32_t column, std::int32_t row) const {
    const std::uint32_t p = at(column, row);
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
}

bool PlotImage::isDrawn(std::int32_t column, std::int32_t row) const { return at(column, row) != notDrawn; }

}  // namespace kalmerostin
