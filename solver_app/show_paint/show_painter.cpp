#include "show_painter.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPolygonF>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "show_palette.h"

#include "exercise_texts.h"

namespace kalmerostin {

namespace {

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
DeviceRect device(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height()}; }

// Flat ends: a round cap costs Qt's rasteriser as much as a long line.
QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    return QPen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
}

// The box a line of `text` takes with its baseline at `base`.
QRectF textBox(const QFontMetricsF& m, QPointF base, const QString& text) {
    return {base.x(), base.y() - m.ascent(), m.horizontalAdvance(text), m.ascent() + m.descent()};
}

// Qt's raster engine keeps no glyphs above 64 device pixels and fills
// each one's outline anew: a title of 65 px cost the window's redraw at
// 200 % a third more instructions than the goal of 1.2x its redraw at
// 100 % allows. Such a line is drawn once into an image, kept for the next
// redraw; on a PDF or an SVG it stays text.
void drawText(QPainter& painter, QPointF base, const QString& text) {
    const QFont f = painter.font();
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Raster ||
        f.pixelSize() * ratio * painter.transform().m22() <= 64 || !painter.transform().isIdentity()) {
        painter.drawText(base, text);
        return;
    }
    static QCache<QString, QImage> cache(64);
    const QColor colour = painter.pen().color();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(text, f.family())
                            .arg(f.pixelSize())
                            .arg(f.bold() ? 1 : 0)
                            .arg(colour.rgba())
                            .arg(ratio);
    const QFontMetricsF m(f);
    const QRectF box(0, 0, m.horizontalAdvance(text) + 2, m.ascent() + m.descent() + 2);
    QImage* image = cache.object(key);
    if (!image) {
        image = new QImage((box.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::transparent);
        QPainter p(image);
        p.setRenderHints(painter.renderHints());
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QPointF(1, 1 + m.ascent()), text);
        p.end();
        cache.insert(key, image);
    }
    painter.drawImage(QPointF(base.x() - 1, base.y() - m.ascent() - 1), *image);
}

// Draws one line of text in the painter's font with its baseline at
// `base`, and says so in `texts`.
void drawLine(QPainter& painter, QPointF base, const QString& text, const QRectF& within,
              std::vector<SceneText>* texts) {
    drawText(painter, base, text);
    if (texts) {
        texts->push_back(
            {device(textBox(QFontMetricsF(painter.font()), base, text)), device(within), text.toStdString()});
    }
}

// `text` broken into lines of at most `width` in `f`; a word wider than
// that alone on its line.
QStringList wrapped(const QString& text, const QFont& f, double width) {
    QStringList lines;
    const QFontMetricsF m(f);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && m.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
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
    painter.setBrush(showPalette().curve);
    painter.drawPolygon(triangle);
}

bool overlapsAny(const QRectF& box, const std::vector<QRectF>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(box); });
}

// "x" with the step's number as its index, above the axis beside `at`, on
// the side the step's chord does not rise on: the chord runs through the
// point, and its name should sit on neither the chord nor the marker.
// Held within `plot`. Gives its box.
QRectF drawPointName(QPainter& painter, QPointF at, bool left, int step, double unit, const QRectF& plot,
                     std::vector<SceneText>* texts) {
    QFont italic = font(unit * 0.9);
    italic.setItalic(true);
    const QFont index = font(unit * 0.6);
    const QString number = QString::number(step);
    const QFontMetricsF mi(italic), mn(index);
    const double x = mi.horizontalAdvance(QStringLiteral("x"));
    const double width = x + unit * 0.05 + mn.horizontalAdvance(number);
    QPointF base(left ? at.x() - unit * 0.35 - width : at.x() + unit * 0.35, at.y() - unit * 0.45);
    // Within the plot, whichever side it was meant for.
    base.setX(std::clamp(base.x(), plot.left() + 1, std::max(plot.left() + 1, plot.right() - width - 1)));
    base.setY(std::clamp(base.y(), plot.top() + mi.ascent() + 1,
                         std::max(plot.top() + mi.ascent() + 1, plot.bottom() - unit * 0.25 - mn.descent() - 1)));
    painter.setPen(showPalette().text);
    painter.setFont(italic);
    const QRectF nameBox = textBox(mi, base, QStringLiteral("x"));
    painter.drawText(base, QStringLiteral("x"));
    painter.setFont(index);
    const QPointF indexBase(base.x() + x + unit * 0.05, base.y() + unit * 0.25);
    painter.drawText(indexBase, number);
    const QRectF box = nameBox.united(textBox(mn, indexBase, number));
    if (texts) texts->push_back({device(box), device(plot), "x" + number.toStdString()});
    return box;
}

// "2 zera", "5 zer": several findings too close to be named apart, in
// the plural form the number takes in the interface language (Polish has
// three: 1 zero, 2 zera, 5 zer), as the translation of the language says.
QString countedLabel(const ShowMark& mark, int count) {
    if (count == 1) return QString::fromStdString(mark.label);
    switch (mark.finding) {
        case ShowMark::Finding::Zero: return QCoreApplication::translate("ShowPainter", "%n zer", nullptr, count);
        case ShowMark::Finding::Touch:
            return QCoreApplication::translate("ShowPainter", "%n zer bez zmiany znaku", nullptr, count);
        case ShowMark::Finding::Pole: return QCoreApplication::translate("ShowPainter", "%n biegunów", nullptr, count);
        case ShowMark::Finding::Other: break;
    }
    return QStringLiteral("%1 × %2").arg(count).arg(QString::fromStdString(mark.label));
}

