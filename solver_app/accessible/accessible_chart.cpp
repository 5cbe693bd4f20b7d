/*
 * Makes a plain widget appear to assistive technology as a chart whose steps are list items,
 * though no step has a widget of its own. A property on the widget makes the factory answer with
 * an AccessibleChart. The steps live in a ChartSteps object that is a child of the widget, and the
 * interfaces look it up again at each call instead of keeping a pointer to it. Callers set the
 * steps, then choose the current one, then announce it, since the announcement speaks of whichever
 * step is current.
 */
#include "accessible_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace kalmerostin {

namespace {

constexpr char chartProperty[] = "kalmerostinChart";
constexpr char descriptionProperty[] = "kalmerostinChartDescription";
constexpr char stepsName[] = "kalmerostinChartSteps";

// The chart's steps, owned by the chart's widget so that they go with it.
// The interfaces of the steps' children are registered with Qt's cache,
// which the accessibility bridge names objects by; they are made when
// first asked for and deleted here, never left behind for the bridge to
// find after the steps changed.
class ChartSteps : public QObject {
public:
    explicit ChartSteps(QWidget& widget) : QObject(&widget) { setObjectName(QLatin1String(stepsName)); }
    ~ChartSteps() override { dropChildren(); }

    // Interfaces go first, while ids_ still lists them. The current step is kept where it still
    // exists: step 7 of 10 becomes step 4 when only 5 remain. A negative count is taken as 0.
    void set(int count, StepSentence sentence) {
        dropChildren();
        count_ = std::max(0, count);
        sentence_ = std::move(sentence);
        ids_.assign(static_cast<std::size_t>(count_), 0);
        current_ = std::clamp(current_, 0, std::max(0, count_ - 1));
    }
    void setCurrent(int index) { current_ = std::clamp(index, 0, std::max(0, count_ - 1)); }

    int count() const { return count_; }
    // With no steps current_ rests at 0, so -1 is what tells callers that there is none.
    int current() const { return count_ > 0 ? current_ : -1; }
    QString sentence(int index) const {
        return sentence_ && index >= 0 && index < count_ ? sentence_(index) : QString();
    }

    QAccessibleInterface* child(int index);

private:
    void dropChildren() {
        for (QAccessible::Id id : ids_) {
            // An id is 0 until its step is first asked for, and Qt's cache may no longer know one
            // that was handed out, hence both tests.
            if (id != 0 && QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
        }
        ids_.clear();
    }

    int count_ = 0;
    int current_ = 0;
    StepSentence sentence_;
    std::vector<QAccessible::Id> ids_;
};

// A window that is a chart as a whole takes the keys while active, even
// with no widget in it given the focus.
bool hasKeys(const QWidget& chart) {
    return chart.hasFocus() || (chart.isWindow() && chart.isActiveWindow() && !QApplication::focusWidget());
}

// ChartSteps has no Q_OBJECT, so the type alone would match any QObject child; the name is what
// makes the cast right, and no other direct child may bear it. Looking at direct children only
// keeps a chart from finding the steps of another chart nested in it.
ChartSteps* stepsOf(const QWidget* widget) {
    return widget ? widget->findChild<ChartSteps*>(QLatin1String(stepsName), Qt::FindDirectChildrenOnly) : nullptr;
}

ChartSteps& ensureSteps(QWidget& widget) {
    if (ChartSteps* steps = stepsOf(&widget)) return *steps;
    return *new ChartSteps(widget);
}

// One step of a chart: no widget of its own, so it reaches its chart
// through a guarded pointer and is invalid once the chart or the step is
// gone.
class ChartStepItem : public QAccessibleInterface {
public:
    ChartStepItem(QWidget& chart, int index) : chart_(&chart), index_(index) {}

    int index() const { return index_; }
    const QWidget* chart() const { return chart_; }

