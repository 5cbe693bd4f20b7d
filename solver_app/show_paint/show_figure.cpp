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

#include "comparison.h"
#include "comparison_painter.h"
#include "save_file.h"
#include "show_painter.h"
#include "show_palette.h"

namespace kalmerostin {

namespace {

// A figure is no bigger than a 4K screen's four times: beyond that a
// mistyped size would ask for gigabytes.
constexpr int largestSide = 7680;

void paintFigure(QPainter& painter, std::span<const RunView> runs, const FigureRequest& request) {
    const QRectF area(0, 0, request.size.width(), request.size.height());
    ShowPage page;
    page.unit = showTextUnit(area.size()) * std::clamp(request.scale, minShowScale, maxShowScale);
    page.message = request.message;
    page.legend = request.legend;
    const int last = longestRun(runs);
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
    if (size.width() < 1 || size.height() < 1 || size.width() > largestSide || size.height() > largestSide) {
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case FigureFormat::Png: {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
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