// The scan's findings, each named beside its dot or at the top of its
// line; names that would meet are merged into one ("2 zera") where they
// say the same, else set a line higher.
void drawMarks(QPainter& painter, const ShowScene& scene, const QRectF& plot, double unit, std::vector<QRectF>& taken,
               std::vector<SceneText>* texts) {
    const ShowPalette& c = showPalette();
    const QFont f = font(unit * 0.7);
    const QFontMetricsF m(f);
    for (const SceneMark& mark : scene.marks) {
        painter.setPen(pen(c.mark, std::max(1.0, unit * 0.09), Qt::DashLine));
        if (mark.across) painter.drawLine(qt(*mark.across));
        painter.setBrush(c.mark);
        painter.setPen(Qt::NoPen);
        if (mark.point) painter.drawEllipse(qt(*mark.point), unit * 0.2, unit * 0.2);
    }
    // Groups of the same label whose names would meet, left to right.
    struct Group {
        const ShowMark* mark;
        QPointF at;
        int count = 1;
    };
    std::vector<Group> groups;
    for (const SceneMark& mark : scene.marks) {
        if (!mark.point && !mark.across) continue;
        const QPointF at = mark.point ? qt(*mark.point) : QPointF(mark.across->from.x, plot.top() + unit * 1.2);
        if (!groups.empty() && groups.back().mark->label == mark.mark.label) {
            const QString name = countedLabel(*groups.back().mark, groups.back().count);
            if (at.x() - groups.back().at.x() < m.horizontalAdvance(name) + unit * 0.8) {
                ++groups.back().count;
                continue;
            }
        }
        groups.push_back({&mark.mark, at, 1});
    }
    painter.setFont(f);
    painter.setPen(c.mark);
    for (const Group& g : groups) {
        const QString name = countedLabel(*g.mark, g.count);
        const double width = m.horizontalAdvance(name);
        QPointF base(g.at.x() + unit * 0.3, g.at.y() - unit * 0.3);
        if (base.x() + width > plot.right() - 1) base.setX(g.at.x() - unit * 0.3 - width);
        base.setX(std::max(base.x(), plot.left() + 1));
        base.setY(std::max(base.y(), plot.top() + m.ascent() + 1));
        // A line higher, then lower, until it meets no other name.
        QRectF box = textBox(m, base, name);
        for (int tries = 0; tries < 6 && overlapsAny(box, taken); ++tries) {
            const double shift = (tries / 2 + 1) * m.height() * (tries % 2 == 0 ? -1 : 1);
            QRectF moved = box.translated(0, shift);
            if (moved.top() < plot.top() || moved.bottom() > plot.bottom()) continue;
            box = moved;
        }
        if (overlapsAny(box, taken) || box.top() < plot.top() || box.bottom() > plot.bottom()) continue;
        drawLine(painter, QPointF(box.left(), box.top() + m.ascent()), name, plot, texts);
        taken.push_back(box);
    }
}

// `text` at the first of `bases` where it keeps within the plot and off
// the texts already there; nothing where there is no such place.
bool placeText(QPainter& painter, const std::vector<QPointF>& bases, const QString& text, const QRectF& plot,
               std::vector<QRectF>& taken, std::vector<SceneText>* texts) {
    const QFontMetricsF m(painter.font());
    // Names side by side read as one without a space between them.
    const double space = m.horizontalAdvance(QStringLiteral("  "));
    for (const QPointF base : bases) {
        const QRectF box = textBox(m, base, text);
        if (!plot.contains(box) || overlapsAny(box.adjusted(-space, 0, space, 0), taken)) continue;
        drawLine(painter, base, text, plot, texts);
        taken.push_back(box);
        return true;
    }
    return false;
}

