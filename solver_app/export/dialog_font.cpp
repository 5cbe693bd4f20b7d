#include "dialog_font.h"

#include <QFontDatabase>

namespace kalmerostin {

QFont dialogFont(const ScreenMode& mode) {
    // A pixel size, not a point size: the layout is in pixels of the build,
    // so the texts must not grow with the desktop's dots per inch.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(mode.fontPixelSize);
    return font;
}

}  // namespace kalmerostin
