#include "plot_canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "accessible_chart.h"
#include "plot_picture.h"

namespace kalmerostin {

PlotCanvas::PlotCanvas(const ScreenMode& mode, QWidget* parent)
    : QWidget(parent), image_(canvasAreaInWindow(mode), plotAreaInWindow(mode)) {
    markAsChart(*this);
    // The image is in whole-window pixels; the widget sits in the client
    // area, which begins inside the frame.
    const PixelRect& area = image_.area();
    setGeometry(area.left - mode.frameLeft, area.top - mode.frameTop, area.width, area.height);
    setFocusPolicy(Qt::NoFocus);
}

void PlotCanvas::fillRect(const PixelRect& rect, Rgb colour) {
    image_.fillRect(rect, colour);
    repaintSoon();
}

void PlotCanvas::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    image_.drawLine(from, to, colour);
    repaintSoon();
}

void PlotCanvas::setImage(const PlotImage& image) {
    image_ = image;
    repaintSoon();
}

void PlotCanvas::repaintSoon() {
    // A press draws hundreds of lines, and every update() walks up the
    // widgets to the window: asked once until the repaint, the whole canvas
    // is repainted all the same. Asking for each line took a third of a
    // 201-step Licz, past the press goal of bench/run.sh.
    if (repaintPending_) return;
    repaintPending_ = true;
    update();
}

void PlotCanvas::setMark(std::optional<Mark> mark) {
    mark_ = std::move(mark);
    update();
}

void PlotCanvas::paintEvent(QPaintEvent* event) {
    repaintPending_ = false;
    QPainter painter(this);
    painter.drawImage(event->rect(), viewOf(image_), event->rect());
    if (!mark_) return;
    const PixelRect& area = image_.area();
    const int x = mark_->column - area.left;
    QPen pen(mark_->colour, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(x, 0, x, height());
    painter.setFont(font());
    const QRect label(x + 3, 2, width() - x - 5, fontMetrics().height());
    // At the right edge the word goes to the line's left.
    if (label.width() < fontMetrics().horizontalAdvance(mark_->label)) {
        painter.drawText(QRect(0, 2, x - 3, fontMetrics().height()), Qt::AlignRight, mark_->label);
    } else {
        painter.drawText(label, Qt::AlignLeft, mark_->label);
    }
}

}  // namespace kalmerostin
