#pragma once
// The convergence chart laid out so that no text of it is cut: Qt Charts
// shortens its title and its legend's entries with "..." wherever they
// lack the room, beside the plot and under it alike. Here the title is
// broken into lines that fit the chart's width, and the legend is ours:
// one entry a line beside the plot while that fits, else in as many
// columns under it as the width holds, each entry's text wrapped where it
// is still too wide; the chart's margin on that side is kept for it. Laid
// out again whenever the chart changes size.
//
// The labels drawn over the plot (the stop tests, ε, "0") are placed where
// they cover no point of any series.

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QChart;

namespace kalmerostin {

// A line of the chart's title: rich text (with <sub>) or plain text.
struct TitleLine {
    QString text;
    bool rich = false;
    bool bold = false;
};

// One entry of the legend: its series' colour and its text (rich text,
// lines parted by <br>).
struct LegendEntry {
    QColor colour;
    QString html;
};

// Where the legend goes: beside the plot while it fits there, or always
// under it.
enum class LegendSide { Beside, Under };

// Gives `chart` the title `title` and the legend `entries`, in place of
// Qt Charts' own (hidden), and lays them out now and at every change of
// the chart's size. Its fonts are the chart's title font and its legend's
// font: after changing them, call fitConvergenceLayout.
void setConvergenceLayout(QChart& chart, std::vector<TitleLine> title, std::vector<LegendEntry> entries,
                          LegendSide side = LegendSide::Beside);

// Lays out the title and the legend again for the chart's fonts and size.
void fitConvergenceLayout(QChart& chart);

// The least size `chart` can have at its present width so that its plot
// area is at least `plot` and its title, axes and legend have all the room
// they take: the legend under the plot, as it goes where the chart is too
// short for it beside.
QSizeF leastConvergenceSize(const QChart& chart, const QSizeF& plot);

// The legend's entries as laid out, in the chart's coordinates: each
// entry's text box, and its text as shown (plain text, lines parted by
// "\n").
struct LaidOutEntry {
    QRectF box;
    QString text;
};
std::vector<LaidOutEntry> laidOutLegend(const QChart& chart);

// Where each point of the chart's series stands, in the chart's
// coordinates, as far round it as its marker reaches.
std::vector<QRectF> pointBoxes(QChart& chart);

// The first of `candidates` that covers no point and meets none of
// `taken`; where every one does, the one that meets fewest of `taken`, and
// of those the one that covers fewest points. None without candidates.
struct Place {
    QRectF box;
    bool free = false;   // covers no point and meets none of `taken`
    long long cost = 0;  // a million for each of `taken` it meets, one for each point it covers
};
std::optional<Place> bestPlace(const std::vector<QRectF>& candidates, std::vector<QRectF> points,
                               const std::vector<QRectF>& taken);

}  // namespace kalmerostin
