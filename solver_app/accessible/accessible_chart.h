#pragma once
// A painted plot is one widget to assistive technology, with nothing to
// read in it. Marked as a chart, it has the role Chart, and its
// description is what the plot shows of the run in words, announced as a
// change each time it is worded anew. The tooltip, which a widget's
// description is otherwise, stays the tooltip.

#include <QString>

#include <string>

class QWidget;

namespace kalmerostin {

// Before the application object is made, so that no widget's interface
// is made without it; once is enough, more does no harm.
void installAccessibleCharts();

// Gives `widget` the role Chart; call it in the widget's constructor,
// before anything asks for its interface.
void markAsChart(QWidget& widget);

// The chart's description; a changed one is announced.
void describeChart(QWidget& widget, const QString& description);
QString chartDescription(const QWidget& widget);

// A text marked for translation below the views, translated by Qt: what
// the Qt-free wordings take as their translation hook.
std::string qtTranslated(const char* context, const char* text);

}  // namespace kalmerostin
