#pragma once
// What part of the plane the presentation window shows, and how a user
// moves it: zooming about a point, panning, the bracket with a margin, and
// the range of function values worth showing when a few of them run away
// (a pole beside a sample makes one value huge, which must not flatten the
// rest of the curve to a line).

#include <span>

namespace kalmerostin {

struct Span {
    double lo = 0;
    double hi = 0;
    double width() const { return hi - lo; }
    friend bool operator==(const Span&, const Span&) = default;
};

struct ViewRange {
    Span x;
    Span y;
    friend bool operator==(const ViewRange&, const ViewRange&) = default;
};

// The view scaled by `factor` about (x, y), which stays where it is on the
// screen: below 1 zooms in. A zoom that would make either span narrower
// than its values can tell apart, or wider than doubles hold, leaves that
// span as it is.
ViewRange zoomAbout(const ViewRange& view, double x, double y, double factor);

// The view moved by dx and dy in values; a move that would leave the
// doubles leaves the view where it is.
ViewRange panBy(const ViewRange& view, double dx, double dy);

// The abscissas of the bracket [a, b] (either order) with `margin` times
// its width on each side, so that both ends stand clear of the frame.
Span bracketSpan(double a, double b, double margin);

// The values worth a frame: all of them when they hang together, else the
// bulk (between the 5th and 95th percentile, widened by its own width on
// each side), so a value beside a pole is clipped at the frame's edge
// instead of flattening the curve. NaNs and infinities are left out; a
// frame around a single value, or none, gets a width of its own. Padded by
// `pad` times the width above and below.
Span robustValueRange(std::span<const double> values, double pad);

// Whether the span can be drawn: finite ends, lo below hi, and a width
// that is a finite double.
bool isDrawable(const Span& span);

}  // namespace kalmerostin