// What the step did: the sign of f at each end of its bracket, an arrow
// from the end it replaced to the new point, a repair's scaled value over
// the end it kept.
void drawExplanation(QPainter& painter, const ShowScene& scene, const QRectF& plot, double unit, double thin,
                     std::vector<QRectF>& taken, std::vector<SceneText>* texts) {
    const ShowPalette& c = showPalette();
    const QFont f = font(unit * 0.7);
    painter.setFont(f);
    const QFontMetricsF m(f);
    const double axis = scene.xAxis.value_or(plot.bottom() - unit);
    if (scene.moved && std::abs(scene.moved->to - scene.moved->from) > unit * 0.6) {
        // Below the axis, clear of the new point's name above it.
        const double y = std::min(axis + unit * 0.7, plot.bottom() - unit * 0.3);
        const double dir = scene.moved->to > scene.moved->from ? 1 : -1;
        const QPointF tip(scene.moved->to - dir * unit * 0.35, y);
        painter.setPen(pen(c.moved, thin * 2));
        painter.drawLine(QLineF(QPointF(scene.moved->from, y), tip));
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.moved);
        painter.drawPolygon(
            QPolygonF{tip + QPointF(dir * unit * 0.3, 0), tip + QPointF(0, -unit * 0.2), tip + QPointF(0, unit * 0.2)});
        painter.setPen(c.moved);
        const QString name =
            QCoreApplication::translate("ShowPainter", "nowe %1").arg(QString::fromStdString(scene.moved->name));
        const double mid = (scene.moved->from + scene.moved->to) / 2 - m.horizontalAdvance(name) / 2;
        placeText(painter, {{mid, y + unit * 0.25 + m.ascent()}, {mid, y - unit * 0.25 - m.descent()}}, name, plot,
                  taken, texts);
    }
    painter.setPen(c.text);
    for (const SceneEnd& e : scene.ends) {
        // A sign only of a value: an end without one says what it has ("f(b) = +∞").
        const QString sign = !std::isfinite(e.value)
                                 ? QStringLiteral(" = ") + QString::fromStdString(shortestSingle(e.value))
                             : e.sign > 0 ? QStringLiteral(" > 0")
                             : e.sign < 0 ? QStringLiteral(" < 0")
                                          : QStringLiteral(" = 0");
        const QString text = QStringLiteral("f(%1)%2").arg(QString::fromStdString(e.name), sign);
        const double w = m.horizontalAdvance(text);
        // At the top of the band's edge, inside the bracket, else outside.
        const double top = plot.top() + unit * 0.3 + m.ascent();
        const bool left =
            std::none_of(scene.ends.begin(), scene.ends.end(), [&](const SceneEnd& o) { return o.x < e.x; });
        const double inside = left ? e.x + unit * 0.2 : e.x - unit * 0.2 - w;
        const double outside = left ? e.x - unit * 0.2 - w : e.x + unit * 0.2;
        // A bracket too narrow for both names inside has them outside, each on its own side.
        const double width = scene.ends.size() == 2 ? std::abs(scene.ends[0].x - scene.ends[1].x) : plot.width();
        std::vector<QPointF> bases = {
            {inside, top}, {outside, top}, {inside, top + m.height()}, {outside, top + m.height()}};
        if (width < 2 * w + unit) std::swap(bases[0], bases[1]);
        placeText(painter, bases, text, plot, taken, texts);
    }
    if (scene.scaled) {
        const QPointF at = qt(scene.scaled->at);
        painter.setPen(pen(c.scaled, thin * 2));
        painter.setBrush(c.ground);
        painter.drawRect(QRectF(at - QPointF(unit * 0.22, unit * 0.22), QSizeF(unit * 0.44, unit * 0.44)));
        painter.setPen(c.scaled);
        const QString text = QString::fromStdString(scene.scaled->label);
        const double w = m.horizontalAdvance(text);
        placeText(painter,
                  {{at.x() + unit * 0.4, at.y() - unit * 0.3},
                   {at.x() - unit * 0.4 - w, at.y() - unit * 0.3},
                   {at.x() + unit * 0.4, at.y() + unit * 0.3 + m.ascent()},
                   {at.x() - unit * 0.4 - w, at.y() + unit * 0.3 + m.ascent()}},
                  text, plot, taken, texts);
    }
}

// One entry of the key: a sample of the mark and what it is.
struct LegendEntry {
    enum class Sample { Line, Dashed, Dotted, Band, Dot, Ring, Square };
    Sample sample;
    QColor colour;
    double width;
    QString text;
};

std::vector<LegendEntry> legendEntries(const ShowScene& scene, double unit, double thin) {
    const ShowPalette& c = showPalette();
    using S = LegendEntry::Sample;
    std::vector<LegendEntry> entries;
    if (!scene.curve.empty()) entries.push_back({S::Line, c.curve, unit * 0.12, QStringLiteral("f(x)")});
    const bool current = std::any_of(scene.chords.begin(), scene.chords.end(),
                                     [](const SceneLine& l) { return l.emphasis == Emphasis::Current; });
    const bool earlier = std::any_of(scene.chords.begin(), scene.chords.end(),
                                     [](const SceneLine& l) { return l.emphasis == Emphasis::Earlier; });
    if (current)
        entries.push_back({S::Line, c.chord, unit * 0.2, QCoreApplication::translate("ShowPainter", "cięciwa kroku")});
    if (earlier)
        entries.push_back(
            {S::Line, c.earlierChord, thin * 1.5, QCoreApplication::translate("ShowPainter", "wcześniejsze cięciwy")});
    if (scene.band)
        entries.push_back(
            {S::Band, c.band, thin, QCoreApplication::translate("ShowPainter", "przedział kroku [a, b]")});
    if (scene.projection) {
        entries.push_back(
            {S::Band, c.projection, thin, QCoreApplication::translate("ShowPainter", "przedział rzutu ITP")});
    }
    if (scene.midpoint)
        entries.push_back(
            {S::Dotted, c.projectionEdge, thin * 1.5, QCoreApplication::translate("ShowPainter", "środek x½")});
    if (scene.newPoint)
        entries.push_back({S::Dot, c.text, unit * 0.3, QCoreApplication::translate("ShowPainter", "nowy punkt x_k")});
    if (scene.newValue) entries.push_back({S::Ring, c.text, unit * 0.24, QStringLiteral("f(x_k)")});
    if (scene.moved && std::abs(scene.moved->to - scene.moved->from) > unit * 0.6) {
        entries.push_back(
            {S::Line, c.moved, thin * 2, QCoreApplication::translate("ShowPainter", "koniec zastąpiony przez x_k")});
    }
    if (scene.scaled)
        entries.push_back(
            {S::Square, c.scaled, unit * 0.22, QCoreApplication::translate("ShowPainter", "wartość zmniejszona")});
    const auto hasMark = [&](ShowMark::Kind kind) {
        return std::any_of(scene.marks.begin(), scene.marks.end(),
                           [&](const SceneMark& m) { return m.mark.kind == kind && (m.point || m.across); });
    };
    if (hasMark(ShowMark::Kind::Point)) {
        entries.push_back(
            {S::Dot, c.mark, unit * 0.2, QCoreApplication::translate("ShowPainter", "zera znalezione szukaniem")});
    }
    if (hasMark(ShowMark::Kind::Vertical)) {
        entries.push_back({S::Dashed, c.mark, thin * 1.5,
                           QCoreApplication::translate("ShowPainter", "bieguny znalezione szukaniem")});
    }
    return entries;
}

