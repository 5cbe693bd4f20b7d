#include "solver_app/qt/plot_canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace kalmerostin {

PlotCanvas::PlotCanvas(const ScreenMode& mode, QWidget* parent) : QWidget(parent), image_(plotAreaInWindow(mode)) {
    // The image is in whole-window pixels; the widget sits in the client
    // area, which begins inside the frame.
    const PixelRect& area = image_.area();
    setGeometry(area.left - mode.frameLeft, area.top - mode.frameTop, area.width, area.height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PlotCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour) {
    image_.fillRect(left, top, width, height, colour);
    update();
}

void PlotCanvas::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    image_.drawLine(from, to, colour);
    update();
}

void PlotCanvas::drawLines(std::span<const LineSegment> lines, Rgb colour) {
    image_.drawLines(lines, colour);
    update();
}

void PlotCanvas::drawPolyline(std::span<const std::optional<PixelPoint>> points, Rgb colour) {
    image_.drawPolyline(points, colour);
    update();
}

void PlotCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_.image(), event->rect());
}

}  // namespace kalmerostin
