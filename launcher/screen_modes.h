#pragma once
// The launcher's table of screen modes: the label shown in the combo box and
// the program started for it. The labels are compared byte for byte with the
// chosen text, so they are kept as UTF-8 bytes, not translated or trimmed.

#include <array>
#include <string_view>

#include <QString>

#include "kalmerostin_identity.h"

namespace kalmerostin::launcher {

struct ScreenModeCommand {
    std::string_view label;
    std::string_view id;  // the build started for it: ScreenMode/Kalmerostin_<id>, no arguments
};

inline constexpr std::array<ScreenModeCommand, 6> screenModes{{
    {"640x480 (Small Fonts)", "64sf"},
    {"640x480 (Large Fonts)", "64lf"},
    {"800x600 (Small Fonts)", "86sf"},
    {"800x600 (Large Fonts)", "86lf"},
    {"1024x768 (Small Fonts)", "17sf"},
    {"1024x768 (Large Fonts)", "17lf"},
}};

// The builds CMake makes are the modes offered here, in this order.
constexpr bool offersEveryBuild() {
    if (screenModes.size() != identity::screenModeIds.size()) return false;
    for (std::size_t i = 0; i < screenModes.size(); ++i) {
        if (screenModes[i].id != identity::screenModeIds[i]) return false;
    }
    return true;
}
static_assert(offersEveryBuild(), "the launcher's modes and KALMEROSTIN_SCREEN_MODES differ");

// The program to start for the combo box's text, as a path under baseDir;
// empty when the text is no mode's label exactly (no mode chosen, another
// case, extra blanks).
QString programForMode(const QString& modeText, const QString& baseDir);

}  // namespace kalmerostin::launcher