// The key to the marks in use, in a corner of the plot where it covers no
// text; left out where there is no such corner.
void drawLegend(QPainter& painter, const ShowScene& scene, const QRectF& plot, double unit, double thin,
                const std::vector<QRectF>& taken, std::vector<SceneText>* texts) {
    const std::vector<LegendEntry> entries = legendEntries(scene, unit, thin);
    if (entries.empty()) return;
    const ShowPalette& c = showPalette();
    const QFont f = font(unit * 0.6);
    const QFontMetricsF m(f);
    const double sample = unit * 1.4, pad = unit * 0.3, line = m.height() * 1.15;
    double widest = 0;
    for (const LegendEntry& e : entries) widest = std::max(widest, m.horizontalAdvance(e.text));
    const QSizeF size(pad * 3 + sample + widest, pad * 2 + line * static_cast<double>(entries.size()));
    if (size.width() > plot.width() * 0.6 || size.height() > plot.height() * 0.8) return;
    const double inset = unit * 0.3;
    const std::array<QPointF, 4> corners = {
        QPointF(plot.right() - inset - size.width(), plot.top() + inset),
        QPointF(plot.left() + inset, plot.top() + inset),
        QPointF(plot.right() - inset - size.width(), plot.bottom() - inset - size.height()),
        QPointF(plot.left() + inset, plot.bottom() - inset - size.height()),
    };
    // Of the corners that cover no text, the one over the fewest of the
    // curve's and the chords' points.
    const auto covered = [&](const QRectF& r) {
        int n = 0;
        for (const std::vector<PointD>& line : scene.curve) {
            for (const PointD& p : line) n += r.contains(qt(p)) ? 1 : 0;
        }
        for (const SceneLine& l : scene.chords) {
            for (double t = 0; t <= 1; t += 0.125) {
                n += r.contains(QPointF(l.line.from.x + t * (l.line.to.x - l.line.from.x),
                                        l.line.from.y + t * (l.line.to.y - l.line.from.y)))
                         ? 4
                         : 0;
            }
        }
        return n;
    };
    std::optional<QRectF> best;
    int fewest = 0;
    for (const QPointF at : corners) {
        const QRectF r(at, size);
        if (overlapsAny(r, taken)) continue;
        const int n = covered(r);
        if (!best || n < fewest) {
            best = r;
            fewest = n;
        }
    }
    if (!best) return;
    const QRectF box = *best;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen(c.frame, thin));
    painter.setBrush(c.ground);
    painter.drawRect(box);
    painter.setFont(f);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& e = entries[i];
        const double mid = box.top() + pad + line * (static_cast<double>(i) + 0.5);
        const QRectF s(box.left() + pad, mid - line * 0.35, sample, line * 0.7);
        using S = LegendEntry::Sample;
        switch (e.sample) {
            case S::Line:
            case S::Dashed:
            case S::Dotted:
                painter.setPen(pen(e.colour, e.width,
                                   e.sample == S::Line     ? Qt::SolidLine
                                   : e.sample == S::Dashed ? Qt::DashLine
                                                           : Qt::DotLine));
                painter.drawLine(QLineF(s.left(), mid, s.right(), mid));
                break;
            case S::Band:
                painter.fillRect(s, e.colour);
                painter.setPen(pen(c.bandEdge, thin));
                painter.drawLine(s.topLeft(), s.bottomLeft());
                painter.drawLine(s.topRight(), s.bottomRight());
                break;
            case S::Dot:
                painter.setPen(Qt::NoPen);
                painter.setBrush(e.colour);
                painter.drawEllipse(s.center(), e.width, e.width);
                break;
            case S::Square:
                painter.setPen(pen(e.colour, thin * 2));
                painter.setBrush(c.ground);
                painter.drawRect(QRectF(s.center() - QPointF(e.width, e.width), QSizeF(2 * e.width, 2 * e.width)));
                break;
            case S::Ring:
                painter.setPen(pen(e.colour, thin * 2));
                painter.setBrush(c.ground);
                painter.drawEllipse(s.center(), e.width, e.width);
                break;
        }
        painter.setPen(c.text);
        drawLine(painter, QPointF(s.right() + pad, mid - m.height() / 2 + m.ascent()), e.text, plot, texts);
    }
    painter.restore();
}

}  // namespace

