#include "convergence_layout.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QGraphicsWidget>
#include <QLegend>
#include <QLogValueAxis>
#include <QPen>
#include <QTextDocument>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalmerostin {

namespace {

// How wide `text` is in `font`, bold where the line is.
double textWidth(const TitleLine& line, const QString& text, QFont font) {
    font.setBold(line.bold);
    if (!line.rich) return QFontMetricsF(font).horizontalAdvance(text);
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(text);
    return document.idealWidth();
}

// The title in lines no wider than `width`: broken between words, and a
// word wider than the whole line (a long expression) between its letters.
QString wrapTitle(const std::vector<TitleLine>& lines, const QFont& font, double width) {
    QStringList out;
    for (const TitleLine& line : lines) {
        QStringList pieces;
        QString current;
        auto flush = [&] {
            if (!current.isEmpty()) pieces << current;
            current.clear();
        };
        for (QString word : line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (textWidth(line, joined, font) <= width) {
                current = joined;
                continue;
            }
            flush();
            // Rich text is never broken inside a word, where a tag may be.
            while (!line.rich && word.size() > 1 && textWidth(line, word, font) > width) {
                qsizetype fits = 1;
                while (fits < word.size() && textWidth(line, word.left(fits + 1), font) <= width) ++fits;
                pieces << word.left(fits);
                word = word.mid(fits);
            }
            current = word;
        }
        flush();
        for (QString piece : pieces) {
            if (!line.rich) piece = piece.toHtmlEscaped();
            out << (line.bold ? QLatin1String("<b>") + piece + QLatin1String("</b>") : piece);
        }
    }
    return out.join(QLatin1String("<br>"));
}

// How tall the chart's title item makes `html`.
double titleHeight(const QString& html, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setHtml(html);
    return document.size().height();
}

// The chart's margins before the legend's room was added to them.
QMargins baseMargins(QChart& chart) {
    const char* const key = "kalmerostinBaseMargins";
    if (!chart.property(key).isValid()) chart.setProperty(key, QVariant::fromValue(chart.margins()));
    return chart.property(key).value<QMargins>();
}

class LegendItem : public QGraphicsWidget {
public:
    LegendItem(QChart& chart, std::vector<TitleLine> title, const std::vector<LegendEntry>& entries, LegendSide side)
        : QGraphicsWidget(&chart), chart_(chart), title_(std::move(title)), side_(side) {
        setData(0, QStringLiteral("legend"));
        setZValue(8);
        for (const LegendEntry& e : entries) {
            auto* swatch = new QGraphicsRectItem(this);
            swatch->setBrush(e.colour);
            swatch->setPen(QPen(e.colour.darker(150), 1));
            auto* text = new QGraphicsTextItem(this);
            text->document()->setDocumentMargin(0);
            text->setHtml(e.html);
            entries_.push_back({swatch, text, {}});
        }
    }

