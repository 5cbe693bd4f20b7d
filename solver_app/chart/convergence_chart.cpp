#include "convergence_chart.h"

#include <QCoreApplication>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsWidget>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainterPath>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "chart_colours.h"
#include "convergence_layout.h"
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

std::vector<TitleLine> titleLines(const ConvergenceView& view) {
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
    std::vector<TitleLine> lines{{title, true, true}};
    if (!view.caption.empty()) {
        for (const QString& line : QString::fromStdString(view.caption).split(QLatin1Char('\n')))
            lines.push_back({line, false, false});
    }
    return lines;
}

// The dashed lines at the steps where the list's run first meets each stop
// test and the line at ε, with their labels, drawn over the plot area.
// Kept in step with it: placed again whenever the chart's layout moves the
// plot area.
constexpr int stopMarksKey = 0;

struct StopMark {
    double step;  // where on the step axis
    QGraphicsLineItem* line;
    QGraphicsRectItem* backdrop;  // keeps a label legible over the lines it crosses
    QGraphicsSimpleTextItem* label;
    QGraphicsLineItem* leader;  // from a label set apart back to its line
};

struct LevelMarks {
    std::optional<double> epsilon;
    std::optional<double> zeroLevel;
    QGraphicsLineItem* line = nullptr;
    QGraphicsSimpleTextItem* epsilonLabel = nullptr;
    QGraphicsSimpleTextItem* zeroLabel = nullptr;
    // From a label set apart back to its level.
    QGraphicsLineItem* epsilonLeader = nullptr;
    QGraphicsLineItem* zeroLeader = nullptr;
};

// An infinite value has no place on the log axis: an arrow up at the top
// edge at its step, in its series' colour, and "+∞" beside the first of
// each series' run of such steps, one label to a step.
struct InfinityMark {
    double step;
    QGraphicsPathItem* arrow;
    QGraphicsSimpleTextItem* label;  // none for a step after another infinite one
};

struct InfinityMarks {
    std::vector<InfinityMark> marks;
    // Where no value is finite, says so in place of a scale.
    QGraphicsSimpleTextItem* noScale = nullptr;
};

// Where a value sits on the log axis from `bottom` to `top`, in the plot
// area `area`.
double levelRow(const QRectF& area, double value, double bottom, double top) {
    return area.bottom() - (std::log(value) - std::log(bottom)) / (std::log(top) - std::log(bottom)) * area.height();
}

