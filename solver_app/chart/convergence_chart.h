#pragma once
// The convergence chart drawn with Qt Charts: |f(x_k)| on a logarithmic
// scale against the step k, one line per series, the list's run drawn
// boldest, and a legend that gives each series' steps.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

#include "convergence.h"

class QChart;
class QChartView;

namespace kalmerostin {

// Replaces whatever `chart` showed with `series`.
void showConvergence(QChart& chart, const std::vector<ConvergenceSeries>& series);

// The chart of `series` alone, as a picture; needs a QApplication.
QImage convergencePicture(const std::vector<ConvergenceSeries>& series, QSize size);

inline constexpr QSize convergencePictureSize{800, 500};

// What `view` shows, as a picture to copy or save.
QImage chartViewPicture(QChartView& view);

// The font of a printed page, its texts and its chart alike; the package
// depends on it, so a page looks the same wherever it is printed.
inline constexpr QLatin1StringView printFontFamily{"DejaVu Sans"};

// The chart of `series` alone, painted as vectors onto `target`, its texts
// as text: for a printed page. Laid out as a picture 800 units wide and
// as tall as the target's proportions make it, in fonts sized in those
// units; needs a QApplication.
void paintConvergence(QPainter& painter, const QRectF& target, const std::vector<ConvergenceSeries>& series);

}  // namespace kalmerostin
