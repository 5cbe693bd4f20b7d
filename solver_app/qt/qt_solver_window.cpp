/*
 * Carries the commands' reads and writes to the main dialog's widgets, converting between
 * std::string and QString. Most calls reach their widget at once, but two kinds are held back.
 * Range label texts wait in rangeTexts_ until controlsWritten() places the four labels together.
 * Rows and the row to select wait until showPendingRows(), which sayMessage() also calls before
 * its box opens.
 */
#include "qt_solver_window.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "dialog_font.h"
#include "function_box.h"
#include "iteration_list.h"
#include "plot_canvas.h"
#include "range_label_layout.h"

namespace kalmerostin {

namespace {

// What each range label stands for, before its whole text in the tooltip.
QString rangeLabelMeaning(LabelId id) {
    switch (id) {
        case LabelId::XMin: return QCoreApplication::translate("CSolverDialog", "Początek zakresu (lewy koniec osi x)");
        case LabelId::XMax: return QCoreApplication::translate("CSolverDialog", "Koniec zakresu (prawy koniec osi x)");
        case LabelId::YMax:
            return QCoreApplication::translate("CSolverDialog", "Największa wartość funkcji na wykresie (góra osi y)");
        case LabelId::YMin:
            return QCoreApplication::translate("CSolverDialog", "Najmniejsza wartość funkcji na wykresie (dół osi y)");
    }
    return {};
}

}  // namespace

// Takes over the texts the labels already have before the first layout, because the layout
// overwrites them with the part that fits. `controls` and `mode` are kept by reference, so both
// must outlive this object.
QtSolverWindow::QtSolverWindow(QDialog& dialog, const SolverControls& controls, const ScreenMode& mode)
    : dialog_(dialog), controls_(controls), mode_(mode) {
    for (const LabelId id : {LabelId::XMin, LabelId::XMax, LabelId::YMax, LabelId::YMin}) {
        rangeTexts_[labelIndex(id)] = label(id)->text();
    }
    layOutRangeLabels();
}

QLineEdit* QtSolverWindow::edit(EditId id) const {
    switch (id) {
        case EditId::Start: return controls_.start;
        case EditId::End: return controls_.end;
        case EditId::Precision: return controls_.precision;
    }
    // Reached only by a value outside the enumerators; callers use the result without a null
    // check.
    return controls_.precision;
}

QLabel* QtSolverWindow::label(LabelId id) const {
    switch (id) {
        case LabelId::XMin: return controls_.xMin;
        case LabelId::XMax: return controls_.xMax;
        case LabelId::YMax: return controls_.yMax;
        case LabelId::YMin: return controls_.yMin;
    }
    return controls_.xMin;
}

std::string QtSolverWindow::editText(EditId id) const { return edit(id)->text().toStdString(); }

void QtSolverWindow::setEditText(EditId id, const std::string& text) {
    edit(id)->setText(QString::fromStdString(text));
}

void QtSolverWindow::focusEdit(EditId id) {
    QLineEdit* e = edit(id);
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
}

std::string QtSolverWindow::labelText(LabelId id) const { return rangeTexts_[labelIndex(id)].toStdString(); }

// Only stores the text: labelText() gives it at once, the widget not before the next layout.
void QtSolverWindow::setLabelText(LabelId id, const std::string& text) {
    rangeTexts_[labelIndex(id)] = QString::fromStdString(text);
}

// The labels are placed together, once their texts are all written: the
// two below the plot share their row.
void QtSolverWindow::controlsWritten() { layOutRangeLabels(); }

// Works from rangeTexts_, never from what a label shows, so repeated layouts don't cut a text that
// was already cut.
void QtSolverWindow::layOutRangeLabels() {
    const RangeLabelPlaces places = placeRangeLabels(mode_, dialogFont(mode_), rangeTexts_);
    for (const LabelId id : {LabelId::XMin, LabelId::XMax, LabelId::YMax, LabelId::YMin}) {
        QLabel* l = label(id);
        const PlacedRangeLabel& place = places[labelIndex(id)];
        l->setGeometry(place.rect);
        l->setAlignment(place.alignment);
        l->setText(place.shown);
        const QString& whole = rangeTexts_[labelIndex(id)];
        // The meaning is translated anew on each call, which is why a language switch has to come
        // through here. An empty text leaves the meaning alone, without a trailing colon.
        l->setToolTip(whole.isEmpty() ? rangeLabelMeaning(id) : rangeLabelMeaning(id) + QStringLiteral(": ") + whole);
    }
}

int QtSolverWindow::checkState() const {
    switch (controls_.autoRun->checkState()) {
        case Qt::Unchecked: return 0;
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

void QtSolverWindow::setCheckState(int state) {
    // Any number but 1 and 2 unchecks the box, so 3 or -1 acts as 0.
    controls_.autoRun->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// -1 while the box has no current item.
int QtSolverWindow::functionSelection() const { return controls_.function->currentIndex(); }

void QtSolverWindow::setFunctionSelection(int item) { controls_.function->setCurrentIndex(item); }

void QtSolverWindow::addFunctionItem(const std::string& label) {
    controls_.function->addFunction(QString::fromStdString(label));
}

void QtSolverWindow::appendRow(const std::string& text) { pendingRows_.append(QString::fromStdString(text)); }

// Only the last call before the rows are shown counts; a negative row cancels an earlier one and
// leaves the list's selection as it is.
void QtSolverWindow::selectRow(int row) { pendingSelection_ = row; }

// Drops what is still waiting too, or rows from before the clearing would turn up in the emptied
// list.
void QtSolverWindow::clearRows() {
    pendingRows_.clear();
    pendingSelection_ = -1;
    controls_.iterationList->clear();
}

void QtSolverWindow::showPendingRows() {
    IterationList* list = controls_.iterationList;
    if (!pendingRows_.isEmpty()) {
        list->appendRows(pendingRows_);
        pendingRows_.clear();
    }
    // Comes after the rows, since the row may be among them: with 3 rows listed and 2 waiting, row
    // 4 exists only once they are in.
    if (pendingSelection_ >= 0) {
        list->setCurrentRow(pendingSelection_);
        pendingSelection_ = -1;
    }
}

// The lambdas hold copies, so a listener may keep the wording after this call returns.
void QtSolverWindow::messageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    sayMessage([text] { return text; }, [caption] { return caption; }, icon);
}

void QtSolverWindow::sayMessage(const Wording& text, const Wording& caption, MessageIcon icon) {
    // The list behind the box shows every row up to the one it speaks of.
    showPendingRows();
    // The wordings are evaluated once here, so the open box keeps its language; the listener gets
    // the wording itself.
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromStdString(caption()), QString::fromStdString(text()), QMessageBox::Ok, &dialog_);
    // Keeps Qt from taking a text with "<" in it for rich text.
    box.setTextFormat(Qt::PlainText);
    // Modal over the dialog alone: the presentation, a window of its own,
    // goes on taking its keys and shows the text as well.
    box.setWindowModality(Qt::WindowModal);
    // Must precede exec(), which returns only when the box is closed; events go on being handled
    // meanwhile.
    if (messageListener_) messageListener_(text, true);
    box.exec();
    if (messageListener_) messageListener_(text, false);
}

// The executable's file name without its extension, so each build shows its
// own; not the application name, which all our programs share.
std::string QtSolverWindow::applicationTitle() const {
    // Cuts at the last dot only: "a.b.exe" gives "a.b".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void QtSolverWindow::fillRect(const PixelRect& rect, Rgb colour) { controls_.plotArea->fillRect(rect, colour); }

void QtSolverWindow::drawLine(PixelPoint from, PixelPoint to, Rgb colour) {
    controls_.plotArea->drawLine(from, to, colour);
}

}  // namespace kalmerostin
