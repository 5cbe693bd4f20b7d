/*
 * Stands in for the dialog behind the SolverWindow interface: setters store what the getters
 * return, while messages, lines and fills are appended to vectors in call order. No call draws or
 * waits for an answer, so a command runs straight through. The fields are public, so a caller can
 * preset the controls, run a command and inspect the result.
 */
#pragma once
// A window with controls in memory that records what the commands do to it.

#include <array>
#include <string>
#include <vector>

#include "solver_app/solver_commands.h"

namespace kalmerostin::testing {

struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon;
};

struct DrawnLine {
    PixelPoint from;
    PixelPoint to;
    Rgb colour;
};

struct Fill {
    std::int32_t left, top, width, height;
    Rgb colour;
};

class FakeWindow : public SolverWindow {
public:
    // Indexed by the enumerators' values without a bounds check, so EditId must stay within 0 to 2
    // and LabelId within 0 to 3.
    std::array<std::string, 3> edits;
    std::array<std::string, 4> labels;
    int check = 0;
    int selection = -1;
    std::vector<std::string> rows;
    int selectedRow = -1;
    std::vector<Message> messages;
    std::vector<DrawnLine> lines;
    std::vector<Fill> fills;
    int focused = -1;
    // Counts edit and label writes even when the text stays the same, so a redundant write shows.
    int textWrites = 0;

    std::string editText(EditId e) const override { return edits[static_cast<int>(e)]; }
    void setEditText(EditId e, const std::string& t) override {
        edits[static_cast<int>(e)] = t;
        ++textWrites;
    }
    void focusEdit(EditId e) override { focused = static_cast<int>(e); }
    std::string labelText(LabelId l) const override { return labels[static_cast<int>(l)]; }
    void setLabelText(LabelId l, const std::string& t) override {
        labels[static_cast<int>(l)] = t;
        ++textWrites;
    }
    int checkState() const override { return check; }
    void setCheckState(int s) override { check = s; }
    int functionSelection() const override { return selection; }
    void setFunctionSelection(int item) override { selection = item; }
    void appendRow(const std::string& t) override { rows.push_back(t); }
    void selectRow(int r) override { selectedRow = r; }
    // The selection is reset with the rows, so no index of a removed row is left behind.
    void clearRows() override {
        rows.clear();
        selectedRow = -1;
    }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override {
        messages.push_back({text, caption, icon});
    }
    std::string applicationTitle() const override { return "Kalmerostin_86lf"; }
    void fillRect(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h, Rgb c) override {
        fills.push_back({l, t, w, h, c});
    }
    void drawLine(PixelPoint from, PixelPoint to, Rgb c) override { lines.push_back({from, to, c}); }

    // Returns copies in drawing order, so lines drawn later do not change the result.
    std::vector<DrawnLine> linesIn(Rgb colour) const {
        std::vector<DrawnLine> out;
        for (const auto& l : lines) {
            if (l.colour == colour) out.push_back(l);
        }
        return out;
    }
};

}  // namespace kalmerostin::testing
