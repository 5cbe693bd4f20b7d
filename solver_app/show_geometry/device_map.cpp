#include "device_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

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

std::vector<PointD> simplifyPolyline(const std::vector<PointD>& line, double tolerance) {
    if (line.size() < 3 || !(tolerance > 0)) return line;
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    // Each span between two kept points: the point farthest from the line
    // joining them is kept too, when it is farther than the tolerance.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const PointD a = line[first], b = line[last];
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        double farthest = -1;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            // The distance from the line through a and b, or from a when they coincide.
            const double d = length > 0 ? std::fabs(dy * (line[i].x - a.x) - dx * (line[i].y - a.y)) / length
                                        : std::hypot(line[i].x - a.x, line[i].y - a.y);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[at] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
    std::vector<PointD> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (keep[i]) kept.push_back(line[i]);
    }
    return kept;
}

std::vector<SegmentD> distinctSegments(const std::vector<SegmentD>& segments, double tolerance) {
    if (!(tolerance > 0)) return segments;
    // Ends on a grid of the tolerance, the lesser end first: equal keys
    // draw the same line. Two ends either side of a grid line are taken
    // for different and both drawn, which costs time but never a line.
    auto cell = [tolerance](double v) { return static_cast<long long>(std::floor(v / tolerance)); };
    if (tolerance < 1e-3) return segments;  // a grid that fine would overflow the keys
    std::set<std::array<long long, 4>> seen;
    std::vector<SegmentD> distinct;
    for (const SegmentD& s : segments) {
        // Beyond any screen, ends are not compared.
        if (!(std::fabs(s.from.x) < 1e12 && std::fabs(s.from.y) < 1e12 && std::fabs(s.to.x) < 1e12 &&
              std::fabs(s.to.y) < 1e12)) {
            distinct.push_back(s);
            continue;
        }
        std::array<long long, 4> key{cell(s.from.x), cell(s.from.y), cell(s.to.x), cell(s.to.y)};
        if (std::pair(key[2], key[3]) < std::pair(key[0], key[1])) key = {key[2], key[3], key[0], key[1]};
        if (seen.insert(key).second) distinct.push_back(s);
    }
    return distinct;
}

}  // namespace kalmerostin
