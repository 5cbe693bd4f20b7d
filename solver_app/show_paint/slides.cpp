/*
 * Lays a run out as slides and writes them to a PDF. The save functions draw into a QPdfWriter
 * over a byte array in memory and hand the finished bytes to saveFile, so a run that cannot be
 * drawn leaves the target path alone. The paint functions open the painter on the device and fix
 * its coordinates at 1485 units across, and the page functions then derive their sizes from the
 * page's width. A single run gets a title page, an overview and a page a step; several runs get a
 * page a step with their panels together.
 */
#include "slides.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <utility>
#include <vector>

#include "c_format.h"
#include "comparison.h"
#include "comparison_painter.h"
#include "save_file.h"
#include "show_painter.h"

namespace kalmerostin {

namespace {

// A slide is laid out in units of its own, 1485 across (5 to the
// millimetre of A4), whatever the device's resolution: 1.76 units to the
// point. Its body text of 36 units is 20 pt, the smallest text on a step's
// page (the ticks, the captions) 14.7 pt: read from the back of a room.
constexpr double slideWidth = 1485;
constexpr double slideUnit = 36;
// Samples of the curve per slide unit: smooth on paper, small in a PDF.
constexpr double slideSamples = 1.5;
// The step's numbers in this many columns under the plots: each name
// beside its value at 20 pt.
constexpr int panelColumns = 3;

// The size is in the painter's logical units, which the window set in paintSlides scales to the
// device. It is cut to a whole number, so 28.8 becomes 28, and it must be at least 1, as Qt
// refuses a pixel size of zero or less.
QFont slideFont(double pixels, bool bold, bool mono = false) {
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    return f;
}

// Ties the layout to the page's width: a page 1485 wide gives 36, one 2970 wide gives 72. Margins,
// fonts and gaps are multiples of it, so a slide keeps its proportions at another size.
double slideUnitFor(const QRectF& page) { return slideUnit * page.width() / slideWidth; }

// The title of every page, on its first line; gives its height.
double paintTitle(QPainter& painter, const QRectF& inner, const QString& title, double unit) {
    QFont f = slideFont(unit * 1.2, true);
    const double width = QFontMetricsF(f).horizontalAdvance(title);
    // A title too wide for the line is shrunk in proportion: at 43 pixels and 1.5 times the room,
    // it becomes 28. Rounding down keeps it within the width, and the floor of 1 keeps the size
    // valid.
    if (width > inner.width()) f.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * inner.width() / width)));
    // Measured from the full-size font, not the shrunk one, so what lies below the title starts at
    // the same height whatever the title's length.
    const double height = QFontMetricsF(slideFont(unit * 1.2, true)).height() * 1.3;
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), height), Qt::AlignLeft | Qt::AlignVCenter, title);
    return height;
}

// For the values of a step; the interval's ends and the precision on the title page go through
// formatShortest instead.
QString number(double v) { return QString::fromStdString(shortestSingle(v)); }

// What the run found, in a line: its point and value, or why it has none.
QString resultText(const RunView& run) {
    // Must come before back(), which is undefined on an empty list.
    if (run.stepCount() == 0) return QCoreApplication::translate("Slides", "brak kroków");
    const StepRecord& last = run.steps.back();
    // After "po" Polish needs just two forms, "po 1 kroku" and "po 5 krokach", so a test for 1 is
    // enough.
    const QString steps = QCoreApplication::translate("Slides", "po %1 %2")
                              .arg(run.stepCount())
                              .arg(run.stepCount() == 1 ? QCoreApplication::translate("Slides", "kroku")
                                                        : QCoreApplication::translate("Slides", "krokach"));
    if (last.converged) {
        // The three texts go in with one arg call, which fills the places in a single pass;
        // chained calls would search the text already put in for further place markers.
        return QCoreApplication::translate("Slides", "x = %1, f(x) = %2, %3")
            .arg(number(last.x), number(last.fx), steps);
    }
    return QCoreApplication::translate("Slides", "ostatni punkt x = %1, f(x) = %2, %3")
        .arg(number(last.x), number(last.fx), steps);
}

}  // namespace

