#include "plot_canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "plot_picture.h"

namespace kalmerostin {

PlotCanvas::PlotCanvas(const ScreenMode& mode, QWidget* parent)
    : QWidget(parent), image_(canvasAreaInWindow(mode), plotAreaInWindow(mode)) {
    // The image is in whole-window pixels; the widget sits in the client
    // area, which begins inside the frame.
    const PixelRect& area = image_.area();
    setGeometry(area.left - mode.frameLeft, area.top - mode.frameTop, area.width, area.height);
    setFocusPolicy(Qt::NoFocus);
}

void PlotCanvas::fillRect(const PixelRect& rect, Rgb colour) {
    image_.fillRect(rect, colour);
    update();
}

void PlotCanvas::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    image_.drawLine(from, to, colour);
    update();
}

void PlotCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), viewOf(image_), event->rect());
}

}  // namespace kalmerostin