    void fit() {
        const QRectF r = chart_.rect();
        if (r.width() < 1 || r.height() < 1) return;
        const QMargins base = baseMargins(chart_);
        const QRectF inner = r.adjusted(base.left(), base.top(), -base.right(), -base.bottom());
        // The chart's layout keeps a margin of its own inside the chart's.
        qreal left = 0, top = 0, right = 0, bottom = 0;
        if (chart_.layout()) chart_.layout()->getContentsMargins(&left, &top, &right, &bottom);
        const double titleSlack = 12 + left + right;
        const QFont font = chart_.legend()->font();
        const double line = QFontMetricsF(font).height();
        swatch_ = std::round(line * 0.7);
        pad_ = std::round(line * 0.4);
        const double rowGap = std::round(line * 0.3), columnGap = std::round(line * 1.2);
        gap_ = std::round(line * 0.6);

        double natural = 0;
        for (Entry& e : entries_) {
            e.text->setFont(font);
            e.text->setDefaultTextColor(chart_.legend()->labelColor());
            e.text->setTextWidth(-1);
            natural = std::max(natural, e.text->boundingRect().width());
        }
        natural = std::ceil(natural) + 1;
        const double entryWidth = swatch_ + pad_ + natural;

        // Under the plot first, for the least height the chart can have
        // at this width; then beside it where it fits there.
        // Under it, in the number of columns that makes it least tall,
        // each entry wrapped where its column is too narrow for it.
        // Qt Charts measures the title a little wider than a bare document
        // does and shortens a line that reaches its edge: the lines are
        // broken somewhat short of it.
        QString title = wrapTitle(title_, chart_.titleFont(), inner.width() - titleSlack);
        const auto n = static_cast<int>(entries_.size());
        auto layOut = [&](int columns) {
            const double columnWidth = std::min(entryWidth, (inner.width() - (columns - 1) * columnGap) / columns);
            double top = 0;
            for (int first = 0; first < n; first += columns) {
                double tallest = 0;
                for (int i = first; i < std::min(n, first + columns); ++i) {
                    Entry& e = entries_[static_cast<std::size_t>(i)];
                    e.text->setTextWidth(std::max(line, columnWidth - swatch_ - pad_));
                    const double height = e.text->boundingRect().height();
                    e.box = QRectF((i - first) * (columnWidth + columnGap), top, columnWidth, height);
                    tallest = std::max(tallest, height);
                }
                top += tallest + rowGap;
            }
            size_ = QSizeF(std::min(columns, n) * (columnWidth + columnGap) - columnGap, std::max(0.0, top - rowGap));
        };
        int best = 1;
        double least = std::numeric_limits<double>::infinity();
        for (int columns = 1; columns <= n; ++columns) {
            // Narrower than a few words, a column only adds lines.
            if (columns > 1 && (inner.width() - (columns - 1) * columnGap) / columns < swatch_ + pad_ + 8 * line) break;
            layOut(columns);
            if (size_.height() < least - 0.5) {
                least = size_.height();
                best = columns;
            }
        }
        layOut(best);

        underHeight_ = size_.height();
        titleHeight_ = titleHeight(title, chart_.titleFont());
        // Beside the plot, one entry a line, while it takes at most two
        // fifths of the width and fits the height under the title.
        beside_ = false;
        besideHeight_.reset();
        if (side_ == LegendSide::Beside && !entries_.empty() && entryWidth <= 0.4 * inner.width()) {
            double height = -rowGap;
            for (Entry& e : entries_) {
                e.text->setTextWidth(natural);
                e.box = QRectF(0, height + rowGap, entryWidth, e.text->boundingRect().height());
                height = e.box.bottom();
            }
            const QString narrower =
                wrapTitle(title_, chart_.titleFont(), inner.width() - entryWidth - gap_ - titleSlack);
            besideHeight_ = height;
            narrowTitleHeight_ = titleHeight(narrower, chart_.titleFont());
            beside_ = height <= inner.height() - narrowTitleHeight_;
            if (beside_) {
                title = narrower;
                size_ = QSizeF(entryWidth, height);
            }
        }
        if (!beside_) layOut(best);
        QMargins margins = base;
        if (entries_.empty()) {
        } else if (beside_) {
            margins.setRight(base.right() + static_cast<int>(std::ceil(size_.width() + gap_)));
        } else {
            margins.setBottom(base.bottom() + static_cast<int>(std::ceil(size_.height() + gap_)));
        }
        if (chart_.title() != title) chart_.setTitle(title);
        if (chart_.margins() != margins) chart_.setMargins(margins);
        place(chart_.plotArea());
    }

    // The entries at the side kept for them: beside the plot from its top,
    // or centred under the axis' title.
    void place(const QRectF& plot) {
        const QRectF r = chart_.rect();
        const QMargins base = baseMargins(chart_);
        QPointF origin;
        if (beside_) {
            origin.setX(r.right() - base.right() - size_.width());
            origin.setY(std::clamp(plot.top(), r.top() + base.top(),
                                   std::max(r.top() + base.top(), r.bottom() - base.bottom() - size_.height())));
        } else {
            const double innerWidth = r.width() - base.left() - base.right();
            origin.setX(r.left() + base.left() + std::max(0.0, (innerWidth - size_.width()) / 2));
            origin.setY(r.bottom() - base.bottom() - size_.height());
        }
        const double line = QFontMetricsF(chart_.legend()->font()).height();
        for (Entry& e : entries_) {
            const QPointF at = origin + e.box.topLeft();
            e.swatch->setRect(at.x(), at.y() + (line - swatch_) / 2, swatch_, swatch_);
            e.text->setPos(at.x() + swatch_ + pad_, at.y());
        }
    }

    QSizeF leastSize(const QSizeF& plot) const {
        const QMargins base = baseMargins(chart_);
        double left = 0, below = 0;
        for (const QAbstractAxis* axis : chart_.axes()) {
            const QFontMetricsF labels(axis->labelsFont()), title(axis->titleFont());
            // Room for the widest of the log axis' labels, its ends', and
            // for the title beside.
            if (axis->orientation() == Qt::Vertical) {
                double widest = labels.horizontalAdvance(QStringLiteral("1e+300"));
                if (const auto* log = qobject_cast<const QLogValueAxis*>(axis)) {
                    const QByteArray format = log->labelFormat().toLatin1();
                    widest = std::max(labels.horizontalAdvance(QString::asprintf(format.constData(), log->min())),
                                      labels.horizontalAdvance(QString::asprintf(format.constData(), log->max())));
                }
                left += widest + title.height() + labels.height();
            } else {
                below += labels.height() + title.height() + labels.height();
            }
        }
        const double gap = entries_.empty() ? 0 : gap_;
        double height = titleHeight_ + underHeight_ + gap + below + plot.height();
        if (besideHeight_)
            height = std::min(height, narrowTitleHeight_ + std::max(*besideHeight_, below + plot.height()));
        return {base.left() + base.right() + left + plot.width(), base.top() + base.bottom() + height};
    }

