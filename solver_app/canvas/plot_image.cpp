#include "solver_app/canvas/plot_image.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kalmerostin {

namespace {

using Wide = __int128;  // the product of a step count and a minor length

QRgb toQRgb(Rgb c) { return qRgb(c.red, c.green, c.blue); }

// floor(n / d) for d > 0.
template <class Int>
Int floorDiv(Int n, Int d) {
    const Int q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The quotient and remainder of the minor coordinate at the first step
// painted. The product can take 66 bits; a wide division is a call into the
// runtime, and a press draws a thousand short lines, so it is made only
// where the operands need it.
struct MinorStart {
    std::int64_t quotient;
    std::int64_t remainder;
};

MinorStart minorStart(std::int64_t first, std::int64_t minor, std::int64_t major) {
    constexpr std::int64_t small = std::int64_t{1} << 30;
    if (first < small && std::abs(minor) < small && major < small) {
        const std::int64_t q = floorDiv(2 * first * minor + major, 2 * major);
        return {q, 2 * first * minor + major - q * 2 * major};
    }
    const Wide n = 2 * Wide{first} * minor + major, d = 2 * Wide{major};
    const Wide q = floorDiv(n, d);
    return {static_cast<std::int64_t>(q), static_cast<std::int64_t>(n - q * d)};
}

// A line along a row or a column, clipped to the picture; false for any
// other line. Axes and ticks are such lines: a tick band under a quarter
// pixel apart is a thousand of them in one press.
inline bool drawStraight(uchar* const bits, const PixelRect area, const qsizetype stride, PixelPoint from,
                         PixelPoint to, QRgb c) {
    const std::int64_t dx = std::int64_t{to.column} - from.column, dy = std::int64_t{to.row} - from.row;
    if (dx != 0 && dy != 0) return false;
    const std::int64_t x0 = std::int64_t{from.column} - area.left, y0 = std::int64_t{from.row} - area.top;
    if (dy == 0) {
        if (y0 < 0 || y0 >= area.height) return true;
        const std::int64_t first = std::max<std::int64_t>(dx > 0 ? x0 : x0 + dx + 1, 0);
        const std::int64_t end = std::min<std::int64_t>(dx > 0 ? x0 + dx : x0 + 1, area.width);
        if (first < end) std::fill_n(reinterpret_cast<QRgb*>(bits + y0 * stride) + first, end - first, c);
        return true;
    }
    if (x0 < 0 || x0 >= area.width) return true;
    const std::int64_t first = std::max<std::int64_t>(dy > 0 ? y0 : y0 + dy + 1, 0);
    const std::int64_t end = std::min<std::int64_t>(dy > 0 ? y0 + dy : y0 + 1, area.height);
    for (std::int64_t y = first; y < end; ++y) reinterpret_cast<QRgb*>(bits + y * stride)[x0] = c;
    return true;
}

}  // namespace

PlotImage::PlotImage(const PixelRect& area)
    : area_(area), image_(std::max(area.width, 0), std::max(area.height, 0), QImage::Format_RGB32) {
    image_.fill(Qt::white);
    stride_ = image_.bytesPerLine();  // a copy made on write keeps the layout
}

void PlotImage::fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour) {
    fillClipped(left, top, std::int64_t{left} + width, std::int64_t{top} + height, colour);
}

void PlotImage::fillClipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Rgb colour) {
    const std::int64_t x0 = std::max<std::int64_t>(left, area_.left);
    const std::int64_t y0 = std::max<std::int64_t>(top, area_.top);
    const std::int64_t x1 = std::min<std::int64_t>(right, std::int64_t{area_.left} + area_.width);
    const std::int64_t y1 = std::min<std::int64_t>(bottom, std::int64_t{area_.top} + area_.height);
    // A rectangle beside the picture, or of negative width, leaves nothing
    // to fill on the rows it shares with it.
    if (x0 >= x1) return;
    if (y0 >= y1) return;
    const QRgb c = toQRgb(colour);
    uchar* const bits = image_.bits();  // copies the pixels first if they are shared
    const std::int64_t first = x0 - area_.left, end = x1 - area_.left;
    for (std::int64_t y = y0 - area_.top; y < y1 - area_.top; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride_);
        std::fill(line + first, line + end, c);
    }
}

