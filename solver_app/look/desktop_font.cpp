#include "desktop_font.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace kalmerostin {

namespace {

// Qt's own application font when neither the desktop nor the user asks for
// another: 9 points at 96 dots an inch, 12 pixels.
constexpr double defaultPoints = 9;
constexpr double defaultDpi = 96;

double dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : defaultDpi;
}

// The application font's size in points, however it was given.
double applicationPoints() {
    const QFont font = QGuiApplication::font();
    if (font.pointSizeF() > 0) return font.pointSizeF();
    if (font.pixelSize() > 0) return font.pixelSize() * 72.0 / dpi();
    return defaultPoints;
}

}  // namespace

double desktopPointScale() { return std::max(1.0, applicationPoints() / defaultPoints); }

double desktopTextScale() { return std::max(1.0, applicationPoints() * dpi() / (defaultPoints * defaultDpi)); }

QFont desktopScaled(QFont font) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * desktopTextScale() + 0.5)));
    } else if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * desktopPointScale());
    }
    return font;
}

}  // namespace kalmerostin
