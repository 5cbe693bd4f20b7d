#pragma once
// The main dialog's template: every control's rectangle in dialog units, in
// template order, which is also the tab order and the stacking order. The
// dialog places its controls from this table, and the plot rectangle, the
// group box and the range labels' anchors of screen_modes.h come from it.

#include <array>

namespace kalmerostin {

enum class Control {
    Function,
    Start,
    End,
    Precision,
    Apply,
    Compute,
    Auto,
    PlotArea,
    IterationList,
    StartCaption,
    EndCaption,
    PrecisionCaption,
    PlotGroup,
    FunctionGroup,
    BuildLabel,
    YMin,
    YMax,
    XMin,
    XMax,
};

struct UnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The whole template, and the right edge its controls end at.
inline constexpr int solverTemplateWidth = 398;
inline constexpr int solverTemplateHeight = 268;
inline constexpr int solverControlsRight = 396;

// Indexed by Control. The function box's 75 units include its open list.
inline constexpr std::array<UnitRect, 19> solverTemplate = {{
    {8, 18, 108, 75},     // Function
    {7, 50, 34, 12},      // Start
    {44, 50, 34, 12},     // End
    {81, 50, 34, 12},     // Precision
    {7, 65, 108, 14},     // Apply
    {7, 91, 74, 14},      // Compute
    {87, 93, 24, 11},     // Auto
    {128, 16, 247, 223},  // PlotArea
    {7, 110, 108, 129},   // IterationList
    {7, 40, 34, 8},       // StartCaption
    {44, 40, 34, 8},      // EndCaption
    {81, 40, 34, 8},      // PrecisionCaption
    {119, 2, 277, 255},   // PlotGroup
    {2, 2, 118, 255},     // FunctionGroup
    {2, 258, 118, 8},     // BuildLabel
    {364, 240, 30, 8},    // YMin
    {364, 7, 30, 8},      // YMax
    {122, 248, 30, 8},    // XMin
    {350, 248, 30, 8},    // XMax
}};

constexpr const UnitRect& templateRect(Control control) { return solverTemplate[static_cast<std::size_t>(control)]; }

}  // namespace kalmerostin