// Each label at the first place along its line that covers no point and
// no other label: ε above its line from the right end leftwards, then
// under it; "0" along its level from the left; a stop test's beside its
// line, right of it or else left, from the top down. Where every place
// covers a point, the one that covers fewest, its backdrop gone so that
// the points show through.
void placeMarks(QChart& chart, const QRectF& area, const std::vector<StopMark>& stops, const LevelMarks& levels,
                const InfinityMarks& infinities, const MagnitudeScale& scale, double from, double to) {
    const QFont font = chart.legend()->font();
    const std::vector<QRectF> points = pointBoxes(chart);
    std::vector<QRectF> taken;
    const auto column = [&](double step) { return area.left() + (step - from) / (to - from) * area.width(); };
    // The arrows first: every label keeps off them as off another label.
    const double arrowLength = QFontMetricsF(font).height();
    for (const InfinityMark& m : infinities.marks) {
        const double x = column(m.step), top = area.top() + 1;
        QPainterPath path;
        path.moveTo(x, top + arrowLength);
        path.lineTo(x, top);
        path.moveTo(x - arrowLength / 4, top + arrowLength / 3);
        path.lineTo(x, top);
        path.lineTo(x + arrowLength / 4, top + arrowLength / 3);
        m.arrow->setPath(path);
        taken.push_back(QRectF(x - arrowLength / 4 - 1, top - 1, arrowLength / 2 + 2, arrowLength + 2));
    }
    // Tries the places `chunk(0)`, `chunk(1)`, ... in turn, up to the first
    // empty one, and takes the first free place: only as many are made as
    // are tried.
    auto choose = [&](QGraphicsSimpleTextItem* label, const std::function<std::vector<QRectF>(int)>& chunk) {
        // A little room between two labels, so that each reads apart.
        const double room = QFontMetricsF(font).height() * 0.4;
        std::vector<QRectF> apart;
        for (const QRectF& t : taken) apart.push_back(t.adjusted(-room, 0, room, 0));
        std::optional<Place> best;
        for (int i = 0;; ++i) {
            std::vector<QRectF> candidates = chunk(i);
            if (candidates.empty()) break;
            std::erase_if(candidates,
                          [&area](const QRectF& c) { return !area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(c); });
            const std::optional<Place> place = bestPlace(candidates, points, apart);
            if (place && (!best || place->cost < best->cost)) best = place;
            if (best && best->free) break;
        }
        const QRectF at = best ? best->box : QRectF(area.topLeft(), label->boundingRect().size());
        label->setPos(at.topLeft());
        taken.push_back(at);
        return best && best->free;
    };
    const auto along = [](double first, double last, double step) {
        std::vector<double> out;
        for (double v = first; step > 0 ? v <= last : v >= last; v += step) out.push_back(v);
        return out;
    };

    // Along its level first, then ever farther above or below it, with a
    // leader back to it; `fromRight` says which end of the level it
    // starts from.
    auto placeOnLevel = [&](QGraphicsSimpleTextItem* label, QGraphicsLineItem* leader, double y, bool fromRight) {
        label->setFont(font);
        const QSizeF size = label->boundingRect().size();
        std::vector<double> lefts = along(area.left() + 3, area.right() - size.width() - 3, size.width() / 2);
        if (fromRight) std::reverse(lefts.begin(), lefts.end());
        // On the level, then a third of a line farther off it each time.
        const std::vector<double> offsets = along(size.height() / 3, area.height(), size.height() / 3);
        choose(label, [&](int i) {
            std::vector<double> tops;
            if (i == 0) {
                tops = {y - size.height(), y + 1, y - size.height() / 2};
            } else if (static_cast<std::size_t>(i) <= offsets.size()) {
                tops = {y - size.height() - offsets[i - 1], y + 1 + offsets[i - 1]};
            }
            std::vector<QRectF> candidates;
            for (const double top : tops) {
                for (const double left : lefts) candidates.emplace_back(QPointF(left, top), size);
            }
            return candidates;
        });
        const QRectF at = taken.back();
        const bool apart = at.top() > y + 2 || at.bottom() < y - 2;
        leader->setLine(at.center().x(), at.top() > y ? at.top() : at.bottom(), at.center().x(), y);
        leader->setVisible(apart);
    };
    if (levels.line) {
        const double y = levelRow(area, *levels.epsilon, scale.bottom, scale.top);
        levels.line->setLine(area.left(), y, area.right(), y);
        placeOnLevel(levels.epsilonLabel, levels.epsilonLeader, y, true);
    }
    if (levels.zeroLabel)
        placeOnLevel(levels.zeroLabel, levels.zeroLeader, levelRow(area, *levels.zeroLevel, scale.bottom, scale.top),
                     false);
    for (const StopMark& m : stops) {
        const double x = column(m.step);
        m.line->setLine(x, area.top(), x, area.bottom());
        m.label->setFont(font);
        const QSizeF size = m.label->boundingRect().size() + QSizeF(2, 0);
        // Beside the line where there is room; else set apart from it,
        // the nearer the better, with a leader back to it.
        // Some hundred steps each way at most, however large the plot.
        const std::vector<double> aparts =
            along(0, area.width(), std::max({4.0, size.width() / 12, area.width() / 100}));
        const std::vector<double> tops = along(area.top() + 2, area.bottom() - size.height() - 2,
                                               std::max({3.0, size.height() / 6, area.height() / 100}));
        const bool free = choose(m.label, [&](int i) {
            std::vector<QRectF> candidates;
            if (static_cast<std::size_t>(i) >= aparts.size()) return candidates;
            for (const double top : tops) {
                candidates.emplace_back(QPointF(x + 2 + aparts[i], top), size);
                candidates.emplace_back(QPointF(x - 2 - aparts[i] - size.width(), top), size);
            }
            return candidates;
        });
        const QRectF at = taken.back();
        m.label->moveBy(1, 0);
        m.backdrop->setRect(at);
        m.backdrop->setVisible(free);
        const bool apart = at.left() > x + 3 || at.right() < x - 3;
        const double edge = at.left() > x ? at.left() : at.right();
        m.leader->setLine(x, at.center().y(), edge, at.center().y());
        m.leader->setVisible(apart);
    }
    // "+∞" beside its arrow, as near the top edge as it is free.
    for (const InfinityMark& m : infinities.marks) {
        if (!m.label) continue;
        m.label->setFont(font);
        const double x = column(m.step);
        const QSizeF size = m.label->boundingRect().size();
        const std::vector<double> tops =
            along(area.top() + 1, area.bottom() - size.height() - 1, std::max(3.0, size.height() / 3));
        const std::vector<double> aparts = along(arrowLength / 4 + 2, area.width(), std::max(4.0, size.width() / 2));
        choose(m.label, [&](int i) {
            std::vector<QRectF> candidates;
            if (static_cast<std::size_t>(i) >= tops.size()) return candidates;
            for (const double apart : aparts) {
                candidates.emplace_back(QPointF(x + apart, tops[i]), size);
                candidates.emplace_back(QPointF(x - apart - size.width(), tops[i]), size);
            }
            return candidates;
        });
    }
    if (infinities.noScale) {
        infinities.noScale->setFont(font);
        const QSizeF size = infinities.noScale->boundingRect().size();
        infinities.noScale->setPos(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    }
}

// The steps at which each series' value is infinite, by series.
using InfiniteSteps = std::vector<std::vector<std::size_t>>;

void addMarks(QChart& chart, const ConvergenceSeries* run, const QValueAxis& steps, std::optional<double> epsilon,
              std::optional<double> zeroLevel, const MagnitudeScale& scale, const std::vector<ConvergenceSeries>& all,
              const InfiniteSteps& infinite, const QString& noScale) {
    auto* stopGroup = new QGraphicsWidget(&chart);
    stopGroup->setData(stopMarksKey, QStringLiteral("stopMarks"));
    stopGroup->setZValue(10);
    auto stops = std::make_shared<std::vector<StopMark>>();
    for (std::size_t t = 0; run && t < allStopTests.size(); ++t) {
        const std::optional<std::size_t>& k = run->metrics.firstHold(allStopTests[t]);
        if (!k) continue;
        // The method's own test in the chords' red, the others in grey.
        const QColor colour = t == 0 ? chartColours().ownStop : chartColours().otherStop;
        QPen pen(colour);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1.2 * chartColours().lineScale);
        auto* line = new QGraphicsLineItem(stopGroup);
        line->setPen(pen);
        auto* backdrop = new QGraphicsRectItem(stopGroup);
        backdrop->setPen(Qt::NoPen);
        backdrop->setBrush(QColor(255, 255, 255, 220));
        auto* label = new QGraphicsSimpleTextItem(QString::fromUtf8(stopTestShortLabel(allStopTests[t])), stopGroup);
        label->setBrush(colour);
        QPen dotted(colour);
        dotted.setStyle(Qt::DotLine);
        auto* leader = new QGraphicsLineItem(stopGroup);
        leader->setPen(dotted);
        stops->push_back({static_cast<double>(*k + 1), line, backdrop, label, leader});
    }

    // ε on the |f| axis, where the method's own test reads it; "0" at the
    // level below the floor where the steps with an exact zero stand,
    // which a log axis has no place for.
    LevelMarks levels{epsilon, zeroLevel};
    if (epsilon || zeroLevel) {
        auto* levelGroup = new QGraphicsWidget(&chart);
        levelGroup->setData(stopMarksKey, QStringLiteral("levelMarks"));
        levelGroup->setZValue(9);
        const QColor red = chartColours().ownStop, grey = chartColours().otherStop;
        if (epsilon) {
            QPen pen(red);
            pen.setStyle(Qt::DashLine);
            pen.setWidthF(1.2 * chartColours().lineScale);
            levels.line = new QGraphicsLineItem(levelGroup);
            levels.line->setPen(pen);
            levels.epsilonLabel = new QGraphicsSimpleTextItem(QStringLiteral("ε"), levelGroup);
            levels.epsilonLabel->setBrush(red);
            levels.epsilonLeader = new QGraphicsLineItem(levelGroup);
            levels.epsilonLeader->setPen(QPen(red, 1, Qt::DotLine));
        }
        if (zeroLevel) {
            levels.zeroLabel = new QGraphicsSimpleTextItem(QStringLiteral("0"), levelGroup);
            levels.zeroLabel->setBrush(grey);
            levels.zeroLeader = new QGraphicsLineItem(levelGroup);
            levels.zeroLeader->setPen(QPen(grey, 1, Qt::DotLine));
        }
    }
    InfinityMarks infinities;
    if (!noScale.isEmpty() || std::any_of(infinite.begin(), infinite.end(), [](const auto& v) { return !v.empty(); })) {
        auto* group = new QGraphicsWidget(&chart);
        group->setData(stopMarksKey, QStringLiteral("infinityMarks"));
        group->setZValue(11);
        // One label a step, in the colour of its series where it is one
        // series' alone.
        std::map<std::size_t, int> seriesAt;
        for (const std::vector<std::size_t>& steps : infinite) {
            for (const std::size_t k : steps) ++seriesAt[k];
        }
        std::set<std::size_t> labelled;
        for (std::size_t n = 0; n < infinite.size(); ++n) {
            const QColor colour = methodColour(all[n].method);
            QPen pen(colour);
            pen.setWidthF(1.5 * chartColours().lineScale);
            for (std::size_t i = 0; i < infinite[n].size(); ++i) {
                const std::size_t k = infinite[n][i];
                auto* arrow = new QGraphicsPathItem(group);
                arrow->setPen(pen);
                QGraphicsSimpleTextItem* label = nullptr;
                if ((i == 0 || infinite[n][i - 1] + 1 != k) && labelled.insert(k).second) {
                    label = new QGraphicsSimpleTextItem(QStringLiteral("+∞"), group);
                    label->setBrush(seriesAt[k] == 1 ? colour : chartColours().otherStop);
                }
                infinities.marks.push_back({static_cast<double>(k), arrow, label});
            }
        }
        if (!noScale.isEmpty()) {
            infinities.noScale = new QGraphicsSimpleTextItem(noScale, group);
            infinities.noScale->setBrush(chartColours().otherStop);
        }
    }
    const double from = steps.min(), to = steps.max();
    auto place = [&chart, stops, levels, infinities, scale, from, to](const QRectF& area) {
        placeMarks(chart, area, *stops, levels, infinities, scale, from, to);
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, stopGroup, place);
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
        if (marks == QLatin1String("stopMarks") || marks == QLatin1String("levelMarks") ||
            marks == QLatin1String("infinityMarks"))
            delete item;
    }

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

    // An infinite value is no number to scale by: the axis is the finite
    // values' alone, and where there are none, the chart says so.
    InfiniteSteps infinite(values.size());
    bool anyFinite = false;
    for (std::size_t n = 0; n < values.size(); ++n) {
        for (std::size_t i = 0; i < values[n].size(); ++i) {
            if (std::isinf(values[n][i])) infinite[n].push_back(i + 1);
            anyFinite |= std::isfinite(values[n][i]);
        }
    }
    const bool noScale =
        !anyFinite && std::any_of(infinite.begin(), infinite.end(), [](const auto& v) { return !v.empty(); });
    // ε belongs on the |f| axis, where the method's test reads it; an axis
    // with no scale has no place for it.
    std::optional<double> epsilon;
    if (view.quantity == ChartQuantity::Residual && !all.empty() && all.front().metrics.precision > 0 && !noScale)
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
    // No axis rather than one whose decades mean nothing: the note over
    // the plot names the quantity.
    magnitudes->setVisible(!noScale);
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
            if (std::isnan(values[n][i]) || std::isinf(values[n][i])) continue;
            const double v = values[n][i] == 0 ? *zeroLevel : std::clamp(values[n][i], scale.bottom, scale.top);
            points.append({static_cast<double>(i + 1), v});
        }
        line->replace(points);
        chart.addSeries(line);
        line->attachAxis(steps);
        line->attachAxis(magnitudes);
    }
    std::vector<LegendEntry> entries;
    for (const ConvergenceSeries& s : all) entries.push_back({methodColour(s.method), legendHtml(s)});
    // Coloured first: the legend is laid out in the legend's text colour.
    colourChart(chart);
    setConvergenceLayout(chart, titleLines(view), std::move(entries), view.legend);
    const QString noScaleText =
        noScale ? QCoreApplication::translate("ConvergenceChart", "%1 nieskończone w każdym kroku: brak skali")
                      .arg(QString::fromUtf8(chartQuantityLabel(view.quantity)))
                : QString();
    addMarks(chart, !all.empty() && all.front().current ? &all.front() : nullptr, *steps, epsilon, zeroLevel, scale,
             all, infinite, noScaleText);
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

