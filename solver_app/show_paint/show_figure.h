#pragma once
// A figure of the presentation for lecture notes: the page the window
// shows (caption, plot, panel), without its status line, at a size and a
// scale of the reader's choosing, as a PNG, as vectors in an SVG (the
// numbers stay text) or as a one-page PDF. The window's "Zapisz rysunek..."
// and the batch tool's --figure write the same.

#include <QSize>
#include <QString>

#include <optional>
#include <span>
#include <string_view>

#include "show_run.h"
#include "show_scene.h"

namespace kalmerostin {

enum class FigureFormat { Png, Svg, Pdf };

// The sides a figure may have, in pixels (points in a PDF): no bigger than
// a 4K screen's four times, since a mistyped size would ask for gigabytes.
constexpr int smallestFigureSide = 16;
constexpr int largestFigureSide = 7680;
bool isFigureSize(const QSize& size);

// "1920x1080" (an x or X, or ×, spaces about it allowed) as a size of
// which isFigureSize holds; nothing for any other text. The batch tool's
// --figure-size and the window's "Zapisz rysunek..." read it alike.
std::optional<QSize> parseFigureSize(std::string_view text);
// A text scale of 1 to 4 ("1.5"), read with the C rules whatever the locale.
std::optional<double> parseFigureScale(std::string_view text);

// The format a file's suffix names, any case; none for another suffix.
std::optional<FigureFormat> figureFormat(const QString& path);

struct FigureRequest {
    QSize size{1920, 1080};
    int step = -1;  // -1: the last step
    double scale = 1;
    ViewState view;
    bool legend = true;
    QString message;
    // Where more than one run is drawn: one view for every panel, or the
    // first two over one plot.
    bool sharedView = false;
    bool overlay = false;
};

// The figure's bytes in `format`; nothing when the size is not drawable.
std::optional<QByteArray> showFigure(FigureFormat format, const RunView& run, const FigureRequest& request);

// Writes the figure to `path`, its format by the suffix; gives why not.
std::optional<QString> saveShowFigure(const QString& path, const RunView& run, const FigureRequest& request);

// The same of runs compared, the dialog's first, in panels at one step
// (its step from the longest run); of one run, that run's figure.
std::optional<QByteArray> showFigure(FigureFormat format, std::span<const RunView> runs, const FigureRequest& request);
std::optional<QString> saveShowFigure(const QString& path, std::span<const RunView> runs, const FigureRequest& request);

}  // namespace kalmerostin
