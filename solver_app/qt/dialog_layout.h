#pragma once
// Dialog templates on Qt: a control's rectangle in dialog units becomes its
// geometry in the build's pixels, and every dialog of a build uses the same
// font, sized so that the template's texts fit their controls.

#include <QFont>

#include "dialog_font.h"
#include "screen_modes.h"

class QWidget;

namespace kalmerostin {

// Places `widget` on the dialog-unit rectangle, in client-area pixels.
void placeControl(QWidget& widget, const ScreenMode& mode, int x, int y, int width, int height);

// The list of steps' font: a condensed sans-serif at the build's pixel
// size, narrow enough that a row of the worked example shows whole in
// every build. The dialog's font where the condensed face is missing.
QFont listFont(const ScreenMode& mode);

}  // namespace kalmerostin
