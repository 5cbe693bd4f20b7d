#include "convergence_chart.h"

#include <QCoreApplication>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsWidget>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "chart_colours.h"
#include "metrics_text.h"

namespace kalmerostin {

namespace {

// 1, 2, 5, 10, 20, 50, ...: the least such step that puts at most ten
// intervals on the steps' axis, which runs one step past the longest run.
double tickInterval(std::size_t steps) {
    double interval = 1;
    for (int i = 0; static_cast<double>(steps) / interval > 10; ++i) interval *= i % 3 == 1 ? 2.5 : 2;
    return interval;
}

// Whole decades around the values, with room for a marker at either end,
// from 1e-300 to 1e300: a denormal or an overflowing value sits on the edge
// of the chart.
struct MagnitudeScale {
    double bottom;
    double top;
};

MagnitudeScale magnitudeScale(const std::vector<std::vector<double>>& all) {
    constexpr int lowest = -300, highest = 300;
    double least = std::numeric_limits<double>::infinity(), greatest = 0;
    for (const std::vector<double>& values : all) {
        for (const double v : values) {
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
    return {std::pow(10.0, from), std::pow(10.0, to)};
}

}  // namespace

int decadesPerMagnitudeLabel(int from, int to, double axisHeight, double labelHeight) {
    // Qt Charts gives each label of a vertical axis the axis' height over
    // the number of labels, less a padding above and below, and cuts a
    // label taller than that to "...": a label is given that padding and
    // half its height again between it and the next. A height not yet
    // laid out (zero) allows eleven labels.
    const double room = 1.5 * labelHeight + 8;
    const int fitting = axisHeight > 0 ? std::max(1, static_cast<int>(std::floor(axisHeight / room))) : 11;
    const int labels = std::min(fitting, 11);
    // Round steps, so that the labels read as a sequence: 1e-06, 1e-03,
    // 1e+00. The axis labels the powers whose exponents the step divides.
    constexpr int steps[] = {1, 2, 3, 5, 10, 20, 25, 50, 100, 150, 200, 300, 600};
    for (const int step : steps) {
        const int count =
            static_cast<int>(std::floor(static_cast<double>(to) / step) - std::ceil(static_cast<double>(from) / step)) +
            1;
        if (count >= 1 && count <= labels) return step;
    }
    return 1;
}

namespace {

// The log axis labelled every few decades, as many labels as its height
// holds; chosen again whenever the chart's layout changes the plot area.
void fitMagnitudeLabels(QChart& chart, QLogValueAxis& axis) {
    auto fit = [&axis](const QRectF& area) {
        const int from = static_cast<int>(std::lround(std::log10(axis.min())));
        const int to = static_cast<int>(std::lround(std::log10(axis.max())));
        const double base = std::pow(
            10.0, decadesPerMagnitudeLabel(from, to, area.height(), QFontMetricsF(axis.labelsFont()).height()));
        if (axis.base() != base) axis.setBase(base);
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, &axis, fit);
    fit(chart.plotArea());
}

}  // namespace

QString legendHtml(const ConvergenceSeries& series) {
    const QString text = QString::fromStdString(convergenceLegend(series));
    // The method on the first line, the rest on the second: the legend
    // beside the chart is as wide as its longest line, and a long reason
    // still fits.
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    if (colon < 0) return text.toHtmlEscaped();
    return text.left(colon).toHtmlEscaped() + QLatin1String("<br>") + text.mid(colon + 2).toHtmlEscaped();
}

namespace {

QString titleHtml(const ConvergenceView& view) {
    QString title;
    switch (view.quantity) {
        case ChartQuantity::Residual:
            title =
                QCoreApplication::translate("ConvergenceChart", "Zbieżność: |f(x<sub>k</sub>)| w kolejnych krokach");
            break;
        case ChartQuantity::Error:
            title = QCoreApplication::translate("ConvergenceChart",
                                                "Zbieżność: błąd |x<sub>k</sub> − x*| w kolejnych krokach");
            break;
        case ChartQuantity::Width:
            title = QCoreApplication::translate("ConvergenceChart",
                                                "Zbieżność: szerokość przedziału |b − a| w kolejnych krokach");
            break;
    }
    title = QLatin1String("<b>") + title + QLatin1String("</b>");
    if (!view.caption.empty()) {
        QString caption = QString::fromStdString(view.caption).toHtmlEscaped();
        caption.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        title += QLatin1String("<br>") + caption;
    }
    return title;
}

// The dashed lines at the steps where the list's run first meets each stop
// test, labelled, drawn over the plot area. Kept in step with it: placed
// again whenever the chart's layout moves the plot area.
constexpr int stopMarksKey = 0;

void addStopMarks(QChart& chart, const ConvergenceSeries& run, const QValueAxis& steps) {
    struct Mark {
        double step;        // where on the step axis
        std::size_t level;  // the label's row from the top, one per test
        QGraphicsLineItem* line;
        QGraphicsRectItem* backdrop;  // keeps a label legible over the lines it crosses
        QGraphicsSimpleTextItem* label;
    };
    auto* group = new QGraphicsWidget(&chart);
    group->setData(stopMarksKey, QStringLiteral("stopMarks"));
    group->setZValue(10);
    auto marks = std::make_shared<std::vector<Mark>>();
    for (std::size_t t = 0; t < allStopTests.size(); ++t) {
        const std::optional<std::size_t>& k = run.metrics.firstHold(allStopTests[t]);
        if (!k) continue;
        // The method's own test in the chords' red, the others in grey.
        const QColor colour = t == 0 ? chartColours().ownStop : chartColours().otherStop;
        QPen pen(colour);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1.2 * chartColours().lineScale);
        auto* line = new QGraphicsLineItem(group);
        line->setPen(pen);
        auto* backdrop = new QGraphicsRectItem(group);
        backdrop->setPen(Qt::NoPen);
        backdrop->setBrush(QColor(255, 255, 255, 220));
        auto* label = new QGraphicsSimpleTextItem(QString::fromUtf8(stopTestShortLabel(allStopTests[t])), group);
        label->setBrush(colour);
        marks->push_back({static_cast<double>(*k + 1), t, line, backdrop, label});
    }
    const double from = steps.min(), to = steps.max();
    auto place = [&chart, marks, from, to](const QRectF& area) {
        const QFont font = chart.legend()->font();
        const double rowHeight = QFontMetricsF(font).height() + 1;
        for (const Mark& m : *marks) {
            const double x = area.left() + (m.step - from) / (to - from) * area.width();
            m.line->setLine(x, area.top(), x, area.bottom());
            m.label->setFont(font);
            // Right of its line, or left of it where the plot area ends.
            const double width = m.label->boundingRect().width();
            const double left = x + 3 + width <= area.right() ? x + 3 : x - 3 - width;
            m.label->setPos(left, area.top() + 2 + static_cast<double>(m.level) * rowHeight);
            m.backdrop->setRect(m.label->mapRectToParent(m.label->boundingRect()).adjusted(-1, 0, 1, 0));
        }
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, group, place);
    place(chart.plotArea());
}

// Where a value sits on the log axis from `bottom` to `top`, in the plot
// area `area`.
double levelRow(const QRectF& area, double value, double bottom, double top) {
    return area.bottom() - (std::log(value) - std::log(bottom)) / (std::log(top) - std::log(bottom)) * area.height();
}

// A dashed line across the plot at ε on the |f| axis, labelled, where the
// method's own test holds; and the label "0" at the level below the floor
// where the steps with an exact zero stand, which a log axis has no place
// for. Placed again whenever the chart's layout moves the plot area.
void addLevelMarks(QChart& chart, std::optional<double> epsilon, std::optional<double> zeroLevel,
                   const MagnitudeScale& scale) {
    if (!epsilon && !zeroLevel) return;
    auto* group = new QGraphicsWidget(&chart);
    group->setData(stopMarksKey, QStringLiteral("levelMarks"));
    group->setZValue(9);
    const QColor red = chartColours().ownStop, grey = chartColours().otherStop;
    QGraphicsLineItem* line = nullptr;
    QGraphicsSimpleTextItem* epsilonLabel = nullptr;
    if (epsilon) {
        QPen pen(red);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1.2 * chartColours().lineScale);
        line = new QGraphicsLineItem(group);
        line->setPen(pen);
        epsilonLabel = new QGraphicsSimpleTextItem(QStringLiteral("ε"), group);
        epsilonLabel->setBrush(red);
    }
    QGraphicsSimpleTextItem* zeroLabel = nullptr;
    if (zeroLevel) {
        zeroLabel = new QGraphicsSimpleTextItem(QStringLiteral("0"), group);
        zeroLabel->setBrush(grey);
    }
    auto place = [&chart, line, epsilonLabel, zeroLabel, epsilon, zeroLevel, scale](const QRectF& area) {
        const QFont font = chart.legend()->font();
        if (line) {
            const double y = levelRow(area, *epsilon, scale.bottom, scale.top);
            line->setLine(area.left(), y, area.right(), y);
            epsilonLabel->setFont(font);
            epsilonLabel->setPos(area.right() - epsilonLabel->boundingRect().width() - 3,
                                 y - epsilonLabel->boundingRect().height());
        }
        if (zeroLabel) {
            zeroLabel->setFont(font);
            const double y = levelRow(area, *zeroLevel, scale.bottom, scale.top);
            zeroLabel->setPos(area.left() + 3, y - zeroLabel->boundingRect().height() / 2);
        }
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, group, place);
    place(chart.plotArea());
}

}  // namespace

void showConvergence(QChart& chart, const std::vector<ConvergenceSeries>& all, const ConvergenceView& view) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    for (QGraphicsItem* item : chart.childItems()) {
        const QString marks = item->data(stopMarksKey).toString();
        if (marks == QLatin1String("stopMarks") || marks == QLatin1String("levelMarks")) delete item;
    }
    chart.setTitle(titleHtml(view));
    // One entry a line: a row of six at the bottom would cut the texts short.
    chart.legend()->setAlignment(Qt::AlignRight);
    chart.legend()->setShowToolTips(true);

