#pragma once
// The main dialog's widgets as the commands' window layer: every call of
// SolverWindow goes to one widget, texts crossing as UTF-8.

#include <QStringList>

#include <array>
#include <functional>

#include "function_box.h"
#include "screen_modes.h"
#include "solver_window.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmerostin {

class IterationList;
class PlotCanvas;

// The controls of the main dialog that anything refers to, owned by the dialog.
struct SolverControls {
    FunctionBox* function = nullptr;
    QLineEdit* start = nullptr;
    QLineEdit* end = nullptr;
    QLineEdit* precision = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* compute = nullptr;
    QCheckBox* autoRun = nullptr;
    PlotCanvas* plotArea = nullptr;
    IterationList* iterationList = nullptr;
    QLabel* buildLabel = nullptr;
    // The captions above the edits, and the two group boxes.
    QLabel* startCaption = nullptr;
    QLabel* endCaption = nullptr;
    QLabel* precisionCaption = nullptr;
    QGroupBox* functionGroup = nullptr;  // "Funkcja"
    QGroupBox* plotGroup = nullptr;      // "Wykres"
    QLabel* yMin = nullptr;
    QLabel* yMax = nullptr;
    QLabel* xMin = nullptr;
    QLabel* xMax = nullptr;
};

class QtSolverWindow : public SolverWindow {
public:
    // Message boxes are owned by `dialog`, modal over it. The range labels
    // are laid out for `mode` from now on.
    QtSolverWindow(QDialog& dialog, const SolverControls& controls, const ScreenMode& mode);

    std::string editText(EditId edit) const override;
    void setEditText(EditId edit, const std::string& text) override;
    void focusEdit(EditId edit) override;

    // A range label's whole text, whatever part of it the label shows.
    std::string labelText(LabelId label) const override;
    void setLabelText(LabelId label, const std::string& text) override;
    void controlsWritten() override;

    int checkState() const override;
    void setCheckState(int state) override;

    int functionSelection() const override;
    void setFunctionSelection(int item) override;
    void addFunctionItem(const std::string& label) override;

    void appendRow(const std::string& text) override;
    void selectRow(int row) override;
    void clearRows() override;

    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    void sayMessage(const Wording& text, const Wording& caption, MessageIcon icon) override;
    std::string applicationTitle() const override;

    void fillRect(const PixelRect& rect, Rgb colour) override;
    void drawLine(PixelPoint from, PixelPoint to, Rgb colour) override;

    // Puts the rows appended since the last call into the list and selects
    // and shows the row last selected. The dialog calls it when a command
    // ends; a message box calls it before it opens.
    void showPendingRows();
    // Places the range labels for their texts, grown or cut as they need,
    // each with its whole text in its tooltip: after a write of the
    // controls, and after a language switch.
    void layOutRangeLabels();

    // Told the text of each message box as it opens (`open`) and when it
    // has closed, as a wording the presentation, which shows it in its
    // panel meanwhile, words again when the language changes.
    void setMessageListener(std::function<void(const Wording& text, bool open)> listener) {
        messageListener_ = std::move(listener);
    }

private:
    QLineEdit* edit(EditId id) const;
    QLabel* label(LabelId id) const;

    QDialog& dialog_;
    std::function<void(const Wording&, bool)> messageListener_;
    const SolverControls& controls_;
    const ScreenMode& mode_;
    std::array<QString, 4> rangeTexts_;  // by LabelId
    // Rows reach the list once per command, not once per step: a run of
    // 201 steps is one insertion, one selection and one scroll.
    QStringList pendingRows_;
    int pendingSelection_ = -1;
};

}  // namespace kalmerostin
