#pragma once
// The six builds of the main program, one per screen mode. The plot
// rectangle is a constant of each build, laid over the white plot area as
// the dialog is laid out in that mode; the table is shared by the dialog
// builds and by the batch tool, which picks a row at run time.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "pixel.h"
#include "plot_rect.h"
#include "solver_template.h"

namespace kalmerostin {

struct ScreenMode {
    std::string_view id;          // "86lf": part of the program's name
    std::string_view buildLabel;  // shown at the bottom of the dialog
    std::int32_t screenWidth;
    std::int32_t screenHeight;
    double unitX;  // pixels per horizontal dialog unit
    double unitY;  // pixels per vertical dialog unit
    // The window frame around the client area. Plot coordinates count from
    // the frame's outer top-left corner.
    std::int32_t frameLeft;
    std::int32_t frameTop;
    std::int32_t fontPixelSize;  // the dialog font, sized so every text fits its control
};

std::span<const ScreenMode> screenModes();

// The mode with this id, or nullptr.
const ScreenMode* findScreenMode(std::string_view id);

// The default mode: 800x600 with large fonts.
const ScreenMode& defaultScreenMode();

// "Kalmerostin_86lf": the program's file name, also the caption of the
// messages that are not the program's own.
std::string programName(const ScreenMode& mode);

// A dialog-unit rectangle in client-area pixels of this mode: each corner
// is scaled and rounded, so neighbouring controls share their edges.
PixelRect dialogUnitsToPixels(const ScreenMode& mode, int x, int y, int width, int height);

// A control of the main dialog's template, in client-area pixels.
PixelRect controlRect(const ScreenMode& mode, Control control);

// The client area: the template's 398 x 268 units, narrowed where the
// frame would not fit the screen (the controls end at 396 units).
PixelRect clientArea(const ScreenMode& mode);

// The white plot area in whole-window pixels, and the plot rectangle just
// inside it.
PixelRect plotAreaInWindow(const ScreenMode& mode);
PlotRect plotRect(const ScreenMode& mode);

// What the plot's canvas covers: the white plot area and every pixel the
// commands draw around it.
PixelRect canvasAreaInWindow(const ScreenMode& mode);

// The "Wykres" group box around the plot area, in client-area pixels.
PixelRect plotGroupBox(const ScreenMode& mode);

}  // namespace kalmerostin
