#include "range_label_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kalmerostin {

QString plotGroupTitleInLanguage() { return QCoreApplication::translate("CSolverDialog", plotGroupTitleText); }

namespace {

int rightOf(const PixelRect& r) { return r.left + r.width; }  // one past the last column

// A label at its anchor, as wide as its text where `room` allows and
// never narrower than the anchor.
PlacedRangeLabel place(const QFontMetrics& metrics, const PixelRect& anchor, bool alignedLeft, const QString& text,
                       int room) {
    const int needed = metrics.horizontalAdvance(text);
    const int width = std::max(anchor.width, std::min(needed, room));
    PlacedRangeLabel label;
    label.rect = alignedLeft ? QRect(anchor.left, anchor.top, width, anchor.height)
                             : QRect(rightOf(anchor) - width, anchor.top, width, anchor.height);
    label.alignment = (alignedLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
    const bool elided = needed > width;
    label.shown = elided ? metrics.elidedText(text, alignedLeft ? Qt::ElideRight : Qt::ElideLeft, width) : text;
    return label;
}

// The title of the "Wykres" group box, in client-area pixels, as the
// dialog's style sheet places it: the top range label keeps clear of it.
QRect plotGroupTitle(const ScreenMode& mode, const QFont& font) {
    // The style sheet of the dialog's group boxes: the title's origin half
    // a line's half in from the box's left edge, two pixels of padding on
    // either side, the frame's top line through the title's middle.
    const QFontMetrics metrics(font);
    const PixelRect group = plotGroupBox(mode);
    const int halfLine = metrics.height() / 2;
    const int width = 2 + metrics.horizontalAdvance(plotGroupTitleInLanguage()) + 2;
    return QRect(group.left + halfLine / 2, group.top, width, metrics.height());
}

}  // namespace

PixelRect rangeLabelAnchor(const ScreenMode& mode, LabelId label) {
    switch (label) {
        case LabelId::XMin: return controlRect(mode, Control::XMin);
        case LabelId::XMax: return controlRect(mode, Control::XMax);
        case LabelId::YMax: return controlRect(mode, Control::YMax);
        case LabelId::YMin: return controlRect(mode, Control::YMin);
    }
    return {};
}

RangeLabelPlaces placeRangeLabels(const ScreenMode& mode, const QFont& font, const RangeLabelTexts& texts) {
    const QFontMetrics metrics(font);
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const PixelRect group = plotGroupBox(mode);
    const PixelRect xMin = rangeLabelAnchor(mode, LabelId::XMin), xMax = rangeLabelAnchor(mode, LabelId::XMax);
    const PixelRect yMax = rangeLabelAnchor(mode, LabelId::YMax), yMin = rangeLabelAnchor(mode, LabelId::YMin);
    auto needed = [&](LabelId id, const PixelRect& anchor) {
        return std::max(anchor.width, metrics.horizontalAdvance(texts[labelIndex(id)]));
    };

    // The two x labels share their row. Both whole when they fit; else the
    // one that fits in half the row stays whole and the other takes the
    // rest; else each takes half.
    const int row = rightOf(xMax) - xMin.left - gap;
    const int wantMin = needed(LabelId::XMin, xMin), wantMax = needed(LabelId::XMax, xMax);
    int roomMin = row / 2, roomMax = row - row / 2;
    if (wantMin + wantMax <= row) {
        roomMin = wantMin;
        roomMax = wantMax;
    } else if (wantMin <= row / 2) {
        roomMin = wantMin;
        roomMax = row - wantMin;
    } else if (wantMax <= row / 2) {
        roomMax = wantMax;
        roomMin = row - wantMax;
    }

    // The top label keeps clear of the box's title, the bottom one of the
    // box's left edge.
    const QRect title = plotGroupTitle(mode, font);
    const int roomYMax = rightOf(yMax) - (title.left() + title.width() + gap);
    const int roomYMin = rightOf(yMin) - (group.left + 1 + gap);

    RangeLabelPlaces places;
    places[labelIndex(LabelId::XMin)] = place(metrics, xMin, true, texts[labelIndex(LabelId::XMin)], roomMin);
    places[labelIndex(LabelId::XMax)] = place(metrics, xMax, false, texts[labelIndex(LabelId::XMax)], roomMax);
    places[labelIndex(LabelId::YMax)] = place(metrics, yMax, false, texts[labelIndex(LabelId::YMax)], roomYMax);
    places[labelIndex(LabelId::YMin)] = place(metrics, yMin, false, texts[labelIndex(LabelId::YMin)], roomYMin);
    return places;
}

void drawRangeLabels(QPainter& painter, const ScreenMode& mode, const QFont& font, const RangeLabelTexts& texts) {
    for (const PlacedRangeLabel& label : placeRangeLabels(mode, font, texts)) {
        painter.drawText(QRectF(label.rect), int(label.alignment), label.shown);
    }
}

}  // namespace kalmerostin
