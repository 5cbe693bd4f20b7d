#pragma once
// The inputs on which a press of "&Zatwierdź" is measured, and the two
// things measured on each: the press itself, on a dialog whose controls are
// kept in memory and whose drawing goes into the plot area's picture, and
// its floor, the function evaluations that no way of drawing that plot can
// avoid. Shared by the timing benchmarks and the instruction counter, so
// both measure the same work.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "solver_app/canvas/plot_image.h"
#include "solver_app/solver_commands.h"

namespace kalmerostin::bench {

struct ApplyInput {
    std::string name;   // "f1 0..5": the function and the interval as typed
    int function;       // 1..5
    std::string start;  // the edits' texts
    std::string end;
    std::string reference;  // the worked interval of the same function; empty for a worked interval itself
};

// Every function on its worked interval first, then the worst cases.
std::span<const ApplyInput> applyInputs();
const ApplyInput* findApplyInput(const std::string& name);

// The main dialog's controls kept in memory, its drawing painted into the
// plot area's picture as the dialog's canvas paints it: the commands' work
// and the drawing, without the cost of any widget.
class MemoryWindow : public SolverWindow {
public:
    explicit MemoryWindow(const ScreenMode& mode) : picture_(plotAreaInWindow(mode)) {}

    void chooseFunction(int item) { selection_ = item; }

    std::string editText(EditId edit) const override { return edits_[static_cast<std::size_t>(edit)]; }
    void setEditText(EditId edit, const std::string& text) override { edits_[static_cast<std::size_t>(edit)] = text; }
    void focusEdit(EditId) override {}
    std::string labelText(LabelId label) const override { return labels_[static_cast<std::size_t>(label)]; }
    void setLabelText(LabelId label, const std::string& text) override {
        labels_[static_cast<std::size_t>(label)] = text;
    }
    int checkState() const override { return check_; }
    void setCheckState(int state) override { check_ = state; }
    int functionSelection() const override { return selection_; }
    void setFunctionSelection(int item) override { selection_ = item; }
    void appendRow(const std::string& text) override { rows_.push_back(text); }
    void selectRow(int) override {}
    void clearRows() override { rows_.clear(); }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    void messageBox(const std::string&, const std::string&, MessageIcon) override {}  // answered at once
    std::string applicationTitle() const override { return "Kalmerostin_86lf"; }
    void fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour) override {
        picture_.fillRect(left, top, width, height, colour);
    }
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour) override { picture_.drawLine(from, to, colour); }
    void drawLines(std::span<const LineSegment> lines, Rgb colour) override { picture_.drawLines(lines, colour); }
    void drawPolyline(std::span<const std::optional<PixelPoint>> points, Rgb colour) override {
        picture_.drawPolyline(points, colour);
    }

private:
    PlotImage picture_;
    std::array<std::string, 3> edits_;
    std::array<std::string, 4> labels_;
    std::vector<std::string> rows_;
    int check_ = 0;
    int selection_ = -1;
};

// The 86lf dialog, opened, with the function chosen and the interval and a
// precision of 0.001 typed, pressed once so that the interval is accepted.
// Every further press() redraws everything on the same interval, as a
// second press does: frame, axes, labels, curve and the end tests.
class ApplyPress {
public:
    explicit ApplyPress(const ApplyInput& input);
    ApplyPress(const ApplyPress&) = delete;
    ApplyPress& operator=(const ApplyPress&) = delete;

    void press() { commands_.onApply(); }
    const SolverState& state() const { return state_; }

private:
    MemoryWindow window_;
    DialogMembers members_;
    SolverState state_;
    SolverCommands commands_;
};

// What a press must evaluate, and only that: each of the plotWidth + 1
// sample abscissas once (the scale and the curve share the values) and the
// two ends. The abscissas are computed once, beforehand.
class ApplyFloor {
public:
    explicit ApplyFloor(const ApplyInput& input);

    // The sum of the values, so that no evaluation can be left out.
    double evaluateAll() const;

private:
    int function_;
    float start_, end_;
    std::vector<float> abscissas_;
};

}  // namespace kalmerostin::bench