// With no margins on the device, its width and height span the whole sheet, 297 by 210 mm. The
// white border comes from the inset each page function takes for itself.
QPageLayout slidesPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

void paintTitleSlide(QPainter& painter, const QRectF& page, const RunView& run) {
    const double unit = slideUnitFor(page);
    painter.fillRect(page, Qt::white);
    const QRectF inner = page.adjusted(unit * 2, unit * 2, -unit * 2, -unit * 2);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont big = slideFont(unit * 1.6, true);
    const QString method = QString::fromStdString(methodName(run.method));
    painter.setFont(big);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), unit * 3), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Slides", "Miejsce zerowe: %1").arg(method));
    const QString function = QString::fromStdString(run.functionLabel);
    QFont f = slideFont(unit * 1.1, true);
    if (const double w = QFontMetricsF(f).horizontalAdvance(function); w > inner.width()) {
        f.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * inner.width() / w)));
    }
    painter.setFont(f);
    painter.drawText(QRectF(inner.left(), inner.top() + unit * 3.5, inner.width(), unit * 2),
                     Qt::AlignLeft | Qt::AlignVCenter, function);
    const std::vector<std::pair<QString, QString>> lines = {
        {QCoreApplication::translate("Slides", "przedział"),
         QCoreApplication::translate("Slides", "od %1 do %2")
             .arg(QString::fromStdString(formatShortest(run.start)), QString::fromStdString(formatShortest(run.end)))},
        {QCoreApplication::translate("Slides", "precyzja ε"), QString::fromStdString(formatShortest(run.precision))},
        {QCoreApplication::translate("Slides", "metoda"), method},
        {QCoreApplication::translate("Slides", "wynik"), resultText(run)},
    };
    // The value's font is larger than the name's, and it is the value that decides the row's
    // height below.
    const QFont name = slideFont(unit * 0.8, false), value = slideFont(unit, false);
    double top = inner.top() + unit * 6.5;
    const double nameWidth = unit * 6;
    for (const auto& [n, v] : lines) {
        painter.setFont(name);
        painter.setPen(QColor(80, 80, 80));
        painter.drawText(QRectF(inner.left(), top, nameWidth, unit * 1.6), Qt::AlignLeft | Qt::AlignVCenter, n);
        painter.setFont(value);
        painter.setPen(Qt::black);
        const QRectF room(inner.left() + nameWidth, top, inner.width() - nameWidth, unit * 3.2);
        const QRectF used = painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, v);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, v);
        // A row takes at least 1.8 units and grows when its value wraps. At 36 units a single line
        // of about 42 needs 56, so the minimum of 64.8 holds; two lines of about 84 push the next
        // row down by about 98.
        top += std::max(unit * 1.8, used.height() + unit * 0.4);
    }
    painter.restore();
    // The note gets whatever height the rows left, so it has to be drawn after the loop has
    // settled `top`.
    paintNote(painter, QRectF(inner.left(), top + unit * 0.5, inner.width(), inner.bottom() - top - unit * 0.5), run,
              unit);
}