void PlotImage::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    if (from == to) return;
    uchar* const bits = image_.bits();  // copies the pixels first if they are shared
    if (bits == nullptr) return;        // an empty picture
    drawLineInto(bits, from, to, toQRgb(colour));
}

void PlotImage::drawLines(std::span<const LineSegment> lines, Rgb colour) {
    if (lines.empty()) return;
    // The pixels are made this picture's own once for all the lines.
    uchar* const bits = image_.bits();
    if (bits == nullptr) return;
    const QRgb c = toQRgb(colour);
    const PixelRect area = area_;
    const qsizetype stride = stride_;
    for (std::size_t i = 0; i < lines.size();) {
        // A dense band of ticks is a run of equal lines across the axis, a
        // column or a row apart: together they are a rectangle, filled a
        // row at a time.
        if (const std::size_t band = tickBand(lines.subspan(i)); band > 1) {
            fillBand(lines.subspan(i, band), colour);
            i += band;
            continue;
        }
        const LineSegment& line = lines[i++];
        if (!drawStraight(bits, area, stride, line.from, line.to, c)) drawLineInto(bits, line.from, line.to, c);
    }
}

std::size_t PlotImage::tickBand(std::span<const LineSegment> lines) {
    const LineSegment& first = lines.front();
    const bool vertical = first.from.column == first.to.column && first.from.row != first.to.row;
    const bool horizontal = first.from.row == first.to.row && first.from.column != first.to.column;
    if ((!vertical && !horizontal) || lines.size() < 2) return 1;
    // Each next line is the one before moved one column (or row) the same
    // way, and only that.
    const std::int64_t moveColumn = std::int64_t{lines[1].from.column} - first.from.column;
    const std::int64_t moveRow = std::int64_t{lines[1].from.row} - first.from.row;
    const bool oneApart = vertical ? moveRow == 0 && (moveColumn == 1 || moveColumn == -1)
                                   : moveColumn == 0 && (moveRow == 1 || moveRow == -1);
    if (!oneApart) return 1;
    auto moved = [&](PixelPoint p, PixelPoint q) {
        return std::int64_t{q.column} - p.column == moveColumn && std::int64_t{q.row} - p.row == moveRow;
    };
    std::size_t n = 1;
    while (n < lines.size() && moved(lines[n - 1].from, lines[n].from) && moved(lines[n - 1].to, lines[n].to)) ++n;
    return n;
}

void PlotImage::fillBand(std::span<const LineSegment> band, Rgb colour) {
    // Each line paints from its first pixel up to, not including, its last.
    const LineSegment& first = band.front();
    const LineSegment& last = band.back();
    auto painted = [](std::int32_t from, std::int32_t to) {
        return from < to ? std::pair<std::int64_t, std::int64_t>{from, to}
                         : std::pair<std::int64_t, std::int64_t>{std::int64_t{to} + 1, std::int64_t{from} + 1};
    };
    const bool vertical = first.from.column == first.to.column;
    const auto [alongFirst, alongEnd] =
        vertical ? painted(first.from.row, first.to.row) : painted(first.from.column, first.to.column);
    const std::int64_t acrossFirst =
        vertical ? std::min(first.from.column, last.from.column) : std::min(first.from.row, last.from.row);
    const std::int64_t acrossEnd =
        (vertical ? std::max(first.from.column, last.from.column) : std::max(first.from.row, last.from.row)) +
        std::int64_t{1};
    if (vertical) {
        fillClipped(acrossFirst, alongFirst, acrossEnd, alongEnd, colour);
    } else {
        fillClipped(alongFirst, acrossFirst, alongEnd, acrossEnd, colour);
    }
}

