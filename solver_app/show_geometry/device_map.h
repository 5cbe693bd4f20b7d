#pragma once
// From values to the device: a view's ranges onto a rectangle of device
// coordinates (x to the right, y downward), in doubles, so that what is
// drawn lands where its values put it and not on a rounded pixel; and the
// clipping of a segment to that rectangle, done here in doubles because a
// value far outside the view maps to coordinates no painter rasterises.

#include <optional>
#include <vector>

#include "view_range.h"

namespace kalmerostin {

struct PointD {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

struct SegmentD {
    PointD from;
    PointD to;
    friend bool operator==(const SegmentD&, const SegmentD&) = default;
};

struct DeviceRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(PointD p) const { return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom(); }
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The view's lower left corner at the rectangle's bottom left.
struct ViewTransform {
    ViewRange view;
    DeviceRect device;

    double toX(double x) const { return device.left + (x - view.x.lo) / view.x.width() * device.width; }
    double toY(double y) const { return device.bottom() - (y - view.y.lo) / view.y.width() * device.height; }
    PointD toDevice(double x, double y) const { return {toX(x), toY(y)}; }
    double xAt(double deviceX) const { return view.x.lo + (deviceX - device.left) / device.width * view.x.width(); }
    double yAt(double deviceY) const {
        return view.y.lo + (device.bottom() - deviceY) / device.height * view.y.width();
    }
};

// The part of `segment` inside `rect`, or nothing when none is or an end
// is not finite.
std::optional<SegmentD> clipSegment(const SegmentD& segment, const DeviceRect& rect);

// `line` with the points dropped that lie within `tolerance` of the line
// through the points kept around them (Douglas and Peucker): the same
// picture from fewer segments. Its first and last points always stay.
std::vector<PointD> simplifyPolyline(const std::vector<PointD>& line, double tolerance);

// The segments of `segments` that differ from every earlier one: two whose
// ends lie within about `tolerance` of each other, either way round, draw
// the same line, and only the first is kept.
std::vector<SegmentD> distinctSegments(const std::vector<SegmentD>& segments, double tolerance);

}  // namespace kalmerostin
