#pragma once
// The main dialog's controls kept in memory: a host of the window layer
// that prints what the commands do to the dialog as a trace, one event a
// line, and paints their drawing into a picture of the plot area.

#include <array>
#include <ostream>
#include <string>

#include "solver_app/canvas/plot_image.h"
#include "solver_app/screen_modes.h"
#include "solver_app/solver_window.h"

namespace kalmerostin::batch {

class BatchWindow : public SolverWindow {
public:
    // `trace` receives the events; `draw` adds the lines and the filled
    // rectangles to them.
    BatchWindow(const ScreenMode& mode, std::ostream& trace, bool draw);

    // What the user does: the texts typed replace an edit's whole text.
    void typeInto(EditId edit, const std::string& text) { edits_[index(edit)] = text; }
    void chooseFunction(int item) { selection_ = item; }
    void tickAuto(bool on) { check_ = on ? 1 : 0; }

    // Off while the dialog opens: its first write of the members prints nothing.
    void setReporting(bool on) { reporting_ = on; }

    const PlotImage& picture() const { return picture_; }

    // Writes one event: its fields joined by tabs, on a line of its own.
    void event(std::initializer_list<std::string_view> fields);

    std::string editText(EditId edit) const override { return edits_[index(edit)]; }
    void setEditText(EditId edit, const std::string& text) override { edits_[index(edit)] = text; }
    void focusEdit(EditId) override {}

    std::string labelText(LabelId label) const override { return labels_[index(label)]; }
    void setLabelText(LabelId label, const std::string& text) override { labels_[index(label)] = text; }

    int checkState() const override { return check_; }
    void setCheckState(int state) override { check_ = state; }
    void controlsWritten() override;

    int functionSelection() const override { return selection_; }
    void setFunctionSelection(int item) override { selection_ = item; }

    void appendRow(const std::string& text) override;
    void selectRow(int) override {}
    void clearRows() override;
    int rowCount() const override { return rowCount_; }

    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    std::string applicationTitle() const override { return title_; }

    void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour) override;
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour) override;

private:
    template <class Id>
    static std::size_t index(Id id) {
        return static_cast<std::size_t>(id);
    }

    std::ostream& trace_;
    bool draw_;
    bool reporting_ = true;
    std::string title_;
    PlotImage picture_;

    // As the dialog template creates the controls, before the first write.
    std::array<std::string, 3> edits_;
    std::array<std::string, 4> labels_ = {"Xmin", "Xmax", "Ymax", "Ymin"};
    int check_ = 0;
    int selection_ = -1;
    int rowCount_ = 0;  // the rows' texts are in the trace; nothing reads them back
};

}  // namespace kalmerostin::batch