    std::vector<LaidOutEntry> laidOut() const {
        std::vector<LaidOutEntry> out;
        for (const Entry& e : entries_) {
            QString text = e.text->toPlainText();
            text.replace(QChar(0x2028), QLatin1Char('\n'));
            out.push_back({chart_.mapRectFromScene(e.text->sceneBoundingRect()), text});
        }
        return out;
    }

private:
    struct Entry {
        QGraphicsRectItem* swatch;
        QGraphicsTextItem* text;
        QRectF box;  // from the legend's top left
    };
    QChart& chart_;
    std::vector<TitleLine> title_;
    LegendSide side_;
    std::vector<Entry> entries_;
    bool beside_ = true;
    QSizeF size_;
    // With the legend under the plot: its height, and the title's.
    double underHeight_ = 0, titleHeight_ = 0;
    // Beside it, where it may go there at this width.
    std::optional<double> besideHeight_;
    double narrowTitleHeight_ = 0;
    double swatch_ = 0, pad_ = 0, gap_ = 0;
};

LegendItem* legendOf(const QChart& chart) {
    for (QGraphicsItem* item : chart.childItems()) {
        if (auto* legend = dynamic_cast<LegendItem*>(item)) return legend;
    }
    return nullptr;
}

}  // namespace

void setConvergenceLayout(QChart& chart, std::vector<TitleLine> title, std::vector<LegendEntry> entries,
                          LegendSide side) {
    delete legendOf(chart);
    chart.legend()->hide();
    auto* legend = new LegendItem(chart, std::move(title), entries, side);
    QObject::connect(&chart, &QGraphicsWidget::geometryChanged, legend, [legend] { legend->fit(); });
    QObject::connect(&chart, &QChart::plotAreaChanged, legend, [legend](const QRectF& plot) { legend->place(plot); });
    legend->fit();
}

void fitConvergenceLayout(QChart& chart) {
    if (LegendItem* legend = legendOf(chart)) legend->fit();
}

QSizeF leastConvergenceSize(const QChart& chart, const QSizeF& plot) {
    const LegendItem* legend = legendOf(chart);
    return legend ? legend->leastSize(plot) : plot;
}

std::vector<LaidOutEntry> laidOutLegend(const QChart& chart) {
    const LegendItem* legend = legendOf(chart);
    return legend ? legend->laidOut() : std::vector<LaidOutEntry>{};
}

std::vector<QRectF> pointBoxes(QChart& chart) {
    std::vector<QRectF> boxes;
    for (QAbstractSeries* s : chart.series()) {
        auto* xy = qobject_cast<QXYSeries*>(s);
        if (!xy || !xy->isVisible()) continue;
        const double reach = (xy->pointsVisible() ? xy->markerSize() / 2 : 0) + xy->pen().widthF() / 2 + 1;
        for (const QPointF& p : xy->points()) {
            const QPointF at = chart.mapToPosition(p, xy);
            boxes.emplace_back(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach);
        }
    }
    return boxes;
}

std::optional<Place> bestPlace(const std::vector<QRectF>& candidates, std::vector<QRectF> points,
                               const std::vector<QRectF>& taken) {
    // Thousands of candidates against hundreds of points, at every change
    // of the plot: the points in order of their left edge, so that each
    // candidate looks only at those that can reach it.
    std::sort(points.begin(), points.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    double widest = 0;
    for (const QRectF& p : points) widest = std::max(widest, p.width());
    std::optional<Place> best;
    long long least = std::numeric_limits<long long>::max();
    for (const QRectF& c : candidates) {
        long long cost = 0;
        for (const QRectF& t : taken) cost += c.intersects(t) ? 1'000'000 : 0;
        auto p = std::lower_bound(points.begin(), points.end(), c.left() - widest,
                                  [](const QRectF& r, double x) { return r.left() < x; });
        for (; p != points.end() && p->left() <= c.right() && cost < least; ++p) cost += c.intersects(*p) ? 1 : 0;
        if (cost == 0) return Place{c, true, 0};
        if (cost < least) {
            least = cost;
            best = Place{c, false, cost};
        }
    }
    return best;
}

}  // namespace kalmerostin
