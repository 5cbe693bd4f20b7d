#pragma once
// The main dialog with its controls kept in memory: the host of the window
// layer for everything that runs the commands without a display (the batch
// tool, the tests, the benchmarks and the fuzzers). It draws into the same
// picture that the Qt dialog's canvas shows, and tells whoever watches of
// every event as it happens.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plot_image.h"
#include "screen_modes.h"
#include "solver_commands.h"
#include "solver_window.h"

namespace kalmerostin {

struct RowAppended {
    std::string text;
};
struct RowsCleared {};
struct MessageShown {
    std::string text;
    std::string caption;
    MessageIcon icon;
};
// The members have been written back to their controls (the range labels
// alone when starting over).
struct ControlsWritten {};
struct RectFilled {
    PixelRect rect;
    Rgb colour;
};
struct LineDrawn {
    PixelPoint from;
    PixelPoint to;
    Rgb colour;
};
using WindowEvent = std::variant<RowAppended, RowsCleared, MessageShown, ControlsWritten, RectFilled, LineDrawn>;

class MemoryWindow : public SolverWindow {
public:
    // The controls as the dialog template creates them, before the first
    // write of the members; a white picture of the mode's plot area.
    explicit MemoryWindow(const ScreenMode& mode);

    // `watcher` is told of every event from now on. A message box is
    // answered with OK as soon as it is shown.
    void watch(std::function<void(const WindowEvent&)> watcher) { watcher_ = std::move(watcher); }

    // What a user does: a text typed replaces the edit's whole text.
    void typeInto(EditId edit, std::string text) { edits_[index(edit)] = std::move(text); }
    void chooseFunction(int item) { selection_ = item; }
    void tickAuto(bool on) { check_ = on ? 1 : 0; }

    // What the window shows.
    // The items of the function combo box added after the five built in.
    const std::vector<std::string>& addedFunctionItems() const { return addedItems_; }
    const std::vector<std::string>& rows() const { return rows_; }
    int selectedRow() const { return selectedRow_; }  // -1 for none
    std::optional<EditId> focusedEdit() const { return focused_; }
    int textWrites() const { return textWrites_; }  // edits and labels set by the commands
    const PlotImage& picture() const { return picture_; }

    std::string editText(EditId edit) const override { return edits_[index(edit)]; }
    void setEditText(EditId edit, const std::string& text) override;
    void focusEdit(EditId edit) override { focused_ = edit; }
    std::string labelText(LabelId label) const override { return labels_[index(label)]; }
    void setLabelText(LabelId label, const std::string& text) override;
    int checkState() const override { return check_; }
    void setCheckState(int state) override { check_ = state; }
    void controlsWritten() override { tell(ControlsWritten{}); }
    int functionSelection() const override { return selection_; }
    void setFunctionSelection(int item) override { selection_ = item; }
    void addFunctionItem(const std::string& label) override { addedItems_.push_back(label); }
    void appendRow(const std::string& text) override;
    void selectRow(int row) override { selectedRow_ = row; }
    void clearRows() override;
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    std::string applicationTitle() const override { return title_; }
    void fillRect(const PixelRect& rect, Rgb colour) override;
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour) override;

private:
    template <class Id>
    static std::size_t index(Id id) {
        return static_cast<std::size_t>(id);
    }
    void tell(const WindowEvent& event) {
        if (watcher_) watcher_(event);
    }

    std::string title_;
    PlotImage picture_;
    std::function<void(const WindowEvent&)> watcher_;
    std::array<std::string, 3> edits_;
    std::array<std::string, 4> labels_ = {"Xmin", "Xmax", "Ymax", "Ymin"};  // the template's placeholders
    int check_ = 0;
    int selection_ = -1;
    std::vector<std::string> addedItems_;
    std::vector<std::string> rows_;
    int selectedRow_ = -1;
    std::optional<EditId> focused_;
    int textWrites_ = 0;
};

// A main dialog of a screen mode as a freshly started build has it: the
// commands on a window in memory, the members written to the controls once
// (the edits show 0, the range labels are empty).
struct MemoryDialog {
    explicit MemoryDialog(const ScreenMode& mode = defaultScreenMode());
    MemoryDialog(const MemoryDialog&) = delete;
    MemoryDialog& operator=(const MemoryDialog&) = delete;

    MemoryWindow window;
    Session session;
    SolverCommands commands;
};

}  // namespace kalmerostin