void paintOverviewSlide(QPainter& painter, const QRectF& page, const RunView& run) {
    const double unit = slideUnitFor(page);
    painter.fillRect(page, Qt::white);
    const QRectF inner = page.adjusted(unit * 1.5, unit * 1.2, -unit * 1.5, -unit * 1.2);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double titleHeight = paintTitle(
        painter, inner,
        QCoreApplication::translate("Slides", "Przebieg: %1").arg(QString::fromStdString(showCaption(run))), unit);
    painter.restore();
    const double gap = unit;
    const QRectF plot(inner.left(), inner.top() + titleHeight, inner.width() * 0.55, inner.height() - titleHeight);
    // Passing the step count as the step shows the run at its end. The last argument is samples
    // per unit of this page: 1.5 when it is 1485 wide, 0.75 at 2970, so the curve gets the same
    // number of samples either way.
    paintShowPlot(painter, plot, run, run.stepCount(), {ViewMode::Whole, {}}, unit * 0.8,
                  slideSamples * slideWidth / page.width());

    // The step table, as tall as the page allows: its text smaller for a
    // long run, in as many columns as it needs.
    const QRectF table(plot.right() + gap, plot.top(), inner.right() - plot.right() - gap, plot.height());
    // One more than the steps, for the heading row.
    const int rows = run.stepCount() + 1;
    int columns = 1;
    double size = unit * 0.62;
    const auto lineHeight = [](double s) { return s * 1.25; };
    while (rows > columns * static_cast<int>(table.height() / lineHeight(size)) && columns < 4) ++columns;
    // Rounded up so that the last rows find a place. With a table 900 high and lines of 27.9, 32
    // rows fit a column: 40 steps make 41 rows, hence 2 columns of 21.
    const int perColumn = (rows + columns - 1) / columns;
    // Matters once the limit of 4 columns is reached: 200 steps make 201 rows, 51 a column, and in
    // a height of 900 the size falls from 22.3 to 14.1. The font made next may be smaller still,
    // to fit the column's width.
    size = std::min(size, table.height() / (perColumn * 1.25));
    // Each column as wide as its text: k, then four numbers of a float.
    const QFont f = slideFont(std::max(1.0, std::min(size, table.width() / columns / 38 / 0.6)), false, true);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(f);
    // Taken from the font actually made, which may be smaller than `size`. Dividing by 1.17 turns
    // its line height back into roughly its pixel size, so the rows keep the same relative
    // spacing.
    const double h = lineHeight(QFontMetricsF(f).height() / 1.17);
    const double columnWidth = table.width() / columns;
    for (int i = 0; i < rows; ++i) {
        QString line;
        if (i == 0) {
            painter.setPen(QColor(80, 80, 80));
            // A negative width pads on the right, which aligns the text left. The heading must use
            // the same widths as the step rows below, or its names no longer stand over their
            // numbers.
            line = QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(QStringLiteral("k"), 3)
                       .arg(QStringLiteral("a"), -9)
                       .arg(QStringLiteral("b"), -9)
                       .arg(QStringLiteral("x"), -9)
                       .arg(QStringLiteral("f(x)"));
        } else {
            painter.setPen(Qt::black);
            const StepRecord& s = run.steps[static_cast<std::size_t>(i - 1)];
            line = QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(s.step, 3)
                       .arg(number(s.a), -9)
                       .arg(number(s.b), -9)
                       .arg(number(s.x), -9)
                       .arg(number(s.fx));
        }
        // Rows fill a column downwards before the next begins: with 21 a column, row 25 lands in
        // column 1, row 4. The point given to drawText is the baseline, hence `row + 1`, which
        // keeps the first row below the table's top.
        const int column = i / perColumn, row = i % perColumn;
        painter.drawText(QPointF(table.left() + column * columnWidth, table.top() + (row + 1) * h), line);
    }
    painter.restore();
}

