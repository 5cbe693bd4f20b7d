#pragma once
// A painted plot is one widget to assistive technology, with nothing to
// read in it. Marked as a chart, it has the role Chart, and its
// description is what the plot shows of the run in words, announced as a
// change each time it is worded anew. The tooltip, which a widget's
// description is otherwise, stays the tooltip. Its steps are its
// children, one per step, which take the focus as the keys go through
// them: a screen reader reads what has the focus.

#include <QString>

#include <functional>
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

// The steps the chart goes through, each an accessible child of it named
// by `sentence(index)`, index 0 to count - 1. A screen reader reads a
// focused object, not a changed description, so moving to a step moves
// the focus to its child. Setting them anew drops the children made for
// the steps before; count 0 leaves none, and must be set before whatever
// `sentence` refers to goes.
using StepSentence = std::function<QString(int index)>;
void setChartSteps(QWidget& widget, int count, StepSentence sentence);
// The step the chart shows; its child has the focus while the chart has.
void setChartStep(QWidget& widget, int index);
// After a key of the focused chart moved to another step: the focus goes
// to that step's child, for a screen reader to read it.
void announceChartStep(QWidget& widget);

// A text marked for translation below the views, translated by Qt: what
// the Qt-free wordings take as their translation hook.
std::string qtTranslated(const char* context, const char* text);

}  // namespace kalmerostin
