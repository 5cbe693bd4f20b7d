#include "dialog_layout.h"

#include <QFontDatabase>
#include <QWidget>

namespace kalmerostin {

void placeControl(QWidget& widget, const ScreenMode& mode, int x, int y, int width, int height) {
    const PixelRect r = dialogUnitsToPixels(mode, x, y, width, height);
    widget.setGeometry(r.left, r.top, r.width, r.height);
}

QFont dialogFont(const ScreenMode& mode) {
    // A pixel size, not a point size: the layout is in pixels of the build,
    // so the texts must not grow with the desktop's dots per inch.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(mode.fontPixelSize);
    return font;
}

}  // namespace kalmerostin
