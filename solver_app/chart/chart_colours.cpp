/*
 * Holds the two palettes of the convergence chart and applies one to a chart's ground, texts, axes
 * and grid. Method lines get their colours from a separate lookup, which colourChart does not
 * call, so whoever draws the series must ask for them.
 */
#include "chart_colours.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPen>

namespace kalmerostin {

const ChartColours& chartColours(ShowScheme scheme) {
    static const ChartColours normal;
    // Starts from the plain defaults and replaces only what differs, so the ground stays white
    // here too. Both palettes are static, which keeps the returned reference valid after the call.
    static const ChartColours high = [] {
        ChartColours c;
        c.text = {0, 0, 0};
        c.axis = {0, 0, 0};
        c.grid = {110, 110, 110};
        c.ownStop = {160, 0, 0};
        c.otherStop = {40, 40, 40};
        c.lineScale = 2;
        return c;
    }();
    return scheme == ShowScheme::HighContrast ? high : normal;
}

QColor methodColour(Method method, ShowScheme scheme) {
    const bool high = scheme == ShowScheme::HighContrast;
    switch (method) {
        case Method::RegulaFalsi: return high ? QColor(0, 0, 200) : QColor(0, 0, 255);
        case Method::Illinois: return high ? QColor(170, 70, 0) : QColor(200, 100, 0);
        case Method::Pegasus: return high ? QColor(0, 110, 0) : QColor(0, 150, 0);
        case Method::AndersonBjorck: return high ? QColor(140, 0, 140) : QColor(170, 0, 170);
        case Method::Bisection: return high ? QColor(80, 80, 80) : QColor(100, 100, 100);
        case Method::Itp: return high ? QColor(0, 105, 115) : QColor(0, 160, 170);
        // The open methods in warm dark tones, apart from the bracketing ones.
        case Method::Secant: return high ? QColor(170, 0, 50) : QColor(200, 0, 60);
        case Method::Newton: return high ? QColor(110, 55, 0) : QColor(140, 70, 0);
        case Method::Steffensen: return high ? QColor(85, 85, 0) : QColor(90, 90, 0);
    }
    // Reached only by a value outside the cases above. With no default label, a compiler that
    // warns about switches can point out a method left without a colour.
    return Qt::black;
}

void colourChart(QChart& chart) {
    const ChartColours& c = chartColours();
    // Qt Charts' own theme draws its axes and grid in greys 1.5:1 and 1.3:1
    // from the white, too faint to read a value against.
    chart.setBackgroundBrush(c.ground);
    chart.setTitleBrush(c.text);
    chart.legend()->setLabelColor(c.text);
    // Only axes already attached to the chart are reached, so this has to run after they are
    // added, and again when the scheme changes. Axis lines take the scheme's scale, 1 or 2, while
    // grid lines stay at 1.
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLinePen(QPen(c.axis, c.lineScale));
        axis->setGridLinePen(QPen(c.grid, 1));
        axis->setLabelsBrush(c.text);
        axis->setTitleBrush(c.text);
    }
}

}  // namespace kalmerostin
