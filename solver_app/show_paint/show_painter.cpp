#include "show_painter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "exercise_texts.h"

namespace kalmerostin {

namespace {

ShowScheme scheme = ShowScheme::Default;

const ShowColours& colours() { return showColours(scheme); }
// The exercise's verdicts, at least 4.5:1 on white.
const QColor guessRightColour(0, 130, 0);
const QColor guessWrongColour(200, 0, 0);

// Pixel sizes scale with the painter, so a slide's texts keep their
// proportions whatever the PDF's resolution.
QFont font(double pixels, bool bold = false, bool mono = false) {
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

// `f`, or smaller where `text` would not fit `room` in it.
QFont fitted(const QFont& f, const QString& text, double room) {
    const double width = QFontMetricsF(f).horizontalAdvance(text);
    if (width <= room || room <= 0) return f;
    QFont smaller = f;
    smaller.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * room / width)));
    return smaller;
}

QPointF qt(PointD p) { return {p.x, p.y}; }
QLineF qt(const SegmentD& s) { return {qt(s.from), qt(s.to)}; }
QRectF qt(const DeviceRect& r) { return {r.left, r.top, r.width, r.height}; }

// Flat ends: a round cap costs Qt's rasteriser as much as a long line.
QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    return QPen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
}

// The lines of one emphasis, each drawn once where several coincide on
// the screen (a stalled run's chords): the window's redraw goal of 8.3 ms
// cannot pay for 201 long strokes of one line.
void drawLines(QPainter& painter, const std::vector<SceneLine>& lines, Emphasis emphasis, const QPen& with) {
    std::vector<SegmentD> chosen;
    for (const SceneLine& l : lines) {
        if (l.emphasis == emphasis) chosen.push_back(l.line);
    }
    QList<QLineF> drawn;
    for (const SegmentD& s : distinctSegments(chosen, 0.25)) drawn.append(qt(s));
    if (drawn.isEmpty()) return;
    painter.setPen(with);
    painter.drawLines(drawn);
}

// A small triangle on the frame where the curve leaves or comes back,
// pointing the way it runs off.
void drawRunOff(QPainter& painter, const RunOff& r, double size) {
    const double dir = r.top ? -1 : 1;
    const QPointF tip(r.at.x, r.at.y + dir * 0.1 * size);
    const QPolygonF triangle{
        tip, {tip.x() - size / 2, tip.y() - dir * size}, {tip.x() + size / 2, tip.y() - dir * size}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours().curve);
    painter.drawPolygon(triangle);
}

// "x" with the step's number as its index, above the axis beside `at`, on
// the side the step's chord does not rise on: the chord runs through the
// point, and its name should sit on neither the chord nor the marker.
void drawPointName(QPainter& painter, QPointF at, bool left, int step, double unit) {
    QFont italic = font(unit * 0.9);
    italic.setItalic(true);
    const QFont index = font(unit * 0.6);
    const QString number = QString::number(step);
    const double x = QFontMetricsF(italic).horizontalAdvance(QStringLiteral("x"));
    const double width = x + unit * 0.05 + QFontMetricsF(index).horizontalAdvance(number);
    const QPointF base(left ? at.x() - unit * 0.35 - width : at.x() + unit * 0.35, at.y() - unit * 0.45);
    painter.setPen(colours().text);
    painter.setFont(italic);
    painter.drawText(base, QStringLiteral("x"));
    painter.setFont(index);
    painter.drawText(QPointF(base.x() + x + unit * 0.05, base.y() + unit * 0.25), number);
}

}  // namespace

