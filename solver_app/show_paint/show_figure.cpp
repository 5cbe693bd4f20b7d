/*
 * Draws runs as a PNG, SVG or PDF in memory and writes the bytes to a file. saveShowFigure takes
 * the format from the path, showFigure sets up the matching paint device, and paintFigure paints
 * on each of them in the same pixel coordinates. The file is written last, so an unknown suffix or
 * a refused size leaves the path untouched. An empty result from showFigure means failure, whereas
 * a text from saveShowFigure is the reason for one.
 */
#include "show_figure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <charconv>

#include "comparison.h"
#include "comparison_painter.h"
#include "save_file.h"
#include "show_painter.h"
#include "show_palette.h"

namespace kalmerostin {

namespace {

void paintFigure(QPainter& painter, std::span<const RunView> runs, const FigureRequest& request) {
    const QRectF area(0, 0, request.size.width(), request.size.height());
    ShowPage page;
    // At 1920x1080 showTextUnit gives the smaller of 1080/38 and 1920/60, about 28.4, and a scale
    // of 1.5 makes it 42.6. The scale must be a real factor by now: the dialog's 0 for the
    // window's would just be clamped to the smallest.
    page.unit = showTextUnit(area.size()) * std::clamp(request.scale, minShowScale, maxShowScale);
    page.message = request.message;
    page.legend = request.legend;
    const int last = longestRun(runs);
    // With a last step of 12, both -1 and 40 give 12.
    const int step = request.step < 0 ? last : std::min(request.step, last);
    if (runs.size() == 1) {
        paintShowView(painter, area, runs.front(), step, request.view, page);
        return;
    }
    painter.fillRect(area, showPalette().ground);
    ComparisonView view;
    view.runs = runs;
    view.step = step;
    view.state = request.view;
    view.shared = request.sharedView;
    view.overlay = request.overlay;
    paintComparison(painter, area, view, page);
}

}  // namespace

bool isFigureSize(const QSize& size) {
    const auto side = [](int n) { return n >= smallestFigureSide && n <= largestFigureSide; };
    return side(size.width()) && side(size.height());
}

// " 1600 x 900 " is trimmed, then split at the x into "1600 " and " 900", each trimmed again
// because from_chars accepts no leading space.
std::optional<QSize> parseFigureSize(std::string_view text) {
    const auto trim = [](std::string_view t) {
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    };
    const auto whole = [](std::string_view t) -> std::optional<int> {
        int n = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        // The number must take up the whole text: "900px", or the "4x5" left over from "3x4x5",
        // stops early, and too many digits set ec.
        if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
        return n;
    };
    text = trim(text);
    std::size_t by = text.find_first_of("xX");
    std::size_t length = 1;
    // The × counts only where there is no x or X; it takes two bytes in UTF-8, so length has to
    // skip both.
    if (const std::size_t times = text.find("×"); by == std::string_view::npos && times != std::string_view::npos) {
        by = times;
        length = std::string_view("×").size();
    }
    if (by == std::string_view::npos) return std::nullopt;
    const std::optional<int> w = whole(trim(text.substr(0, by))), h = whole(trim(text.substr(by + length)));
    if (!w || !h || !isFigureSize({*w, *h})) return std::nullopt;
    return QSize(*w, *h);
}

std::optional<double> parseFigureScale(std::string_view text) {
    double scale = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // The range test is negated so that "nan", which from_chars reads, fails too; "1,5" stops at
    // the comma and is refused.
    if (ec != std::errc() || end != text.data() + text.size() || !(scale >= minShowScale && scale <= maxShowScale))
        return std::nullopt;
    return scale;
}

std::optional<FigureFormat> figureFormat(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("png")) return FigureFormat::Png;
    if (suffix == QStringLiteral("svg")) return FigureFormat::Svg;
    if (suffix == QStringLiteral("pdf")) return FigureFormat::Pdf;
    return std::nullopt;
}

std::optional<QByteArray> showFigure(FigureFormat format, const RunView& run, const FigureRequest& request) {
    return showFigure(format, std::span<const RunView>(&run, 1), request);
}

std::optional<QByteArray> showFigure(FigureFormat format, std::span<const RunView> runs, const FigureRequest& request) {
    if (runs.empty()) return std::nullopt;
    const RunView& run = runs.front();
    const QSize size = request.size;
    // Checked before any image is allocated: the largest, 7680x7680 at four bytes a pixel, takes
    // about 236 MB.
    if (!isFigureSize(size)) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case FigureFormat::Png: {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                // The block ends the painter before the image is saved.
                QPainter painter(&image);
                paintFigure(painter, runs, request);
            }
            if (!image.save(&buffer, "PNG")) return std::nullopt;
            break;
        }
        case FigureFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(QString::fromStdString(run.plotted ? showCaption(run) : std::string("Kalmerostin")));
            // Declared after svg, the painter is destroyed first; ending it makes the generator
            // write the document into the buffer, before bytes is returned.
            QPainter painter(&svg);
            paintFigure(painter, runs, request);
            break;
        }
        case FigureFormat::Pdf: {
            QPdfWriter pdf(&buffer);
            // A page the figure's proportions, a pixel to a point.
            pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setCreator(QStringLiteral("Kalmerostin"));
            QPainter painter(&pdf);
            // The writer counts in its own resolution, finer than a point; the window maps the
            // figure's pixel coordinates onto the whole page, which the zero margins leave free to
            // the edges.
            painter.setWindow(QRect(QPoint(0, 0), size));
            paintFigure(painter, runs, request);
            break;
        }
    }
    return bytes;
}

std::optional<QString> saveShowFigure(const QString& path, const RunView& run, const FigureRequest& request) {
    return saveShowFigure(path, std::span<const RunView>(&run, 1), request);
}

std::optional<QString> saveShowFigure(const QString& path, std::span<const RunView> runs,
                                      const FigureRequest& request) {
    const std::optional<FigureFormat> format = figureFormat(path);
    // A free function has no tr(), so the translation context is named outright.
    if (!format)
        return QCoreApplication::translate("Figure",
                                           "rozszerzenie nazwy pliku nie wskazuje formatu rysunku (png, svg albo pdf)");
    const std::optional<QByteArray> bytes = showFigure(*format, runs, request);
    if (!bytes)
        return QCoreApplication::translate("Figure", "nie można narysować rysunku %1x%2")
            .arg(request.size.width())
            .arg(request.size.height());
    return saveFile(path, *bytes);
}

}  // namespace kalmerostin
