#pragma once
// The vocabulary of pixels: points, lines and rectangles in pixels of the
// whole dialog window (columns to the right, rows downward), the colours
// the plot is drawn in, and the one conversion of a value to a pixel.

#include <compare>
#include <cstdint>
#include <optional>

namespace kalmerostin {

struct PixelPoint {
    std::int32_t column = 0;
    std::int32_t row = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Drawn as move-to `from`, line-to `to`: `from` is painted, `to` is not.
struct LineSegment {
    PixelPoint from;
    PixelPoint to;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

// Columns left to left + width - 1, rows top to top + height - 1; empty
// when either size is zero or negative.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb black{0, 0, 0};        // axes and ticks
inline constexpr Rgb red{255, 0, 0};        // the curve
inline constexpr Rgb blue{0, 0, 255};       // chords
inline constexpr Rgb grey{164, 164, 164};   // the markers of the steps
inline constexpr Rgb white{255, 255, 255};  // the empty plot, and wiping it
// The marks of a scan for zeros.
inline constexpr Rgb green{0, 150, 0};      // a zero
inline constexpr Rgb orange{240, 120, 0};   // a touching zero
inline constexpr Rgb magenta{200, 0, 200};  // a pole

// The one conversion from a double to a pixel coordinate: truncation toward
// zero. A value whose truncation is not a 32-bit integer (NaN, infinities,
// magnitudes of 2^31 and beyond) has no pixel; whatever would be drawn
// through such a point is skipped by the caller.
inline std::optional<std::int32_t> toPixel(double v) {
    // Written so that NaN fails the range test too.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

}  // namespace kalmerostin
