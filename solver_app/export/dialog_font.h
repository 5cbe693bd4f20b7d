#pragma once
// The font of a build's dialogs, wherever their texts are drawn: on the
// dialog's widgets, and in the pictures that show them without widgets.

#include <QFont>

#include "screen_modes.h"

namespace kalmerostin {

// The desktop's sans-serif at the build's pixel size.
QFont dialogFont(const ScreenMode& mode);

}  // namespace kalmerostin
