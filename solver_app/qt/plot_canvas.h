#pragma once
// The white plot area of the main dialog and the few pixels around it that
// the drawing reaches. The commands draw in whole-window pixels; the canvas
// keeps the drawing in its image and repaints from it, so a covered and
// uncovered window shows the plot again.

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

#include "plot_image.h"
#include "screen_modes.h"

namespace kalmerostin {

class PlotCanvas : public QWidget {
    Q_OBJECT

public:
    // Covers the build's plot area; its image starts white.
    PlotCanvas(const ScreenMode& mode, QWidget* parent);

    const PlotImage& image() const { return image_; }
    // The picture, all of it, as an earlier image() gave it.
    void setImage(const PlotImage& image);

    // A mark painted over the picture, never into it: the exercise's guess,
    // a dashed line down the plot at a column of the whole window, with a
    // word at its top. Nothing takes it away.
    struct Mark {
        int column = 0;
        QColor colour;
        QString label;
    };
    void setMark(std::optional<Mark> mark);
    const std::optional<Mark>& mark() const { return mark_; }

    void fillRect(const PixelRect& rect, Rgb colour);
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void repaintSoon();

    PlotImage image_;
    std::optional<Mark> mark_;
    bool repaintPending_ = false;
};

}  // namespace kalmerostin
