#include "slides.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>

#include "comparison.h"
#include "comparison_painter.h"
#include "save_file.h"
#include "show_painter.h"

namespace kalmerostin {

namespace {

// A slide is laid out in units of its own, 1485 across (5 to the
// millimetre of A4), whatever the device's resolution.
constexpr double slideWidth = 1485;
constexpr double slideUnit = 19;
// Samples of the curve per slide unit: smooth on paper, small in a PDF.
constexpr double slideSamples = 1.5;

QFont slideFont(double pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    return f;
}

}  // namespace

QPageLayout slidesPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

void paintSlide(QPainter& painter, const QRectF& page, const RunView& run, int step) {
    const double unit = slideUnit * page.width() / slideWidth;
    painter.fillRect(page, Qt::white);
    const QRectF inner = page.adjusted(unit * 2, unit * 1.6, -unit * 2, -unit * 1.6);

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont title = slideFont(unit * 1.4, true);
    const double titleHeight = QFontMetricsF(title).height() * 1.4;
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(showCaption(run)));

    // A note on how the run stopped takes a line under the title.
    double noteHeight = run.note.empty() ? 0 : unit * 2.2;
    paintNote(painter, QRectF(inner.left(), inner.top() + titleHeight, inner.width(), noteHeight), run, unit);
    // The exercise's verdict of the step and its score, under the note.
    if (!run.exercise.score.empty()) {
        const double top = inner.top() + titleHeight + noteHeight;
        noteHeight += paintExercise(painter, QRectF(inner.left(), top, inner.width(), unit * 3), run, step, unit) - top;
    }
    const double panelHeight = unit * 6.5;
    const double gap = unit * 1.5;
    const QFont heading = slideFont(unit * 0.85, false);
    const double headingHeight = QFontMetricsF(heading).height() * 1.3;
    const double plotTop = inner.top() + titleHeight + noteHeight;
    const double plotHeight = inner.height() - titleHeight - noteHeight - panelHeight - gap;
    const double half = (inner.width() - gap) / 2;
    const QRectF whole(inner.left(), plotTop + headingHeight, half, plotHeight - headingHeight);
    const QRectF zoomed(inner.left() + half + gap, plotTop + headingHeight, half, plotHeight - headingHeight);
    painter.setFont(heading);
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(QRectF(whole.left(), plotTop, half, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Cały przedział"));
    painter.drawText(QRectF(zoomed.left(), plotTop, half, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Przedział kroku w powiększeniu"));
    painter.restore();

    paintShowPlot(painter, whole, run, step, {ViewMode::Whole, {}}, unit, slideSamples * slideWidth / page.width());
    paintShowPlot(painter, zoomed, run, step, {ViewMode::FollowBracket, {}}, unit,
                  slideSamples * slideWidth / page.width());
    const QRectF panel(inner.left(), inner.bottom() - panelHeight, inner.width(), panelHeight);
    // Two rows a column fit the panel's height, however many rows the step has.
    const std::vector<PanelRow> rows = stepPanelRows(run, step);
    paintPanel(painter, panel, {panelHeading(run, step), rows, {}, {}}, unit,
               std::max(3, static_cast<int>(rows.size() + 1) / 2));
}

int paintSlides(QPagedPaintDevice& device, const RunView& run) {
    if (run.stepCount() == 0) return 0;
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    // The slide's units across the page, as tall as its proportions make it.
    const double height = slideWidth * device.height() / std::max(1, device.width());
    painter.setWindow(0, 0, static_cast<int>(slideWidth), static_cast<int>(height));
    const QRectF page(0, 0, slideWidth, static_cast<int>(height));
    for (int step = 1; step <= run.stepCount(); ++step) {
        if (step > 1) device.newPage();
        paintSlide(painter, page, run, step);
    }
    painter.end();
    return run.stepCount();
}

int paintComparisonSlides(QPagedPaintDevice& device, std::span<const RunView> runs) {
    if (runs.size() == 1) return paintSlides(device, runs.front());
    const int steps = longestRun(runs);
    if (steps == 0) return 0;
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const double height = slideWidth * device.height() / std::max(1, device.width());
    painter.setWindow(0, 0, static_cast<int>(slideWidth), static_cast<int>(height));
    const QRectF page(0, 0, slideWidth, static_cast<int>(height));
    ShowPage look;
    look.unit = showTextUnit(page.size());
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
        paintComparison(painter, page.adjusted(0, 0, 0, -lineHeight), view, look);
        painter.setFont(lineFont);
        painter.setPen(Qt::black);
        const QRectF line(page.left() + look.unit, page.bottom() - lineHeight, page.width() - 2 * look.unit,
                          lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(lineFont).elidedText(QString::fromStdString(comparisonStatus(runs, step)),
                                                            Qt::ElideRight, line.width()));
    }
    painter.end();
    return steps;
}

std::optional<QString> saveComparisonSlidesPdf(const QString& path, std::span<const RunView> runs) {
    if (runs.size() == 1) return saveSlidesPdf(path, runs.front());
    if (runs.empty() || longestRun(runs) == 0) return QStringLiteral("the runs have no steps");
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(slidesPageLayout());
        QString title = QString::fromStdString(showCaption(runs.front()));
        for (std::size_t i = 1; i < runs.size(); ++i)
            title += QStringLiteral(", ") + QString::fromUtf8(methodLabel(runs[i].method));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kalmerostin"));
        if (paintComparisonSlides(writer, runs) == 0) return QStringLiteral("the PDF could not be painted");
    }
    return saveFile(path, pdf);
}

std::optional<QString> saveSlidesPdf(const QString& path, const RunView& run) {
    if (run.stepCount() == 0) return QStringLiteral("the list holds no steps");
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(slidesPageLayout());
        writer.setTitle(QString::fromStdString(showCaption(run)));
        writer.setCreator(QStringLiteral("Kalmerostin"));
        if (paintSlides(writer, run) == 0) return QStringLiteral("the PDF could not be painted");
    }
    return saveFile(path, pdf);
}

}  // namespace kalmerostin
