#pragma once
// The text scale of a window beside the dialog (the chart, the step table,
// the scan, the help): Ctrl+= (or Ctrl++) and Ctrl+− step it from 100 % to
// 400 %, Ctrl+0 takes it back, Ctrl and the wheel anywhere in the window
// do the same; remembered under the window's own key. The window's font is
// scaled from the desktop's (or, for a window with a font of its own, from
// that font grown with the desktop's), again whenever the desktop's font
// changes, and whatever it draws in fonts of its own follows through
// `apply`. The presentation has its own scale, fitted to the screen.

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kalmerostin {

class TextZoom : public QObject {
    Q_OBJECT

public:
    // Applies the remembered scale to `window` at once.
    TextZoom(QWidget& window, QString key, std::function<void(double scale)> apply = {});

    double scale() const { return scale_; }
    void setScale(double scale);
    // +1 one step larger, -1 one smaller, 0 back to 100 %.
    void step(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyScale();
    QFont baseFont() const;

    QWidget& window_;
    QString key_;
    std::function<void(double)> apply_;
    std::optional<QFont> own_;
    double scale_ = 1;
};

}  // namespace kalmerostin
