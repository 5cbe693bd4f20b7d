#include "accessible_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace kalmerostin {

namespace {

constexpr char chartProperty[] = "kalmerostinChart";
constexpr char descriptionProperty[] = "kalmerostinChartDescription";

class AccessibleChart : public QAccessibleWidget {
public:
    explicit AccessibleChart(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return chartDescription(*widget());
        return QAccessibleWidget::text(t);
    }

    // Reached by a key of its own rather than by Tab, as a pane is.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
};

QAccessibleInterface* chartFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || !object->property(chartProperty).toBool()) return nullptr;
    return new AccessibleChart(static_cast<QWidget*>(object));
}

}  // namespace

void installAccessibleCharts() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(chartFactory);
}

void markAsChart(QWidget& widget) { widget.setProperty(chartProperty, true); }

void describeChart(QWidget& widget, const QString& description) {
    if (chartDescription(widget) == description) return;
    widget.setProperty(descriptionProperty, description);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString chartDescription(const QWidget& widget) { return widget.property(descriptionProperty).toString(); }

std::string qtTranslated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace kalmerostin
