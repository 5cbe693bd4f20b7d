/*
 * Turns the dialog template's units into pixels for one row of a fixed table of screen modes.
 * Callers pick a row by id or take the default, then pass it to the geometry functions, which keep
 * no state of their own. Control rectangles start in client-area pixels; the plot functions add
 * the frame's offset to get whole-window pixels, and the canvas is built from those. Rows are
 * handed out as views or pointers into the constant table, so they stay valid for the whole run.
 */
#include "screen_modes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kalmerostin_identity.h"
#include "translation.h"

namespace kalmerostin {

namespace {

// Small fonts give about 1.5 x 1.6 pixels per dialog unit; the larger
// screens grow the dialog with their font so it keeps filling the screen.
constexpr std::array<ScreenMode, 6> modes = {{
    {"64sf", KALMEROSTIN_TR_NOOP("ScreenMode", "kompilacja: 640x480 SF"), 640, 480, 1.5, 1.625, 3, 22, 9},
    {"64lf", KALMEROSTIN_TR_NOOP("ScreenMode", "kompilacja: 640x480 LF"), 640, 480, 1.55, 1.65, 4, 27, 10},
    {"86sf", KALMEROSTIN_TR_NOOP("ScreenMode", "kompilacja: 800x600 SF"), 800, 600, 1.75, 1.75, 3, 22, 11},
    {"86lf", KALMEROSTIN_TR_NOOP("ScreenMode", "kompilacja: 800x600 LF"), 800, 600, 2.0, 2.0, 4, 27, 13},
    {"17sf", KALMEROSTIN_TR_NOOP("ScreenMode", "kompilacja: 1024x768 SF"), 1024, 768, 2.25, 2.25, 3, 22, 14},
    {"17lf", KALMEROSTIN_TR_NOOP("ScreenMode", "kompilacja: 1024x768 LF"), 1024, 768, 2.5, 2.5, 4, 27, 16},
}};

// The builds CMake makes are the modes of this table.
static_assert(identity::listsEveryScreenMode(modes), "the table of screen modes and KALMEROSTIN_SCREEN_MODES differ");

// Halves round up: 7 units at 1.5 give 10.5, hence 11.
std::int32_t scale(int units, double perUnit) { return static_cast<std::int32_t>(std::floor(units * perUnit + 0.5)); }

}  // namespace

std::span<const ScreenMode> screenModes() { return modes; }

const ScreenMode* findScreenMode(std::string_view id) {
    const auto it = std::find_if(modes.begin(), modes.end(), [&](const ScreenMode& m) { return m.id == id; });
    return it == modes.end() ? nullptr : &*it;
}

// Dereferences the lookup unchecked, so the table must keep a row with this id.
const ScreenMode& defaultScreenMode() { return *findScreenMode("86lf"); }

std::string programName(const ScreenMode& mode) { return std::string(identity::name) + "_" + std::string(mode.id); }

PixelRect dialogUnitsToPixels(const ScreenMode& mode, int x, int y, int width, int height) {
    const std::int32_t left = scale(x, mode.unitX), top = scale(y, mode.unitY);
    // The size is the difference of two rounded edges, not a rounded width: at 1.5, x 119 and
    // width 277 give 594 - 179 = 415, where scaling 277 alone would give 416.
    return {left, top, scale(x + width, mode.unitX) - left, scale(y + height, mode.unitY) - top};
}

PixelRect controlRect(const ScreenMode& mode, Control control) {
    const UnitRect& r = templateRect(control);
    return dialogUnitsToPixels(mode, r.x, r.y, r.width, r.height);
}

PixelRect clientArea(const ScreenMode& mode) {
    const PixelRect full = dialogUnitsToPixels(mode, 0, 0, solverTemplateWidth, solverTemplateHeight);
    const std::int32_t fitting = mode.screenWidth - 2 * mode.frameLeft;
    const std::int32_t needed = scale(solverControlsRight, mode.unitX);
    // The controls' right edge wins over the screen limit. In 86lf the full 796 pixels exceed the
    // 800 - 2 * 4 = 792 that fit, and the controls need just 792. The height is never narrowed.
    return {0, 0, std::max(needed, std::min(full.width, fitting)), full.height};
}

PixelRect plotAreaInWindow(const ScreenMode& mode) {
    PixelRect r = controlRect(mode, Control::PlotArea);
    r.left += mode.frameLeft;
    r.top += mode.frameTop;
    return r;
}

PixelRect canvasAreaInWindow(const ScreenMode& mode) {
    const PixelRect plot = plotAreaInWindow(mode), drawn = drawingArea(plotRect(mode));
    const std::int32_t left = std::min(plot.left, drawn.left), top = std::min(plot.top, drawn.top);
    // Right and bottom are one past the last pixel, so the subtraction below gives sizes directly.
    const std::int32_t right = std::max(plot.left + plot.width, drawn.left + drawn.width);
    const std::int32_t bottom = std::max(plot.top + plot.height, drawn.top + drawn.height);
    return {left, top, right - left, bottom - top};
}

PixelRect plotGroupBox(const ScreenMode& mode) { return controlRect(mode, Control::PlotGroup); }

PlotRect plotRect(const ScreenMode& mode) {
    // One pixel in from the area's top-left; the last sample column stays
    // two pixels short of the right edge, the bottom row on the last one.
    const PixelRect area = plotAreaInWindow(mode);
    // In 86lf the area is 494 by 446 at (260, 59), so this passes 261, 60, 490 and 444: 261 + 490
    // = 751 against a last column of 753, and 60 + 444 = 504, the last row.
    return makePlotRect(area.left + 1, area.top + 1, area.width - 4, area.height - 2);
}

}  // namespace kalmerostin
