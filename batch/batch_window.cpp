/*
 * Stands in for a window on screen by recording what happens to it: rows, message boxes and
 * write-backs become lines of the trace, and drawing is painted into a picture. All output goes
 * through one function, so the separators and line ends are formed in one place. The picture is
 * painted whether or not drawing is traced, so what is made from it does not depend on that
 * switch.
 */
#include "batch/batch_window.h"

#include <string>

namespace kalmerostin::batch {

namespace {

std::string colourText(Rgb c) {
    constexpr char digits[] = "0123456789abcdef";
    std::string s = "#";
    // Each channel gives its high half first, then its low one: 255 becomes "ff" and 10 becomes
    // "0a".
    for (const std::uint8_t v : {c.red, c.green, c.blue}) {
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

}  // namespace

BatchWindow::BatchWindow(const ScreenMode& mode, std::ostream& trace, bool draw)
    : trace_(trace), draw_(draw), title_(programName(mode)), picture_(plotAreaInWindow(mode)) {}

// The fields are views written out before the call returns, so callers may pass temporaries such
// as the results of std::to_string.
void BatchWindow::event(std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) trace_ << '\t';
        trace_ << field;
        first = false;
    }
    trace_ << '\n';
}

// One write-back: the texts the controls hold now.
void BatchWindow::controlsWritten() {
    if (!reporting_) return;
    event({"labels", labels_[index(LabelId::XMin)], labels_[index(LabelId::XMax)], labels_[index(LabelId::YMax)],
           labels_[index(LabelId::YMin)]});
    event({"edits", edits_[index(EditId::Start)], edits_[index(EditId::End)], edits_[index(EditId::Precision)]});
}

void BatchWindow::appendRow(const std::string& text) {
    ++rowCount_;
    event({"row", text});
}

void BatchWindow::clearRows() {
    rowCount_ = 0;
    event({"clear"});
}

void BatchWindow::messageBox(const std::string& text, const std::string& caption, MessageIcon) {
    // Answered with OK at once: the command goes on as after a click.
    event({"message", caption, text});
}

void BatchWindow::fillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb colour) {
    picture_.fillRect(left, top, width, height, colour);
    if (!draw_) return;
    event({"fill", std::to_string(left), std::to_string(top), std::to_string(width), std::to_string(height),
           colourText(colour)});
}

void BatchWindow::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    picture_.drawLine(from, to, colour);
    if (!draw_) return;
    event({"line", std::to_string(from.column), std::to_string(from.row), std::to_string(to.column),
           std::to_string(to.row), colourText(colour)});
}

}  // namespace kalmerostin::batch
