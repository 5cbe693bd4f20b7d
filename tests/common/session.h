#pragma once
// The fixture of the command tests: a main dialog of a screen mode, freshly
// opened and kept in memory, with what the commands did to it recorded, and
// helpers that type and press as a user would.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "memory_window.h"

namespace kalmerostin {

// A failed comparison of drawings names the calls.
inline void PrintTo(const PlotMark& m, std::ostream* out) {
    if (m.filled) {
        *out << "fill " << m.rect.left << ' ' << m.rect.top << ' ' << m.rect.width << ' ' << m.rect.height;
    } else {
        *out << "line " << m.line.from.column << ' ' << m.line.from.row << ' ' << m.line.to.column << ' '
             << m.line.to.row;
    }
    *out << " #" << int(m.colour.red) << ',' << int(m.colour.green) << ',' << int(m.colour.blue);
}

}  // namespace kalmerostin

namespace kalmerostin::test {

class Session {
public:
    explicit Session(const ScreenMode& mode = defaultScreenMode()) : dialog(mode) {
        dialog.window.watch([this](const WindowEvent& event) { record(event); });
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MemoryDialog dialog;
    // What the commands showed and drew, in order.
    std::vector<MessageShown> messages;
    std::vector<LineDrawn> lines;
    std::vector<RectFilled> fills;
    // Every fill and line, in the order drawn.
    std::vector<PlotMark> drawn;

    // Chooses function `function` (1 to 5, 0 for none), types the three
    // edits and sets "Auto", as a user would before pressing a button.
    void type(int function, const std::string& start, const std::string& end, const std::string& precision,
              bool autoRun) {
        dialog.window.chooseFunction(function - 1);
        dialog.window.typeInto(EditId::Start, start);
        dialog.window.typeInto(EditId::End, end);
        dialog.window.typeInto(EditId::Precision, precision);
        dialog.window.tickAuto(autoRun);
    }
    // Adds the own function f(x) = `expression`, which chooses it, then types
    // the edits and sets "Auto" as type() does; false, with nothing typed,
    // when the expression does not read.
    bool typeOwn(const std::string& expression, const std::string& start, const std::string& end,
                 const std::string& precision, bool autoRun) {
        if (dialog.commands.addOwnFunction(expression)) return false;
        dialog.window.typeInto(EditId::Start, start);
        dialog.window.typeInto(EditId::End, end);
        dialog.window.typeInto(EditId::Precision, precision);
        dialog.window.tickAuto(autoRun);
        return true;
    }
    void apply() { dialog.commands.onApply(); }
    void compute() { dialog.commands.onCompute(); }
    void startOver() { dialog.commands.onStartOver(); }

    const MemoryWindow& window() const { return dialog.window; }
    const SolverState& state() const { return dialog.session.state(); }
    const DialogMembers& members() const { return dialog.commands.members(); }
    const StepTable& steps() const { return dialog.session.steps().records(); }
    const std::vector<std::string>& rows() const { return dialog.window.rows(); }

    // Start, end, precision.
    std::array<std::string, 3> edits() const {
        const MemoryWindow& w = dialog.window;
        return {w.editText(EditId::Start), w.editText(EditId::End), w.editText(EditId::Precision)};
    }
    // Xmin, Xmax, Ymax, Ymin.
    std::array<std::string, 4> labels() const {
        const MemoryWindow& w = dialog.window;
        return {w.labelText(LabelId::XMin), w.labelText(LabelId::XMax), w.labelText(LabelId::YMax),
                w.labelText(LabelId::YMin)};
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const MessageShown& m : messages) out.push_back(m.caption);
        return out;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const MessageShown& m : messages) out.push_back(m.text);
        return out;
    }
    std::vector<LineDrawn> linesIn(Rgb colour) const {
        std::vector<LineDrawn> out;
        for (const LineDrawn& line : lines) {
            if (line.colour == colour) out.push_back(line);
        }
        return out;
    }

private:
    void record(const WindowEvent& event) {
        if (const auto* m = std::get_if<MessageShown>(&event)) messages.push_back(*m);
        if (const auto* l = std::get_if<LineDrawn>(&event)) {
            lines.push_back(*l);
            drawn.push_back({false, {}, {l->from, l->to}, l->colour});
        }
        if (const auto* f = std::get_if<RectFilled>(&event)) {
            fills.push_back(*f);
            drawn.push_back({true, f->rect, {}, f->colour});
        }
    }
};

}  // namespace kalmerostin::test
