#include "dialog_layout.h"

#include <QFontInfo>
#include <QWidget>

namespace kalmerostin {

void placeControl(QWidget& widget, const ScreenMode& mode, int x, int y, int width, int height) {
    const PixelRect r = dialogUnitsToPixels(mode, x, y, width, height);
    widget.setGeometry(r.left, r.top, r.width, r.height);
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
