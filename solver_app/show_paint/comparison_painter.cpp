/*
 * Paints several runs for one shared step, either as side-by-side panels or as two runs laid over
 * one plot. The panel path splits the area into a grid, sizes the text for each cell and hands
 * each run to paintShowView. The overlay path first has paintShowView draw a plot without steps,
 * then reuses that scene's transform to draw both runs' brackets, chords and points on top, and
 * finishes with a key. The shared step is turned into a run's own step through panelStep, while
 * captions also look at the shared step itself. The scenes returned are those of paintShowView,
 * one for each panel or a single one for an overlay.
 */
#include "comparison_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

#include "comparison.h"
#include "metrics_text.h"
#include "show_palette.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// Qt takes a whole number of pixels above zero here, so the size is rounded and held at 1 or more,
// even for a tiny page.
QFont font(double pixels) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return f;
}

QPointF qt(PointD p) { return {p.x, p.y}; }
QLineF qt(const SegmentD& s) { return {qt(s.from), qt(s.to)}; }

// Flat caps end a stroke exactly at its endpoints, so thick chords don't reach past the points
// they join.
QPen pen(const QColor& colour, double width, Qt::PenStyle style) {
    return QPen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
}

// The text scale the page was given: its unit over the unit its area has at 100 %.
double pageScale(const QRectF& area, const ShowPage& page) {
    // With a unit of 30 where the area would have 20 at 100 %, the scale is 1.5. paintComparison
    // applies it again to each smaller panel.
    return std::clamp(page.unit / showTextUnit(area.size()), minShowScale, maxShowScale);
}

// A non-empty finished caption wins over the step caption. It is asked with the shared step k, not
// the run's own step, so pass k here before any mapping by panelStep.
QString heading(const RunView& run, int k) {
    const std::string finished = finishedCaption(run, k);
    return QString::fromStdString(finished.empty() ? stepCaption(run, panelStep(run, k)) : finished);
}

// Used for both the run's lines and its sample in the key, so the two match.
struct OverlayStyle {
    QColor colour;
    Qt::PenStyle style;
};

// A run's bracket, chords and new point over a plot drawn already, at the
// same view: its edges and chords in its colour and line style, the
// step's chord heavier, its point a disc (the first run) or a square.
void paintOverRun(QPainter& painter, const ShowScene& base, const RunView& run, int step, const OverlayStyle& style,
                  bool square, double unit) {
    // Only the band, chords, markers and new point of this scene are drawn, so two columns and
    // ticks are enough. The Free mode with the base's view keeps the value range from being chosen
    // anew, which would shift this run against the curve already painted.
    SceneSize size;
    size.plot = base.transform.device;
    size.columns = 2;
    size.xTickCount = 2;
    size.yTickCount = 2;
    const ShowScene scene = buildScene(run, step, {ViewMode::Free, base.transform.view}, size);
    const QRectF plot(size.plot.left, size.plot.top, size.plot.width, size.plot.height);
    const double thin = std::max(1.0, unit * 0.06);
    painter.save();
    // Strokes have width, so one along the plot's edge would spill over the frame without the
    // clip.
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (scene.band) {
        painter.setPen(pen(style.colour, thin * 2, style.style));
        painter.drawLine(QLineF(scene.band->lo, plot.top(), scene.band->lo, plot.bottom()));
        painter.drawLine(QLineF(scene.band->hi, plot.top(), scene.band->hi, plot.bottom()));
    }
    for (const SceneLine& l : scene.chords) {
        const bool current = l.emphasis == Emphasis::Current;
        painter.setPen(pen(style.colour, current ? unit * 0.2 : thin * 1.5, style.style));
        painter.drawLine(qt(l.line));
    }
    for (const SceneLine& l : scene.markers) {
        // Earlier markers are left out, which keeps two runs readable on one plot.
        if (l.emphasis != Emphasis::Current) continue;
        painter.setPen(pen(style.colour, unit * 0.12, Qt::DotLine));
        painter.drawLine(qt(l.line));
    }
    if (scene.newPoint) {
        // An outline in the ground colour sets the point off from the lines it lies on.
        painter.setPen(pen(showPalette().ground, thin * 1.5, Qt::SolidLine));
        painter.setBrush(style.colour);
        const double r = unit * 0.32;
        if (square) {
            painter.drawRect(QRectF(scene.newPoint->x - r, scene.newPoint->y - r, 2 * r, 2 * r));
        } else {
            painter.drawEllipse(qt(*scene.newPoint), r, r);
        }
    }
    painter.restore();
}