const ShowColours& showColours(ShowScheme which) {
    // The dialog's colours, the curve red, the chords blue, the markers
    // grey, each dark enough for 3:1 against white; the band a tint of the
    // chords' blue, its edges marking it. The grid's light grey only
    // guides the eye to the tick labels, which carry the values. Tints
    // are opaque: a stroke that blends costs Qt several times one that
    // covers, and the window's redraw goal (8.3 ms at 1920x1080) leaves no
    // room for that.
    static const ShowColours normal{.curve{255, 0, 0},
                                    .chord{0, 0, 255},
                                    .earlierChord{100, 100, 250},
                                    .marker{125, 125, 125},
                                    .currentMarker{96, 96, 96},
                                    .band{229, 229, 255},
                                    .bandEdge{110, 110, 230},
                                    .projection{210, 232, 250},
                                    .projectionEdge{0, 128, 128},
                                    .grid{232, 232, 232},
                                    .frame{125, 125, 125},
                                    .mark{0, 128, 64},
                                    .text{0, 0, 0},
                                    .quietText{90, 90, 90},
                                    .warning{170, 60, 0},
                                    .lineScale = 1};
    // Every mark 4.5:1 and more against white, the grid 3:1, and every
    // line twice as thick.
    static const ShowColours high{.curve{190, 0, 0},
                                  .chord{0, 0, 190},
                                  .earlierChord{70, 70, 200},
                                  .marker{80, 80, 80},
                                  .currentMarker{0, 0, 0},
                                  .band{215, 215, 255},
                                  .bandEdge{0, 0, 140},
                                  .projection{190, 215, 235},
                                  .projectionEdge{0, 90, 90},
                                  .grid{140, 140, 140},
                                  .frame{0, 0, 0},
                                  .mark{0, 100, 40},
                                  .text{0, 0, 0},
                                  .quietText{30, 30, 30},
                                  .warning{140, 40, 0},
                                  .lineScale = 2};
    return which == ShowScheme::HighContrast ? high : normal;
}

void setShowScheme(ShowScheme which) { scheme = which; }
ShowScheme showScheme() { return scheme; }

double showTextUnit(const QSizeF& area) {
    return std::clamp(std::min(area.height() / 38, area.width() / 60), 9.0, 40.0);
}

namespace {

// The exercise's guess for the step shown, a dashed line down the plot,
// green or red by its verdict; before the step is made, the guess typed
// for it, in grey.
void drawGuess(QPainter& painter, const QRectF& plot, const ViewTransform& transform, const RunView& run, int step,
               double unit) {
    const ExerciseView& e = run.exercise;
    std::optional<double> x;
    QColor colour = colours().quietText;
    QString label = QString::fromStdString(exercise_texts::text(exercise_texts::guessMark));
    if (step >= 1 && static_cast<std::size_t>(step) <= e.guesses.size() && e.guesses[step - 1]) {
        x = e.guesses[step - 1]->x;
        colour = e.guesses[step - 1]->right ? guessRightColour : guessWrongColour;
        label = QString::fromStdString(
            exercise_texts::text(e.guesses[step - 1]->right ? exercise_texts::good : exercise_texts::bad));
    } else if (step == run.stepCount() && e.next) {
        x = e.next;
    }
    if (!x) return;
    const double at = transform.toX(*x);
    if (!(at >= plot.left() && at <= plot.right())) return;
    painter.setPen(pen(colour, std::max(1.0, unit * 0.1), Qt::DashLine));
    painter.drawLine(QLineF(at, plot.top(), at, plot.bottom()));
    painter.setFont(font(unit * 0.8, true));
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label);
    const double left = at + unit * 0.3 + width <= plot.right() ? at + unit * 0.3 : at - unit * 0.3 - width;
    painter.drawText(QPointF(left, plot.top() + metrics.ascent() + unit * 0.2), label);
}

}  // namespace

