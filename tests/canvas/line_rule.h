#pragma once
// The line rule the plot's picture paints by, computed the slow way: for
// every column (or row) of the picture, the step of the line that lands
// there and its minor coordinate i * minor / major rounded half up. Shared
// by the picture's tests and its fuzzer.

#include <cstdint>
#include <vector>

#include "pixel.h"

namespace kalmerostin {

// The pixels of the line from `from` up to, not including, `to` that lie
// on `area`, each computed on its own.
inline std::vector<PixelPoint> linePixelsByRule(const PixelRect& area, PixelPoint from, PixelPoint to) {
    using Wide = __int128;
    const auto floorDiv = [](Wide n, Wide d) {
        const Wide q = n / d;
        return (n % d != 0 && n < 0) ? q - 1 : q;
    };

    const Wide dx = Wide{to.column} - from.column, dy = Wide{to.row} - from.row;
    const Wide adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const Wide major = xMajor ? adx : ady, minor = xMajor ? dy : dx;
    const Wide direction = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const Wide majorOrigin = xMajor ? from.column : from.row, minorOrigin = xMajor ? from.row : from.column;
    std::vector<PixelPoint> pixels;
    if (major == 0) return pixels;
    const int lo = xMajor ? area.left : area.top, count = xMajor ? area.width : area.height;
    for (int m = lo; m < lo + count; ++m) {
        const Wide i = (m - majorOrigin) * direction;
        if (i < 0 || i >= major) continue;
        const Wide n = minorOrigin + floorDiv(2 * i * minor + major, 2 * major);
        const Wide x = xMajor ? m : n, y = xMajor ? n : m;
        if (x >= area.left && x < area.left + area.width && y >= area.top && y < area.top + area.height) {
            pixels.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        }
    }
    return pixels;
}

}  // namespace kalmerostin
