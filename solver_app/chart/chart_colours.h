#pragma once
// The convergence chart's colours and line widths, in the program's colour
// scheme: a line for each method, the stop tests' marks, the axes, the grid
// and the texts. In the plain scheme every line and mark is at least 3:1
// from the chart's white and every text 4.5:1; in the high-contrast
// scheme every one is 4.5:1 and the lines are twice as thick.

#include <QColor>

#include "colour_scheme.h"
#include "methods.h"

class QChart;

namespace kalmerostin {

struct ChartColours {
    QColor ground{255, 255, 255};
    QColor text{64, 64, 68};
    QColor axis{118, 118, 118};
    QColor grid{148, 148, 148};
    // The line where the method's own stop test first holds, and the others'.
    QColor ownStop{190, 0, 0};
    QColor otherStop{80, 80, 80};
    double lineScale = 1;
};

const ChartColours& chartColours(ShowScheme scheme);
inline const ChartColours& chartColours() { return chartColours(showScheme()); }

// The line of `method`'s run: the plain method in the chords' blue, the
// others far from it and from each other.
QColor methodColour(Method method, ShowScheme scheme);
inline QColor methodColour(Method method) { return methodColour(method, showScheme()); }

// The chart's ground, axes, grid and texts in the scheme now.
void colourChart(QChart& chart);

}  // namespace kalmerostin