double showTextUnit(const QSizeF& area) {
    return std::clamp(std::min(area.height() / 38, area.width() / 60), 9.0, 40.0);
}

double fittedShowScale(const QSizeF& size) {
    return std::clamp(size.height() / 21 / showTextUnit(size), minShowScale, maxShowScale);
}

namespace {

// The exercise's guess for the step shown, a dashed line down the plot,
// green or red by its verdict; before the step is made, the guess typed
// for it, in grey.
void drawGuess(QPainter& painter, const QRectF& plot, const ViewTransform& transform, const RunView& run, int step,
               double unit) {
    const ExerciseView& e = run.exercise;
    std::optional<double> x;
    QColor colour = showPalette().quietText;
    QString label = QString::fromStdString(exercise_texts::text(exercise_texts::guessMark));
    if (step >= 1 && static_cast<std::size_t>(step) <= e.guesses.size() && e.guesses[step - 1]) {
        x = e.guesses[step - 1]->x;
        colour = e.guesses[step - 1]->right ? showPalette().guessRight : showPalette().guessWrong;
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
                        double unit, double samplesPerUnit, bool legend) {
    const ShowPalette& c = showPalette();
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
    std::vector<SceneText>* texts = &scene.texts;

    const QRectF plot = qt(size.plot);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The area is white already: the window and the slide fill it.
    if (!run.plotted) {
        painter.setPen(c.quietText);
        const QFont hintFont = font(unit);
        painter.setFont(hintFont);
        const QRectF room = plot.adjusted(unit, unit, -unit, -unit);
        const QFontMetricsF m(hintFont);
        const QStringList lines =
            wrapped(QCoreApplication::translate("ShowPainter",
                                                "Wybierz funkcję, wpisz przedział i naciśnij „Zatwierdź” w oknie "
                                                "Kalmerostin: tu pojawi się wykres i kroki metody."),
                    hintFont, room.width());
        double top = room.center().y() - m.height() * static_cast<double>(lines.size()) / 2;
        for (const QString& l : lines) {
            if (top >= room.top() && top + m.height() <= room.bottom()) {
                drawLine(painter, QPointF(room.center().x() - m.horizontalAdvance(l) / 2, top + m.ascent()), l, plot,
                         texts);
            }
            top += m.height();
        }
        painter.setPen(pen(c.frame, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(plot);
        painter.restore();
        return scene;
    }

    painter.setClipRect(plot);
    // The high-contrast scheme thickens every line alike.
    const double widen = showPalette().lineScale;
    const double thin = std::max(1.0, unit * 0.06) * widen;
    // Lines along the axes need no antialiasing, and would cost the
    // window's redraw goal (8.3 ms at 1920x1080) a millisecond with it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (scene.band) {
        const QRectF band(scene.band->lo, plot.top(), scene.band->width(), plot.height());
        painter.fillRect(band, c.band);
        painter.setPen(pen(c.bandEdge, thin));
        painter.drawLine(QLineF(band.topLeft(), band.bottomLeft()));
        painter.drawLine(QLineF(band.topRight(), band.bottomRight()));
    }
    if (scene.projection) {
        const QRectF band(scene.projection->lo, plot.top(), scene.projection->width(), plot.height());
        painter.fillRect(band, c.projection);
        painter.setPen(pen(c.projectionEdge, thin, Qt::DashLine));
        painter.drawLine(QLineF(band.topLeft(), band.bottomLeft()));
        painter.drawLine(QLineF(band.topRight(), band.bottomRight()));
    }
    if (scene.midpoint) {
        painter.setPen(pen(c.projectionEdge, thin * 1.5, Qt::DotLine));
        painter.drawLine(QLineF(*scene.midpoint, plot.top(), *scene.midpoint, plot.bottom()));
    }
    painter.setPen(pen(c.grid, thin));
    for (const SceneTick& t : scene.xTicks) painter.drawLine(QLineF(t.position, plot.top(), t.position, plot.bottom()));
    for (const SceneTick& t : scene.yTicks) painter.drawLine(QLineF(plot.left(), t.position, plot.right(), t.position));
    painter.setPen(pen(c.axis, thin * 1.5));
    if (scene.xAxis) painter.drawLine(QLineF(plot.left(), *scene.xAxis, plot.right(), *scene.xAxis));
    if (scene.yAxis) painter.drawLine(QLineF(*scene.yAxis, plot.top(), *scene.yAxis, plot.bottom()));
    painter.setRenderHint(QPainter::Antialiasing, true);

    drawLines(painter, scene.markers, Emphasis::Earlier, pen(c.marker, thin * 1.5));
    drawLines(painter, scene.chords, Emphasis::Earlier, pen(c.earlierChord, thin * 1.5));

    QPen curvePen = pen(c.curve, unit * 0.12 * widen);
    curvePen.setCapStyle(Qt::RoundCap);
    painter.setPen(curvePen);
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<PointD>& line : scene.curve) {
        QPolygonF polyline;
        polyline.reserve(static_cast<qsizetype>(line.size()));
        for (const PointD& p : line) polyline.append(qt(p));
        painter.drawPolyline(polyline);
    }

    drawLines(painter, scene.markers, Emphasis::Current, pen(c.currentMarker, unit * 0.12 * widen));
    drawLines(painter, scene.chords, Emphasis::Current, pen(c.chord, unit * 0.2 * widen));
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.chord);
    for (const PointD& end : scene.chordEnds) painter.drawEllipse(qt(end), unit * 0.22, unit * 0.22);

    if (scene.newValue) {
        painter.setPen(pen(c.text, thin * 2));
        painter.setBrush(c.ground);
        painter.drawEllipse(qt(*scene.newValue), unit * 0.24, unit * 0.24);
    }
    // The texts inside the plot, the most telling first: each later one
    // keeps out of the boxes of those before it.
    std::vector<QRectF> taken;
    if (scene.newPoint) {
        painter.setPen(pen(c.ground, thin * 1.5));
        painter.setBrush(c.text);
        painter.drawEllipse(qt(*scene.newPoint), unit * 0.3, unit * 0.3);
        // A chord rising to the right leaves the upper left free.
        bool left = false;
        if (!scene.chords.empty() && scene.chords.back().emphasis == Emphasis::Current) {
            const SegmentD& s = scene.chords.back().line;
            left = (s.to.x - s.from.x) * (s.to.y - s.from.y) < 0;
        }
        taken.push_back(drawPointName(painter, qt(*scene.newPoint), left, step, unit, plot, texts));
    }
    if (scene.midpoint) {
        // x½ at the top of its line, on the side with room.
        painter.setFont(font(unit * 0.7));
        painter.setPen(c.projectionEdge);
        const QFontMetricsF m(painter.font());
        const QString name = QStringLiteral("x½");
        double x = *scene.midpoint + unit * 0.2;
        if (x + m.horizontalAdvance(name) > plot.right() - 1)
            x = *scene.midpoint - unit * 0.2 - m.horizontalAdvance(name);
        const QRectF box = textBox(m, QPointF(x, plot.top() + unit * 0.2 + m.ascent()), name);
        if (!overlapsAny(box, taken) && plot.contains(box)) {
            drawLine(painter, QPointF(box.left(), box.top() + m.ascent()), name, plot, texts);
            taken.push_back(box);
        }
    }
    drawExplanation(painter, scene, plot, unit, thin, taken, texts);
    drawMarks(painter, scene, plot, unit, taken, texts);
    for (const RunOff& r : scene.runOffs) drawRunOff(painter, r, unit * 0.6);
    drawGuess(painter, plot, scene.transform, run, step, unit);

    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(c.frame, thin));
    painter.drawRect(plot);

