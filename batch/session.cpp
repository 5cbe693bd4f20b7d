#include "session.h"

#include <string>

#include "c_format.h"
#include "scan_notes.h"

namespace kalmerostin::batch {

namespace {

// Nine significant digits give back every float.
std::string real(float v) { return formatSignificant(v, 9); }

std::string colourText(Rgb c) {
    constexpr char digits[] = "0123456789abcdef";
    std::string s = "#";
    for (const std::uint8_t v : {c.red, c.green, c.blue}) {
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

// The trace's LASTFUNCTION before any function was chosen.
constexpr int noFunctionChosenInTrace = 10;

}  // namespace

Session::Session(const ScreenMode& mode, std::ostream& trace, bool draw)
    : mode_(mode), dialog_(mode), trace_(trace), draw_(draw) {
    // Watched only now: the members' first write, as the dialog opens,
    // is no event of the session.
    dialog_.window.watch([this](const WindowEvent& event) { print(event); });
}

void Session::perform(const Action& action) {
    if (action.kind == ActionKind::State) {
        printState();
    } else if (action.kind == ActionKind::Scan) {
        // The messages of a read that stops the scan are events like any.
        if (dialog_.commands.onScan()) printScan();
    } else {
        batch::perform(dialog_, action);
    }
}

void Session::line(std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) trace_ << '\t';
        trace_ << field;
        first = false;
    }
    trace_ << '\n';
}

void Session::print(const WindowEvent& event) {
    const MemoryWindow& w = dialog_.window;
    if (const auto* row = std::get_if<RowAppended>(&event)) {
        line({"row", row->text});
    } else if (std::holds_alternative<RowsCleared>(event)) {
        line({"clear"});
    } else if (const auto* message = std::get_if<MessageShown>(&event)) {
        line({"message", message->caption, message->text});
    } else if (std::holds_alternative<ControlsWritten>(event)) {
        line({"labels", w.labelText(LabelId::XMin), w.labelText(LabelId::XMax), w.labelText(LabelId::YMax),
              w.labelText(LabelId::YMin)});
        line({"edits", w.editText(EditId::Start), w.editText(EditId::End), w.editText(EditId::Precision)});
    } else if (const auto* fill = std::get_if<RectFilled>(&event); fill && draw_) {
        const PixelRect& r = fill->rect;
        line({"fill", std::to_string(r.left), std::to_string(r.top), std::to_string(r.width), std::to_string(r.height),
              colourText(fill->colour)});
    } else if (const auto* drawn = std::get_if<LineDrawn>(&event); drawn && draw_) {
        line({"line", std::to_string(drawn->from.column), std::to_string(drawn->from.row),
              std::to_string(drawn->to.column), std::to_string(drawn->to.row), colourText(drawn->colour)});
    }
}

// One line per finding, in order of x, each end with the digits that read
// back to the very float; then the scan window's notes, one a line.
void Session::printScan() {
    for (const ScanFinding& f : dialog_.session.lastScan()->result.findings) {
        const char* kind = f.kind == ScanKind::Zero ? "zero" : f.kind == ScanKind::Pole ? "pole" : "touch";
        line({"bracket", formatShortest(f.start), formatShortest(f.end), kind});
    }
    for (const std::string& note : scanNotes(dialog_.session.lastScan()->result)) line({"note", note});
}

void Session::printState() {
    const SolverState& s = state();
    line({"state", std::to_string(s.nextRow), std::to_string(static_cast<int>(s.plotState)),
          std::to_string(static_cast<int>(s.functionChange)), std::to_string(s.currentFunction),
          std::to_string(s.noFunction() ? noFunctionChosenInTrace : s.currentFunction), real(s.bracketStart),
          real(s.bracketEnd), real(s.appliedStart), real(s.appliedEnd), real(s.appliedPrecision), real(s.estimate)});
}

}  // namespace kalmerostin::batch
