#include "grid_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>

#include "colour_scheme.h"

namespace kalmerostin {

namespace {

class GridStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The application's own style underneath, so that everything else of
    // the table looks as in every other widget.
    GridStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Table_GridLineColor && option && highContrast())
            return static_cast<int>(option->palette.color(QPalette::Mid).rgba());
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void keepGridVisible(QTableView& table) {
    if (qobject_cast<GridStyle*>(table.style())) return;
    auto* style = new GridStyle;
    style->setParent(&table);
    table.setStyle(style);
}

}  // namespace kalmerostin

#include "grid_style.moc"