    std::vector<std::vector<double>> values;
    std::size_t longest = 1;
    for (const ConvergenceSeries& s : all) {
        values.push_back(chartValues(s, view.quantity));
        longest = std::max(longest, values.back().size() + 1);
    }
    auto* steps = new QValueAxis;
    steps->setTitleText(QCoreApplication::translate("ConvergenceChart", "krok <i>k</i>"));
    steps->setLabelFormat(QStringLiteral("%d"));
    steps->setRange(0, static_cast<double>(longest));
    steps->setTickType(QValueAxis::TicksDynamic);
    steps->setTickAnchor(0);
    steps->setTickInterval(tickInterval(longest));
    steps->setMinorTickCount(0);
    chart.addAxis(steps, Qt::AlignBottom);

    // ε belongs on the |f| axis, where the method's test reads it.
    std::optional<double> epsilon;
    if (view.quantity == ChartQuantity::Residual && !all.empty() && all.front().metrics.precision > 0)
        epsilon = all.front().metrics.precision;
    std::vector<std::vector<double>> scaled = values;
    if (epsilon) scaled.push_back({*epsilon});
    MagnitudeScale scale = magnitudeScale(scaled);
    // An exact zero has no place on a log axis: it stands half a decade
    // below the floor, a decade lower, labelled "0", never above ε.
    bool anyZero = false;
    for (const std::vector<double>& v : values) anyZero |= std::find(v.begin(), v.end(), 0.0) != v.end();
    std::optional<double> zeroLevel;
    if (anyZero) {
        zeroLevel = scale.bottom / std::sqrt(10.0);
        scale.bottom /= 10;
    }
    auto* magnitudes = new QLogValueAxis;
    magnitudes->setTitleText(QString::fromUtf8(chartQuantityLabel(view.quantity)));
    magnitudes->setLabelFormat(QStringLiteral("%.0e"));
    magnitudes->setRange(scale.bottom, scale.top);
    chart.addAxis(magnitudes, Qt::AlignLeft);
    fitMagnitudeLabels(chart, *magnitudes);

