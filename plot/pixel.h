#pragma once
// Pixels of the whole dialog window: columns to the right, rows downward.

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

// The one conversion from a double to a pixel coordinate: truncation toward
// zero. A value whose truncation is not a 32-bit integer (NaN, infinities,
// magnitudes of 2^31 and beyond) has no pixel; whatever would be drawn
// through such a point is skipped by the caller.
// Inline: a press converts a thousand values.
inline std::optional<std::int32_t> toPixel(double v) {
    // Written so that NaN fails the range test too.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

}  // namespace kalmerostin