ShowScene paintShowPlot(QPainter& painter, const QRectF& area, const RunView& run, int step, const ViewState& state,
                        double unit, double samplesPerUnit) {
    const QFont tickFont = font(unit * 0.72);
    const QFontMetricsF tickMetrics(tickFont);
    // Room below the frame for the abscissas' labels; the values' labels
    // stand inside it, on the left, where they need no room of their own.
    const double below = tickMetrics.height() * 1.5;
    const double pad = unit * 0.3;
    SceneSize size;
    size.plot = {area.left() + pad, area.top() + pad, std::max(1.0, area.width() - 2 * pad),
                 std::max(1.0, area.height() - pad - below)};
    size.columns = std::max(2, static_cast<int>(std::ceil(size.plot.width * samplesPerUnit)));
    size.xTickCount = std::max(2, static_cast<int>(size.plot.width / (unit * 4)));
    size.yTickCount = std::max(2, static_cast<int>(size.plot.height / (unit * 2.4)));
    size.xLabelWidth = [&](const std::string& label) {
        return tickMetrics.horizontalAdvance(QString::fromStdString(label));
    };
    size.xLabelGap = unit * 0.5;
    // A tenth of a device pixel: no one sees the segments joined.
    size.flatness = 0.1 / samplesPerUnit;
    ShowScene scene = buildScene(run, step, state, size);

    const QRectF plot = qt(size.plot);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The area is white already: the window and the slide fill it.
    if (!run.plotted) {
        painter.setPen(colours().quietText);
        painter.setFont(font(unit));
        painter.drawText(plot.adjusted(unit, unit, -unit, -unit), Qt::AlignCenter | Qt::TextWordWrap,
                         QCoreApplication::translate("ShowPainter",
                                                     "Wybierz funkcję, wpisz przedział i naciśnij „Zatwierdź” w oknie "
                                                     "Kalmerostin: tu pojawi się wykres i kroki metody."));
        painter.setPen(pen(colours().frame, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(plot);
        painter.restore();
        return scene;
    }

    painter.setClipRect(plot);
    // The high-contrast scheme thickens every line alike.
    const double widen = colours().lineScale;
    const double thin = std::max(1.0, unit * 0.06) * widen;
    // Lines along the axes need no antialiasing, and would cost the
    // window's redraw goal (8.3 ms at 1920x1080) a millisecond with it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (scene.band) {
        const QRectF band(scene.band->lo, plot.top(), scene.band->width(), plot.height());
        painter.fillRect(band, colours().band);
        painter.setPen(pen(colours().bandEdge, thin));
        painter.drawLine(QLineF(band.topLeft(), band.bottomLeft()));
        painter.drawLine(QLineF(band.topRight(), band.bottomRight()));
    }
    if (scene.projection) {
        const QRectF band(scene.projection->lo, plot.top(), scene.projection->width(), plot.height());
        painter.fillRect(band, colours().projection);
        painter.setPen(pen(colours().projectionEdge, thin, Qt::DashLine));
        painter.drawLine(QLineF(band.topLeft(), band.bottomLeft()));
        painter.drawLine(QLineF(band.topRight(), band.bottomRight()));
    }
    if (scene.midpoint) {
        painter.setPen(pen(colours().projectionEdge, thin * 1.5, Qt::DotLine));
        painter.drawLine(QLineF(*scene.midpoint, plot.top(), *scene.midpoint, plot.bottom()));
    }
    painter.setPen(pen(colours().grid, thin));
    for (const SceneTick& t : scene.xTicks) painter.drawLine(QLineF(t.position, plot.top(), t.position, plot.bottom()));
    for (const SceneTick& t : scene.yTicks) painter.drawLine(QLineF(plot.left(), t.position, plot.right(), t.position));
    painter.setPen(pen(colours().text, thin * 1.5));
    if (scene.xAxis) painter.drawLine(QLineF(plot.left(), *scene.xAxis, plot.right(), *scene.xAxis));
    if (scene.yAxis) painter.drawLine(QLineF(*scene.yAxis, plot.top(), *scene.yAxis, plot.bottom()));
    painter.setRenderHint(QPainter::Antialiasing, true);

    for (const SceneMark& m : scene.marks) {
        painter.setPen(pen(colours().mark, thin * 1.5, Qt::DashLine));
        if (m.across) painter.drawLine(qt(*m.across));
        painter.setBrush(colours().mark);
        if (m.point) painter.drawEllipse(qt(*m.point), unit * 0.2, unit * 0.2);
        const QPointF at = m.point ? qt(*m.point) : qt(m.across->from) + QPointF(0, unit);
        painter.setFont(font(unit * 0.7));
        painter.drawText(at + QPointF(unit * 0.3, -unit * 0.3), QString::fromStdString(m.mark.label));
    }

    drawLines(painter, scene.markers, Emphasis::Earlier, pen(colours().marker, thin * 1.5));
    drawLines(painter, scene.chords, Emphasis::Earlier, pen(colours().earlierChord, thin * 1.5));

    QPen curvePen = pen(colours().curve, unit * 0.12 * widen);
    curvePen.setCapStyle(Qt::RoundCap);
    painter.setPen(curvePen);
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<PointD>& line : scene.curve) {
        QPolygonF polyline;
        polyline.reserve(static_cast<qsizetype>(line.size()));
        for (const PointD& p : line) polyline.append(qt(p));
        painter.drawPolyline(polyline);
    }

    drawLines(painter, scene.markers, Emphasis::Current, pen(colours().currentMarker, unit * 0.12 * widen));
    drawLines(painter, scene.chords, Emphasis::Current, pen(colours().chord, unit * 0.2 * widen));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours().chord);
    for (const PointD& end : scene.chordEnds) painter.drawEllipse(qt(end), unit * 0.22, unit * 0.22);

    if (scene.newValue) {
        painter.setPen(pen(colours().text, thin * 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(qt(*scene.newValue), unit * 0.24, unit * 0.24);
    }
    if (scene.newPoint) {
        painter.setPen(pen(Qt::white, thin * 1.5));
        painter.setBrush(colours().text);
        painter.drawEllipse(qt(*scene.newPoint), unit * 0.3, unit * 0.3);
        // A chord rising to the right leaves the upper left free.
        bool left = false;
        if (!scene.chords.empty() && scene.chords.back().emphasis == Emphasis::Current) {
            const SegmentD& c = scene.chords.back().line;
            left = (c.to.x - c.from.x) * (c.to.y - c.from.y) < 0;
        }
        drawPointName(painter, qt(*scene.newPoint), left, step, unit);
    }
    for (const RunOff& r : scene.runOffs) drawRunOff(painter, r, unit * 0.6);
    drawGuess(painter, plot, scene.transform, run, step, unit);

    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(colours().frame, thin));
    painter.drawRect(plot);

    painter.setFont(tickFont);
    painter.setPen(colours().text);
    for (const SceneTick& t : scene.xTicks) {
        const QString label = QString::fromStdString(t.label);
        const double w = tickMetrics.horizontalAdvance(label);
        painter.drawLine(QLineF(t.position, plot.bottom(), t.position, plot.bottom() + unit * 0.25));
        // A label at the frame's edge that would reach beyond the area is left out.
        if (t.position - w / 2 < area.left() || t.position + w / 2 > area.right()) continue;
        painter.drawText(QPointF(t.position - w / 2, plot.bottom() + unit * 0.3 + tickMetrics.ascent()), label);
    }
    for (const SceneTick& t : scene.yTicks) {
        const QString label = QString::fromStdString(t.label);
        // Above its grid line, on a white ground so the curve never hides it.
        const QRectF box(plot.left() + unit * 0.25, t.position - tickMetrics.height() - unit * 0.05,
                         tickMetrics.horizontalAdvance(label) + unit * 0.2, tickMetrics.height());
        if (box.top() < plot.top() || box.bottom() > plot.bottom()) continue;
        painter.fillRect(box, QColor(255, 255, 255, 210));
        painter.drawText(box, Qt::AlignCenter, label);
    }
    painter.restore();
    return scene;
}

