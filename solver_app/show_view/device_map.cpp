#include "device_map.h"

#include <cmath>

namespace kalmerostin {

namespace {

// Where the segment enters or leaves: the share of the way from `from`
// and, computed on its own, the share of the way back from `to`. A point
// is found from the nearer end, so an end at 1e300 beside the rectangle
// costs no digits of the point it clips to.
struct Cut {
    double fromFrom = 0;  // t
    double fromTo = 1;    // 1 - t
};

PointD pointAt(const SegmentD& s, const Cut& cut) {
    if (cut.fromFrom <= cut.fromTo) {
        return {s.from.x + cut.fromFrom * (s.to.x - s.from.x), s.from.y + cut.fromFrom * (s.to.y - s.from.y)};
    }
    return {s.to.x + cut.fromTo * (s.from.x - s.to.x), s.to.y + cut.fromTo * (s.from.y - s.to.y)};
}

}  // namespace

// Liang and Barsky, narrowed edge by edge: `enter` is the latest entry
// from `from`'s side, `leave` the earliest exit towards `to`.
std::optional<SegmentD> clipSegment(const SegmentD& segment, const DeviceRect& rect) {
    const PointD p = segment.from, q = segment.to;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) return std::nullopt;
    Cut enter{0, 1}, leave{1, 0};
    // Each edge as the signed distances of both ends, positive inside.
    const double distances[4][2] = {{p.x - rect.left, q.x - rect.left},
                                    {rect.right() - p.x, rect.right() - q.x},
                                    {p.y - rect.top, q.y - rect.top},
                                    {rect.bottom() - p.y, rect.bottom() - q.y}};
    for (const auto& [dp, dq] : distances) {
        if (!std::isfinite(dp) || !std::isfinite(dq)) return std::nullopt;
        if (dp >= 0 && dq >= 0) continue;
        if (dp < 0 && dq < 0) return std::nullopt;
        // The crossing, as a share from either end; dp - dq cannot be zero
        // here, as the two have opposite signs.
        const Cut at{dp / (dp - dq), dq / (dq - dp)};
        if (dp < 0) {
            if (at.fromFrom > enter.fromFrom) enter = at;
        } else if (at.fromFrom < leave.fromFrom) {
            leave = at;
        }
    }
    if (enter.fromFrom > leave.fromFrom) return std::nullopt;
    return SegmentD{pointAt(segment, enter), pointAt(segment, leave)};
}

}  // namespace kalmerostin