// The heights are settled from both ends: title, note and verdict from the top, the panel of
// numbers from the bottom. The two plots take what is left, so anything added to the others makes
// the plots smaller.
void paintSlide(QPainter& painter, const QRectF& page, const RunView& run, int step) {
    const double unit = slideUnitFor(page);
    painter.fillRect(page, Qt::white);
    const QRectF inner = page.adjusted(unit * 1.2, unit * 0.8, -unit * 1.2, -unit * 0.8);

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double titleHeight = paintTitle(painter, inner, QString::fromStdString(showCaption(run)), unit);
    painter.restore();

    // A note on how the run stopped takes a line under the title.
    double noteHeight = run.note.empty() ? 0 : unit * 2.2;
    paintNote(painter, QRectF(inner.left(), inner.top() + titleHeight, inner.width(), noteHeight), run, unit * 0.8);
    // The exercise's verdict of the step and its score, under the note.
    if (!run.exercise.score.empty()) {
        const double top = inner.top() + titleHeight + noteHeight;
        // The returned value is taken as the y where the exercise's text ends; less `top`, it is
        // the height used, which moves the plots down by that much.
        noteHeight +=
            paintExercise(painter, QRectF(inner.left(), top, inner.width(), unit * 3), run, step, unit * 0.8) - top;
    }
    // The step's numbers: a name beside its value, in columns, as many
    // rows a column as they take.
    const std::vector<PanelRow> rows = stepPanelRows(run, step);
    // Rounded up: 7 rows in 3 columns need 3 a column, which makes the panel 1.6 + 1.45 × 3 = 5.95
    // units high. paintPanel must be given the same column count, or this height no longer
    // matches.
    const int perColumn = static_cast<int>((rows.size() + panelColumns - 1) / panelColumns);
    const double panelHeight = unit * (1.6 + 1.45 * perColumn);
    const double gap = unit * 0.8;
    const QFont heading = slideFont(unit * 0.8, false);
    const double headingHeight = QFontMetricsF(heading).height() * 1.2;
    const double plotTop = inner.top() + titleHeight + noteHeight;
    const double plotHeight = inner.height() - titleHeight - noteHeight - panelHeight - gap;
    // The two halves and the gap fill the inner width exactly: (1398.6 − 28.8) / 2 = 684.9 each on
    // a page 1485 wide.
    const double half = (inner.width() - gap) / 2;
    const QRectF whole(inner.left(), plotTop + headingHeight, half, plotHeight - headingHeight);
    const QRectF zoomed(inner.left() + half + gap, plotTop + headingHeight, half, plotHeight - headingHeight);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(heading);
    painter.setPen(QColor(80, 80, 80));
    painter.drawText(QRectF(whole.left(), plotTop, half, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Slides", "Cały przedział"));
    painter.drawText(QRectF(zoomed.left(), plotTop, half, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("Slides", "Ruch kroku w powiększeniu"));
    painter.restore();

    paintShowPlot(painter, whole, run, step, {ViewMode::Whole, {}}, unit * 0.8,
                  slideSamples * slideWidth / page.width());
    // Differs from the call before it in the place and the view mode alone, so both plots show the
    // same step with the same text size and sampling.
    paintShowPlot(painter, zoomed, run, step, {ViewMode::FollowMoves, {}}, unit * 0.8,
                  slideSamples * slideWidth / page.width());
    const QRectF panel(inner.left(), inner.bottom() - panelHeight, inner.width(), panelHeight);
    PanelText text;
    text.heading = panelHeading(run, step);
    text.rows = rows;
    paintPanel(painter, panel, text, unit, panelColumns);
}

// Gives the number of pages drawn, or 0 when the run has no steps or the device cannot be painted
// on; the save function relies on that 0 to report a failure.
int paintSlides(QPagedPaintDevice& device, const RunView& run) {
    if (run.stepCount() == 0) return 0;
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    // The slide's units across the page, as tall as its proportions make it.
    const double height = slideWidth * device.height() / std::max(1, device.width());
    // Maps 1485 logical units onto the device's width at any resolution; A4 on its side comes out
    // 1050 high. The window takes whole numbers, so `page` uses the same truncated height to match
    // it.
    painter.setWindow(0, 0, static_cast<int>(slideWidth), static_cast<int>(height));
    const QRectF page(0, 0, slideWidth, static_cast<int>(height));
    // The run on its title page, then all of it at once, then a page a step.
    paintTitleSlide(painter, page, run);
    // The device already has its first page once painting begins, so a new one is asked for
    // between pages and not before the title.
    device.newPage();
    paintOverviewSlide(painter, page, run);
    for (int step = 1; step <= run.stepCount(); ++step) {
        device.newPage();
        paintSlide(painter, page, run, step);
    }
    painter.end();
    return run.stepCount() + 2;
}

int paintComparisonSlides(QPagedPaintDevice& device, std::span<const RunView> runs) {
    if (runs.size() == 1) return paintSlides(device, runs.front());
    // The longest run sets the page count: runs of 5 and 9 steps give 9 pages. On the last four,
    // the step passed on lies beyond the shorter run's end, so paintComparison and
    // comparisonStatus must cope with that.
    const int steps = longestRun(runs);
    if (steps == 0) return 0;
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const double height = slideWidth * device.height() / std::max(1, device.width());
    painter.setWindow(0, 0, static_cast<int>(slideWidth), static_cast<int>(height));
    const QRectF page(0, 0, slideWidth, static_cast<int>(height));
    ShowPage look;
    look.unit = showTextUnit(page.size());
    // Needs no scaling by the page's width, since `page` here is already 1485 units across.
    look.samplesPerUnit = slideSamples;
    look.legend = false;
    for (int step = 1; step <= steps; ++step) {
        if (step > 1) device.newPage();
        painter.fillRect(page, Qt::white);
        // Under the panels, where the runs stand.
        const QFont lineFont = slideFont(look.unit * 0.9, false);
        const double lineHeight = QFontMetricsF(lineFont).height() * 1.8;
        ComparisonView view;
        view.runs = runs;
        view.step = step;
        // The panels give up a strip of `lineHeight` at the bottom, the same strip the status line
        // is drawn in.
        paintComparison(painter, page.adjusted(0, 0, 0, -lineHeight), view, look);
        painter.setFont(lineFont);
        painter.setPen(Qt::black);
        const QRectF line(page.left() + look.unit, page.bottom() - lineHeight, page.width() - 2 * look.unit,
                          lineHeight);
        // Kept to one line: a status wider than the page loses its end to an ellipsis instead of
        // running over the edge.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(lineFont).elidedText(QString::fromStdString(comparisonStatus(runs, step)),
                                                            Qt::ElideRight, line.width()));
    }
    painter.end();
    return steps;
}

// A returned text says why nothing was saved. The single run goes to saveSlidesPdf first, and the
// empty list is turned away before front() is used for the title.
std::optional<QString> saveComparisonSlidesPdf(const QString& path, std::span<const RunView> runs) {
    if (runs.size() == 1) return saveSlidesPdf(path, runs.front());
    if (runs.empty() || longestRun(runs) == 0)
        return QCoreApplication::translate("Slides", "obliczenia nie mają kroków");
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Has to precede the painting, which reads the device's width and height to set its
        // coordinates.
        writer.setPageLayout(slidesPageLayout());
        QString title = QString::fromStdString(showCaption(runs.front()));
        // Starts at 1 because the first run's caption already opens the title; the others add just
        // their method's name.
        for (std::size_t i = 1; i < runs.size(); ++i)
            title += QStringLiteral(", ") + QString::fromStdString(methodName(runs[i].method));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kalmerostin"));
        if (paintComparisonSlides(writer, runs) == 0)
            return QCoreApplication::translate("Slides", "nie udało się narysować stron PDF");
    }
    return saveFile(path, pdf);
}

std::optional<QString> saveSlidesPdf(const QString& path, const RunView& run) {
    // Checked here although paintSlides also gives 0 for an empty run, so that the reader is told
    // of the missing steps and not of a failed drawing.
    if (run.stepCount() == 0) return QCoreApplication::translate("Slides", "lista nie ma kroków");
    QByteArray pdf;
    {
        // The buffer writes into `pdf`, and the writer into the buffer. The block ends both, the
        // writer first, before the bytes are passed to saveFile.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(slidesPageLayout());
        writer.setTitle(QString::fromStdString(showCaption(run)));
        writer.setCreator(QStringLiteral("Kalmerostin"));
        if (paintSlides(writer, run) == 0)
            return QCoreApplication::translate("Slides", "nie udało się narysować stron PDF");
    }
    return saveFile(path, pdf);
}

}  // namespace kalmerostin