// The key to the two runs, in the plot's upper left corner: a sample of
// each one's line and its name.
void paintOverlayKey(QPainter& painter, const QRectF& plot, std::span<const RunView> runs,
                     std::span<const OverlayStyle> styles, double unit, std::vector<SceneText>& texts) {
    const QFont f = font(unit * 0.7);
    const QFontMetricsF m(f);
    const double sample = unit * 2, pad = unit * 0.35, line = m.height() * 1.2;
    double widest = 0;
    for (const RunView& r : runs)
        widest = std::max(widest, m.horizontalAdvance(QString::fromStdString(methodName(r.method))));
    const QRectF box(plot.left() + unit * 0.3, plot.top() + unit * 0.3, pad * 3 + sample + widest,
                     pad * 2 + line * static_cast<double>(runs.size()));
    // A key that would take more than 0.6 of the plot either way is dropped. At a unit of 20 with
    // names 100 wide, the box is 3 * 7 + 40 + 100 = 161 wide, so the plot must be at least about
    // 269 wide.
    if (box.width() > plot.width() * 0.6 || box.height() > plot.height() * 0.6) return;
    const ShowPalette& c = showPalette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen(c.frame, 1, Qt::SolidLine));
    painter.setBrush(c.ground);
    painter.drawRect(box);
    painter.setFont(f);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double y = box.top() + pad + line * (static_cast<double>(i) + 0.5);
        painter.setPen(pen(styles[i].colour, unit * 0.2, styles[i].style));
        painter.drawLine(QLineF(box.left() + pad, y, box.left() + pad + sample, y));
        painter.setPen(c.text);
        const QString name = QString::fromStdString(methodName(runs[i].method));
        // drawText takes the baseline, not the middle of the text. With an ascent of 12 and a
        // descent of 4 the baseline lies 4 below y, so the text spans y − 8 to y + 8, centred on
        // the line sample.
        const QPointF base(box.left() + pad * 2 + sample, y + (m.ascent() - m.descent()) / 2);
        painter.drawText(base, name);
        texts.push_back({{base.x(), base.y() - m.ascent(), m.horizontalAdvance(name), m.ascent() + m.descent()},
                         {box.left(), box.top(), box.width(), box.height()},
                         name.toStdString()});
    }
    painter.restore();
}

// The panel's numbers for runs over one plot: each run's method and step,
// then its point, value, bracket width and error.
PanelText overlayPanel(std::span<const RunView> runs, int k, const QString& message) {
    // Needs at least one run, since the heading at step 0 is taken from the first.
    PanelText text;
    text.heading = QString::fromStdString(k <= 0 ? stepCaption(runs.front(), 0)
                                                 : fillIn(trText("Show", "krok %1"), {std::to_string(k)}));
    const std::string error(metricColumnLabel(MetricColumn::Error));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunView& run = runs[i];
        text.rows.push_back({methodName(run.method), heading(run, k).toStdString()});
        for (PanelRow& row : stepPanelRows(run, panelStep(run, k))) {
            // Rows are picked by their displayed names, so a name changed in stepPanelRows must be
            // changed here too, or its row silently drops out.
            if (row.name == "x" || row.name == "f(x)" || row.name == "|b − a|" || row.name == error) {
                text.rows.push_back(std::move(row));
            }
        }
    }
    text.message = message;
    return text;
}

