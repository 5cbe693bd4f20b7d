#include "contrast_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "colour_scheme.h"

namespace kalmerostin {

namespace {

class ContrastStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The application's own style underneath, so that everything else of
    // the widget looks as in every other widget.
    ContrastStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Table_GridLineColor && option && highContrast())
            return static_cast<int>(option->palette.color(QPalette::Mid).rgba());
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorRadioButton && option && highContrast()) {
            // The ring is the window's colour 1.5 times darker; its fill and
            // its dot are the base's and the text's.
            QStyleOption ring(*option);
            ring.palette.setColor(QPalette::Window, option->palette.color(QPalette::Mid).lighter(150));
            QProxyStyle::drawPrimitive(element, &ring, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

void useContrastStyle(QWidget& widget) {
    if (qobject_cast<ContrastStyle*>(widget.style())) return;
    auto* style = new ContrastStyle;
    style->setParent(&widget);
    widget.setStyle(style);
}

}  // namespace kalmerostin

#include "contrast_style.moc"
