// The data exchange between the dialog's controls and its members. Both
// directions visit the controls in one fixed order: precision, the four
// range labels, end, start, "Auto", the function. Reading stops at the first
// unreadable number, so the fields after it keep their previous values.

#include "edit_number.h"
#include "solver_commands.h"

namespace kalmerostin {

bool SolverCommands::updateData(bool saveAndValidate) {
    if (saveAndValidate) return readControls();
    writeControls();
    return true;
}

bool SolverCommands::readControls() {
    auto readNumber = [&](EditId edit, float& member) {
        const auto value = readEditNumber(window_.editText(edit));
        if (!value) {
            window_.messageBox("Please enter a number.", window_.applicationTitle(), MessageIcon::Exclamation);
            window_.focusEdit(edit);
            return false;
        }
        member = *value;
        return true;
    };

    if (!readNumber(EditId::Precision, members_.precision)) return false;
    members_.xMaxText = window_.labelText(LabelId::XMax);
    members_.xMinText = window_.labelText(LabelId::XMin);
    members_.yMaxText = window_.labelText(LabelId::YMax);
    members_.yMinText = window_.labelText(LabelId::YMin);
    if (!readNumber(EditId::End, members_.endValue)) return false;
    if (!readNumber(EditId::Start, members_.startValue)) return false;
    members_.autoRun = window_.checkState();
    // The items are the catalogue's labels in index order, each label once.
    const int item = window_.functionSelection() + 1;
    members_.functionText = session_.catalogue().label(item);
    members_.functionIndex = members_.functionText.empty() ? 0 : item;
    return true;
}

void SolverCommands::writeControls() {
    // A control is only touched when its text really changes, which keeps a
    // caret and a selection the user has not disturbed.
    auto writeNumber = [&](EditId edit, float value) {
        const std::string text = formatEditNumber(value);
        if (window_.editText(edit) != text) window_.setEditText(edit, text);
    };

    writeNumber(EditId::Precision, members_.precision);
    writeRangeLabels();
    writeNumber(EditId::End, members_.endValue);
    writeNumber(EditId::Start, members_.startValue);
    if (members_.autoRun < 0 || members_.autoRun > 2) members_.autoRun = 0;
    window_.setCheckState(members_.autoRun);
    if (const int k = session_.catalogue().forWriteBack(members_.functionText); k != 0)
        window_.setFunctionSelection(k - 1);
    window_.controlsWritten();
}

void SolverCommands::writeRangeLabels() {
    auto writeLabel = [&](LabelId label, const std::string& text) {
        if (window_.labelText(label) != text) window_.setLabelText(label, text);
    };
    writeLabel(LabelId::XMax, members_.xMaxText);
    writeLabel(LabelId::XMin, members_.xMinText);
    writeLabel(LabelId::YMax, members_.yMaxText);
    writeLabel(LabelId::YMin, members_.yMinText);
}

}  // namespace kalmerostin