std::vector<ShowScene> paintOverlay(QPainter& painter, const QRectF& area, const ComparisonView& view,
                                    const ShowPage& page) {
    const std::span<const RunView> runs = view.runs.first(std::min<std::size_t>(2, view.runs.size()));
    const ShowPalette& c = showPalette();
    const std::array<OverlayStyle, 2> styles = {OverlayStyle{c.overlayFirst, Qt::SolidLine},
                                                OverlayStyle{c.overlaySecond, Qt::DashLine}};
    // A copy of the first run stripped of its steps, band and note gives paintShowView just the
    // curve and axes. The shared abscissas come from the full runs, so emptying the copy does not
    // affect them.
    RunView bare = runs.front();
    // One plot for both: the view that holds both brackets.
    bare.sharedAbscissas = sharedAbscissas(runs, view.step, view.state);
    bare.steps = {};
    bare.bracketBand = false;
    bare.note.clear();
    ShowPage own = page;
    own.legend = false;
    std::string caption = showCaption(runs.front());
    for (std::size_t i = 1; i < runs.size(); ++i)
        caption = fillIn(trText("Show", "%1 i %2"), {caption, methodName(runs[i].method)});
    own.caption = QString::fromStdString(caption);
    own.panel = overlayPanel(runs, view.step, page.message);
    ShowScene scene = paintShowView(painter, area, bare, 0, view.state, own);
    // Without a plot there is no place for the runs or the key, so the scene is returned as it is.
    if (!bare.plotted) return {scene};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        paintOverRun(painter, scene, runs[i], panelStep(runs[i], view.step), styles[i], i == 1, page.unit);
    }
    const DeviceRect& d = scene.transform.device;
    // Painted last, so that its filled box covers the lines beneath, and its texts join those of
    // the returned scene.
    paintOverlayKey(painter, QRectF(d.left, d.top, d.width, d.height), runs, styles, page.unit, scene.texts);
    return {scene};
}

}  // namespace

// Up to three panels share one row; more take two, filled row by row. Five give (5 + 1) / 2 = 3
// columns, so index 4 lands in the second row's middle cell and the last cell stays empty. Zero
// returns early, before a division by zero columns.
std::vector<QRectF> comparisonPanelRects(const QRectF& area, std::size_t count) {
    std::vector<QRectF> rects;
    if (count == 0) return rects;
    const std::size_t rows = count <= 3 ? 1 : 2;
    const std::size_t columns = (count + rows - 1) / rows;
    const double w = area.width() / static_cast<double>(columns), h = area.height() / static_cast<double>(rows);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / columns, column = i % columns;
        rects.emplace_back(area.left() + w * static_cast<double>(column), area.top() + h * static_cast<double>(row), w,
                           h);
    }
    return rects;
}

std::vector<ShowScene> paintComparison(QPainter& painter, const QRectF& area, const ComparisonView& view,
                                       const ShowPage& page) {
    if (view.runs.empty()) return {};
    // An overlay asked for with a single run falls through to the panels.
    if (view.overlay && view.runs.size() >= 2) return paintOverlay(painter, area, view, page);
    const double scale = pageScale(area, page);
    const std::optional<Span> shared =
        view.shared ? std::optional<Span>(sharedAbscissas(view.runs, view.step, view.state)) : std::nullopt;
    const std::vector<QRectF> rects = comparisonPanelRects(area, view.runs.size());
    std::vector<ShowScene> scenes;
    for (std::size_t i = 0; i < view.runs.size(); ++i) {
        RunView run = view.runs[i];
        run.sharedAbscissas = shared;
        ShowPage own = page;
        // The unit follows the panel's own size, times the page's scale: a panel with 12 at 100 %
        // on a page at 1.5 gets 18.
        own.unit = showTextUnit(rects[i].size()) * scale;
        // The dialog's message belongs to its own run.
        if (i > 0) own.message.clear();
        if (i > 0) own.panelFirst = 0;
        const int step = panelStep(run, view.step);
        PanelText text = stepPanelText(run, step, own.message);
        // Replaces the heading from stepPanelText, which knows only the run's own step, with one
        // that can tell the run has finished by the shared step.
        text.heading = heading(run, view.step);
        own.panel = std::move(text);
        scenes.push_back(paintShowView(painter, rects[i], run, step, view.state, own));
    }
    // A line between the panels, so each reads as a page of its own.
    painter.save();
    // Drawn after all the panels, so none paints over the lines. The first panel has no neighbour
    // to its left or above, and the tolerance of 1 skips the area's outer edges despite rounding.
    painter.setPen(pen(showPalette().frame, std::max(1.0, page.unit * 0.08), Qt::SolidLine));
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const QRectF& r = rects[i];
        if (r.left() > area.left() + 1) painter.drawLine(QLineF(r.topLeft(), r.bottomLeft()));
        if (r.top() > area.top() + 1) painter.drawLine(QLineF(r.topLeft(), r.topRight()));
    }
    painter.restore();
    return scenes;
}

}  // namespace kalmerostin