    painter.setFont(tickFont);
    painter.setPen(c.text);
    for (const SceneTick& t : scene.xTicks) {
        const QString label = QString::fromStdString(t.label);
        const double w = tickMetrics.horizontalAdvance(label);
        painter.drawLine(QLineF(t.position, plot.bottom(), t.position, plot.bottom() + unit * 0.25));
        // A label at the frame's edge that would reach beyond the area is left out.
        if (t.position - w / 2 < area.left() || t.position + w / 2 > area.right()) continue;
        drawLine(painter, QPointF(t.position - w / 2, plot.bottom() + unit * 0.3 + tickMetrics.ascent()), label, area,
                 texts);
    }
    for (const SceneTick& t : scene.yTicks) {
        const QString label = QString::fromStdString(t.label);
        // Above its grid line, on a white ground so the curve never hides
        // it; not over a name the plot gives.
        const QRectF box(plot.left() + unit * 0.25, t.position - tickMetrics.height() - unit * 0.05,
                         tickMetrics.horizontalAdvance(label) + unit * 0.2, tickMetrics.height());
        if (box.top() < plot.top() || box.bottom() > plot.bottom() || box.right() > plot.right()) continue;
        if (overlapsAny(box, taken)) continue;
        painter.fillRect(box, QColor(255, 255, 255, 210));
        drawLine(painter, QPointF(box.left() + unit * 0.1, box.top() + tickMetrics.ascent()), label, plot, texts);
        taken.push_back(box);
    }
    if (legend) drawLegend(painter, scene, plot, unit, thin, taken, texts);
    painter.restore();
    return scene;
}

PanelText stepPanelText(const RunView& run, int step, const QString& message) {
    PanelText text;
    text.heading = panelHeading(run, step);
    text.rows = stepPanelRows(run, step);
    text.message = message;
    text.note = QString::fromStdString(run.note);
    // The exercise's verdict on the step's guess, and the score so far.
    const ExerciseView& e = run.exercise;
    if (!e.score.empty()) {
        if (step >= 1 && static_cast<std::size_t>(step) <= e.guesses.size() && e.guesses[step - 1]) {
            text.verdict = QString::fromStdString(e.guesses[step - 1]->verdict);
            text.verdictRight = e.guesses[step - 1]->right;
        }
        text.score = QString::fromStdString(e.score);
    }
    return text;
}

