#include "convergence_chart.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalmerostin {

namespace {

// The plain method in the chords' blue; the others far from it and from
// each other.
QColor colourOf(Method method) {
    switch (method) {
        case Method::RegulaFalsi: return {0, 0, 255};
        case Method::Illinois: return {230, 120, 0};
        case Method::Pegasus: return {0, 150, 0};
        case Method::AndersonBjorck: return {170, 0, 170};
        case Method::Bisection: return {100, 100, 100};
        case Method::Itp: return {0, 160, 170};
    }
    return Qt::black;
}

// 1, 2, 5, 10, 20, 50, ...: the least such step that puts at most ten
// intervals on the steps' axis, which runs one step past the longest run.
double tickInterval(std::size_t steps) {
    double interval = 1;
    for (int i = 0; static_cast<double>(steps) / interval > 10; ++i) interval *= i % 3 == 1 ? 2.5 : 2;
    return interval;
}

// Whole decades around the values, with room for a marker at either end,
// from 1e-300 to 1e300: a denormal or an overflowing value sits on the edge
// of the chart, as an exact zero, which has no place on a logarithmic
// scale, sits on its bottom. At most about ten labels: a range of many
// decades is labelled every few decades.
struct MagnitudeScale {
    double bottom;
    double top;
    double base;
};

MagnitudeScale magnitudeScale(const std::vector<ConvergenceSeries>& all) {
    constexpr int lowest = -300, highest = 300;
    double least = std::numeric_limits<double>::infinity(), greatest = 0;
    for (const ConvergenceSeries& s : all) {
        for (const double v : s.values) {
            if (!std::isfinite(v) || v <= 0) continue;
            least = std::min(least, v);
            greatest = std::max(greatest, v);
        }
    }
    int from = -3, to = 1;  // with nothing to scale by
    if (greatest > 0) {
        // A value within a third of a decade of a bound would put its
        // marker half over the chart's edge.
        constexpr double room = 0.3;
        from = std::clamp(static_cast<int>(std::floor(std::log10(least) - room)), lowest, highest - 1);
        to = std::clamp(static_cast<int>(std::ceil(std::log10(greatest) + room)), from + 1, highest);
    }
    const int decadesPerLabel = std::max(1, (to - from + 9) / 10);
    return {std::pow(10.0, from), std::pow(10.0, to), std::pow(10.0, decadesPerLabel)};
}

}  // namespace

void showConvergence(QChart& chart, const std::vector<ConvergenceSeries>& all) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(QStringLiteral("Zbieżność: |f(x<sub>k</sub>)| w kolejnych krokach"));
    // One entry a line: a row of six at the bottom would cut the texts short.
    chart.legend()->setAlignment(Qt::AlignRight);

    std::size_t longest = 1;
    for (const ConvergenceSeries& s : all) longest = std::max(longest, s.values.size() + 1);
    auto* steps = new QValueAxis;
    steps->setTitleText(QStringLiteral("krok <i>k</i>"));
    steps->setLabelFormat(QStringLiteral("%d"));
    steps->setRange(0, static_cast<double>(longest));
    steps->setTickType(QValueAxis::TicksDynamic);
    steps->setTickAnchor(0);
    steps->setTickInterval(tickInterval(longest));
    steps->setMinorTickCount(0);
    chart.addAxis(steps, Qt::AlignBottom);

    const MagnitudeScale scale = magnitudeScale(all);
    auto* magnitudes = new QLogValueAxis;
    magnitudes->setTitleText(QStringLiteral("|f(x<sub>k</sub>)|"));
    magnitudes->setLabelFormat(QStringLiteral("%.0e"));
    magnitudes->setBase(scale.base);
    magnitudes->setRange(scale.bottom, scale.top);
    chart.addAxis(magnitudes, Qt::AlignLeft);

    for (const ConvergenceSeries& s : all) {
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(convergenceLegend(s)));
        QPen pen(colourOf(s.method));
        pen.setWidthF(s.current ? 3 : 1.5);
        line->setPen(pen);
        // A marker per step while they stand apart; a list of thousands
        // of steps, made press by press, is a line.
        line->setPointsVisible(s.values.size() <= 300);
        line->setMarkerSize(s.current ? 4 : 3);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(s.values.size()));
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            // A step whose value is not a number has no point; the line
            // joins its neighbours.
            if (std::isnan(s.values[i])) continue;
            points.append({static_cast<double>(i + 1), std::clamp(s.values[i], scale.bottom, scale.top)});
        }
        line->replace(points);
        chart.addSeries(line);
        line->attachAxis(steps);
        line->attachAxis(magnitudes);
    }
}

QImage convergencePicture(const std::vector<ConvergenceSeries>& series, QSize size) {
    auto* chart = new QChart;
    showConvergence(*chart, series);
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(size);
    return chartViewPicture(view);
}

QImage chartViewPicture(QChartView& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

void paintConvergence(QPainter& painter, const QRectF& target, const std::vector<ConvergenceSeries>& series) {
    if (target.isEmpty()) return;
    const QRectF frame(0, 0, convergencePictureSize.width(),
                       convergencePictureSize.width() * target.height() / target.width());
    QGraphicsScene scene(frame);
    auto* chart = new QChart;
    scene.addItem(chart);
    showConvergence(*chart, series);
    // Fonts in points would be sized for the page's resolution and then
    // scaled again with the chart; pixel sizes scale with it alone.
    auto font = [](int pixels, bool bold = false) {
        QFont f(printFontFamily);
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    };
    chart->setTitleFont(font(16, true));
    // One series, which the page's width gives to the chart rather than
    // to a legend beside it.
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(font(13));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(font(12));
        axis->setTitleFont(font(13));
    }
    chart->setGeometry(frame);
    chart->layout()->activate();
    scene.render(&painter, target, frame);
}

}  // namespace kalmerostin
