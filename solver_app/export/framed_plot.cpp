#include "framed_plot.h"

#include <QFontMetrics>
#include <QPainter>

#include "dialog_font.h"
#include "plot_picture.h"

namespace kalmerostin {

namespace {

// The light grey of Qt's own palette behind the box, the black of its
// texts: fixed rather than the desktop's theme, so that a saved picture
// looks the same on every desktop and the batch tool's equals the dialog's.
constexpr QRgb background = qRgb(0xef, 0xef, 0xef);
constexpr QRgb text = qRgb(0, 0, 0);

}  // namespace

QImage framedPlotImage(const ScreenMode& mode, const PlotImage& picture, const RangeLabelTexts& labels,
                       const QString& caption) {
    const QFont font = dialogFont(mode);
    const QFontMetrics metrics(font);
    const PixelRect group = plotGroupBox(mode);
    const int captionHeight = metrics.height() + metrics.height() / 2;

    QImage image(group.width, group.height + captionHeight, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(text));
    // From client-area pixels to the picture's, whose origin is the box's
    // top-left corner; the plot's own pixels count from the window frame's.
    painter.translate(-group.left, -group.top);

    const PixelRect& area = picture.area();
    painter.drawImage(area.left - mode.frameLeft, area.top - mode.frameTop, viewOf(picture));

    drawRangeLabels(painter, mode, font, labels);

    // The caption starts where the white plot area does.
    const int left = picture.plotArea().left - mode.frameLeft;
    const QRect line(left, group.top + group.height, group.left + group.width - left, captionHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(caption, Qt::ElideRight, line.width()));
    return image;
}

QImage framedPlotImage(const ScreenMode& mode, const PlotImage& picture, const SolverWindow& window,
                       const Session& session) {
    RangeLabelTexts labels;
    for (const LabelId id : {LabelId::XMin, LabelId::XMax, LabelId::YMax, LabelId::YMin}) {
        labels[labelIndex(id)] = QString::fromStdString(window.labelText(id));
    }
    return framedPlotImage(mode, picture, labels, QString::fromStdString(session.plottedFunctionLabel()));
}

}  // namespace kalmerostin