    for (std::size_t n = 0; n < all.size(); ++n) {
        const ConvergenceSeries& s = all[n];
        auto* line = new QLineSeries;
        line->setName(legendHtml(s));
        QPen pen(methodColour(s.method));
        pen.setWidthF((s.current ? 3 : 1.5) * chartColours().lineScale);
        line->setPen(pen);
        // A marker per step while they stand apart; a list of thousands
        // of steps, made press by press, is a line.
        line->setPointsVisible(s.values.size() <= 300);
        line->setMarkerSize(s.current ? 4 : 3);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(values[n].size()));
        for (std::size_t i = 0; i < values[n].size(); ++i) {
            // A step whose value is not a number, or that has no error
            // without a reference zero, has no point; the line joins its
            // neighbours.
            if (std::isnan(values[n][i])) continue;
            const double v = values[n][i] == 0 ? *zeroLevel : std::clamp(values[n][i], scale.bottom, scale.top);
            points.append({static_cast<double>(i + 1), v});
        }
        line->replace(points);
        chart.addSeries(line);
        line->attachAxis(steps);
        line->attachAxis(magnitudes);
    }
    if (!all.empty() && all.front().current) addStopMarks(chart, all.front(), *steps);
    addLevelMarks(chart, epsilon, zeroLevel, scale);
    colourChart(chart);
}

QImage convergencePicture(const std::vector<ConvergenceSeries>& series, const ConvergenceView& view, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintConvergence(painter, QRectF(QPointF(0, 0), QSizeF(size)), series, view);
    painter.end();
    return image;
}

void paintConvergence(QPainter& painter, const QRectF& target, const std::vector<ConvergenceSeries>& series,
                      const ConvergenceView& view) {
    if (target.isEmpty()) return;
    constexpr double frameWidth = 800;
    const QRectF frame(0, 0, frameWidth, frameWidth * target.height() / target.width());
    QGraphicsScene scene(frame);
    auto* chart = new QChart;
    scene.addItem(chart);
    showConvergence(*chart, series, view);
    // Fonts in points would be sized for the page's resolution and then
    // scaled again with the chart; pixel sizes scale with it alone.
    auto font = [](int pixels, bool bold = false) {
        QFont f(printFontFamily);
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    };
    chart->setTitleFont(font(15));
    // One series: the width goes to the chart rather than to a legend
    // beside it. Several: one entry a line beside it.
    chart->legend()->setAlignment(series.size() > 1 ? Qt::AlignRight : Qt::AlignBottom);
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