PanelPainted paintPanel(QPainter& painter, const QRectF& area, const PanelText& text, double unit, int columns,
                        int first, std::vector<SceneText>* texts) {
    const ShowPalette& c = showPalette();
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    columns = std::max(1, columns);
    const double columnWidth = area.width() / columns;
    const double room = columnWidth - unit * 0.5;
    const QFont headingFont = fitted(font(unit * 1.05, true), text.heading, area.width());
    const QFont nameFont = font(unit * 0.72);
    const QFont valueFont = font(unit, false, true);
    const QFont noteFont = font(unit * 0.8);
    const QFontMetricsF hm(headingFont), nm(nameFont), vm(valueFont), tm(noteFont);

    // Each item as the lines it takes, each line in its font and colour.
    struct Line {
        QString text;
        QFont font;
        QColor colour;
        bool right = false;     // set against the column's right edge
        bool sameLine = false;  // beside the line before it
    };
    struct Item {
        std::vector<Line> lines;
        double gap = 0;  // below it
    };
    std::vector<Item> items;
    for (const PanelRow& row : text.rows) {
        const QString name = QString::fromStdString(row.name), value = QString::fromStdString(row.value);
        Item item;
        if (nm.horizontalAdvance(name) + unit * 0.6 + vm.horizontalAdvance(value) <= room) {
            // Rows of one line close together, wrapped items set apart.
            item.lines.push_back({name, nameFont, c.quietText});
            item.lines.push_back({value, valueFont, c.text, true, true});
            item.gap = unit * 0.12;
        } else {
            // Every letter stays: a word wider than its column is set smaller.
            for (const QString& l : wrapped(name, nameFont, room)) {
                item.lines.push_back({l, fitted(nameFont, l, room), c.quietText});
            }
            for (const QString& l : wrapped(value, valueFont, room)) {
                item.lines.push_back({l, fitted(valueFont, l, room), c.text});
            }
            item.gap = unit * 0.3;
        }
        items.push_back(std::move(item));
    }
    for (const auto& [paragraph, colour] :
         {std::pair{text.message, c.text}, std::pair{text.verdict, text.verdictRight ? c.guessRight : c.guessWrong},
          std::pair{text.score, c.text}, std::pair{text.note, c.warning}}) {
        if (paragraph.isEmpty()) continue;
        Item item;
        for (const QString& l : wrapped(paragraph, noteFont, room)) {
            item.lines.push_back({l, fitted(noteFont, l, room), colour});
        }
        item.gap = unit * 0.3;
        items.push_back(std::move(item));
    }
    const auto lineHeight = [&](const std::vector<Line>& lines, std::size_t i) {
        if (i + 1 < lines.size() && lines[i + 1].sameLine) {
            return std::max(QFontMetricsF(lines[i].font).height(), QFontMetricsF(lines[i + 1].font).height());
        }
        return lines[i].sameLine ? 0.0 : QFontMetricsF(lines[i].font).height();
    };
    const auto itemHeight = [&](const Item& item) {
        double h = 0;
        for (std::size_t i = 0; i < item.lines.size(); ++i) h += lineHeight(item.lines, i);
        return h + item.gap;
    };
    const double headingHeight = std::min(hm.height(), area.height());
    const double top = area.top() + headingHeight + unit * 0.3;
    const QFont moreFont = font(unit * 0.6);
    const QFontMetricsF mm(moreFont);
    // An item taller than the panel scrolls a line at a time.
    const double roomHeight = area.bottom() - top - mm.height();
    std::vector<Item> split;
    for (Item& item : items) {
        if (itemHeight(item) <= roomHeight || item.lines.size() < 2) {
            split.push_back(std::move(item));
            continue;
        }
        for (std::size_t i = 0; i < item.lines.size(); ++i) {
            Item part;
            part.lines.push_back(item.lines[i]);
            if (i + 1 < item.lines.size() && item.lines[i + 1].sameLine) part.lines.push_back(item.lines[++i]);
            part.gap = i + 1 == item.lines.size() ? item.gap : 0;
            split.push_back(std::move(part));
        }
    }
    items = std::move(split);

    PanelPainted painted;
    painted.total = static_cast<int>(items.size());
    painted.first = std::clamp(first, 0, std::max(0, painted.total - 1));
    painter.setFont(headingFont);
    painter.setPen(c.text);
    if (headingHeight == hm.height()) {
        drawLine(painter, QPointF(area.left(), area.top() + hm.ascent()), text.heading, area, texts);
    }
    painted.bottom = area.top() + headingHeight;

    // Items in columns, top to bottom, as long as they fit whole; the last
    // column keeps a line for what is left.
    int column = 0;
    double y = top;
    int i = painted.first;
    for (; i < painted.total; ++i) {
        const double h = itemHeight(items[static_cast<std::size_t>(i)]);
        const bool last = i + 1 == painted.total;
        const double limit = area.bottom() - (last || column + 1 < columns ? 0 : mm.height());
        if (y + h > limit + unit * 0.3 && y > top) {
            if (column + 1 >= columns) break;
            ++column;
            y = top;
        }
        if (y + h > limit + unit * 0.3) break;
        const double left = area.left() + column * columnWidth;
        const QRectF within(left, area.top(), columnWidth, area.height());
        const std::vector<Line>& lines = items[static_cast<std::size_t>(i)].lines;
        double lineTop = y;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const Line& l = lines[j];
            const QFontMetricsF m(l.font);
            const double h = lineHeight(lines, j);
            const double rowHeight = l.sameLine ? lineHeight(lines, j - 1) : h;
            const double rowTop = l.sameLine ? lineTop - rowHeight : lineTop;
            painter.setFont(l.font);
            painter.setPen(l.colour);
            // Lines side by side share a baseline, in the middle of the row.
            const double base = rowTop + (rowHeight + m.ascent() - m.descent()) / 2;
            const double x = l.right ? left + columnWidth - unit * 0.3 - m.horizontalAdvance(l.text) : left;
            drawLine(painter, QPointF(x, base), l.text, within, texts);
            lineTop += h;
        }
        y += h;
        painted.bottom = std::max(painted.bottom, y);
        ++painted.shown;
    }
    if (painted.first + painted.shown < painted.total || painted.first > 0) {
        const int left = painted.total - painted.first - painted.shown;
        const QString more =
            left > 0
                ? QCoreApplication::translate("ShowPainter", "▼ jeszcze %1 (kółko myszy nad panelem)").arg(left)
                : QCoreApplication::translate("ShowPainter", "▲ wyżej jeszcze %1 (kółko myszy)").arg(painted.first);
        const QFont f = fitted(moreFont, more, area.width());
        painter.setFont(f);
        painter.setPen(c.quietText);
        const QFontMetricsF m(f);
        if (m.height() <= area.height() - headingHeight) {
            drawLine(painter, QPointF(area.left(), area.bottom() - m.descent()), more, area, texts);
        }
    }
    painter.restore();
    return painted;
}

