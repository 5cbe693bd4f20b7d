#pragma once
// What the two commands need from a dialog window, and nothing more: the
// controls' texts and states, the rows of the iteration list, message boxes
// and drawing in whole-window pixel coordinates. The Qt dialog is one host
// of this interface and the dialog kept in memory another; the commands
// never see Qt.

#include <cstdint>
#include <functional>
#include <string>

#include "pixel.h"

namespace kalmerostin {

enum class EditId { Start, End, Precision };
enum class LabelId { XMin, XMax, YMax, YMin };
enum class MessageIcon { Exclamation, Information };

// A text worded anew each time it is asked for, in the interface language
// then in force.
using Wording = std::function<std::string()>;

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

    // Called once the members have been written to their controls: all of
    // them, or the range labels alone when starting over.
    virtual void controlsWritten() {}

    // Index of the selected item of the function combo box, -1 for none.
    // The items are the catalogue's labels in index order: the five built
    // in, then the own functions in the order they were added.
    virtual int functionSelection() const = 0;
    virtual void setFunctionSelection(int item) = 0;
    // Appends an item after the functions the combo box lists.
    virtual void addFunctionItem(const std::string& label) = 0;

    virtual void appendRow(const std::string& text) = 0;
    // Selects the row and scrolls it into view.
    virtual void selectRow(int row) = 0;
    virtual void clearRows() = 0;

    // Modal, with one OK button; returns when the user has closed it.
    virtual void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
    // The same box, for a host whose views mirror its text and word it
    // again when the language changes while it is shown.
    virtual void sayMessage(const Wording& text, const Wording& caption, MessageIcon icon) {
        messageBox(text(), caption(), icon);
    }
    // Caption of the messages that are not the program's own ("Please enter
    // a number."): the program's file name.
    virtual std::string applicationTitle() const = 0;

    // A solid rectangle, and a one-pixel line whose `from` pixel is painted
    // and whose `to` pixel is not, in pixels of the whole dialog window.
    virtual void fillRect(const PixelRect& rect, Rgb colour) = 0;
    virtual void drawLine(PixelPoint from, PixelPoint to, Rgb colour) = 0;
};

}  // namespace kalmerostin
