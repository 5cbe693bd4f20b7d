#pragma once
// What the two commands need from a dialog window, and nothing more: the
// controls' texts and states, the rows of the iteration list, message boxes
// and drawing in whole-window pixel coordinates. The Qt dialog is one host
// of this interface, the batch tool another; the commands never see Qt.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "plot/pixel.h"

namespace kalmerostin {

enum class EditId { Start, End, Precision };
enum class LabelId { XMin, XMax, YMax, YMin };
enum class MessageIcon { Exclamation, Information };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb grey{164, 164, 164};
inline constexpr Rgb white{255, 255, 255};

class SolverWindow {
public:
    virtual ~SolverWindow() = default;

    virtual std::string editText(EditId edit) const = 0;
    virtual void setEditText(EditId edit, const std::string& text) = 0;
    // After an unreadable number: the focus goes to the edit, its text selected.
    virtual void focusEdit(EditId edit) = 0;

    virtual std::string labelText(LabelId label) const = 0;
    virtual void setLabelText(LabelId label, const std::string& text) = 0;

    // The "Auto" check box: 0 clear, 1 checked, 2 indeterminate.
    virtual int checkState() const = 0;
    virtual void setCheckState(int state) = 0;

    // Called once every member has been written to its control.
    virtual void controlsWritten() {}

    // Index of the selected item of the function combo box, -1 for none.
    // The items are the catalogue's labels in index order.
    virtual int functionSelection() const = 0;
    virtual void setFunctionSelection(int item) = 0;

    virtual void appendRow(const std::string& text) = 0;
    // Selects the row and scrolls it into view.
    virtual void selectRow(int row) = 0;
    virtual void clearRows() = 0;
    virtual int rowCount() const = 0;

    // Modal, with one OK button; returns when the user has closed it.
    virtual void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
    // Caption of the messages that are not the program's own ("Please enter
    // a number."): the program's file name.
    virtual std::string applicationTitle() const = 0;

    // A solid rectangle and a one-pixel line whose `from` pixel is painted
    // and whose `to` pixel is not, in pixels of the whole dialog window.
    virtual void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour) = 0;
    virtual void drawLine(PixelPoint from, PixelPoint to, Rgb colour) = 0;
    // Many lines, or a line from each point to the next, broken where a
    // point is missing. A window that draws many lines at once can do
    // better than one at a time.
    virtual void drawLines(std::span<const LineSegment> lines, Rgb colour) {
        for (const LineSegment& line : lines) drawLine(line.from, line.to, colour);
    }
    virtual void drawPolyline(std::span<const std::optional<PixelPoint>> points, Rgb colour) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (points[i - 1] && points[i]) drawLine(*points[i - 1], *points[i], colour);
        }
    }
};

}  // namespace kalmerostin