void PlotImage::drawPolyline(std::span<const std::optional<PixelPoint>> points, Rgb colour) {
    if (points.size() < 2) return;
    // The pixels are made this picture's own once for the whole curve.
    uchar* const bits = image_.bits();
    if (bits == nullptr) return;
    const QRgb c = toQRgb(colour);
    // Locals, so that the stores into the pixels need not be assumed to change them.
    const PixelRect area = area_;
    const qsizetype stride = stride_;
    // A pixel run down (step 1) or up (step -1) one column, clipped.
    auto paintColumn = [&](std::int64_t x, std::int64_t y, std::int64_t count, std::int64_t step) {
        if (x < 0 || x >= area.width) return;
        const std::int64_t first = std::max<std::int64_t>(0, step > 0 ? -y : y - area.height + 1);
        const std::int64_t end = std::min<std::int64_t>(count, step > 0 ? area.height - y : y + 1);
        if (first >= end) return;
        uchar* pixel = bits + (y + first * step) * stride + x * std::int64_t{sizeof(QRgb)};
        for (std::int64_t k = first; k < end; ++k, pixel += step * stride) *reinterpret_cast<QRgb*>(pixel) = c;
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i - 1] || !points[i]) continue;
        const PixelPoint from = *points[i - 1], to = *points[i];
        const std::int64_t dx = std::int64_t{to.column} - from.column, dy = std::int64_t{to.row} - from.row;
        if (dx < -1 || dx > 1) {
            drawLineInto(bits, from, to, c);
            continue;
        }
        const std::int64_t x = std::int64_t{from.column} - area.left, y = std::int64_t{from.row} - area.top;
        // Most of a smooth curve steps to a neighbouring pixel, which paints
        // the first pixel alone.
        if (dy >= -1 && dy <= 1) {
            if ((dx != 0 || dy != 0) && x >= 0 && x < area.width && y >= 0 && y < area.height) {
                reinterpret_cast<QRgb*>(bits + y * stride)[x] = c;
            }
            continue;
        }
        // The rest of the curve's own case, a line to the next column: the
        // rows of its first half in the column it starts from and the rest
        // in the next (the steps whose minor coordinate, rounded half up,
        // has moved).
        const std::int64_t rows = dy > 0 ? dy : -dy, step = dy > 0 ? 1 : -1;
        const std::int64_t split = dx == 0 ? rows : dx > 0 ? (rows + 1) / 2 : rows / 2 + 1;
        paintColumn(x, y, split, step);
        paintColumn(x + dx, y + split * step, rows - split, step);
    }
}