QChart* convergencePictureChart(QGraphicsScene& scene, QSizeF size, const std::vector<ConvergenceSeries>& series,
                                ConvergenceView view) {
    auto* chart = new QChart;
    scene.addItem(chart);
    // One series: the width goes to the chart rather than to a legend
    // beside it. Several: one entry a line beside it where it fits.
    if (series.size() <= 1) view.legend = LegendSide::Under;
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
    chart->legend()->setFont(font(13));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(font(12));
        axis->setTitleFont(font(13));
    }
    // Laid out 800 units wide, so that a picture's text is the same
    // fraction of it at any size; wider, so the text is smaller, where a
    // long legend would leave the plot less than a third of the picture.
    const double aspect = size.height() / std::max(1.0, size.width());
    for (const double width : {800.0, 960.0, 1120.0, 1280.0, 1600.0, 2000.0}) {
        const QRectF frame(0, 0, width, width * aspect);
        scene.setSceneRect(frame);
        chart->setGeometry(frame);
        fitConvergenceLayout(*chart);
        chart->layout()->activate();
        const QRectF plot = chart->plotArea();
        if (plot.height() >= frame.height() / 3 && plot.width() >= frame.width() / 3) break;
    }
    return chart;
}

void paintConvergence(QPainter& painter, const QRectF& target, const std::vector<ConvergenceSeries>& series,
                      const ConvergenceView& view) {
    if (target.isEmpty()) return;
    QGraphicsScene scene;
    QChart* chart = convergencePictureChart(scene, target.size(), series, view);
    scene.render(&painter, target, chart->geometry());
}

}  // namespace kalmerostin
