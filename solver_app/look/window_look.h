#pragma once
// A window beside the dialog kept in the program's colour scheme and the
// desktop's font: its widgets and its menus coloured by schemePalette, and
// what it paints itself redrawn, when the scheme changes (from any
// window's menu), when the desktop's palette changes and when the
// application's font does. Its menu entry "Wysoki kontrast" is checked
// with the scheme and chooses it.

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace kalmerostin {

class WindowLook : public QObject {
    Q_OBJECT

public:
    // Colours `window` and the menus it holds now; `repaint` redraws what
    // it paints in colours or fonts of its own.
    explicit WindowLook(QWidget& window, std::function<void()> repaint = {});

    // The menu entry, made on the first call, for the window to place.
    QAction* highContrastAction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget& window_;
    std::function<void()> repaint_;
    QAction* action_ = nullptr;
};

}  // namespace kalmerostin