double paintPanel(QPainter& painter, const QRectF& area, const QString& heading, const std::vector<PanelRow>& rows,
                  double unit, int columns) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont headingFont = font(unit * 1.05, true);
    painter.setPen(colours().text);
    const double headingHeight = QFontMetricsF(headingFont).height();
    painter.setFont(fitted(headingFont, heading, area.width()));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     heading);

    columns = std::max(1, columns);
    const int perColumn = static_cast<int>((rows.size() + static_cast<std::size_t>(columns) - 1) / columns);
    const double columnWidth = area.width() / columns;
    const QFont nameFont = font(unit * 0.72);
    const QFont valueFont = font(unit, false, true);
    const double nameHeight = QFontMetricsF(nameFont).height();
    const double valueHeight = QFontMetricsF(valueFont).height();
    const double rowHeight = nameHeight + valueHeight + unit * 0.35;
    double bottom = area.top() + headingHeight;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int column = static_cast<int>(i) / std::max(1, perColumn),
                  row = static_cast<int>(i) % std::max(1, perColumn);
        const double left = area.left() + column * columnWidth;
        const double top = area.top() + headingHeight + unit * 0.4 + row * rowHeight;
        painter.setFont(nameFont);
        painter.setPen(colours().quietText);
        painter.drawText(QRectF(left, top, columnWidth, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(rows[i].name));
        // Every digit stays: a value wider than its column is set smaller.
        const QString value = QString::fromStdString(rows[i].value);
        painter.setFont(fitted(valueFont, value, columnWidth - unit * 0.5));
        painter.setPen(colours().text);
        painter.drawText(QRectF(left, top + nameHeight, columnWidth, valueHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         value);
        bottom = std::max(bottom, top + rowHeight);
    }
    painter.restore();
    return bottom;
}

