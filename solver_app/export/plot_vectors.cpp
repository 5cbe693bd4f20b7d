#include "plot_vectors.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

#include "dialog_font.h"

namespace kalmerostin {

namespace {

QRectF toRectF(const PixelRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

QColor toColour(Rgb c) { return QColor(c.red, c.green, c.blue); }

// The part of the segment from `p` to `q` inside `box`, if any
// (Liang–Barsky): a line from far away must reach the painter as what
// shows, since a paint engine's fixed-point coordinates would not hold it.
std::optional<QLineF> clipped(QPointF p, QPointF q, const QRectF& box) {
    double t0 = 0, t1 = 1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double towards[] = {-dx, dx, -dy, dy};
    const double room[] = {p.x() - box.left(), box.right() - p.x(), p.y() - box.top(), box.bottom() - p.y()};
    for (int i = 0; i < 4; ++i) {
        if (towards[i] == 0) {
            if (room[i] < 0) return std::nullopt;
            continue;
        }
        const double t = room[i] / towards[i];
        if (towards[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return std::nullopt;
    return QLineF(p + t0 * (q - p), p + t1 * (q - p));
}

// A window line paints one pixel per step along its major axis, `from`'s
// and not `to`'s: the segment between the pixels' centres, moved back half
// a step, covers exactly those cells along that axis, one pixel wide.
std::optional<QLineF> cellsOf(const LineSegment& line, const QRectF& clip) {
    const double dx = double(line.to.column) - line.from.column, dy = double(line.to.row) - line.from.row;
    const double major = std::max(std::fabs(dx), std::fabs(dy));
    if (major == 0) return std::nullopt;
    const QPointF halfStep(dx / major / 2, dy / major / 2);
    const QPointF from(line.from.column + 0.5, line.from.row + 0.5), to(line.to.column + 0.5, line.to.row + 0.5);
    return clipped(from - halfStep, to - halfStep, clip);
}

}  // namespace

double plotVectorsHeight(const ScreenMode& mode, double width) {
    const PixelRect group = plotGroupBox(mode);
    return width * group.height / group.width;
}

void paintPlotVectors(QPainter& painter, const QRectF& target, const ScreenMode& mode, const PlotDrawing& drawing,
                      const RangeLabelTexts& labels) {
    const PixelRect group = plotGroupBox(mode);
    painter.save();
    // From client-area pixels of the dialog to the target.
    painter.translate(target.topLeft());
    painter.scale(target.width() / group.width, target.height() / group.height);
    painter.translate(-group.left, -group.top);

    // In a pixel size, which the painter scales with the plot, as the
    // dialog's labels are sized in its pixels.
    painter.setFont(dialogFont(mode));
    painter.setPen(Qt::black);
    drawRangeLabels(painter, mode, painter.font(), labels);

    // The plot's own pixels count from the window frame's corner.
    painter.translate(mode.frameLeft * -1.0, mode.frameTop * -1.0);
    const QRectF canvas = toRectF(canvasAreaInWindow(mode));
    painter.save();
    painter.setClipRect(canvas);
    for (const PlotMark& mark : drawing.marks()) {
        if (mark.filled) {
            if (const QRectF r = toRectF(mark.rect).intersected(canvas); !r.isEmpty()) {
                painter.fillRect(r, toColour(mark.colour));
            }
        } else if (const auto segment = cellsOf(mark.line, canvas)) {
            painter.setPen(QPen(toColour(mark.colour), 1, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(*segment);
        }
    }
    painter.restore();

    // The white plot area stands out against the dialog's grey; on white
    // paper a thin edge shows where it ends.
    painter.setPen(QPen(QColor(150, 150, 150), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toRectF(plotAreaInWindow(mode)));
    painter.restore();
}

}  // namespace kalmerostin
