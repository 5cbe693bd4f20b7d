#include "dialog_layout.h"

#include <QFontDatabase>
#include <QFontInfo>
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

QFont listFont(const ScreenMode& mode) {
    // A row is a point and a value with six blanks either side of a bar,
    // some 37 characters, in a list 108 dialog units wide: the dialog's
    // sans-serif needs 4 to 8 per cent more than that in every build. The
    // package brings the face (fonts-dejavu-extra).
    QFont font = dialogFont(mode);
    font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    if (QFontInfo(font).family() != font.family()) return dialogFont(mode);
    return font;
}

}  // namespace kalmerostin
