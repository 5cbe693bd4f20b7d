#pragma once
// The convergence chart drawn with Qt Charts: |f(x_k)|, the error
// |x_k − x*| or the bracket's width on a logarithmic scale against the
// step k, one line per series, the list's run drawn boldest, a dashed
// line at each step where a stop test first holds for the list's run,
// and a legend that gives each series' steps and order, each entry on two
// lines, laid out so that none is cut (see convergence_layout.h).

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

#include "convergence.h"
#include "convergence_layout.h"

class QChart;
class QGraphicsScene;

namespace kalmerostin {

// What a chart shows besides its series.
struct ConvergenceView {
    ChartQuantity quantity = ChartQuantity::Residual;
    // What was solved, in lines under the title ("f(x) = x*x-4, od 0 do 5,
    // precyzja 0.001\nmetoda: Regula falsi"); none when empty.
    std::string caption;
    LegendSide legend = LegendSide::Beside;
};

// Replaces whatever `chart` showed with `series`, the list's run first.
void showConvergence(QChart& chart, const std::vector<ConvergenceSeries>& series, const ConvergenceView& view = {});

// A saved or copied chart, and the batch tool's: a full HD screen or
// projector, a slide's proportions.
inline constexpr QSize convergencePictureSize{1920, 1080};

// The chart of `series` alone as a picture of `size`, laid out and
// lettered the same on every screen (see paintConvergence); needs a
// QApplication.
QImage convergencePicture(const std::vector<ConvergenceSeries>& series, const ConvergenceView& view,
                          QSize size = convergencePictureSize);

// The font of a printed page, its texts and its chart alike; the package
// depends on it, so a page looks the same wherever it is printed.
inline constexpr QLatin1StringView printFontFamily{"DejaVu Sans"};

// The chart that paintConvergence paints onto a target of `size`, laid out
// in `scene`, which owns it, in the units of that layout.
QChart* convergencePictureChart(QGraphicsScene& scene, QSizeF size, const std::vector<ConvergenceSeries>& series,
                                ConvergenceView view = {});

// The chart of `series` alone, painted as vectors onto `target`, its texts
// as text: for a printed page and a saved picture. Laid out as a picture
// 800 units wide and as tall as the target's proportions make it, in
// fonts sized in those units; needs a QApplication.
void paintConvergence(QPainter& painter, const QRectF& target, const std::vector<ConvergenceSeries>& series,
                      const ConvergenceView& view = {});

// How many decades apart the labels of the magnitude axis stand, the axis
// running from 10^from to 10^to, `axisHeight` high (0 before it is laid
// out), with labels `labelHeight` high: the least round step whose labels
// (the powers with exponents it divides) stand whole and apart, at most
// eleven and at least one.
int decadesPerMagnitudeLabel(int from, int to, double axisHeight, double labelHeight);

// The legend's text of a series as the chart shows it, on two lines: the
// method ("Illinois (lista kroków)"), then its steps and order.
QString legendHtml(const ConvergenceSeries& series);

}  // namespace kalmerostin