void paintNote(QPainter& painter, const QRectF& area, const RunView& run, double unit) {
    if (run.note.empty() || area.height() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font(unit * 0.8));
    painter.setPen(showPalette().warning);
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
        line(QString::fromStdString(g.verdict), g.right ? showPalette().guessRight : showPalette().guessWrong);
    }
    line(QString::fromStdString(e.score), showPalette().text);
    painter.restore();
    return left.top();
}

namespace {

struct PageLayout {
    QRectF inner;
    double captionHeight = 0;
    QRectF plot;
    QRectF panel;
};

PageLayout pageLayout(const QRectF& area, double unit) {
    PageLayout l;
    const double margin = unit * 0.6;
    l.inner = area.adjusted(margin, margin, -margin, -margin);
    l.captionHeight = QFontMetricsF(font(unit * 1.15, true)).height() * 1.3;
    const double panelWidth = std::min(unit * 13, l.inner.width() * 0.36);
    l.plot = QRectF(l.inner.left(), l.inner.top() + l.captionHeight, l.inner.width() - panelWidth - margin,
                    l.inner.height() - l.captionHeight);
    l.panel = QRectF(l.plot.right() + margin, l.plot.top() + unit * 0.3, panelWidth, l.plot.height() - unit * 0.3);
    return l;
}

}  // namespace

QRectF showPanelRect(const QRectF& area, double unit) { return pageLayout(area, unit).panel; }

ShowScene paintShowView(QPainter& painter, const QRectF& area, const RunView& run, int step, const ViewState& state,
                        const ShowPage& page) {
    const double unit = page.unit;
    const ShowPalette& c = showPalette();
    painter.fillRect(area, c.ground);
    const PageLayout l = pageLayout(area, unit);

    ShowScene scene = paintShowPlot(painter, l.plot, run, step, state, unit, page.samplesPerUnit, page.legend);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QString caption = !page.caption.isEmpty() ? page.caption
                            : run.plotted           ? QString::fromStdString(showCaption(run))
                                          : QCoreApplication::translate("ShowPainter", "Kalmerostin — pokaz");
    // A long function's caption is set smaller, then shortened.
    const QFont captionFont = font(unit * 1.15, true);
    QFont f = fitted(captionFont, caption, l.inner.width());
    f.setPixelSize(std::max(f.pixelSize(), static_cast<int>(unit * 0.8)));
    painter.setFont(f);
    painter.setPen(c.text);
    const QFontMetricsF m(f);
    const QString shown = m.elidedText(caption, Qt::ElideRight, l.inner.width());
    if (m.height() <= l.captionHeight) {
        drawLine(painter, QPointF(l.inner.left(), l.inner.top() + (l.captionHeight + m.ascent() - m.descent()) / 2),
                 shown, l.inner, &scene.texts);
    }
    painter.restore();
    if (run.plotted) {
        paintPanel(painter, l.panel, page.panel ? *page.panel : stepPanelText(run, step, page.message), unit, 1,
                   page.panelFirst, &scene.texts);
    }
    return scene;
}

}  // namespace kalmerostin