    bool isValid() const override {
        const ChartSteps* steps = stepsOf(chart_);
        return steps && index_ < steps->count();
    }
    // The null object is also how AccessibleChart::indexOfChild tells a step from a child widget.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return chart_ ? QAccessible::queryAccessibleInterface(chart_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const ChartSteps* steps = stepsOf(chart_);
        return t == QAccessible::Name && steps ? steps->sentence(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // A step has no area of its own, so each reports the whole chart's, in screen coordinates.
    QRect rect() const override {
        if (!chart_) return {};
        return QRect(chart_->mapToGlobal(QPoint(0, 0)), chart_->size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const ChartSteps* steps = stepsOf(chart_);
        // No steps are found for a chart that is gone, so this test also guards the uses of chart_
        // below it.
        if (!steps || !chart_->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.readOnly = true;
        if (steps->current() == index_) {
            s.selected = true;
            s.focused = hasKeys(*chart_);
        }
        return s;
    }

private:
    QPointer<QWidget> chart_;
    int index_;
};

// Registering hands the interface to Qt's cache, and the id kept here lets later calls return the
// same object and dropChildren delete it. The cast holds because the constructor accepts nothing
// but a widget as parent.
QAccessibleInterface* ChartSteps::child(int index) {
    if (index < 0 || index >= count_) return nullptr;
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    if (id != 0) {
        if (QAccessibleInterface* made = QAccessible::accessibleInterface(id)) return made;
    }
    auto* item = new ChartStepItem(*static_cast<QWidget*>(parent()), index);
    id = QAccessible::registerAccessibleInterface(item);
    return item;
}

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

    // The widget's own children first, then one per step.
    int childCount() const override {
        const ChartSteps* steps = stepsOf(widget());
        return QAccessibleWidget::childCount() + (steps ? steps->count() : 0);
    }
    // With 2 child widgets and 5 steps there are 7 children: index 3 is step 1, and indexOfChild
    // gives 3 back for it.
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        ChartSteps* steps = stepsOf(widget());
        return steps ? steps->child(index - own) : nullptr;
    }
    // A step of another chart, or one whose index is past the present count, gets -1 here; the
    // base class searches by widget, which a step lacks.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && !child->object()) {
            const auto* item = dynamic_cast<const ChartStepItem*>(child);
            if (item && item->chart() == widget() && item->isValid()) {
                return QAccessibleWidget::childCount() + item->index();
            }
            return -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override {
        ChartSteps* steps = stepsOf(widget());
        if (steps && hasKeys(*widget()) && steps->current() >= 0) return steps->child(steps->current());
        return QAccessibleWidget::focusChild();
    }
};

// Returning null leaves the object to Qt's other factories, so unmarked widgets keep their usual
// interfaces.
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

// Mark the widget before its interface is first asked for: Qt caches the interface it made and
// does not consult the factory again.
void markAsChart(QWidget& widget) { widget.setProperty(chartProperty, true); }

// The property is set before the event goes out, because a listener may read the description back
// at once. An unchanged text sends nothing; an unset property reads as empty, so a first empty
// description is silent too.
void describeChart(QWidget& widget, const QString& description) {
    if (chartDescription(widget) == description) return;
    widget.setProperty(descriptionProperty, description);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString chartDescription(const QWidget& widget) { return widget.property(descriptionProperty).toString(); }

void setChartSteps(QWidget& widget, int count, StepSentence sentence) {
    ensureSteps(widget).set(count, std::move(sentence));
}

// Call after setChartSteps: the index is clamped to the steps present, so choosing step 3 while
// there are none leaves step 0 current.
void setChartStep(QWidget& widget, int index) { ensureSteps(widget).setCurrent(index); }

// Silent while the chart lacks the keys, so that a step changing in the background does not pull a
// screen reader away from the real focus. The event names the step's interface, as there is no
// object to name.
void announceChartStep(QWidget& widget) {
    ChartSteps* steps = stepsOf(&widget);
    if (!steps || steps->current() < 0 || !hasKeys(widget)) return;
    QAccessibleEvent event(steps->child(steps->current()), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Yields the source text itself when no translation is installed; the result is UTF-8.
std::string qtTranslated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace kalmerostin
