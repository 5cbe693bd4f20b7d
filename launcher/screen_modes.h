#pragma once
// The launcher's table of screen modes: the label shown in the combo box and
// the program started for it. The labels are compared byte for byte with the
// chosen text, so they are kept as UTF-8 bytes, not translated or trimmed.

#include <array>
#include <string_view>

#include <QString>

namespace kalmerostin::launcher {

struct ScreenModeCommand {
    std::string_view label;
    std::string_view commandLine;  // relative to the launcher's folder; no arguments
};

inline constexpr std::array<ScreenModeCommand, 6> screenModes{{
    {"640x480 (Small Fonts)", "ScreenMode/Kalmerostin_64sf"},
    {"640x480 (Large Fonts)", "ScreenMode/Kalmerostin_64lf"},
    {"800x600 (Small Fonts)", "ScreenMode/Kalmerostin_86sf"},
    {"800x600 (Large Fonts)", "ScreenMode/Kalmerostin_86lf"},
    {"1024x768 (Small Fonts)", "ScreenMode/Kalmerostin_17sf"},
    {"1024x768 (Large Fonts)", "ScreenMode/Kalmerostin_17lf"},
}};

// The program to start for the combo box's text, as a path under baseDir;
// empty when the text is no mode's label exactly (no mode chosen, another
// case, extra blanks).
QString programForMode(const QString& modeText, const QString& baseDir);

}  // namespace kalmerostin::launcher