void PlotImage::drawLineInto(uchar* const bits, PixelPoint from, PixelPoint to, QRgb c) const {
    // Differences of two 32-bit coordinates: 33 bits.
    const std::int64_t dx = std::int64_t{to.column} - from.column, dy = std::int64_t{to.row} - from.row;
    if (dx == 0 && dy == 0) return;
    // Image coordinates of the first pixel; the ends may lie anywhere in the int range.
    const std::int64_t x0 = std::int64_t{from.column} - area_.left, y0 = std::int64_t{from.row} - area_.top;
    auto paint = [&](std::int64_t x, std::int64_t y) {
        if (x >= 0 && x < area_.width && y >= 0 && y < area_.height) {
            reinterpret_cast<QRgb*>(bits + y * stride_)[x] = c;
        }
    };

    if (drawStraight(bits, area_, stride_, from, to, c)) return;
    // A smooth curve moves a pixel or two from one column to the next: such
    // a line is its first pixel and at most one more (step 1 of 2, whose
    // minor coordinate moves by floor((2 minor + 2) / 4)), and half a
    // thousand of them make a curve.
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2) {
        paint(x0, y0);
        if (std::abs(dx) == 2) {
            paint(x0 + dx / 2, y0 + floorDiv<std::int64_t>(2 * dy + 2, 4));
        } else if (std::abs(dy) == 2) {
            paint(x0 + floorDiv<std::int64_t>(2 * dx + 2, 4), y0 + dy / 2);
        }
        return;
    }

    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t major = xMajor ? std::abs(dx) : std::abs(dy);
    const std::int64_t minor = xMajor ? dy : dx;  // signed
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t majorOrigin = xMajor ? x0 : y0;
    const std::int64_t minorOrigin = xMajor ? y0 : x0;

    // The steps i whose major coordinate lies inside the image.
    const std::int64_t hi = (xMajor ? area_.width : area_.height) - 1;
    std::int64_t first = majorStep > 0 ? -majorOrigin : majorOrigin - hi;
    std::int64_t last = majorStep > 0 ? hi - majorOrigin : majorOrigin;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, major - 1);
    if (first > last) return;

    // Minor coordinate at step i: minorOrigin + floor((2 i minor + major) / (2 major)),
    // kept as quotient and remainder. The remainder stays below 2 major and
    // the quotient within the minor length, so 64 bits hold both.
    const std::int64_t divisor = 2 * major;
    const MinorStart start = minorStart(first, minor, major);
    const std::int64_t carry = floorDiv(2 * minor, divisor);  // -1, 0 or 1
    const std::int64_t remainderStep = 2 * minor - carry * divisor;
    std::int64_t remainder = start.remainder;
    // The minor coordinate may leave the image; it is tested before each store.
    const auto minorCount = static_cast<std::uint64_t>(xMajor ? area_.height : area_.width);
    std::int64_t n = minorOrigin + start.quotient;

    // Byte offsets into the image: the major coordinate never leaves it.
    const std::int64_t pixelSize = sizeof(QRgb);
    const std::int64_t majorUnit = xMajor ? pixelSize : stride_, minorUnit = xMajor ? stride_ : pixelSize;
    std::int64_t offset = (majorOrigin + majorStep * first) * majorUnit + n * minorUnit;

    // A steep or flat line, as a curve swinging across the plot draws, is
    // a few long runs of pixels on one minor coordinate each: the length of
    // each run follows from the remainder with one division, and the run
    // is painted without the carry's bookkeeping.
    if (major >= 4 * std::abs(minor)) {
        const std::int64_t twiceMinor = 2 * std::abs(minor);
        const std::int64_t majorDelta = majorStep * majorUnit;
        for (std::int64_t steps = last - first + 1; steps > 0;) {
            // The pixels on coordinate n, this one included: up to the
            // step whose remainder overflows (minor > 0) or, going the
            // other way, the first that does not (minor < 0).
            std::int64_t run =
                minor > 0 ? (divisor - remainder + twiceMinor - 1) / twiceMinor : remainder / twiceMinor + 1;
            run = std::min(run, steps);
            if (static_cast<std::uint64_t>(n) < minorCount) {
                uchar* pixel = bits + offset;
                for (std::int64_t k = 0; k < run; ++k, pixel += majorDelta) *reinterpret_cast<QRgb*>(pixel) = c;
            }
            offset += run * majorDelta;
            steps -= run;
            if (minor > 0) {
                remainder += run * twiceMinor - divisor;
                ++n;
                offset += minorUnit;
            } else {
                remainder += remainderStep - (run - 1) * twiceMinor;
                --n;
                offset -= minorUnit;
            }
        }
        return;
    }

    const std::int64_t delta = majorStep * majorUnit + carry * minorUnit;
    for (std::int64_t steps = last - first; steps >= 0; --steps) {
        if (static_cast<std::uint64_t>(n) < minorCount) *reinterpret_cast<QRgb*>(bits + offset) = c;
        offset += delta;
        n += carry;
        remainder += remainderStep;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++n;
            offset += minorUnit;
        }
    }
}

Rgb PlotImage::pixel(std::int32_t column, std::int32_t row) const {
    const QRgb c = image_.pixel(column - area_.left, row - area_.top);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

}  // namespace kalmerostin