void paintNote(QPainter& painter, const QRectF& area, const RunView& run, double unit) {
    if (run.note.empty() || area.height() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font(unit * 0.8));
    painter.setPen(colours().warning);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(run.note));
    painter.restore();
}

double paintExercise(QPainter& painter, const QRectF& area, const RunView& run, int step, double unit) {
    const ExerciseView& e = run.exercise;
    if (e.score.empty() || area.height() <= 0) return area.top();
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font(unit * 0.75));
    QRectF left = area;
    auto line = [&](const QString& text, const QColor& colour) {
        painter.setPen(colour);
        const QRectF used = painter.boundingRect(left, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        painter.drawText(left, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        left.setTop(std::min(left.bottom(), used.bottom() + unit * 0.3));
    };
    if (step >= 1 && static_cast<std::size_t>(step) <= e.guesses.size() && e.guesses[step - 1]) {
        const ExerciseView::Guess& g = *e.guesses[step - 1];
        line(QString::fromStdString(g.verdict), g.right ? guessRightColour : guessWrongColour);
    }
    line(QString::fromStdString(e.score), colours().text);
    painter.restore();
    return left.top();
}

ShowScene paintShowView(QPainter& painter, const QRectF& area, const RunView& run, int step, const ViewState& state,
                        double samplesPerUnit) {
    const double unit = showTextUnit(area.size());
    painter.fillRect(area, Qt::white);
    const double margin = unit * 0.6;
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);

    const QFont captionFont = font(unit * 1.15, true);
    const double captionHeight = QFontMetricsF(captionFont).height() * 1.3;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(captionFont);
    painter.setPen(colours().text);
    const QString caption = run.plotted ? QString::fromStdString(showCaption(run))
                                        : QCoreApplication::translate("ShowPainter", "Kalmerostin — pokaz");
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     caption);
    painter.restore();

    const double panelWidth = std::min(unit * 13, inner.width() * 0.35);
    const QRectF plotArea(inner.left(), inner.top() + captionHeight, inner.width() - panelWidth - margin,
                          inner.height() - captionHeight);
    const QRectF panel(plotArea.right() + margin, plotArea.top() + unit * 0.3, panelWidth, plotArea.height());
    ShowScene scene = paintShowPlot(painter, plotArea, run, step, state, unit, samplesPerUnit);
    if (run.plotted) {
        double used = paintPanel(painter, panel, panelHeading(run, step), stepPanelRows(run, step), unit, 1);
        used = paintExercise(painter,
                             QRectF(panel.left(), used + unit * 0.5, panel.width(), panel.bottom() - used - unit * 0.5),
                             run, step, unit);
        paintNote(painter, QRectF(panel.left(), used + unit * 0.5, panel.width(), panel.bottom() - used - unit * 0.5),
                  run, unit);
    }
    return scene;
}

}  // namespace kalmerostin
