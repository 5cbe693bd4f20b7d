/*
 * Keeps what the commands write in plain members and draws into a picture in memory. Rows,
 * messages and drawing are also told to the watcher, after any stored state has changed; texts are
 * only counted.
 */
#include "memory_window.h"

namespace kalmerostin {

MemoryWindow::MemoryWindow(const ScreenMode& mode)
    : title_(programName(mode)), picture_(canvasAreaInWindow(mode), plotAreaInWindow(mode)) {}

void MemoryWindow::setEditText(EditId edit, const std::string& text) {
    edits_[index(edit)] = text;
    ++textWrites_;
}

void MemoryWindow::setLabelText(LabelId label, const std::string& text) {
    labels_[index(label)] = text;
    ++textWrites_;
}

void MemoryWindow::appendRow(const std::string& text) {
    rows_.push_back(text);
    tell(RowAppended{text});
}

void MemoryWindow::clearRows() {
    rows_.clear();
    // The selected index would otherwise point at a row that is gone.
    selectedRow_ = -1;
    tell(RowsCleared{});
}

void MemoryWindow::messageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    tell(MessageShown{text, caption, icon});
}

void MemoryWindow::fillRect(const PixelRect& rect, Rgb colour) {
    picture_.fillRect(rect, colour);
    tell(RectFilled{rect, colour});
}

void MemoryWindow::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    picture_.drawLine(from, to, colour);
    tell(LineDrawn{from, to, colour});
}

// `commands` is built from the other two, so it must stay declared after them. No watcher is set
// yet, so this first write goes untold.
MemoryDialog::MemoryDialog(const ScreenMode& mode) : window(mode), session(plotRect(mode)), commands(window, session) {
    commands.updateData(false);
}

}  // namespace kalmerostin
